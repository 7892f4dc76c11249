#pragma once
// The part of the screen where the system shows the first responder's input views: the
// keyboard, or an input view in its place, with the accessory view above it.
#include <memory>

#include "CoreGraphics/CGGeometry.h"

class UIResponder;
class UIView;

class UIKeyboardArea {
public:
    static UIKeyboardArea& shared();

    std::shared_ptr<UIResponder> firstResponder() const { return firstResponder_.lock(); }
    void setFirstResponder(const std::shared_ptr<UIResponder>& responder);
    void clearFirstResponder(const UIResponder& responder);

    // What is on screen: null when the first responder shows nothing here.
    std::shared_ptr<UIView> inputView() const { return inputView_; }
    std::shared_ptr<UIView> accessoryView() const { return accessoryView_; }
    // The front-most view at a screen point, or null when the point is outside the area.
    std::shared_ptr<UIView> hitTest(const CGPoint& screenPoint) const;

    void reset();

private:
    void show();

    std::weak_ptr<UIResponder> firstResponder_;
    std::shared_ptr<UIView> inputView_;
    std::shared_ptr<UIView> accessoryView_;
};
