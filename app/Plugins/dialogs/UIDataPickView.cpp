/*
 * Shows a list in a wheel on a sliding panel and reports the chosen item. The initializer stores
 * the list, builds mask, panel, toolbar and wheel, and starts the slide; the wheel then asks this
 * object, its data source and delegate, for row count and row views, both read from the stored
 * list. The toolbar's two actions call the block first and close afterwards. The block is called
 * without a test for empty, so it must be set before the user can reach a button.
 */
#include "UIDataPickView.h"

#include "Foundation/NSString.h"
#include "MaskView.h"
#include "PickerToolbar.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UILabel.h"
#include "UIKit/UIScreen.h"

namespace {
// The 44 points of the toolbar plus the 216 of the wheel below it.
constexpr CGFloat kPanelHeight = 260;
constexpr double kSlideSeconds = 0.3;

// The text of an item's row: its "value", a value that is not text in its text form; nothing
// for an item that is not a dictionary or has no value.
NSString rowText(const nlohmann::json& item) {
    // The order of the tests matters: reading a key that a constant JSON object lacks is
    // undefined, so the lookup comes only after both checks have passed.
    if (!item.is_object() || !item.contains("value") || item["value"].is_null()) return "";
    return NSDescription(item["value"]);
}
}  // namespace

std::shared_ptr<UIDataPickView> UIDataPickView::initWithFrame_data_index(const CGRect& frame, const nlohmann::json& data,
                                                                         std::int64_t index) {
    if (!UIView::initWithFrame(frame)) return nullptr;
    // The list has to be in place before the wheel is built, since the wheel's row count and texts
    // come from it.
    setData(data);
    setIndex(index);
    auto mask = alloc<MaskView>()->initWithFrame(frame);
    addSubview(mask);
    // The recognizer sits on the mask, a sibling of the panel, so touches on the wheel or toolbar
    // do not close the overlay.
    auto tap = alloc<UITapGestureRecognizer>()->initWithTarget_action(shared_from_this(),
                                                                      SELECTOR(UIDataPickView, hiddenView));
    tap->setNumberOfTapsRequired(1);
    mask->addGestureRecognizer(tap);
    const CGRect screen = UIScreen::mainScreen()->bounds();
    // The panel starts just below the screen's bottom edge. On a screen 568 points high it begins
    // at y 568, and the slide takes it to 308.
    _pickerWrapperView = alloc<UIView>()->initWithFrame(CGRectMake(0, screen.size.height, screen.size.width, kPanelHeight));
    addSubview(_pickerWrapperView);
    _pickerWrapperView->addSubview(generateToolbar());
    _pickerWrapperView->addSubview(generagePickView());
    _pickerView->selectRow_inComponent_animated(static_cast<long>(index), 0, false);
    showPickerView();
    return self<UIDataPickView>();
}

std::shared_ptr<UIToolbar> UIDataPickView::generateToolbar() {
    return pickerToolbar(bounds().size.width, shared_from_this(), SELECTOR(UIDataPickView, cancelSelect),
                         SELECTOR(UIDataPickView, selectData));
}

std::shared_ptr<UIPickerView> UIDataPickView::generagePickView() {
    _pickerView = alloc<UIPickerView>()->initWithFrame(CGRectMake(0, 44, frame().size.width, 216));
    auto me = self<UIDataPickView>();
    _pickerView->setDataSource(me);
    _pickerView->setDelegate(me);
    _pickerView->setBackgroundColor(UIColor::whiteColor());
    return _pickerView;
}

void UIDataPickView::showPickerView() {
    auto panel = _pickerWrapperView;
    UIView::animateWithDuration_animations(kSlideSeconds, [panel] {
        CGRect rect = panel->frame();
        // A relative move, right only from the hidden position: a second call would lift the panel
        // another 260 points.
        rect.origin.y -= kPanelHeight;
        panel->setFrame(rect);
    });
}

void UIDataPickView::hiddenView() {
    auto me = self<UIDataPickView>();
    // The overlay is hidden only after the slide has ended, or the movement would not be seen.
    // Both blocks hold the view, which keeps it alive until then.
    UIView::animateWithDuration_animations_completion(
        kSlideSeconds,
        [me] {
            CGRect rect = me->_pickerWrapperView->frame();
            rect.origin.y = me->frame().size.height;
            me->_pickerWrapperView->setFrame(rect);
        },
        [me](bool) { me->setHidden(true); });
}

void UIDataPickView::selectData() {
    const long row = _pickerView->selectedRowInComponent(0);
    // An empty wheel has nothing to choose: the page hears a cancel.
    if (row < 0 || row >= static_cast<long>(data().size())) {
        block()(cancelledAnswer());
        hiddenView();
        return;
    }
    const nlohmann::json& item = data()[static_cast<std::size_t>(row)];
    // The answer is a copy of the item with its row added, so the stored list stays unchanged. Row
    // 1 holding {"value": "B", "id": 7} answers {"value": "B", "id": 7, "index": 1}. An item that
    // is not a dictionary answers its index alone, and an "index" of the item's own is
    // overwritten.
    nlohmann::json value = item.is_object() ? item : nlohmann::json::object();
    value["index"] = static_cast<int>(row);
    block()(confirmedAnswer(value));
    hiddenView();
}

void UIDataPickView::cancelSelect() {
    block()(cancelledAnswer());
    hiddenView();
}

long UIDataPickView::numberOfComponentsInPickerView(const std::shared_ptr<UIPickerView>&) { return 1; }

long UIDataPickView::pickerView_numberOfRowsInComponent(const std::shared_ptr<UIPickerView>&, long) {
    return static_cast<long>(data().size());
}

// Builds a new view for each request and ignores the one offered for reuse, so no text of another
// row can linger.
std::shared_ptr<UIView> UIDataPickView::pickerView_viewForRow_forComponent_reusingView(
    const std::shared_ptr<UIPickerView>& pickerView, long row, long component, const std::shared_ptr<UIView>&) {
    const CGSize size = pickerView->rowSizeForComponent(component);
    auto rowView = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, size.width, size.height));
    auto label = alloc<UILabel>()->initWithFrame(rowView->bounds());
    label->setBackgroundColor(UIColor::clearColor());
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setTag(1);
    rowView->addSubview(label);
    label->setText(rowText(data()[static_cast<std::size_t>(row)]));
    return rowView;
}
