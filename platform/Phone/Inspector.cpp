#include "Inspector.h"

#include <functional>
#include <unordered_set>

#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "Foundation/NSHTTPCookieStorage.h"
#include "Foundation/NSURLCache.h"
#include "Foundation/NSUserDefaults.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UIWebView.h"
#include "UIKit/UIWindow.h"
#include "PhoneOutput.h"

namespace Inspector {

namespace {
using nlohmann::json;

json rect(const CGRect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }

json color(const CGColorRef& c) { return c ? json{c->red, c->green, c->blue, c->alpha} : json(); }

json color(const std::shared_ptr<UIColor>& c) { return c ? color(c->CGColor()) : json(); }

json className(const std::shared_ptr<NSObject>& object) { return object ? json(object->className()) : json(); }

json ownSublayers(const UIView& v) {
    std::unordered_set<const CALayer*> ofSubviews;
    for (const auto& sub : v.subviews()) ofSubviews.insert(sub->layer().get());
    json layers = json::array();
    for (const auto& layer : v.layer()->sublayers()) {
        if (ofSubviews.count(layer.get())) continue;
        layers.push_back({{"frame", rect(layer->frame())}, {"backgroundColor", color(layer->backgroundColor())}});
    }
    return layers;
}

json recognizers(const UIView& v) {
    json list = json::array();
    for (const auto& recognizer : v.gestureRecognizers()) {
        json entry = {{"class", recognizer->className()}, {"enabled", recognizer->isEnabled()}};
        if (auto tap = objc_cast<UITapGestureRecognizer>(recognizer)) entry["taps"] = tap->numberOfTapsRequired();
        list.push_back(entry);
    }
    return list;
}

}  // namespace

json view(const std::shared_ptr<UIView>& v) {
    if (!v) return nullptr;
    json node = {{"class", v->className()},
                 {"frame", rect(v->frame())},
                 {"hidden", v->isHidden()},
                 {"alpha", v->alpha()},
                 {"backgroundColor", color(v->backgroundColor())}};
    v->inspectDetails(node);
    if (auto layers = ownSublayers(*v); !layers.empty()) node["sublayers"] = layers;
    if (auto list = recognizers(*v); !list.empty()) node["gestureRecognizers"] = list;
    json subviews = json::array();
    for (const auto& sub : v->subviews()) subviews.push_back(view(sub));
    node["subviews"] = subviews;
    return node;
}

std::shared_ptr<UIWebView> findWebView() {
    std::function<std::shared_ptr<UIWebView>(const std::shared_ptr<UIView>&)> search =
        [&](const std::shared_ptr<UIView>& v) -> std::shared_ptr<UIWebView> {
        if (auto web = objc_cast<UIWebView>(v)) return web;
        for (auto it = v->subviews().rbegin(); it != v->subviews().rend(); ++it)
            if (auto found = search(*it)) return found;
        return nullptr;
    };
    auto window = UIApplication::sharedApplication()->keyWindow();
    return window ? search(window) : nullptr;
}

json views() { return view(UIApplication::sharedApplication()->keyWindow()); }

json keyboard() {
    auto& area = UIKeyboardArea::shared();
    if (!area.inputView() && !area.accessoryView()) return nullptr;
    return {{"inputView", view(area.inputView())}, {"accessoryView", view(area.accessoryView())}};
}

namespace {
json urlCache() {
    auto cache = NSURLCache::sharedURLCache();
    return {{"memoryCapacity", cache->memoryCapacity()},
            {"diskCapacity", cache->diskCapacity()},
            {"diskPath", cache->diskPath() ? json(*cache->diskPath()) : json()},
            {"memoryEntries", cache->memoryEntryCount()},
            {"diskEntries", cache->diskEntryCount()}};
}

json navigation(const std::shared_ptr<UIViewController>& root) {
    auto nav = objc_cast<UINavigationController>(root);
    if (!nav) return {{"navigationStack", nullptr}, {"navigationBarHidden", nullptr}};
    json stack = json::array();
    for (const auto& controller : nav->viewControllers()) stack.push_back(controller->className());
    return {{"navigationStack", stack}, {"navigationBarHidden", nav->navigationBar()->isHidden()}};
}

// The controllers presented modally over the root, bottom first; null when none is.
json presented(const std::shared_ptr<UIViewController>& root) {
    json chain = json::array();
    for (auto c = root ? root->presentedViewController() : nullptr; c; c = c->presentedViewController())
        chain.push_back(c->className());
    return chain.empty() ? json() : chain;
}
}  // namespace

json app() {
    auto application = UIApplication::sharedApplication();
    auto window = application->keyWindow();
    auto root = window ? window->rootViewController() : nullptr;
    auto delegate = application->delegate();
    auto webView = findWebView();
    auto userAgent = NSUserDefaults::standardUserDefaults()->stringForKey("UserAgent");
    json state = {
        {"statusBarStyle", application->statusBarStyle()},
        {"cookieAcceptPolicy", NSHTTPCookieStorage::sharedHTTPCookieStorage()->cookieAcceptPolicy()},
        {"urlCache", urlCache()},
        {"userAgent", userAgent ? json(*userAgent) : json()},
        {"window", window ? json{{"frame", rect(window->frame())}, {"key", window->isKeyWindow()}} : json()},
        {"rootViewController", className(root)},
        {"webView", webView ? json{{"frame", rect(webView->frame())}, {"backgroundColor", color(webView->backgroundColor())}}
                            : json()},
        {"supportedInterfaceOrientations",
         delegate ? json(delegate->application_supportedInterfaceOrientationsForWindow(application, window)) : json()},
    };
    state.update(navigation(root));
    state["presentedViewController"] = presented(root);
    return state;
}

namespace {
const ConsoleEvents::Subject appSubject("app", app);
const ConsoleEvents::Subject viewsSubject("views", views);
const ConsoleEvents::Subject keyboardSubject("keyboard", keyboard);

const ConsoleEvents::Event inspect("inspect", [](const json& what) {
    const std::string name = text(what, "\"inspect\"");
    const auto* subject = ConsoleEvents::subject(name);
    if (!subject) fail("one inspects " + ConsoleEvents::subjectNames());
    PhoneOutput::emit(name, (*subject)());
});
}  // namespace

}  // namespace Inspector
