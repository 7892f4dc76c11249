#pragma once
// The shell's command delegate: hands results to the page's half of the bridge, at most one
// final result per command.
#include <memory>
#include <set>

#include "ShellCommandDelegate.h"
#include "UIKit/UIWebView.h"

class ShellCommandSender : public ShellCommandDelegate {
public:
    explicit ShellCommandSender(std::weak_ptr<UIWebView> webView) : webView_(std::move(webView)) {}

    void sendPluginResult_callbackId(const std::shared_ptr<ShellResult>& result, const std::string& callbackId) override;

private:
    std::weak_ptr<UIWebView> webView_;
    std::set<std::string> finished_;
};
