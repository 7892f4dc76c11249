/*
 * Tracks which responder has the keyboard and stacks its input views up from the bottom of the
 * screen. Setting or clearing the responder runs show(), which fetches both views afresh and gives
 * them frames in screen coordinates. hitTest then works from those frames alone.
 */
#include "UIKeyboardArea.h"

#include "UIScreen.h"
#include "UIView.h"

UIKeyboardArea& UIKeyboardArea::shared() {
    static UIKeyboardArea area;
    return area;
}

void UIKeyboardArea::setFirstResponder(const std::shared_ptr<UIResponder>& responder) {
    firstResponder_ = responder;
    show();
}

void UIKeyboardArea::clearFirstResponder(const UIResponder& responder) {
    // A responder that is not the current one changes nothing here, so a late resign can't take
    // the keyboard from its new holder.
    if (firstResponder().get() != &responder) return;
    firstResponder_.reset();
    show();
}

// Input view at the bottom edge of the screen, accessory view right above it.
void UIKeyboardArea::show() {
    auto responder = firstResponder();
    inputView_ = responder ? responder->inputView() : nullptr;
    accessoryView_ = responder ? responder->inputAccessoryView() : nullptr;
    const CGRect screen = UIScreen::mainScreen()->bounds();
    CGFloat top = screen.size.height;
    // The order stacks upwards: on a screen 480 high, an input view of 216 starts at 264 and an
    // accessory view of 44 at 220.
    for (const auto& view : {inputView_, accessoryView_}) {
        if (!view) continue;
        const CGRect frame = view->frame();
        top -= frame.size.height;
        view->setFrame(CGRectMake(0, top, screen.size.width, frame.size.height));
    }
}

std::shared_ptr<UIView> UIKeyboardArea::hitTest(const CGPoint& point) const {
    for (const auto& view : {accessoryView_, inputView_}) {
        if (!view || !CGRectContainsPoint(view->frame(), point)) continue;
        const CGPoint inside{point.x - view->frame().origin.x, point.y - view->frame().origin.y};
        if (auto hit = view->hitTest(inside)) return hit;
    }
    return nullptr;
}

void UIKeyboardArea::reset() {
    firstResponder_.reset();
    inputView_.reset();
    accessoryView_.reset();
}
