/*
 * Turns bar items into buttons and sets them out in a row. setItems rebuilds the button subviews
 * and lays them out at once; layoutSubviews runs again when the bar's size changes. Flexible
 * spaces have no button, so the layout walks items and buttons side by side and relies on both
 * being in the same order.
 */
#include "UIToolbar.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {
constexpr CGFloat kEdgeMargin = 8;
constexpr CGFloat kTitlePadding = 16;
constexpr CGFloat kGlyphWidth = 17;

std::size_t glyphCount(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

CGFloat titledWidth(const UIBarButtonItem& item) {
    // Every glyph is given the same width: "Done" takes 16 + 4 * 17 = 84 points, and an item
    // without a title takes 16.
    return kTitlePadding + kGlyphWidth * static_cast<CGFloat>(glyphCount(item.title().value_or("")));
}

bool isFlexibleSpace(const UIBarButtonItem& item) { return item.systemItem() == UIBarButtonSystemItemFlexibleSpace; }
}  // namespace

NSString UIToolbarButton::title() const {
    // The button doesn't own its item, which may be gone by now; the title is then empty.
    auto barItem = item();
    return barItem ? barItem->title().value_or("") : "";
}

void UIToolbar::setItems(const std::vector<std::shared_ptr<UIBarButtonItem>>& items) {
    // buttons() returns a separate list, so removing subviews doesn't upset the loop.
    for (const auto& button : buttons()) button->removeFromSuperview();
    items_ = items;
    for (const auto& item : items_) {
        if (isFlexibleSpace(*item)) continue;
        auto button = alloc<UIToolbarButton>();
        button->initWithFrame(CGRectZero);
        button->item_ = item;
        button->addTarget_action_forControlEvents(item, SELECTOR(UIBarButtonItem, sendAction), UIControlEventTouchUpInside);
        addSubview(button);
    }
    // Needed here because adding subviews doesn't lay them out, and the new buttons still have
    // empty frames.
    layoutSubviews();
}

// Items left to right from the edges; flexible spaces share what the others leave.
void UIToolbar::layoutSubviews() {
    CGFloat fixed = 2 * kEdgeMargin;
    int flexible = 0;
    for (const auto& item : items_) {
        if (isFlexibleSpace(*item))
            ++flexible;
        else
            fixed += titledWidth(*item);
    }
    // With "Done", a flexible space and "Edit" in a width of 320, fixed is 16 + 84 + 84 = 184 and
    // the space gets 136. "Edit" then starts at 228 and ends at 312, 8 from the edge. Items too
    // wide for the bar leave spaces of 0.
    const CGFloat space = flexible ? std::max<CGFloat>(0, frame().size.width - fixed) / flexible : 0;
    CGFloat x = kEdgeMargin;
    const auto views = buttons();
    auto button = views.begin();
    for (const auto& item : items_) {
        if (isFlexibleSpace(*item)) {
            x += space;
            continue;
        }
        const CGFloat width = titledWidth(*item);
        (*button++)->setFrame(CGRectMake(x, 0, width, frame().size.height));
        x += width;
    }
}

std::vector<std::shared_ptr<UIToolbarButton>> UIToolbar::buttons() const {
    std::vector<std::shared_ptr<UIToolbarButton>> found;
    for (const auto& view : subviews())
        if (auto button = objc_cast<UIToolbarButton>(view)) found.push_back(button);
    return found;
}

void UIToolbarButton::inspectDetails(nlohmann::json& node) const { node["title"] = title(); }

void UIToolbar::inspectDetails(nlohmann::json& node) const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items_) {
        nlohmann::json entry = {{"style", item->style()}};
        // Title and system item are left out when unset, while action is always written, as null
        // if it has no name.
        if (item->title()) entry["title"] = *item->title();
        if (item->systemItem()) entry["systemItem"] = *item->systemItem();
        entry["action"] = item->action().name ? nlohmann::json(item->action().name) : nlohmann::json();
        list.push_back(entry);
    }
    node["items"] = list;
}
