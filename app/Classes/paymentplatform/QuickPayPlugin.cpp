/*
 * Lets the page start a wallet payment: the recharge: action passes the command's first argument
 * to a bridge object created for that call.
 */
#include "QuickPayPlugin.h"

#include "AlipayForIOSViewController.h"
#include "Foundation/NSException.h"
#include "Foundation/NSLog.h"
#include "objc/runtime.h"

static const auto registration = ObjCClassRegistration<QuickPayPlugin>("QuickPayPlugin")
                                     .method("recharge:", &QuickPayPlugin::recharge);

void QuickPayPlugin::recharge(std::shared_ptr<ShellCommand> command) {
    // Passed on unparsed; redirectToAlipayApp does the parsing and the checks.
    const nlohmann::json jsonString = command->argumentAtIndex(0);
    try {
        auto alipay = objc_cast<AlipayForIOSViewController>(alloc<AlipayForIOSViewController>()->init());
        alipay->redirectToAlipayApp(jsonString);
    } catch (const std::shared_ptr<NSException>& exception) {
        NSLog("%@", exception->userInfo());
    }
}
