#pragma once
#include "CardPayDelegate.h"
#include "Classes/shell/ShellCommand.h"
#include "Classes/shell/ShellPlugin.h"

// The card payment: the page hands over a transaction number and a mode, the card-payment
// control runs the payment, and the page hears the outcome through payResultDialog only.
class UnionpayMobilePlugin : public ShellPlugin, public CardPayDelegate {
public:
    void recharge(std::shared_ptr<ShellCommand> command);
    void cardPayResult(const NSString& result) override;
};
