#pragma once
#include <vector>

#include "UIView.h"

class UIPickerView;

// What the wheel shows: its columns and their rows.
class UIPickerViewDataSource {
public:
    virtual ~UIPickerViewDataSource() = default;
    virtual long numberOfComponentsInPickerView(const std::shared_ptr<UIPickerView>& pickerView) = 0;
    virtual long pickerView_numberOfRowsInComponent(const std::shared_ptr<UIPickerView>& pickerView, long component) = 0;
};

// How the wheel's rows look and who hears of turns; every method is optional.
class UIPickerViewDelegate {
public:
    virtual ~UIPickerViewDelegate() = default;
    // The row's view; null leaves the row empty.
    virtual std::shared_ptr<UIView> pickerView_viewForRow_forComponent_reusingView(const std::shared_ptr<UIPickerView>&,
                                                                                  long /*row*/, long /*component*/,
                                                                                  const std::shared_ptr<UIView>& /*view*/) {
        return nullptr;
    }
    // The user turned a column to a row.
    virtual void pickerView_didSelectRow_inComponent(const std::shared_ptr<UIPickerView>&, long /*row*/,
                                                     long /*component*/) {}
};

// A wheel of one or more columns. It asks its data source and delegate for its rows when it
// first needs them (selecting, reading the selection, reaching a window) and again on reload.
class UIPickerView : public UIView {
public:
    std::shared_ptr<UIPickerView> initWithFrame(const CGRect& frame) {
        UIView::initWithFrame(frame);
        return self<UIPickerView>();
    }

    // Neither is owned.
    std::shared_ptr<UIPickerViewDataSource> dataSource() const { return dataSource_.lock(); }
    void setDataSource(const std::shared_ptr<UIPickerViewDataSource>& dataSource) { dataSource_ = dataSource; }
    std::shared_ptr<UIPickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIPickerViewDelegate>& delegate) { delegate_ = delegate; }

    long numberOfComponents();
    long numberOfRowsInComponent(long component);
    // Each column takes an equal share of the width; rows are 32 points high.
    CGSize rowSizeForComponent(long component) const;
    void reloadAllComponents();

    // A row outside the column goes to the nearest end row.
    void selectRow_inComponent_animated(long row, long component, bool animated);
    // -1 when the column has no rows.
    long selectedRowInComponent(long component);
    // The user turns a column to a row; false, and nothing turns, when the row is not there.
    bool turnToRow_inComponent(long row, long component);

    void inspectDetails(nlohmann::json& node) const override;

protected:
    void didMoveToWindow() override;

private:
    struct Column {
        std::vector<std::shared_ptr<UIView>> rows;
        long selected = -1;
    };
    void loadIfNeeded();
    bool hasColumn(long component) const { return component >= 0 && component < static_cast<long>(columns_.size()); }

    std::weak_ptr<UIPickerViewDataSource> dataSource_;
    std::weak_ptr<UIPickerViewDelegate> delegate_;
    bool loaded_ = false;
    std::vector<Column> columns_;
};
