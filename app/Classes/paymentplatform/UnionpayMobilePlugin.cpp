/*
 * Runs a card payment for the page. recharge reads the transaction number and mode from a JSON
 * argument and queues the start of the card control, naming this plugin as its delegate. The
 * control's answer arrives in cardPayResult, which maps the result word to the status sent to the
 * page and then pops the navigation stack.
 */
#include "UnionpayMobilePlugin.h"

#include "CardPayControl.h"
#include "Classes/AppDelegate.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSLog.h"
#include "PayResultDialog.h"
#include "TextForKey.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIWindow.h"
#include "dispatch/dispatch.h"
#include "objc/runtime.h"

static const auto registration = ObjCClassRegistration<UnionpayMobilePlugin>("UnionpayMobilePlugin")
                                     .method("recharge:", &UnionpayMobilePlugin::recharge);

void UnionpayMobilePlugin::recharge(std::shared_ptr<ShellCommand> command) {
    // An argument that is not a text reads like a text that is not JSON.
    const nlohmann::json jsonString = command->argumentAtIndex_withDefault_andClass(0, "", nlohmann::json::value_t::string);
    // With fragments allowed a bare value such as 5 parses as well; textForKey then sees no object
    // and gives null for both keys.
    const nlohmann::json dict =
        NSJSONSerialization::JSONObjectWithData_options_error(jsonString, NSJSONReadingAllowFragments, nullptr);
    const std::optional<NSString> tn = textForKey(dict, "tn");
    NSLog("%@", tn);
    const std::optional<NSString> mode = textForKey(dict, "mode");
    auto keyWindow = UIApplication::sharedApplication()->keyWindow();
    const std::shared_ptr<UIViewController> viewController = keyWindow ? keyWindow->rootViewController() : nullptr;
    // The block captures this shared pointer, which keeps the plugin alive until the block has
    // run.
    auto plugin = self<UnionpayMobilePlugin>();
    dispatch_async(dispatch_get_current_queue(), [tn, mode, viewController, plugin] {
        CardPayControl::startPay_mode_viewController_delegate(tn, mode, viewController, plugin);
    });
}

void UnionpayMobilePlugin::cardPayResult(const NSString& result) {
    auto appDelegate = objc_cast<AppDelegate>(UIApplication::sharedApplication()->delegate());
    // The page gets "9000" for success and "6001" for cancel, while "fail" goes out as the same
    // word. So "cancel" evaluates payResultDialog("6001"); and writes no script to the log.
    if (result == "success")
        payResultDialog("9000", ScriptLogLine::Written);
    else if (result == "fail")
        payResultDialog("fail", ScriptLogLine::LeftOut);
    else if (result == "cancel")
        payResultDialog("6001", ScriptLogLine::LeftOut);
    else
        evaluateInPage("");
    // UIKit does not pop the root controller, so with only the page's controller on the stack this
    // changes nothing.
    if (appDelegate && appDelegate->navigationController()) appDelegate->navigationController()->popViewControllerAnimated(true);
}
