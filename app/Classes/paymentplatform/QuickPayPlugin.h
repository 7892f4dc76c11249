#pragma once
#include "Classes/shell/ShellCommand.h"
#include "Classes/shell/ShellPlugin.h"

// The wallet payment: the page hands over an order text and its signature, and hears the
// outcome through payResultDialog only.
class QuickPayPlugin : public ShellPlugin {
public:
    void recharge(std::shared_ptr<ShellCommand> command);
};
