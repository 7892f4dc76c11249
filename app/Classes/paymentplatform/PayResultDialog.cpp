/*
 * Carries a payment status to the page as a JavaScript call: the status becomes text, is quoted as
 * a script literal, logged if wanted, and evaluated in the web view. Wallet results enter through
 * reportWalletResult, which first takes the status out of the result block, while card results
 * call payResultDialog directly.
 */
#include "PayResultDialog.h"

#include "Classes/AppDelegate.h"
#include "Foundation/NSLog.h"
#include "UIKit/UIApplication.h"

namespace {
// Script engines end a line at these two as well, though JSON lets them stand in a string.
void escapeLineAndParagraphSeparators(std::string& literal) {
    // Each separator is three bytes in UTF-8, hence the 3 below. The search resumes at the
    // inserted escape, which is plain ASCII and cannot match again, so the loop ends.
    for (const auto& [separator, escape] : {std::pair{"\xE2\x80\xA8", "\\u2028"}, std::pair{"\xE2\x80\xA9", "\\u2029"}})
        for (auto at = literal.find(separator); at != std::string::npos; at = literal.find(separator, at))
            literal.replace(at, 3, escape);
}

NSString scriptStringLiteral(const NSString& text) {
    // The replace handler puts U+FFFD where the text is not valid UTF-8; the default handler would
    // throw instead.
    NSString literal = nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    escapeLineAndParagraphSeparators(literal);
    return literal;
}
}  // namespace

NSString payResultDialogScript(const nlohmann::json& status) {
    return "payResultDialog(" + scriptStringLiteral(NSDescription(status)) + ");";
}

void payResultDialog(const nlohmann::json& status, ScriptLogLine logLine) {
    const NSString script = payResultDialogScript(status);
    if (logLine == ScriptLogLine::Written) NSLog("%@", script);
    evaluateInPage(script);
}

void evaluateInPage(const NSString& script) {
    auto appDelegate = objc_cast<AppDelegate>(UIApplication::sharedApplication()->delegate());
    auto viewController = appDelegate ? appDelegate->viewController() : nullptr;
    auto webView = viewController ? viewController->webView() : nullptr;
    if (webView) webView->stringByEvaluatingJavaScriptFromString(script);
}

void reportWalletResult(const nlohmann::json& resultDic) {
    // A block that is no object, or has no such key, gives a null status, which the page receives
    // as the text "(null)".
    const nlohmann::json status = resultDic.is_object() ? resultDic.value("resultStatus", nlohmann::json()) : nullptr;
    payResultDialog(status);
}
