#pragma once
#include <cstdint>
#include <map>

#include "Foundation/NSString.h"
#include "UIControl.h"

enum UIControlState : std::uint32_t {
    UIControlStateNormal = 0,
    UIControlStateHighlighted = 1 << 0,
    UIControlStateDisabled = 1 << 1,
    UIControlStateSelected = 1 << 2,
};

// A plain button: a title and its colour per state. A tap on it is a touch up inside.
class UIButton : public UIControl {
public:
    std::shared_ptr<UIButton> initWithFrame(const CGRect& frame) {
        UIControl::initWithFrame(frame);
        return self<UIButton>();
    }

    void setTitle_forState(const NSString& title, UIControlState state) { titles_[state] = title; }
    void setTitleColor_forState(const std::shared_ptr<UIColor>& color, UIControlState state) { titleColors_[state] = color; }
    // A state without its own title or colour shows the normal state's.
    NSString titleForState(UIControlState state) const;
    std::shared_ptr<UIColor> titleColorForState(UIControlState state) const;
    NSString currentTitle() const { return titleForState(currentState()); }
    std::shared_ptr<UIColor> currentTitleColor() const { return titleColorForState(currentState()); }

    std::optional<std::string> inspectTitle() const override { return currentTitle(); }
    void inspectDetails(nlohmann::json& node) const override;

private:
    UIControlState currentState() const { return isEnabled() ? UIControlStateNormal : UIControlStateDisabled; }

    std::map<UIControlState, NSString> titles_;
    std::map<UIControlState, std::shared_ptr<UIColor>> titleColors_;
};
