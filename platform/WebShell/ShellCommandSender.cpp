/*
 * Turns a plugin's result into a script run in the web view, remembering in finished_ which
 * callback ids have had their final result.
 */
#include "ShellCommandSender.h"

#include "Foundation/NSLog.h"
#include "ShellBridge.h"
#include "ShellResult.h"

void ShellCommandSender::sendPluginResult_callbackId(const std::shared_ptr<ShellResult>& result,
                                                     const std::string& callbackId) {
    if (!result || finished_.count(callbackId)) {
        NSLog("Dropped a result for callback %@, which already has its last one", callbackId);
        return;
    }
    // Recorded before the web view is looked up, so a final result uses up its id even when no
    // view is left to receive it.
    if (!result->keepCallback()) finished_.insert(callbackId);
    auto webView = webView_.lock();
    if (!webView) return;
    webView->stringByEvaluatingJavaScriptFromString(
        ShellBridge::callbackScript(callbackId, result->status(), result->message(), result->keepCallback()));
}
