#pragma once
#include <functional>
#include <memory>

#include "Foundation/NSError.h"
#include "Foundation/NSURLRequest.h"
#include "UIView.h"
#include "WebPageEngine.h"

class UIWebView;

class UIWebViewDelegate {
public:
    virtual ~UIWebViewDelegate() = default;
    // Once per finished page, the page with all its frames.
    virtual void webViewDidFinishLoad(const std::shared_ptr<UIWebView>&) {}
    virtual void webView_didFailLoadWithError(const std::shared_ptr<UIWebView>&, const std::shared_ptr<NSError>&) {}
};

class UIWebView : public UIView, private WebPageEngine::Client {
public:
    using MessageHandler = std::function<void(const nlohmann::json& message)>;

    std::shared_ptr<UIWebView> initWithFrame(const CGRect& frame);

    // Not owned.
    std::shared_ptr<UIWebViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<UIWebViewDelegate>& delegate) { delegate_ = delegate; }

    // The request goes out on a later turn of the run loop, with the user agent that the user
    // default "UserAgent" holds then, or the system's own.
    void loadRequest(const std::shared_ptr<NSURLRequest>& request);
    void reload();
    std::string stringByEvaluatingJavaScriptFromString(const std::string& script);

    // Where the page's posted messages go.
    void setScriptMessageHandler(MessageHandler handler) { messageHandler_ = std::move(handler); }

    // The system web view's own user agent, following the system version.
    static std::string systemUserAgent();

private:
    void pageDidFinishLoad(const std::string& url) override;
    void pageDidFailLoad(const std::string& url, const std::string& reason) override;
    void pageDidPostMessage(const nlohmann::json& message) override;

    std::unique_ptr<WebPageEngine> engine_;
    std::weak_ptr<UIWebViewDelegate> delegate_;
    std::shared_ptr<NSURLRequest> request_;
    MessageHandler messageHandler_;
};
