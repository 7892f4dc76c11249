/*
 * Brings commands from the page to plugins and answers with an error those it cannot deliver.
 * Initialisation loads the configuration and creates the sender; viewDidLoad then connects the web
 * view to the message handler and the sender before it requests the start page. A message becomes
 * a ShellCommand in pending_, one queued turn of the main queue drains that list, and execute
 * checks the configuration, finds or makes the plugin and calls its method by selector. Plugins
 * share commandDelegate_ for their answers.
 */
#include "WebShellViewController.h"

#include "Foundation/JSONNesting.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSUserDefaults.h"
#include "ShellResult.h"
#include "dispatch/dispatch.h"
#include "objc/runtime.h"

std::shared_ptr<UIViewController> WebShellViewController::initWithNibName_bundle(const std::optional<NSString>& nibName,
                                                                                 const std::shared_ptr<NSBundle>& bundle) {
    auto controller = UIViewController::initWithNibName_bundle(nibName, bundle);
    configuration_ = ShellConfiguration::loadFromMainBundle();
    // Made here, not when the view loads, so a plugin made before that still has its delegate.
    commandDelegate_ = std::make_shared<ShellCommandSender>(std::weak_ptr<UIWebView>());
    return controller;
}

void WebShellViewController::viewDidLoad() {
    UIViewController::viewDidLoad();
    // A web view given earlier through setWebView is kept as it is; one made here goes in at index
    // 0, behind the other subviews.
    if (!webView_) {
        webView_ = alloc<UIWebView>()->initWithFrame(view()->bounds());
        webView_->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
        view()->insertSubview_atIndex(webView_, 0);
    }
    webView_->setDelegate(self<WebShellViewController>());
    // The controller owns the web view, so a strong reference captured in its handler could keep
    // both alive for good.
    std::weak_ptr<WebShellViewController> weakSelf = self<WebShellViewController>();
    webView_->setScriptMessageHandler([weakSelf](const nlohmann::json& message) {
        if (auto shell = weakSelf.lock()) shell->receiveMessage(message);
    });
    // The sender was created with an empty reference, so until this call it has no page to deliver
    // results to.
    commandDelegate_->setWebView(webView_);
    if (auto agent = userAgent()) NSUserDefaults::standardUserDefaults()->registerDefaults({{"UserAgent", *agent}});
    webView_->loadRequest(startPageRequest());
}

std::shared_ptr<NSURLRequest> WebShellViewController::startPageRequest() const {
    const std::string& page = configuration_.startPage;
    // A page with a scheme is used as it stands; the default "www/index.html" becomes a file path
    // under the bundle.
    auto url = page.find("://") != std::string::npos
                   ? NSURL::URLWithString(page)
                   : NSURL::fileURLWithPath(NSBundle::mainBundle()->bundlePath() + "/" + page);
    return NSURLRequest::requestWithURL(url);
}

std::optional<NSString> WebShellViewController::userAgent() {
    static long long nextNumber = 1;
    // The counter is shared by all controllers and moves on only when a text is built: the first
    // controller to ask gets " (1)", the second " (2)", and asking again changes nothing.
    if (!userAgent_) userAgent_ = UIWebView::systemUserAgent() + " (" + std::to_string(nextNumber++) + ")";
    return userAgent_;
}

void WebShellViewController::webViewDidFinishLoad(const std::shared_ptr<UIWebView>&) {}

void WebShellViewController::webView_didFailLoadWithError(const std::shared_ptr<UIWebView>&,
                                                          const std::shared_ptr<NSError>& error) {
    NSLog("Failed to load webpage with error: %@", error);
}

std::shared_ptr<ShellPlugin> WebShellViewController::getCommandInstance(const std::string& serviceName) {
    if (auto found = plugins_.find(serviceName); found != plugins_.end()) return found->second;
    const auto* service = configuration_.service(serviceName);
    const ObjCClass* pluginClass = service ? NSClassFromString(service->className) : nullptr;
    // The plugin stays null when the service is not configured, its class is not registered, or
    // the object created is not a ShellPlugin. Failures are not stored, so the next call tries
    // again.
    auto plugin = pluginClass ? objc_cast<ShellPlugin>(pluginClass->create()) : nullptr;
    if (!plugin) return nullptr;
    plugin->setUp(webView_, self<UIViewController>(), commandDelegate_);
    plugins_[serviceName] = plugin;
    return plugin;
}

// Commands run one at a time, in the order the page queued them, on a later turn of the main queue.
// A command nested deeper than the limit keeps its place in the queue but not its arguments,
// which are copied and written recursively on their way: its answer is an ERROR.
void WebShellViewController::receiveMessage(const nlohmann::json& message) {
    // A missing or non-string field reads as empty text, so the command is still queued and gets
    // its answer in turn.
    auto text = [&](const char* key) { return message.contains(key) && message[key].is_string() ? message[key].get<std::string>() : ""; };
    const bool tooDeep = JSONValueNestsTooDeep(message);
    pending_.push_back({ShellCommand::commandWithCallbackId_className_methodName_arguments(
                            text("callbackId"), text("service"), text("action"),
                            tooDeep ? nlohmann::json::array() : message.value("args", nlohmann::json::array())),
                        tooDeep});
    // Reopens the id before the command can run; otherwise the sender would drop the answer to a
    // reused id.
    commandDelegate_->beginCommand(text("callbackId"));
    // One queued turn drains the whole list, so three messages arriving before it runs schedule it
    // once.
    if (executionQueued_) return;
    executionQueued_ = true;
    std::weak_ptr<WebShellViewController> weakSelf = self<WebShellViewController>();
    dispatch_async(dispatch_get_main_queue(), [weakSelf] {
        if (auto shell = weakSelf.lock()) shell->executePending();
    });
}

void WebShellViewController::executePending() {
    // Cleared before the loop, so a message arriving while a command runs queues another turn. If
    // this loop has already taken that command, the later turn finds the list empty.
    executionQueued_ = false;
    while (!pending_.empty()) {
        // This copies the entry, so the command outlives the pop_front below.
        const auto [command, tooDeep] = pending_.front();
        pending_.pop_front();
        if (tooDeep)
            answerError(command, "The command nests deeper than " + std::to_string(kJSONDeepestNesting) + " levels");
        else
            execute(command);
    }
}

void WebShellViewController::execute(const std::shared_ptr<ShellCommand>& command) {
    const auto* service = configuration_.service(command->className());
    auto plugin = getCommandInstance(command->className());
    if (!service || !plugin) return answerError(command, "Unknown service: " + command->className());
    // Plugin methods are registered with a trailing colon, so the action "showDatePicker" is
    // looked up as "showDatePicker:".
    const std::string selector = command->methodName() + ":";
    // The action must be both listed in the configuration and registered on the class; a method
    // that is registered but not listed stays out of the page's reach.
    if (!service->actions.count(command->methodName()) || !objc_respondsToSelector(*plugin, selector))
        return answerError(command, "Unknown action: " + command->className() + "." + command->methodName());
    objc_performSelectorWithObject(*plugin, selector, command);
}

// The result does not keep the callback, so this error is the command's last answer.
void WebShellViewController::answerError(const std::shared_ptr<ShellCommand>& command, const std::string& reason) {
    NSLog("ERROR: %@", reason);
    commandDelegate_->sendPluginResult_callbackId(ShellResult::resultWithStatus_messageAsString(ShellStatus::ERROR, reason),
                                                  command->callbackId());
}
