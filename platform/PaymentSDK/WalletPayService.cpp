/*
 * Keeps the completion blocks of started payments in a queue, oldest first. A payment ends either
 * by handing a result straight to the oldest block, or by a result URL, whose query is decoded to
 * JSON and given to the block passed with that URL.
 */
#include "WalletPayService.h"

#include "CoreFoundation/CFURL.h"
#include "Foundation/JSONNesting.h"
#include "Foundation/NSException.h"

namespace {
std::shared_ptr<WalletPayService>& shared() {
    static auto service = alloc<WalletPayService>();
    return service;
}

WalletPayService::PayObserver& payObserver() {
    static WalletPayService::PayObserver observer;
    return observer;
}

// The query's JSON object; an empty dictionary when it holds none or nests too deep to read.
nlohmann::json resultOf(const std::shared_ptr<NSURL>& url) {
    if (!url) return nlohmann::json::object();
    const auto text = CFURLCreateStringByReplacingPercentEscapes(kCFAllocatorDefault, url->query(), "");
    if (JSONTextNestsTooDeep(text)) return nlohmann::json::object();
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // becomes the empty dictionary.
    auto result = nlohmann::json::parse(text, nullptr, false);
    return result.is_object() ? result : nlohmann::json::object();
}
}  // namespace

std::shared_ptr<WalletPayService> WalletPayService::sharedService() { return shared(); }

// Puts a new service in place of the old one, so the new queue starts empty; the pay observer is
// kept outside the service and stays.
void WalletPayService::reset() { shared() = alloc<WalletPayService>(); }

void WalletPayService::setPayObserver(PayObserver observer) { payObserver() = std::move(observer); }

void WalletPayService::payOrder_fromScheme_callback(const NSString& orderString, const NSString& schemeStr,
                                                    WalletPayCompletionBlock completionBlock) {
    if (payObserver()) payObserver()(orderString, schemeStr);
    // Comes before the push, so a raised exception leaves no block queued, though the observer has
    // already heard the order.
    if (raisesOnPay_)
        NSException::exceptionWithName_reason_userInfo("WalletPayServiceUnavailable",
                                                       "the wallet-payment service cannot take payments now", nullptr)
            ->raise();
    payments_.push_back(std::move(completionBlock));
}

void WalletPayService::processPaymentResultURL_callback(const std::shared_ptr<NSURL>& resultUrl,
                                                        WalletPayCompletionBlock completionBlock) {
    // The oldest queued block is discarded uncalled, because the block given here receives the
    // result instead.
    if (!payments_.empty()) payments_.pop_front();
    if (completionBlock) completionBlock(resultOf(resultUrl));
}

void WalletPayService::processAuthResultURL_callback(const std::shared_ptr<NSURL>& resultUrl,
                                                     WalletPayCompletionBlock completionBlock) {
    // An authorisation result leaves the payment queue alone.
    if (completionBlock) completionBlock(resultOf(resultUrl));
}

bool WalletPayService::finishOldestPaymentWithResult(const nlohmann::json& resultDic) {
    if (payments_.empty()) return false;
    auto completionBlock = std::move(payments_.front());
    // Removed before the call, so a block that starts or finishes another payment finds the queue
    // already up to date.
    payments_.pop_front();
    if (completionBlock) completionBlock(resultDic);
    // True even when the queued block was empty and nobody was called, since a payment did end.
    return true;
}
