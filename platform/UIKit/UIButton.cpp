/*
 * Looks up a button's title and colour by state, falling back first to the normal state's entry
 * and then to a fixed default.
 */
#include "UIButton.h"

#include "UIInspection.h"

NSString UIButton::titleForState(UIControlState state) const {
    // A title stored as empty is still found here and hides the normal one.
    if (auto it = titles_.find(state); it != titles_.end()) return it->second;
    auto normal = titles_.find(UIControlStateNormal);
    return normal != titles_.end() ? normal->second : NSString();
}

// A plain button's titles are white unless told otherwise.
std::shared_ptr<UIColor> UIButton::titleColorForState(UIControlState state) const {
    // Unlike a title, a stored null colour counts as unset and falls through to the normal
    // state's.
    if (auto it = titleColors_.find(state); it != titleColors_.end() && it->second) return it->second;
    auto normal = titleColors_.find(UIControlStateNormal);
    return normal != titleColors_.end() && normal->second ? normal->second : UIColor::whiteColor();
}

void UIButton::inspectDetails(nlohmann::json& node) const {
    node["title"] = currentTitle();
    node["titleColor"] = inspectColor(currentTitleColor());
}
