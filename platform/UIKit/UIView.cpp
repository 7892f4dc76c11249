/*
 * Keeps the view tree and what depends on it: frames, layers, windows, first responder and hit
 * testing. A parent owns its subviews, and a child points back with a bare pointer, so the code
 * that moves a view updates both sides and the layer tree together. Insertion and removal note the
 * old window before they change the links, then send notifyWindowChange down the branch. Its
 * didMoveToWindow hook gives up first responder outside a window, or carries out a request made
 * before there was one.
 */
#include "UIView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "UIGestureRecognizer.h"
#include "UIWindow.h"

std::shared_ptr<UIView> UIView::initWithFrame(const CGRect& frame) {
    frame_ = frame;
    layer_.setFrame(frame);
    return self<UIView>();
}

UIView::~UIView() {
    // Subviews may outlive this view if others hold them, and their bare back pointers must not
    // dangle.
    for (const auto& view : subviews_) view->superview_ = nullptr;
    forgetAnimation();
}

std::shared_ptr<UIView> UIView::superview() const {
    // Going through the weak pointer gives null while the parent is being destroyed, when it can
    // no longer be shared.
    return superview_ ? std::static_pointer_cast<UIView>(superview_->weak_from_this().lock()) : nullptr;
}

std::shared_ptr<CALayer> UIView::layer() const {
    // The layer is a member of the view, so the pointer shares ownership of the whole view:
    // whoever holds the layer keeps the view alive.
    return std::shared_ptr<CALayer>(std::const_pointer_cast<NSObject>(shared_from_this()), &layer_);
}

void UIView::setFrame(const CGRect& frame) {
    // Called while the old frame is still in place.
    willChangeAnimatableProperty();
    const CGSize oldSize = frame_.size;
    frame_ = frame;
    layer_.setFrame(frame);
    // A mere move leaves the subviews alone, since their frames are relative to this view.
    if (oldSize == frame.size) return;
    // Autoresizing goes first, so a layoutSubviews override has the last word on the frames.
    if (autoresizesSubviews_) resizeSubviews(oldSize);
    layoutSubviews();
}

void UIView::setAlpha(CGFloat alpha) {
    willChangeAnimatableProperty();
    alpha_ = alpha;
}

void UIView::setBackgroundColor(const std::shared_ptr<UIColor>& color) {
    willChangeAnimatableProperty();
    backgroundColor_ = color;
    layer_.setBackgroundColor(color ? color->CGColor() : nullptr);
}

namespace {
// Shares a change of the parent's length among the flexible parts of one axis (leading margin,
// length, trailing margin) in proportion to their sizes, as the phone's autoresizing does.
void resizeAxis(CGFloat& origin, CGFloat& length, CGFloat oldParent, CGFloat newParent, bool flexLead, bool flexLength,
                bool flexTrail) {
    const CGFloat delta = newParent - oldParent;
    // The trailing margin isn't stored; it is what the parent's old length leaves over.
    const CGFloat parts[] = {origin, length, oldParent - origin - length};
    const bool flexible[] = {flexLead, flexLength, flexTrail};
    CGFloat total = 0;
    int count = 0;
    for (int i = 0; i < 3; ++i)
        if (flexible[i]) total += parts[i], ++count;
    if (count == 0 || delta == 0) return;
    // For a parent growing from 320 to 480 and a child at 10 with length 300, a flexible length
    // takes all 160 and becomes 460. If only the margins flex, each gets 80 and the child moves to
    // 90. When the flexible parts add up to zero they share equally. The trailing share needs no
    // storing, as it follows from the other two.
    auto share = [&](int i) { return flexible[i] ? (total > 0 ? delta * parts[i] / total : delta / count) : 0; };
    origin += share(0);
    length += share(1);
}
}  // namespace

void UIView::resizeSubviews(const CGSize& oldSize) {
    for (const auto& view : subviews_) {
        const std::uint32_t mask = view->autoresizingMask_;
        if (mask == UIViewAutoresizingNone) continue;
        CGRect rect = view->frame_;
        resizeAxis(rect.origin.x, rect.size.width, oldSize.width, frame_.size.width,
                   mask & UIViewAutoresizingFlexibleLeftMargin, mask & UIViewAutoresizingFlexibleWidth,
                   mask & UIViewAutoresizingFlexibleRightMargin);
        resizeAxis(rect.origin.y, rect.size.height, oldSize.height, frame_.size.height,
                   mask & UIViewAutoresizingFlexibleTopMargin, mask & UIViewAutoresizingFlexibleHeight,
                   mask & UIViewAutoresizingFlexibleBottomMargin);
        // Goes through setFrame so that the child resizes its own subviews in turn.
        view->setFrame(rect);
    }
}

std::shared_ptr<UIWindow> UIView::window() const {
    auto parent = superview();
    // The question climbs the tree; a plain view with no superview answers null.
    return parent ? parent->window() : nullptr;
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) { insertSubview(view, subviews_.size()); }

