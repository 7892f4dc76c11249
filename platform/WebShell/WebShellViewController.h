#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "ShellCommand.h"
#include "ShellCommandSender.h"
#include "ShellConfiguration.h"
#include "ShellPlugin.h"
#include "UIKit/UIViewController.h"
#include "UIKit/UIWebView.h"

// The shell's hosting view controller: shows the pages in its web view and carries their
// commands to plugins, created from the class names of its configuration.
class WebShellViewController : public UIViewController, public UIWebViewDelegate {
public:
    // Reads the configuration resource; init comes here too.
    std::shared_ptr<UIViewController> initWithNibName_bundle(const std::optional<NSString>& nibName,
                                                             const std::shared_ptr<NSBundle>& bundle) override;

    // Creates the web view when there is none, registers the shell's user agent and requests the start page.
    void viewDidLoad() override;

    // The shell's page-loaded hook and its failed-load hook.
    void webViewDidFinishLoad(const std::shared_ptr<UIWebView>& webView) override;
    void webView_didFailLoadWithError(const std::shared_ptr<UIWebView>& webView,
                                      const std::shared_ptr<NSError>& error) override;

    std::shared_ptr<UIWebView> webView() const { return webView_; }
    void setWebView(const std::shared_ptr<UIWebView>& webView) { webView_ = webView; }
    // The system web view's user agent and a number of this controller, built once.
    std::optional<NSString> userAgent();
    const ShellConfiguration& configuration() const { return configuration_; }
    // The plugin for a service name, created on first use; null for a service it cannot make.
    std::shared_ptr<ShellPlugin> getCommandInstance(const std::string& serviceName);

private:
    void receiveMessage(const nlohmann::json& message);
    void executePending();
    void execute(const std::shared_ptr<ShellCommand>& command);
    void answerError(const std::shared_ptr<ShellCommand>& command, const std::string& reason);
    std::shared_ptr<NSURLRequest> startPageRequest() const;

    ShellConfiguration configuration_;
    std::shared_ptr<UIWebView> webView_;
    std::optional<NSString> userAgent_;
    std::shared_ptr<ShellCommandSender> commandDelegate_;
    std::map<std::string, std::shared_ptr<ShellPlugin>> plugins_;
    struct PendingCommand {
        std::shared_ptr<ShellCommand> command;
        bool tooDeep;
    };
    std::deque<PendingCommand> pending_;
    bool executionQueued_ = false;
};
