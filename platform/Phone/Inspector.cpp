/*
 * Turns the state of the running app into JSON when the console asks for it. The "inspect" event
 * finds a registered subject by name, calls it and writes the value under that same name. View
 * trees are built by one recursive function, which the window and the keyboard area share, while
 * the app's summary joins window, controller, cache and web view state. Nothing is cached between
 * calls, so each answer shows the moment it was asked for.
 */
#include "Inspector.h"

#include <algorithm>
#include <unordered_set>

#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "Foundation/NSHTTPCookieStorage.h"
#include "Foundation/NSURLCache.h"
#include "Foundation/NSUserDefaults.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIGestureRecognizer.h"
#include "UIKit/UIInspection.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/UINavigationController.h"
#include "UIKit/UITextField.h"
#include "UIKit/UIWebView.h"
#include "UIKit/UIWindow.h"
#include "WebShell/WebShellViewController.h"
#include "PhoneOutput.h"
#include "dispatch/MainLoop.h"

namespace Inspector {

namespace {
using nlohmann::json;

json rect(const CGRect& r) { return {r.origin.x, r.origin.y, r.size.width, r.size.height}; }


// Layers the view added itself, without those that belong to its subviews. A subview's layer also
// stands among the sublayers, and view() already shows it as part of the subview, so it would
// otherwise appear twice. Only direct sublayers are listed.
json ownSublayers(const UIView& v) {
    std::unordered_set<const CALayer*> ofSubviews;
    for (const auto& sub : v.subviews()) ofSubviews.insert(sub->layer().get());
    json layers = json::array();
    for (const auto& layer : v.layer()->sublayers()) {
        if (ofSubviews.count(layer.get())) continue;
        layers.push_back({{"frame", rect(layer->frame())}, {"backgroundColor", inspectColor(layer->backgroundColor())}});
    }
    return layers;
}

// The layer's border and corners, when it has any.
json layerStyle(const CALayer& layer) {
    // Null makes view() leave the "layer" key out. A border colour alone does not count, since
    // without a width it draws nothing.
    if (layer.cornerRadius() == 0 && layer.borderWidth() == 0) return nullptr;
    return {{"cornerRadius", layer.cornerRadius()},
            {"borderWidth", layer.borderWidth()},
            {"borderColor", inspectColor(layer.borderColor())}};
}

// Where a running animation started and how long it still runs.
json animation(const UIView& v) {
    const auto* state = v.animationState();
    if (!state) return nullptr;
    // The end time is on the main loop's clock. An end at 1.5 seen at 1.2 leaves 0.3; seen at 2.0
    // it gives 0, not -0.5.
    return {{"fromFrame", rect(state->fromFrame)},
            {"fromAlpha", state->fromAlpha},
            {"duration", state->duration},
            {"remaining", std::max(0.0, state->endTime - MainLoop::main().now())}};
}

json recognizers(const UIView& v) {
    json list = json::array();
    for (const auto& recognizer : v.gestureRecognizers()) {
        json entry = {{"class", recognizer->className()}, {"enabled", recognizer->isEnabled()}};
        // Only tap recognizers get a "taps" key; the others show just their class and whether they
        // are enabled.
        if (auto tap = objc_cast<UITapGestureRecognizer>(recognizer)) entry["taps"] = tap->numberOfTapsRequired();
        list.push_back(entry);
    }
    return list;
}

}  // namespace

// Describes a view and, by recursion, everything below it, hidden views included. A null view
// gives null, so callers may pass a missing key window or input view straight in.
json view(const std::shared_ptr<UIView>& v) {
    if (!v) return nullptr;
    json node = {{"class", v->className()},
                 {"frame", rect(v->frame())},
                 {"hidden", v->isHidden()},
                 {"alpha", v->alpha()},
                 {"backgroundColor", inspectColor(v->backgroundColor())},
                 {"animating", v->isAnimating()}};
    // Optional parts are added only when they have something to show, so a missing key means no
    // running animation, no border or corners, and so on.
    if (auto running = animation(*v); !running.is_null()) node["animation"] = running;
    if (auto style = layerStyle(*v->layer()); !style.is_null()) node["layer"] = style;
    // The view gets the node with the common keys already in it. The keys set after this call,
    // "sublayers", "gestureRecognizers" and "subviews", replace entries it may have written under
    // the same names.
    v->inspectDetails(node);
    if (auto layers = ownSublayers(*v); !layers.empty()) node["sublayers"] = layers;
    if (auto list = recognizers(*v); !list.empty()) node["gestureRecognizers"] = list;
    // Written even when empty, and in the order of subviews(), so the front-most view comes last.
    json subviews = json::array();
    for (const auto& sub : v->subviews()) subviews.push_back(view(sub));
    node["subviews"] = subviews;
    return node;
}

namespace {
// The shell that the window's root shows, itself or at the top of its navigation stack.
std::shared_ptr<WebShellViewController> shownShell(const std::shared_ptr<UIViewController>& root) {
    // Only the top controller of the stack counts: a shell covered by another pushed controller is
    // not the one shown.
    if (auto navigation = objc_cast<UINavigationController>(root))
        return objc_cast<WebShellViewController>(navigation->topViewController());
    return objc_cast<WebShellViewController>(root);
}

// Front-most first. What is hidden shows nothing, and its subviews are not looked at.
std::shared_ptr<UIWebView> frontMostShownWebView(const std::shared_ptr<UIView>& v) {
    // Tested before the class, so a hidden web view is passed over as well. The view must not be
    // null.
    if (v->isHidden()) return nullptr;
    if (auto web = objc_cast<UIWebView>(v)) return web;
    // Walks backwards because later subviews lie in front of earlier ones. Each branch is searched
    // to its full depth before the next sibling behind it.
    for (auto it = v->subviews().rbegin(); it != v->subviews().rend(); ++it)
        if (auto found = frontMostShownWebView(*it)) return found;
    return nullptr;
}
}  // namespace

// The shell keeps its web view: the hidden overlays that gather in front of it are not walked.
std::shared_ptr<UIWebView> findWebView() {
    auto window = UIApplication::sharedApplication()->keyWindow();
    if (!window) return nullptr;
    auto shell = shownShell(window->rootViewController());
    // The shell's web view counts only while it is in the key window; otherwise the window's whole
    // tree is searched. This shortcut does not ask whether the web view is hidden, unlike the
    // search.
    if (auto web = shell ? shell->webView() : nullptr; web && web->window() == window) return web;
    return frontMostShownWebView(window);
}

json views() { return view(UIApplication::sharedApplication()->keyWindow()); }

// A text field without an input view of its own brings up the system keyboard.
json keyboard() {
    auto& area = UIKeyboardArea::shared();
    auto field = objc_cast<UITextField>(area.firstResponder());
    // A field with its own input view, such as a picker, replaces the system keyboard, so no
    // keyboard type is reported for it.
    const bool systemKeyboard = field && !area.inputView();
    // An accessory view alone is enough for an answer; the input view is then written as null.
    if (!area.inputView() && !area.accessoryView() && !systemKeyboard) return nullptr;
    json shown = {{"inputView", view(area.inputView())}, {"accessoryView", view(area.accessoryView())}};
    if (systemKeyboard) shown["keyboardType"] = field->keyboardType();
    return shown;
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
    // Both keys are written as null rather than left out, so the app's summary has the same keys
    // with or without a navigation controller.
    if (!nav) return {{"navigationStack", nullptr}, {"navigationBarHidden", nullptr}};
    json stack = json::array();
    for (const auto& controller : nav->viewControllers()) stack.push_back(controller->className());
    return {{"navigationStack", stack}, {"navigationBarHidden", nav->navigationBar()->isHidden()}};
}

// The controllers presented modally over the root, bottom first; null when none is.
json presented(const std::shared_ptr<UIViewController>& root) {
    json chain = json::array();
    // Follows the chain from the root: if the root presents A and A presents B, the list is A, B.
    for (auto c = root ? root->presentedViewController() : nullptr; c; c = c->presentedViewController())
        chain.push_back(c->className());
    return chain.empty() ? json() : chain;
}
}  // namespace

