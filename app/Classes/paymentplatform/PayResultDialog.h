#pragma once
// The outcome report: the one way a payment result reaches the page, as a call of the page's
// function payResultDialog with the status as its one text.
#include <nlohmann/json.hpp>

#include "Foundation/NSString.h"

// payResultDialog("<status>"); with the status's text form (a text as it is, a number in
// decimal, null as "(null)") written as a JSON string literal that also escapes U+2028 and
// U+2029, so that the script stays one call whatever the status holds.
NSString payResultDialogScript(const nlohmann::json& status);

// Whether the outcome report writes its script to the system log: the card payment's "fail" and
// "cancel" leave it out.
enum class ScriptLogLine { Written, LeftOut };

// Builds the script, logs it when asked to, and evaluates it in the page's web view.
void payResultDialog(const nlohmann::json& status, ScriptLogLine logLine = ScriptLogLine::Written);

// The page's web view: the app delegate's viewController's, looked up now. The script's result
// is dropped; nothing happens when there is no such web view.
void evaluateInPage(const NSString& script);

// What each of the wallet's result blocks does: the status under "resultStatus", reported.
void reportWalletResult(const nlohmann::json& resultDic);
