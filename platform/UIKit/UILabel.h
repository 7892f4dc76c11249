/*
 * Holds a label's text and style as plain values that inspectDetails reports. The setters only
 * store: they start no layout or drawing here. The font and the colour always have a value,
 * because null is swapped for a default on the way in.
 */
#pragma once
#include "Foundation/NSString.h"
#include "UIFont.h"
#include "UIView.h"

// The inspector's JSON carries these as numbers, so centred text is written as 1.
enum NSTextAlignment : long {
    NSTextAlignmentLeft = 0,
    NSTextAlignmentCenter = 1,
    NSTextAlignmentRight = 2,
};

// A line or lines of text. Labels let touches through to the view behind them.
class UILabel : public UIView {
public:
    std::shared_ptr<UILabel> initWithFrame(const CGRect& frame);

    NSString text() const { return text_; }
    void setText(const NSString& text) { text_ = text; }
    NSTextAlignment textAlignment() const { return textAlignment_; }
    void setTextAlignment(NSTextAlignment alignment) { textAlignment_ = alignment; }
    std::shared_ptr<UIFont> font() const { return font_; }
    // Null brings back the 17 point system font, so readers of font_ need no null check.
    void setFont(const std::shared_ptr<UIFont>& font) { font_ = font ? font : UIFont::systemFontOfSize(kDefaultFontSize); }
    std::shared_ptr<UIColor> textColor() const { return textColor_; }
    void setTextColor(const std::shared_ptr<UIColor>& color) { textColor_ = color ? color : UIColor::blackColor(); }
    long numberOfLines() const { return numberOfLines_; }
    void setNumberOfLines(long lines) { numberOfLines_ = lines; }

    void inspectDetails(nlohmann::json& node) const override;

private:
    static constexpr CGFloat kDefaultFontSize = 17;

    NSString text_;
    NSTextAlignment textAlignment_ = NSTextAlignmentLeft;
    // The same defaults as the setters use for null.
    std::shared_ptr<UIFont> font_ = UIFont::systemFontOfSize(kDefaultFontSize);
    std::shared_ptr<UIColor> textColor_ = UIColor::blackColor();
    long numberOfLines_ = 1;
};