void UIView::insertSubview_atIndex(const std::shared_ptr<UIView>& view, std::size_t index) { insertSubview(view, index); }

// The view is taken by value because erasing it from its old parent may drop the last other
// reference.
void UIView::insertSubview(std::shared_ptr<UIView> view, std::size_t index) {
    if (!view || view.get() == this) return;
    // Must be read before the links change, or the old window could no longer be found.
    const auto oldWindow = view->window();
    // Within the same parent the view is taken out first, so the index counts the remaining
    // subviews: moving A to 2 in A, B, C gives B, C, A.
    if (view->superview().get() == this) {
        subviews_.erase(std::find(subviews_.begin(), subviews_.end(), view));
    } else if (auto parent = view->superview()) {
        auto& siblings = parent->subviews_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), view));
    }
    view->layer_.removeFromSuperlayer();
    // addSubview passes the count from before the removal, which is one too many when the view was
    // already here.
    index = std::min(index, subviews_.size());
    // The layer goes below the layer of the subview it is put behind, above the view's own sublayers.
    const auto& layers = layer_.sublayers();
    // Layer and subview positions can differ: with one sublayer of the view's own below subviews A
    // and B, inserting at 1 finds B's layer at 2.
    std::size_t layerIndex = layers.size();
    if (index < subviews_.size())
        layerIndex = static_cast<std::size_t>(
            std::find_if(layers.begin(), layers.end(), [&](const auto& layer) { return layer.get() == &subviews_[index]->layer_; }) -
            layers.begin());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), view);
    view->superview_ = this;
    layer_.insertSublayer_atIndex(view->layer(), layerIndex);
    view->notifyWindowChange(oldWindow);
}

void UIView::removeFromSuperview() {
    auto parent = superview();
    if (!parent) return;
    const auto oldWindow = window();
    // The parent's list may hold the last reference, and the steps after the erase still use this
    // view.
    auto keepAlive = self<UIView>();
    parent->subviews_.erase(std::find(parent->subviews_.begin(), parent->subviews_.end(), keepAlive));
    superview_ = nullptr;
    layer_.removeFromSuperlayer();
    notifyWindowChange(oldWindow);
}

void UIView::notifyWindowChange(const std::shared_ptr<UIWindow>& oldWindow) {
    // If this view's window is unchanged, so is that of the branch below it, and the walk stops.
    if (window() == oldWindow) return;
    didMoveToWindow();
    // Walks a copy, because a didMoveToWindow override may add or remove subviews.
    for (const auto& view : std::vector(subviews_)) view->notifyWindowChange(oldWindow);
}

void UIView::didMoveToWindow() {
    if (!window()) {
        if (isFirstResponder()) resignFirstResponder();
        return;
    }
    if (wantsFirstResponder_) becomeFirstResponder();
}

bool UIView::becomeFirstResponder() {
    if (!canBecomeFirstResponder()) return false;
    if (!window()) {
        // The request is remembered, and didMoveToWindow repeats it once the view has a window.
        wantsFirstResponder_ = true;
        return false;
    }
    wantsFirstResponder_ = false;
    return UIResponder::becomeFirstResponder();
}

bool UIView::resignFirstResponder() {
    // Also cancels a request that is still waiting for a window.
    wantsFirstResponder_ = false;
    return UIResponder::resignFirstResponder();
}

const std::vector<std::shared_ptr<UIGestureRecognizer>>& UIView::gestureRecognizers() const {
    // One shared empty list lets views without recognizers return a reference and allocate
    // nothing.
    static const std::vector<std::shared_ptr<UIGestureRecognizer>> none;
    return gestureRecognizers_ ? *gestureRecognizers_ : none;
}

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
    if (!gestureRecognizers_) gestureRecognizers_ = std::make_unique<std::vector<std::shared_ptr<UIGestureRecognizer>>>();
    gestureRecognizers_->push_back(recognizer);
    recognizer->setView(self<UIView>());
}

bool UIView::takesTouches() const { return !hidden_ && userInteractionEnabled_ && alpha_ >= 0.01; }

std::shared_ptr<UIView> UIView::hitTest(const CGPoint& point) {
    if (hidden_ || !pointInside(point)) return nullptr;
    // The touch lands on what the user sees moving, which holds it: nothing inside acts on it.
    if (isAnimating()) return self<UIView>();
    // Comes after the animation check, so a moving view takes the touch even with interaction off.
    if (!takesTouches()) return nullptr;
    // Later subviews lie in front, so the search runs backwards. A point outside this view was
    // turned away above, even if a subview reaches out to it.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        const CGPoint inside{point.x - (*it)->frame_.origin.x, point.y - (*it)->frame_.origin.y};
        if (auto hit = (*it)->hitTest(inside)) return hit;
    }
    return self<UIView>();
}

void UIView::inspectDetails(nlohmann::json&) const {}
