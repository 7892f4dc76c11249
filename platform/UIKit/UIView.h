#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "CoreGraphics/CGGeometry.h"
#include "QuartzCore/CALayer.h"
#include "UIColor.h"
#include "UIResponder.h"

class UIGestureRecognizer;
class UIWindow;

enum UIViewAutoresizing : std::uint32_t {
    UIViewAutoresizingNone = 0,
    UIViewAutoresizingFlexibleLeftMargin = 1 << 0,
    UIViewAutoresizingFlexibleWidth = 1 << 1,
    UIViewAutoresizingFlexibleRightMargin = 1 << 2,
    UIViewAutoresizingFlexibleTopMargin = 1 << 3,
    UIViewAutoresizingFlexibleHeight = 1 << 4,
    UIViewAutoresizingFlexibleBottomMargin = 1 << 5,
};

// Where a running animation started from; the model values are already the end values.
struct UIViewAnimationState {
    CGRect fromFrame;
    CGFloat fromAlpha;
    double duration;
    double endTime;  // on the main loop's clock
    int running = 0;  // animations of the view that have not ended
};

class UIView : public UIResponder {
public:
    std::shared_ptr<UIView> initWithFrame(const CGRect& frame);
    ~UIView() override;

    // The changes the block makes to frames, alphas and backgrounds take effect at once; the
    // changed views animate until the main loop's clock reaches the duration, then the
    // completion runs, finished. With the default options an animating view and its subviews
    // take no touches.
    static void animateWithDuration_animations(double duration, const std::function<void()>& animations);
    static void animateWithDuration_animations_completion(double duration, const std::function<void()>& animations,
                                                          std::function<void(bool finished)> completion);
    bool isAnimating() const { return animating_; }
    // The latest animation that still runs, or null.
    const UIViewAnimationState* animationState() const;

    CGRect frame() const { return frame_; }
    void setFrame(const CGRect& frame);
    CGRect bounds() const { return CGRectMake(0, 0, frame_.size.width, frame_.size.height); }

    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    std::shared_ptr<UIView> superview() const;
    // The window the view is in, or null.
    virtual std::shared_ptr<UIWindow> window() const;
    // Adds the view in front of the other subviews.
    void addSubview(const std::shared_ptr<UIView>& view);
    void insertSubview_atIndex(const std::shared_ptr<UIView>& view, std::size_t index);
    void removeFromSuperview();

    bool isHidden() const { return hidden_; }
    void setHidden(bool hidden) { hidden_ = hidden; }
    CGFloat alpha() const { return alpha_; }
    void setAlpha(CGFloat alpha);
    std::shared_ptr<UIColor> backgroundColor() const { return backgroundColor_; }
    virtual void setBackgroundColor(const std::shared_ptr<UIColor>& color);
    std::uint32_t autoresizingMask() const { return autoresizingMask_; }
    void setAutoresizingMask(std::uint32_t mask) { autoresizingMask_ = mask; }
    bool autoresizesSubviews() const { return autoresizesSubviews_; }
    void setAutoresizesSubviews(bool autoresizes) { autoresizesSubviews_ = autoresizes; }
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled) { userInteractionEnabled_ = enabled; }
    long tag() const { return tag_; }
    void setTag(long tag) { tag_ = tag; }
    // The view's own layer, kept inside the view: it lives exactly as long as the view.
    std::shared_ptr<CALayer> layer() const;

    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const;
    void addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer);

    // The deepest visible, touchable view at a point in this view's coordinates.
    virtual std::shared_ptr<UIView> hitTest(const CGPoint& point);
    virtual bool pointInside(const CGPoint& point) const { return CGRectContainsPoint(bounds(), point); }
    // Whether touches reach the view at all: shown, not transparent, interaction enabled.
    bool takesTouches() const;

    // A request made outside a window is kept until the view reaches one.
    bool becomeFirstResponder() override;
    bool resignFirstResponder() override;

    // What an inspector shows of the view beyond what every view has; each class adds its own.
    virtual void inspectDetails(nlohmann::json& node) const;
    // The title a user reads on the view, when it has one.
    virtual std::optional<std::string> inspectTitle() const { return std::nullopt; }

protected:
    // Lays the subviews out after the view's size changed.
    virtual void layoutSubviews() {}
    // Called on every view of a subtree whose window changed.
    virtual void didMoveToWindow();

private:
    // By value: the caller's reference may be to an element of subviews_, which this moves.
    void insertSubview(std::shared_ptr<UIView> view, std::size_t index);
    void resizeSubviews(const CGSize& oldSize);
    void notifyWindowChange(const std::shared_ptr<UIWindow>& oldWindow);
    // Called before an animatable property changes, so that an open animation block records it.
    void willChangeAnimatableProperty();
    void forgetAnimation();

    // The flags share one word: hidden overlays gather, and every view counts.
    CGRect frame_;
    std::vector<std::shared_ptr<UIView>> subviews_;
    // Not owned; the superview clears it when it lets the view go or goes itself.
    UIView* superview_ = nullptr;
    CGFloat alpha_ = 1;
    std::shared_ptr<UIColor> backgroundColor_;
    std::uint32_t autoresizingMask_ = UIViewAutoresizingNone;
    bool hidden_ : 1 = false;
    bool autoresizesSubviews_ : 1 = true;
    bool userInteractionEnabled_ : 1 = true;
    bool wantsFirstResponder_ : 1 = false;
    // The animation's state is kept aside while it runs: most views never animate.
    bool animating_ : 1 = false;
    long tag_ = 0;
    mutable CALayer layer_;
    // Made with the first recognizer: few views have one.
    std::unique_ptr<std::vector<std::shared_ptr<UIGestureRecognizer>>> gestureRecognizers_;
};
