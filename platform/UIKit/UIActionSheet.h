#pragma once
#include <optional>
#include <vector>

#include "Foundation/NSString.h"
#include "UIControl.h"

class UIActionSheet;

class UIActionSheetDelegate {
public:
    virtual ~UIActionSheetDelegate() = default;
    virtual void actionSheet_clickedButtonAtIndex(const std::shared_ptr<UIActionSheet>& actionSheet, long buttonIndex) = 0;
};

// One button of a sheet.
class UIActionSheetButton : public UIControl {
public:
    NSString title() const { return title_; }
    long buttonIndex() const { return index_; }
    std::optional<std::string> inspectTitle() const override { return title_; }
    void inspectDetails(nlohmann::json& node) const override;
    // The button's action: tells its sheet.
    void tapped();

private:
    friend class UIActionSheet;
    NSString title_;
    long index_ = 0;
    std::weak_ptr<UIActionSheet> sheet_;
};

// A list of choices rising from the bottom of the screen over a dimmed view. Buttons are
// numbered in the order shown: the destructive one, the others as given, the cancel one last.
// A tap on a button tells the delegate once, then the sheet goes.
class UIActionSheet : public UIView {
public:
    // The delegate is not owned.
    std::shared_ptr<UIActionSheet> initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
        const std::optional<NSString>& title, const std::shared_ptr<UIActionSheetDelegate>& delegate,
        const std::optional<NSString>& cancelButtonTitle, const std::optional<NSString>& destructiveButtonTitle,
        const std::vector<NSString>& otherButtonTitles);

    std::optional<NSString> title() const { return title_; }
    long numberOfButtons() const { return static_cast<long>(buttons_.size()); }
    NSString buttonTitleAtIndex(long index) const;
    long cancelButtonIndex() const { return cancelButtonIndex_; }
    long destructiveButtonIndex() const { return destructiveButtonIndex_; }
    bool isVisible() const { return superview() != nullptr; }

    // Covers the view, the buttons at its bottom.
    void showInView(const std::shared_ptr<UIView>& view);

    void inspectDetails(nlohmann::json& node) const override;

private:
    long addButton(const NSString& title);
    friend class UIActionSheetButton;
    void buttonTapped(long index);
    void layOut();

    std::optional<NSString> title_;
    std::weak_ptr<UIActionSheetDelegate> delegate_;
    std::vector<std::shared_ptr<UIActionSheetButton>> buttons_;
    long cancelButtonIndex_ = -1;
    long destructiveButtonIndex_ = -1;
    bool answered_ = false;
};
