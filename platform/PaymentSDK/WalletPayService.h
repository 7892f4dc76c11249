#pragma once
// A stand-in for the wallet's closed payment SDK. It keeps each payment that is under way, in
// order, until its result comes: from the service's own payment page, or from the wallet app's
// return URL, which carries the result dictionary as a percent-escaped JSON object in its
// query ("scheme://safepay/?%7B%22resultStatus%22%3A%229000%22%7D"). Result blocks are called
// once each, on the main thread, with a dictionary.
#include <deque>
#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "Foundation/NSString.h"
#include "Foundation/NSURL.h"
#include "objc/NSObject.h"

using WalletPayCompletionBlock = std::function<void(const nlohmann::json& resultDic)>;

class WalletPayService : public NSObject {
public:
    // The one service object of the app.
    static std::shared_ptr<WalletPayService> sharedService();
    // Puts a fresh service object in its place: no payment under way, pay does not raise.
    static void reset();

    // Starts a payment; its block hears the result unless a payment return takes its place.
    // Raises an NSException instead when told to (setRaisesOnPay).
    void payOrder_fromScheme_callback(const NSString& orderString, const NSString& schemeStr,
                                      WalletPayCompletionBlock completionBlock);
    // The wallet app's return from a payment: ends the oldest payment under way, whose own
    // block is then not called, and gives the URL's result to this block.
    void processPaymentResultURL_callback(const std::shared_ptr<NSURL>& resultUrl, WalletPayCompletionBlock completionBlock);
    // The wallet app's return from an authorisation: gives the URL's result to the block.
    void processAuthResultURL_callback(const std::shared_ptr<NSURL>& resultUrl, WalletPayCompletionBlock completionBlock);

    // The service's own payment page ends the oldest payment under way with this result; false
    // when there is none.
    bool finishOldestPaymentWithResult(const nlohmann::json& resultDic);
    std::size_t paymentsUnderWay() const { return payments_.size(); }
    void setRaisesOnPay(bool raises) { raisesOnPay_ = raises; }

    // Hears every request to pay, before the service acts on it. Not part of the service's
    // state: reset() leaves it in place.
    using PayObserver = std::function<void(const NSString& orderString, const NSString& scheme)>;
    static void setPayObserver(PayObserver observer);

private:
    std::deque<WalletPayCompletionBlock> payments_;
    bool raisesOnPay_ = false;
};
