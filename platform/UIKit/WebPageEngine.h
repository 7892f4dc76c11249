#pragma once
// The page side of a web view: what loads and runs the pages. The simulated phone plugs in its
// own; a real browser engine can take its place without the web view's users noticing.
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class WebPageEngine {
public:
    // What the page side tells its web view.
    class Client {
    public:
        virtual ~Client() = default;
        virtual void pageDidFinishLoad(const std::string& url) = 0;
        virtual void pageDidFailLoad(const std::string& url, const std::string& reason) = 0;
        // A message that page script posts to the native side.
        virtual void pageDidPostMessage(const nlohmann::json& message) = 0;
    };

    using Factory = std::function<std::unique_ptr<WebPageEngine>()>;

    virtual ~WebPageEngine() = default;
    virtual void setClient(Client* client) = 0;
    // Starts loading a page; the client hears how it ended, later.
    virtual void load(const std::string& url, const std::string& userAgent) = 0;
    // Runs script in the page at once and answers the script's result as text.
    virtual std::string evaluateScript(const std::string& script) = 0;

    // A null factory puts back the default, which loads nothing.
    static void setFactory(Factory factory);
    static std::unique_ptr<WebPageEngine> make();
};
