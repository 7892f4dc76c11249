/*
 * Asks for one line of text in a panel that fades in over the page. The initializer builds mask,
 * panel, label, field and buttons and starts the fade; the setters for title, type and value then
 * fill the controls, so they need an initialized view. Confirming reads the field, passes its text
 * to the block and fades the overlay out. The block is called without a test for empty, so it has
 * to be set before the dialog can be used.
 */
#include "UIEditView.h"

#include <cstdint>

#include "MaskView.h"
#include "UIKit/UIFont.h"
#include "UIKit/UIGestureRecognizer.h"

namespace {
constexpr double kFadeSeconds = 0.3;

// The level runs from 0, black, to 255, white, and serves for red, green and blue alike; the
// colour is fully opaque.
std::shared_ptr<UIColor> grey(int level) {
    return UIColor::colorWithRed_green_blue_alpha(level / 255.0, level / 255.0, level / 255.0, 1);
}
}  // namespace

std::shared_ptr<UIEditView> UIEditView::initWithFrame(const CGRect& frame) {
    if (!UIView::initWithFrame(frame)) return nullptr;
    // Starts transparent, so that showView has something to fade in from.
    setAlpha(0);
    const CGFloat width = frame.size.width;
    const CGFloat height = frame.size.height;

    auto mask = alloc<MaskView>()->initWithFrame(frame);
    addSubview(mask);

    // Screens up to 480 points high get the panel 40 points further up. At a width of 320 it is
    // 280 wide, with a margin of 20 on either side.
    auto panel = alloc<UIView>()->initWithFrame(CGRectMake(20, height > 480 ? 100 : 60, width - 40, 165));
    panel->setBackgroundColor(grey(247));
    panel->layer()->setCornerRadius(4);
    addSubview(panel);
    const CGFloat panelWidth = panel->frame().size.width;

    _label = alloc<UILabel>()->initWithFrame(CGRectMake(0, 16, panelWidth, 16));
    _label->setBackgroundColor(UIColor::clearColor());
    _label->setTextAlignment(NSTextAlignmentCenter);
    _label->setFont(UIFont::systemFontOfSize(14));
    _label->setTextColor(UIColor::blackColor());
    _label->setNumberOfLines(1);
    panel->addSubview(_label);

    _textField = alloc<UITextField>()->initWithFrame(CGRectMake(10, 56, panelWidth - 20, 38));
    _textField->setBackgroundColor(UIColor::whiteColor());
    _textField->setClearButtonMode(UITextFieldViewModeWhileEditing);
    _textField->layer()->setBorderColor(grey(201)->CGColor());
    _textField->layer()->setBorderWidth(1);
    _textField->layer()->setCornerRadius(4);
    _textField->setValue_forKey(15, "paddingLeft");
    panel->addSubview(_textField);

    // Two equal buttons with a gap of 12 share the field's width. For a field of 260 each is 124
    // wide: cancel covers 10 to 134 and confirm 146 to 270, flush with the field's right edge. The
    // fraction is dropped, so a field of 315 gives 151 and confirm ends one point short.
    const int b = static_cast<std::int32_t>((_textField->frame().size.width - 12) * 0.5);
    auto cancel = createButton_title_titleColor(CGRectMake(10, 116, b, 35), "取消", grey(96));
    panel->addSubview(cancel);
    cancel->addTarget_action_forControlEvents(shared_from_this(), SELECTOR(UIEditView, hiddenView),
                                              UIControlEventTouchUpInside);
    auto confirm = createButton_title_titleColor(
        CGRectMake(b + 22, 116, b, 35), "确定",
        UIColor::colorWithRed_green_blue_alpha(230 / 255.0, 177 / 255.0, 107 / 255.0, 1));
    panel->addSubview(confirm);
    confirm->addTarget_action_forControlEvents(shared_from_this(), SELECTOR(UIEditView, validDataValue),
                                               UIControlEventTouchUpInside);

    auto tap = alloc<UITapGestureRecognizer>()->initWithTarget_action(shared_from_this(),
                                                                      SELECTOR(UIEditView, hiddenView));
    tap->setNumberOfTapsRequired(1);
    // Only the mask listens for the tap; the panel is its sibling, so touching the field or the
    // space around it leaves the dialog open.
    mask->addGestureRecognizer(tap);
    showView();
    return self<UIEditView>();
}

void UIEditView::setTitle(const NSString& title) {
    title_ = title;
    _label->setText(title);
}

void UIEditView::setType(const NSString& type) {
    type_ = type;
    // A type other than these two leaves the keyboard as it is.
    if (type == "name")
        _textField->setKeyboardType(UIKeyboardTypeNamePhonePad);
    else if (type == "phone")
        _textField->setKeyboardType(UIKeyboardTypePhonePad);
}

void UIEditView::setVal(const NSString& val) {
    // Keeps the value the page passed in; what the user types later stays in the field and is not
    // written back here.
    val_ = val;
    _textField->setText(val);
    _textField->becomeFirstResponder();
}

std::shared_ptr<UIButton> UIEditView::createButton_title_titleColor(const CGRect& frame, const NSString& title,
                                                                    const std::shared_ptr<UIColor>& titleColor) {
    auto button = alloc<UIButton>()->initWithFrame(frame);
    button->setTitle_forState(title, UIControlStateNormal);
    button->setTitleColor_forState(titleColor, UIControlStateNormal);
    button->setBackgroundColor(grey(253));
    button->layer()->setBorderWidth(1);
    button->layer()->setBorderColor(grey(243)->CGColor());
    button->layer()->setCornerRadius(2);
    return button;
}

void UIEditView::showView() {
    auto me = self<UIEditView>();
    UIView::animateWithDuration_animations(kFadeSeconds, [me] { me->setAlpha(1); });
}

void UIEditView::hiddenView() {
    auto me = self<UIEditView>();
    // The view leaves the tree only when the fade has finished, and the captured pointer keeps it
    // alive until the completion block has run.
    UIView::animateWithDuration_animations_completion(
        kFadeSeconds, [me] { me->setAlpha(0); }, [me](bool) { me->removeFromSuperview(); });
}

void UIEditView::validDataValue() {
    // The text goes out just as it stands in the field, with no check of its content or of the
    // type set before.
    block()(confirmedAnswer(_textField->text()));
    hiddenView();
}
