/*
 * Connects a view to the page engine it owns: requests and script go down to the engine, and the
 * engine's reports come back through the client methods to the delegate or the message handler.
 * Loads are put off to the main queue, where only the latest request is still carried out.
 */
#include "UIWebView.h"

#include <algorithm>

#include "Foundation/NSUserDefaults.h"
#include "UIDevice.h"
#include "dispatch/dispatch.h"

std::shared_ptr<UIWebView> UIWebView::initWithFrame(const CGRect& frame) {
    UIView::initWithFrame(frame);
    engine_ = WebPageEngine::make();
    engine_->setClient(this);
    return self<UIWebView>();
}

std::string UIWebView::systemUserAgent() {
    std::string version = UIDevice::currentDevice()->systemVersion();
    // A version of 7.1.2 becomes 7_1_2, the form used in the user agent.
    std::replace(version.begin(), version.end(), '.', '_');
    return "Mozilla/5.0 (iPhone; CPU iPhone OS " + version +
           " like Mac OS X) AppleWebKit/537.51.2 (KHTML, like Gecko) Mobile/11D257";
}

void UIWebView::loadRequest(const std::shared_ptr<NSURLRequest>& request) {
    request_ = request;
    std::weak_ptr<UIWebView> weakSelf = self<UIWebView>();
    dispatch_async(dispatch_get_main_queue(), [weakSelf, request] {
        auto webView = weakSelf.lock();
        // Drops the load if the view is gone or a later loadRequest has replaced the request; the
        // comparison is by object, not by URL.
        if (!webView || webView->request_ != request) return;
        if (!request || !request->URL()) return webView->pageDidFailLoad("", "the request has no URL");
        const auto userAgent = NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent");
        webView->engine_->load(request->URL()->absoluteString(), userAgent.value_or(systemUserAgent()));
    });
}

void UIWebView::reload() {
    // A new request object with the same URL, so it also supersedes a load still waiting in the
    // queue.
    if (request_) loadRequest(NSURLRequest::requestWithURL(request_->URL()));
}

std::string UIWebView::stringByEvaluatingJavaScriptFromString(const std::string& script) {
    return engine_->evaluateScript(script);
}

void UIWebView::pageDidFinishLoad(const std::string&) {
    if (auto listener = delegate()) listener->webViewDidFinishLoad(self<UIWebView>());
}

void UIWebView::pageDidFailLoad(const std::string& url, const std::string& reason) {
    if (auto listener = delegate())
        listener->webView_didFailLoadWithError(
            self<UIWebView>(), NSError::errorWithDomain_code_description("NSURLErrorDomain", -1100, url + ": " + reason));
}

void UIWebView::pageDidPostMessage(const nlohmann::json& message) {
    if (messageHandler_) messageHandler_(message);
}
