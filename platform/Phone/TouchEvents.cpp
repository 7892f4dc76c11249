// What the user does on screen: taps and turns of a wheel.
#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIDatePicker.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/UIWindow.h"

using nlohmann::json;

namespace {
// Front-most first, among the views that touches reach.
std::shared_ptr<UIView> findTitled(const std::shared_ptr<UIView>& view, const std::string& title) {
    if (!view || !view->takesTouches()) return nullptr;
    for (auto it = view->subviews().rbegin(); it != view->subviews().rend(); ++it)
        if (auto found = findTitled(*it, title)) return found;
    return view->inspectTitle() == title ? view : nullptr;
}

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
        return application->sendTapAtPoint(CGPointMake(number(point[0], "x"), number(point[1], "y")));
    }
    const std::string title = text(member(target, "title"), "\"title\"");
    auto& keyboard = UIKeyboardArea::shared();
    std::shared_ptr<UIView> found;
    for (const auto& root : {keyboard.accessoryView(), keyboard.inputView(),
                             std::static_pointer_cast<UIView>(application->keyWindow())})
        if (!found) found = findTitled(root, title);
    if (!found) fail("nothing titled \"" + title + "\" is on screen");
    application->sendTapAtPoint(screenCenter(found));
});

const ConsoleEvents::Event turn("turn", [](const json& target) {
    const std::string day = text(member(target, "date"), "\"date\"");
    auto picker = objc_cast<UIDatePicker>(UIKeyboardArea::shared().inputView());
    if (!picker) fail("no date wheel is on screen");
    if (!picker->turnToDay(day)) fail("\"" + day + "\" is not a day written yyyy-MM-dd");
});
}  // namespace
