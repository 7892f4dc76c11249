/*
 * Passes first responder between objects, with UIKeyboardArea as the one place that records the
 * holder.
 */
#include "UIResponder.h"

#include "UIKeyboardArea.h"

bool UIResponder::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    if (isFirstResponder()) return true;
    // The old holder resigns through its virtual method, so its own override runs before the
    // change.
    if (auto current = UIKeyboardArea::shared().firstResponder()) current->resignFirstResponder();
    UIKeyboardArea::shared().setFirstResponder(self<UIResponder>());
    return true;
}

bool UIResponder::resignFirstResponder() {
    UIKeyboardArea::shared().clearFirstResponder(*this);
    return true;
}

bool UIResponder::isFirstResponder() const { return UIKeyboardArea::shared().firstResponder().get() == this; }
