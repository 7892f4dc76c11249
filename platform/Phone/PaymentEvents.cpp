// The payment SDKs seen from the console: what the app asks of them, and the user's answers on
// the wallet's payment page and on the card control's screen.
#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "PaymentSDK/CardPayControl.h"
#include "PaymentSDK/WalletPayService.h"
#include "PhoneOutput.h"

using nlohmann::json;

namespace {
json textOrNull(const std::optional<std::string>& value) { return value ? json(*value) : json(); }

// The observers are installed once, while the console's vocabulary is registered.
const bool observing = [] {
    WalletPayService::setPayObserver([](const std::string& orderString, const std::string& scheme) {
        PhoneOutput::emit("walletPay", {{"orderString", orderString}, {"scheme", scheme}});
    });
    CardPayControl::setStartObserver([](const CardPayControl::Start& start) {
        PhoneOutput::emit("cardPayStart", {{"tn", textOrNull(start.tn)}, {"mode", textOrNull(start.mode)}, {"answer", start.answer}});
    });
    return true;
}();

const ConsoleEvents::Event wallet("wallet", [](const json& result) {
    if (!result.is_object()) fail("\"wallet\" takes the result dictionary");
    if (!WalletPayService::sharedService()->finishOldestPaymentWithResult(result)) fail("no wallet payment is under way");
});

const ConsoleEvents::Event cardPay("cardPay", [](const json& word) {
    if (!CardPayControl::finishWithResult(text(word, "\"cardPay\""))) fail("the card-payment control shows no screen");
});

const ConsoleEvents::DeviceSetting walletPayRaises("walletPayRaises", [](const json& value) {
    if (!value.is_boolean()) fail("\"walletPayRaises\" must be true or false");
    WalletPayService::sharedService()->setRaisesOnPay(value.get<bool>());
});
}  // namespace
