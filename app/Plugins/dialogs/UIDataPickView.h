#pragma once
#include <cstdint>

#include "DialogAnswer.h"
#include "UIKit/UIPickerView.h"
#include "UIKit/UIToolbar.h"
#include "UIKit/UIView.h"

// The list picker overlay: a panel with the pickers' toolbar over a one-column wheel slides up
// over the dimmed page; closing slides it down and hides the overlay, which stays in the tree.
class UIDataPickView : public UIView, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    // The list's entries are the page's item dictionaries; the row is the one to start on.
    std::shared_ptr<UIDataPickView> initWithFrame_data_index(const CGRect& frame, const nlohmann::json& data,
                                                             std::int64_t index);

    std::shared_ptr<UIToolbar> generateToolbar();
    std::shared_ptr<UIPickerView> generagePickView();
    void showPickerView();
    void hiddenView();
    void selectData();
    void cancelSelect();

    long numberOfComponentsInPickerView(const std::shared_ptr<UIPickerView>& pickerView) override;
    long pickerView_numberOfRowsInComponent(const std::shared_ptr<UIPickerView>& pickerView, long component) override;
    std::shared_ptr<UIView> pickerView_viewForRow_forComponent_reusingView(const std::shared_ptr<UIPickerView>& pickerView,
                                                                          long row, long component,
                                                                          const std::shared_ptr<UIView>& view) override;

    const nlohmann::json& data() const { return data_; }
    void setData(const nlohmann::json& data) { data_ = data; }
    std::int64_t index() const { return index_; }
    void setIndex(std::int64_t index) { index_ = index; }
    DialogCompletionBlock block() const { return block_; }
    void setBlock(DialogCompletionBlock block) { block_ = std::move(block); }

private:
    nlohmann::json data_;
    std::int64_t index_ = 0;
    DialogCompletionBlock block_;
    std::shared_ptr<UIPickerView> _pickerView;
    std::shared_ptr<UIView> _pickerWrapperView;
};
