/*
 * Makes page engines through one replaceable factory, which starts out with an engine that loads
 * nothing.
 */
#include "WebPageEngine.h"

namespace {
// Without a page side plugged in, every load fails and script does nothing.
class NoPageEngine : public WebPageEngine {
public:
    void setClient(Client* client) override { client_ = client; }
    void load(const std::string& url, const std::string&) override {
        if (client_) client_->pageDidFailLoad(url, "no page engine");
    }
    std::string evaluateScript(const std::string&) override { return ""; }

private:
    Client* client_ = nullptr;
};

std::unique_ptr<WebPageEngine> noPage() { return std::make_unique<NoPageEngine>(); }

WebPageEngine::Factory& factory() {
    // A local static is set up on first use, so setFactory also works during the static
    // initialization of other files.
    static WebPageEngine::Factory current = noPage;
    return current;
}
}  // namespace

void WebPageEngine::setFactory(Factory newFactory) { factory() = newFactory ? std::move(newFactory) : noPage; }
std::unique_ptr<WebPageEngine> WebPageEngine::make() { return factory()(); }
