/*
 * Turns the page's order into one signed order string and starts the wallet payment with it. The
 * JSON is parsed and both texts are read and checked; only then is the signature escaped and
 * joined to the order text. The service's callback passes the result to reportWalletResult, the
 * same function AppDelegate uses for results that return by URL.
 */
#include "AlipayForIOSViewController.h"

#include "CoreFoundation/CFURL.h"
#include "Foundation/NSException.h"
#include "Foundation/NSJSONSerialization.h"
#include "Foundation/NSLog.h"
#include "PayResultDialog.h"
#include "TextForKey.h"
#include "WalletPayService.h"

namespace {
// An order that cannot be read starts no payment, and one log line says why. When the reader
// gave nothing back, its own failure line has said so already.
bool orderIsReadable(const nlohmann::json& dic, const std::optional<NSString>& orderInfo,
                     const std::optional<NSString>& sign) {
    if (dic.is_null()) return false;
    // The first failing check names the problem, so an array is logged as not being a JSON object,
    // not as lacking "order_info".
    const char* problem = !dic.is_object() ? "the order is not a JSON object"
                          : !orderInfo     ? "\"order_info\" is missing or not a text"
                          : !sign          ? "\"third_pary_sign\" is missing or not a text"
                                           : nullptr;
    if (problem) NSLog("Wallet payment: %@", problem);
    return !problem;
}
}  // namespace

void AlipayForIOSViewController::redirectToAlipayApp(const nlohmann::json& jsonString) {
    const nlohmann::json dic = NSJSONSerialization::JSONObjectWithData_options_error(jsonString, 0, nullptr);
    const std::optional<NSString> orderInfo = textForKey(dic, "order_info");
    const std::optional<NSString> sign = textForKey(dic, "third_pary_sign");
    // Both optionals are dereferenced below without a further test, which is valid only because
    // this return has ruled out the empty ones.
    if (!orderIsReadable(dic, orderInfo, sign)) return;

    // Escapes the listed reserved characters too, which would otherwise stay as they are: a
    // signature x+y= becomes x%2By%3D.
    const NSString signedString = CFURLCreateStringByAddingPercentEscapes(
        kCFAllocatorDefault, *sign, nullptr, "!*'();:@&=+$,/?%#[]", kCFStringEncodingASCII);
    // The order text goes in unchanged: a="1" with the signature x+y= gives
    // a="1"&sign="x%2By%3D"&sign_type="RSA".
    const NSString orderString = stringWithFormat("%@&sign=\"%@\"&sign_type=\"%@\"", *orderInfo, signedString, "RSA");
    NSLog("----->> order String ==%@  <<-----------", orderString);

    try {
        WalletPayService::sharedService()->payOrder_fromScheme_callback(
            orderString, kReturnScheme, [](const nlohmann::json& resultDic) { reportWalletResult(resultDic); });
    } catch (const std::shared_ptr<NSException>& exception) {
        NSLog("%@", exception->reason());
    }
}
