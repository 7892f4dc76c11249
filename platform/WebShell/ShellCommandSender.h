#pragma once
// The shell's command delegate: hands results to the page's half of the bridge, at most one
// final result per command. A page may use a callback id again (after a reload, say): the new
// command reopens it.
#include <memory>
#include <set>

#include "ShellCommandDelegate.h"
#include "UIKit/UIWebView.h"

class ShellCommandSender : public ShellCommandDelegate {
public:
    explicit ShellCommandSender(std::weak_ptr<UIWebView> webView) : webView_(std::move(webView)) {}

    void setWebView(std::weak_ptr<UIWebView> webView) { webView_ = std::move(webView); }
    // A new command with this callback id has come: it gets its own final result.
    void beginCommand(const std::string& callbackId) { finished_.erase(callbackId); }

    void sendPluginResult_callbackId(const std::shared_ptr<ShellResult>& result, const std::string& callbackId) override;

private:
    std::weak_ptr<UIWebView> webView_;
    std::set<std::string> finished_;
};
