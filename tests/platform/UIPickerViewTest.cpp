// The picker wheel and its data source and delegate.
#include <gtest/gtest.h>

#include "UIKit/UILabel.h"
#include "UIKit/UIPickerView.h"

namespace {
// Serves as data source and delegate at once for a wheel with a single column. It counts the row
// views asked for and records the turns reported, which lets the tests tell selection in code from
// a turn by the user.
class Rows : public NSObject, public UIPickerViewDataSource, public UIPickerViewDelegate {
public:
    explicit Rows(long count) : count(count) {}
    long numberOfComponentsInPickerView(const std::shared_ptr<UIPickerView>&) override { return 1; }
    long pickerView_numberOfRowsInComponent(const std::shared_ptr<UIPickerView>&, long) override { return count; }
    std::shared_ptr<UIView> pickerView_viewForRow_forComponent_reusingView(const std::shared_ptr<UIPickerView>& picker,
                                                                          long row, long component,
                                                                          const std::shared_ptr<UIView>&) override {
        // Counted on each call, so a wheel that asked again for a row it already has would show up
        // in the total.
        ++requests;
        const CGSize size = picker->rowSizeForComponent(component);
        auto label = alloc<UILabel>()->initWithFrame(CGRectMake(0, 0, size.width, size.height));
        label->setText("row " + std::to_string(row));
        return label;
    }
    void pickerView_didSelectRow_inComponent(const std::shared_ptr<UIPickerView>&, long row, long) override {
        turnedTo.push_back(row);
    }

    long count;
    int requests = 0;
    std::vector<long> turnedTo;
};

// The wheel does not keep rows alive, so the caller must hold on to them for as long as it uses
// the wheel.
std::shared_ptr<UIPickerView> wheelFor(const std::shared_ptr<Rows>& rows) {
    auto wheel = alloc<UIPickerView>()->initWithFrame(CGRectMake(0, 44, 320, 216));
    wheel->setDataSource(rows);
    wheel->setDelegate(rows);
    return wheel;
}
}  // namespace

TEST(UIPickerView, AsksForOneViewPerRowAndKeepsSelectionOnTheWheel) {
    auto rows = std::make_shared<Rows>(3);
    auto wheel = wheelFor(rows);
    EXPECT_EQ(wheel->selectedRowInComponent(0), 0);
    // Three rows, one request each.
    EXPECT_EQ(rows->requests, 3);
    EXPECT_EQ(wheel->rowSizeForComponent(0).width, 320);

    struct Case {
        long asked, selected;
    };
    // A row off the wheel is moved to the nearest one on it: with three rows, 3 and 99 become 2,
    // and -1 becomes 0.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{99, 2}, Case{-1, 0}}) {
        wheel->selectRow_inComponent_animated(c.asked, 0, false);
        EXPECT_EQ(wheel->selectedRowInComponent(0), c.selected) << c.asked;
    }
    // Five selections later the count has not moved: selecting asks for no new views.
    EXPECT_EQ(rows->requests, 3);
    EXPECT_TRUE(rows->turnedTo.empty());  // selecting in code is not a turn
}

TEST(UIPickerView, UserTurnsReachTheDelegateAndStayOnTheWheel) {
    auto rows = std::make_shared<Rows>(3);
    auto wheel = wheelFor(rows);
    EXPECT_TRUE(wheel->turnToRow_inComponent(2, 0));
    // A turn past either end is refused, not moved to the nearest row as a selection in code is.
    // The wheel stays at 2, and the delegate hears only of the turn that worked.
    EXPECT_FALSE(wheel->turnToRow_inComponent(3, 0));
    EXPECT_FALSE(wheel->turnToRow_inComponent(-1, 0));
    EXPECT_EQ(wheel->selectedRowInComponent(0), 2);
    EXPECT_EQ(rows->turnedTo, std::vector<long>{2});
}

TEST(UIPickerView, EmptyColumnHasNoSelectedRow) {
    auto rows = std::make_shared<Rows>(0);
    auto wheel = wheelFor(rows);
    // Selecting row 0 of an empty column must not make it look selected. A column that does not
    // exist also answers -1.
    wheel->selectRow_inComponent_animated(0, 0, false);
    EXPECT_EQ(wheel->selectedRowInComponent(0), -1);
    EXPECT_EQ(wheel->selectedRowInComponent(1), -1);
}

TEST(UIPickerView, HoldsItsDataSourceWeakly) {
    auto rows = std::make_shared<Rows>(3);
    auto wheel = wheelFor(rows);
    std::weak_ptr<Rows> watch = rows;
    rows.reset();
    // Expiry right after the reset proves that neither the data source nor the delegate link owns
    // the object.
    EXPECT_TRUE(watch.expired());
    // With its source gone the wheel falls back to no columns at all, and its earlier selection
    // goes with them.
    wheel->reloadAllComponents();
    EXPECT_EQ(wheel->numberOfComponents(), 0);
    EXPECT_EQ(wheel->selectedRowInComponent(0), -1);
}
