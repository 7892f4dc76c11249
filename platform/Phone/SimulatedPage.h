#pragma once
// The page side of the phone's web views. There is no script engine: the page's commands come
// from the console, the shell's answers to them are shown as results, and every other script
// that native code runs in the page is shown as it is.
#include <memory>
#include <string>

#include "UIKit/WebPageEngine.h"

class SimulatedPage : public WebPageEngine {
public:
    SimulatedPage();
    ~SimulatedPage() override;

    // The page of the web view created last that still exists, or null.
    static SimulatedPage* current();

    void setClient(Client* client) override { client_ = client; }
    void load(const std::string& url, const std::string& userAgent) override;
    std::string evaluateScript(const std::string& script) override;

    // Page script queues a command for the native side.
    void postCommand(const nlohmann::json& command);

private:
    void finishLoad(const std::string& url, const std::string& userAgent);

    Client* client_ = nullptr;
    unsigned long loadNumber_ = 0;
    // Lives exactly as long as the page: a deferred load that finds it gone does nothing, even
    // when a new page has taken the old one's address.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
