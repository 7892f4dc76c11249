#pragma once
// The web-view shell's ShellPlugin role, as the app's code uses it.
#include <memory>
#include <string>

#include "WebShell/ShellPlugin.h"
#include "WebShell/ShellResult.h"

// A plugin refers to the shell's hosting view controller and command delegate without owning
// them. Every action reaches them through these two, which do nothing once the shell has let
// them go: an overlay then goes nowhere and an answer nowhere, and the app keeps running.

// Runs the use with the hosting view controller while it lives.
template <class Use> void withViewController(const ShellPlugin& plugin, Use&& use) {
    if (auto controller = plugin.viewController()) use(controller);
}

// Hands the result for the callback id to the command delegate while it lives.
inline void sendPluginResult(const ShellPlugin& plugin, const std::shared_ptr<ShellResult>& result,
                             const std::string& callbackId) {
    if (auto delegate = plugin.commandDelegate()) delegate->sendPluginResult_callbackId(result, callbackId);
}