// Can be asked when there is no window, root or delegate: the parts that depend on them are then
// null.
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
        {"rootViewController", inspectClassName(root)},
        {"webView", webView ? json{{"frame", rect(webView->frame())}, {"backgroundColor", inspectColor(webView->backgroundColor())}}
                            : json()},
        {"supportedInterfaceOrientations",
         delegate ? json(delegate->application_supportedInterfaceOrientationsForWindow(application, window)) : json()},
    };
    // Merges the two navigation keys into the top level of the summary instead of nesting them.
    state.update(navigation(root));
    state["presentedViewController"] = presented(root);
    return state;
}

namespace {
// These statics register their subjects before main runs; the name given here is both what
// "inspect" takes and the key of the output line.
const ConsoleEvents::Subject appSubject("app", app);
const ConsoleEvents::Subject viewsSubject("views", views);
const ConsoleEvents::Subject keyboardSubject("keyboard", keyboard);

// As a registered event it launches the app first, so a subject never describes a phone that has
// not tried to launch.
const ConsoleEvents::Event inspect("inspect", [](const json& what) {
    const std::string name = text(what, "\"inspect\"");
    const auto* subject = ConsoleEvents::subject(name);
    // The error quotes the known names in alphabetical order, as the map keeps them.
    if (!subject) fail("one inspects " + ConsoleEvents::subjectNames());
    PhoneOutput::emit(name, (*subject)());
});
}  // namespace

}  // namespace Inspector
