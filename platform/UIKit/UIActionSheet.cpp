/*
 * Builds a sheet of buttons, lays them out from the bottom edge and reports the first tap to a
 * delegate. The initialiser creates the buttons in display order, so a button's index is also its
 * position in buttons_, and layout and title lookup both depend on that. A tap runs from the
 * button's own touch-up-inside action, over a weak link, to the sheet, which tells the delegate
 * and then leaves its superview. Showing the sheet again makes it ready for another answer.
 */
#include "UIActionSheet.h"

#include <nlohmann/json.hpp>

namespace {
constexpr CGFloat kButtonHeight = 44;
constexpr CGFloat kMargin = 8;
constexpr CGFloat kCancelGap = 8;
}  // namespace

void UIActionSheetButton::inspectDetails(nlohmann::json& node) const {
    node["title"] = title_;
    node["buttonIndex"] = index_;
}

void UIActionSheetButton::tapped() {
    // The sheet owns its buttons, so this link is weak: a strong one would form a cycle that keeps
    // both alive. Once the sheet is gone, a tap does nothing.
    if (auto sheet = sheet_.lock()) sheet->buttonTapped(index_);
}

std::shared_ptr<UIActionSheet> UIActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
    const std::optional<NSString>& title, const std::shared_ptr<UIActionSheetDelegate>& delegate,
    const std::optional<NSString>& cancelButtonTitle, const std::optional<NSString>& destructiveButtonTitle,
    const std::vector<NSString>& otherButtonTitles) {
    UIView::initWithFrame(CGRectZero);
    title_ = title;
    delegate_ = delegate;
    // The order of these three steps fixes the numbering. With a destructive title, two others and
    // a cancel title the indices are 0, 1, 2 and 3; without a destructive title the others start
    // at 0 and destructiveButtonIndex_ stays -1.
    if (destructiveButtonTitle) destructiveButtonIndex_ = addButton(*destructiveButtonTitle);
    for (const auto& other : otherButtonTitles) addButton(other);
    if (cancelButtonTitle) cancelButtonIndex_ = addButton(*cancelButtonTitle);
    setBackgroundColor(UIColor::colorWithRed_green_blue_alpha(0, 0, 0, 0.4));
    return self<UIActionSheet>();
}

long UIActionSheet::addButton(const NSString& title) {
    auto button = alloc<UIActionSheetButton>();
    button->initWithFrame(CGRectZero);
    button->title_ = title;
    // Taken before the push_back below, so the size is the position the button is about to get.
    button->index_ = static_cast<long>(buttons_.size());
    button->sheet_ = self<UIActionSheet>();
    button->setBackgroundColor(UIColor::whiteColor());
    // The button is its own target; UIControl holds targets weakly, so this makes no cycle.
    button->addTarget_action_forControlEvents(button, SELECTOR(UIActionSheetButton, tapped), UIControlEventTouchUpInside);
    addSubview(button);
    buttons_.push_back(button);
    return button->index_;
}

NSString UIActionSheet::buttonTitleAtIndex(long index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[static_cast<std::size_t>(index)]->title() : NSString();
}

void UIActionSheet::showInView(const std::shared_ptr<UIView>& view) {
    if (!view) return;
    answered_ = false;
    // The frame comes before layOut(), which computes the button positions from it.
    setFrame(view->bounds());
    layOut();
    view->addSubview(self<UIActionSheet>());
}

// Bottom up: the cancel button alone at the bottom, the others stacked above it.
void UIActionSheet::layOut() {
    const CGFloat width = frame().size.width - 2 * kMargin;
    CGFloat y = frame().size.height - kMargin;
    if (cancelButtonIndex_ >= 0) {
        y -= kButtonHeight;
        buttons_[static_cast<std::size_t>(cancelButtonIndex_)]->setFrame(CGRectMake(kMargin, y, width, kButtonHeight));
        y -= kCancelGap;
    }
    // Walks backwards so that the last button ends up lowest and the sheet reads in index order
    // from the top. At a height of 480 the cancel button sits at y 428, the gap moves y to 420,
    // and the next buttons land at 376 and 332.
    for (auto it = buttons_.rbegin(); it != buttons_.rend(); ++it) {
        if ((*it)->buttonIndex() == cancelButtonIndex_) continue;
        y -= kButtonHeight;
        (*it)->setFrame(CGRectMake(kMargin, y, width, kButtonHeight));
    }
}

void UIActionSheet::buttonTapped(long index) {
    if (answered_) return;
    // Set before the delegate is called, so a tap sent from inside the delegate's method is
    // already ignored.
    answered_ = true;
    // The delegate or the removal below may drop the last other reference to the sheet; this one
    // keeps it alive until the method returns.
    auto keepAlive = self<UIActionSheet>();
    if (auto delegate = delegate_.lock()) delegate->actionSheet_clickedButtonAtIndex(keepAlive, index);
    removeFromSuperview();
}

void UIActionSheet::inspectDetails(nlohmann::json& node) const {
    node["title"] = title_ ? nlohmann::json(*title_) : nlohmann::json();
    node["cancelButtonIndex"] = cancelButtonIndex_;
    node["destructiveButtonIndex"] = destructiveButtonIndex_;
}
