/*
 * Plays the part of a web page without running any script. A load is queued on the main queue and
 * finishes on a later turn, where the file's content goes to the URL cache, a line goes to the
 * phone's output and the client hears of success or failure. Scripts from native code are only
 * printed, and commands from the console go straight to the client. Pages list themselves while
 * they live, so that the newest can be found.
 */
#include "SimulatedPage.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "Foundation/NSURL.h"
#include "Foundation/NSURLCache.h"
#include "Foundation/NSURLRequest.h"
#include "PhoneOutput.h"
#include "WebShell/ShellBridge.h"
#include "dispatch/dispatch.h"

namespace {
// The pointers are not owned: the constructor adds a page and the destructor takes it out, so none
// is left dangling.
std::vector<SimulatedPage*>& livePages() {
    static std::vector<SimulatedPage*> pages;
    return pages;
}

std::optional<std::string> readPage(const std::string& url) {
    auto parsed = NSURL::URLWithString(url);
    // Only file URLs are read; an address of another kind ends as a failed load.
    if (!parsed || !parsed->isFileURL()) return std::nullopt;
    std::ifstream file(parsed->path(), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// The page's response goes through the shared URL cache, as the web view's loading does.
void cacheResponse(const std::string& url, const std::string& content) {
    auto request = NSURLRequest::requestWithURL(NSURL::URLWithString(url));
    auto response = alloc<NSURLResponse>()->initWithURL_MIMEType_expectedContentLength_textEncodingName(
        request->URL(), "text/html", static_cast<long long>(content.size()), "utf-8");
    NSURLCache::sharedURLCache()->storeCachedResponse_forRequest(
        alloc<NSCachedURLResponse>()->initWithResponse_data(response, content), request);
}
}  // namespace

SimulatedPage::SimulatedPage() { livePages().push_back(this); }

SimulatedPage::~SimulatedPage() {
    auto& pages = livePages();
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

SimulatedPage* SimulatedPage::current() { return livePages().empty() ? nullptr : livePages().back(); }

// The page arrives on a later turn; a load started meanwhile replaces it.
void SimulatedPage::load(const std::string& url, const std::string& userAgent) {
    // Each load takes the next number. If load 1 is still queued when load 2 starts, the counter
    // stands at 2 and load 1 ends silently, with no output and no call to the client.
    const unsigned long number = ++loadNumber_;
    std::weak_ptr<int> alive = alive_;
    dispatch_async(dispatch_get_main_queue(), [this, alive, number, url, userAgent] {
        // The test of alive must stay first: loadNumber_ belongs to the page and cannot be read
        // once it is gone.
        if (alive.lock() && number == loadNumber_) finishLoad(url, userAgent);
    });
}

void SimulatedPage::finishLoad(const std::string& url, const std::string& userAgent) {
    const auto content = readPage(url);
    if (!content) {
        PhoneOutput::emit("loadFailed", {{"url", url}, {"userAgent", userAgent}});
        if (client_) client_->pageDidFailLoad(url, "the page could not be read");
        return;
    }
    // The cache is filled before the client is told, so a client that looks there from its
    // callback finds this response.
    cacheResponse(url, *content);
    PhoneOutput::emit("loaded", {{"url", url}, {"userAgent", userAgent}});
    if (client_) client_->pageDidFinishLoad(url);
}

std::string SimulatedPage::evaluateScript(const std::string& script) {
    if (auto callback = ShellBridge::parseCallbackScript(script))
        PhoneOutput::emit("result", *callback);
    else
        PhoneOutput::emit("script", script);
    return "";
}

void SimulatedPage::postCommand(const nlohmann::json& command) {
    if (client_) client_->pageDidPostMessage(command);
}
