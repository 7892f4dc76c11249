// What the user does on screen: taps and turns of a wheel.
#include <cmath>
#include <functional>

#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIDatePicker.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/UIPickerView.h"
#include "UIKit/UIWindow.h"

using nlohmann::json;

namespace {
// What the user can put a finger on: touchable views, and animating ones, which are seen
// though they hold the touch.
bool withinReach(const UIView& view) { return view.takesTouches() || (!view.isHidden() && view.isAnimating()); }

// Front-most first, among the views within reach.
std::shared_ptr<UIView> findFirst(const std::shared_ptr<UIView>& view,
                                  const std::function<bool(const std::shared_ptr<UIView>&)>& wanted) {
    // A view out of reach rules out its whole subtree, whatever state its subviews are in.
    if (!view || !withinReach(*view)) return nullptr;
    // Later subviews lie above earlier ones, hence the reverse order. Subviews are tried before
    // the view itself, so a match deep in the tree wins over a container that matches too.
    for (auto it = view->subviews().rbegin(); it != view->subviews().rend(); ++it)
        if (auto found = findFirst(*it, wanted)) return found;
    return wanted(view) ? view : nullptr;
}

// The keyboard area lies above the key window.
std::shared_ptr<UIView> findOnScreen(const std::function<bool(const std::shared_ptr<UIView>&)>& wanted) {
    auto& keyboard = UIKeyboardArea::shared();
    // The order of the roots decides between equal matches: accessory view, input view, then
    // window. A missing root is null, which findFirst passes over.
    for (const auto& root : {keyboard.accessoryView(), keyboard.inputView(),
                             std::static_pointer_cast<UIView>(UIApplication::sharedApplication()->keyWindow())})
        if (auto found = findFirst(root, wanted)) return found;
    return nullptr;
}

bool insideAnimation(std::shared_ptr<UIView> view) {
    // The view itself counts, and so does each ancestor, since a moving container carries its
    // content with it.
    for (; view; view = view->superview())
        if (view->isAnimating()) return true;
    return false;
}

// Starts at half the view's own size and adds the origin of the view and of each ancestor. A 40 by
// 20 button at (10, 30) in a panel at (0, 100) gives (20, 10), then (30, 40), then (30, 140).
CGPoint screenCenter(const std::shared_ptr<UIView>& view) {
    CGPoint point{view->frame().size.width / 2, view->frame().size.height / 2};
    for (auto v = view; v; v = v->superview()) point = {point.x + v->frame().origin.x, point.y + v->frame().origin.y};
    return point;
}

const ConsoleEvents::Event tap("tap", [](const json& target) {
    auto application = UIApplication::sharedApplication();
    if (target.is_object() && target.contains("point")) {
        const json& point = target["point"];
        if (!point.is_array() || point.size() != 2) fail("\"point\" is [x, y] in screen points");
        // A given point is sent as it is, without asking whether a view lies there.
        return application->sendTapAtPoint(CGPointMake(number(point[0], "x"), number(point[1], "y")));
    }
    const std::string title = text(member(target, "title"), "\"title\"");
    auto found = findOnScreen([&](const std::shared_ptr<UIView>& view) { return view->inspectTitle() == title; });
    if (!found) fail("nothing titled " + quoted(title) + " is on screen");
    // The title only serves to find a place: the tap goes out as a point, the same way as one
    // given by "point".
    application->sendTapAtPoint(screenCenter(found));
});

void turnWheelToRow(const json& value) {
    const double row = number(value, "\"row\"");
    auto wheel = objc_cast<UIPickerView>(
        findOnScreen([](const std::shared_ptr<UIView>& view) { return objc_cast<UIPickerView>(view) != nullptr; }));
    if (!wheel) fail("no picker wheel is on screen");
    // A wheel that is still moving in or out takes no turn.
    if (insideAnimation(wheel)) return;
    // The comparison is done in doubles, before the cast to long, so fractions and huge numbers
    // are caught. A wheel of five rows takes 0 to 4, and refuses 2.5 and 5. Only the first
    // component is counted and turned.
    if (row != std::floor(row) || row < 0 || row >= static_cast<double>(wheel->numberOfRowsInComponent(0)))
        fail("the wheel has no row " + excerpt(value.dump()));
    wheel->turnToRow_inComponent(static_cast<long>(row), 0);
}

const ConsoleEvents::Event turn("turn", [](const json& target) {
    // "row" is looked at first, so an event that has both "row" and "date" turns the plain wheel.
    if (target.is_object() && target.contains("row")) return turnWheelToRow(target["row"]);
    const std::string day = text(member(target, "date"), "\"date\"");
    // A date wheel is looked for only as the keyboard area's input view, not in the window as the
    // plain wheel is.
    auto picker = objc_cast<UIDatePicker>(UIKeyboardArea::shared().inputView());
    if (!picker) fail("no date wheel is on screen");
    if (!picker->turnToDay(day)) fail(quoted(day) + " is not a day written yyyy-MM-dd");
});
}  // namespace
