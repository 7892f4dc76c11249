/*
 * Fills a picker's columns from its data source and delegate, and keeps one selected row for each.
 * Public calls that depend on the rows go through loadIfNeeded, so the first of them, or arrival
 * in a window, triggers the load. Selecting by code only moves the selection, while
 * turnToRow_inComponent stands for the user and also tells the delegate.
 */
#include "UIPickerView.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "UILabel.h"

namespace {
constexpr CGFloat kRowHeight = 32;

// What a user reads on a row: the first label's text in it.
nlohmann::json rowText(const std::shared_ptr<UIView>& row) {
    // Searches depth first, the view itself before its subviews. It is a std::function because the
    // lambda has to call itself.
    std::function<const UILabel*(const UIView&)> label = [&](const UIView& view) -> const UILabel* {
        if (auto* found = dynamic_cast<const UILabel*>(&view)) return found;
        for (const auto& sub : view.subviews())
            if (auto* found = label(*sub)) return found;
        return nullptr;
    };
    const UILabel* found = row ? label(*row) : nullptr;
    return found ? nlohmann::json(found->text()) : nlohmann::json();
}
}  // namespace

void UIPickerView::reloadAllComponents() {
    // Set before the callbacks, so that a data source or delegate that queries the picker during
    // the load doesn't start another one.
    loaded_ = true;
    auto me = self<UIPickerView>();
    auto source = dataSource();
    auto rowMaker = delegate();
    std::vector<long> kept;
    for (const auto& column : columns_) kept.push_back(column.selected);
    // The columns are counted before any row is made, so that row sizes come out right.
    const long count = source ? std::max(0L, source->numberOfComponentsInPickerView(me)) : 0;
    columns_.assign(static_cast<std::size_t>(count), Column{});
    for (long c = 0; c < count; ++c) {
        const long rows = std::max(0L, source->pickerView_numberOfRowsInComponent(me, c));
        // Until its rows are all made, the column reads as empty with selection -1.
        std::vector<std::shared_ptr<UIView>> views;
        for (long r = 0; r < rows; ++r)
            views.push_back(rowMaker ? rowMaker->pickerView_viewForRow_forComponent_reusingView(me, r, c, nullptr) : nullptr);
        Column& column = columns_[static_cast<std::size_t>(c)];
        column.rows = std::move(views);
        // A reload keeps the selection where it can: row 4 becomes row 2 when only three rows are
        // left. A new column starts at row 0, and one without rows has -1.
        const long selected = static_cast<std::size_t>(c) < kept.size() ? kept[static_cast<std::size_t>(c)] : 0;
        column.selected = rows ? std::clamp(selected, 0L, rows - 1) : -1;
    }
}

void UIPickerView::loadIfNeeded() {
    if (!loaded_) reloadAllComponents();
}

void UIPickerView::didMoveToWindow() {
    UIView::didMoveToWindow();
    // This hook also runs when the view leaves a window, which is no reason to load.
    if (window()) loadIfNeeded();
}

long UIPickerView::numberOfComponents() {
    loadIfNeeded();
    return static_cast<long>(columns_.size());
}

long UIPickerView::numberOfRowsInComponent(long component) {
    loadIfNeeded();
    return hasColumn(component) ? static_cast<long>(columns_[static_cast<std::size_t>(component)].rows.size()) : 0;
}

CGSize UIPickerView::rowSizeForComponent(long) const {
    // At least one column is assumed, so an empty picker doesn't divide by zero. Two columns in a
    // width of 320 get 160 each.
    const auto columns = std::max<std::size_t>(1, columns_.size());
    return CGSizeMake(frame().size.width / static_cast<CGFloat>(columns), kRowHeight);
}

void UIPickerView::selectRow_inComponent_animated(long row, long component, bool) {
    loadIfNeeded();
    if (!hasColumn(component)) return;
    Column& column = columns_[static_cast<std::size_t>(component)];
    // An empty column has no valid range to clamp to and keeps its -1.
    if (column.rows.empty()) return;
    column.selected = std::clamp(row, 0L, static_cast<long>(column.rows.size()) - 1);
}

long UIPickerView::selectedRowInComponent(long component) {
    loadIfNeeded();
    return hasColumn(component) ? columns_[static_cast<std::size_t>(component)].selected : -1;
}

bool UIPickerView::turnToRow_inComponent(long row, long component) {
    // numberOfRowsInComponent loads the rows if needed and gives 0 for a column that doesn't
    // exist, so this one test covers both indexes.
    if (row < 0 || row >= numberOfRowsInComponent(component)) return false;
    columns_[static_cast<std::size_t>(component)].selected = row;
    // The selection is already stored, so a delegate that reads it back gets the new row.
    if (auto listener = delegate()) listener->pickerView_didSelectRow_inComponent(self<UIPickerView>(), row, component);
    return true;
}

void UIPickerView::inspectDetails(nlohmann::json& node) const {
    nlohmann::json columns = nlohmann::json::array();
    // Nothing is loaded from here: a picker not yet loaded reports no components. Rows without a
    // label are written as null, which keeps positions in line with selectedRow.
    for (const auto& column : columns_) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& row : column.rows) rows.push_back(rowText(row));
        columns.push_back({{"rows", rows}, {"selectedRow", column.selected}});
    }
    node["components"] = columns;
    const CGSize size = rowSizeForComponent(0);
    node["rowSize"] = {size.width, size.height};
}
