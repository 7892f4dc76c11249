// What the system does to the app: time passing, memory warnings, reloads, URLs from other apps.
#include <algorithm>

#include "ConsoleEvents.h"
#include "ConsoleInput.h"
#include "Foundation/NSURL.h"
#include "Foundation/DeviceSettings.h"
#include "Inspector.h"
#include "PhoneClock.h"
#include "PhoneOutput.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIWebView.h"
#include "dispatch/MainLoop.h"

using nlohmann::json;

namespace {
const ConsoleEvents::Event wait("wait", [](const json& value) {
    // A wait of less than nothing moves nothing.
    const double seconds = std::max(0.0, number(value, "wait"));
    // The sum is the moment at which the wait would end. It is checked before the loop advances,
    // so a refused wait runs no queued work. With an origin of 253402300000 and 700 seconds gone,
    // a wait of 99 reaches the last allowed second and 100 is refused.
    PhoneClock::checkMoment(DeviceSettings::current().clockOrigin + MainLoop::main().now() + seconds, "\"wait\"");
    MainLoop::main().advance(seconds);
});

const ConsoleEvents::Event memoryWarning("memoryWarning", [](const json&) {
    UIApplication::sharedApplication()->sendMemoryWarning();
});

const ConsoleEvents::Event reload("reload", [](const json&) {
    auto webView = Inspector::findWebView();
    if (!webView) fail("there is no web view to reload");
    webView->reload();
});

const ConsoleEvents::Event openURL("openURL", [](const json& request) {
    const std::string address = text(member(request, "url"), "\"url\"");
    auto url = NSURL::URLWithString(address);
    if (!url) fail(quoted(address) + " is not a URL");
    std::optional<std::string> source;
    // The source stays empty when the event names none, so the app can tell a missing name from a
    // given one.
    if (request.contains("sourceApplication")) source = text(request["sourceApplication"], "\"sourceApplication\"");
    auto application = UIApplication::sharedApplication();
    auto delegate = application->delegate();
    // Without a delegate the answer is false. The line below is written after the call returns, so
    // whatever the app prints while opening the URL comes before it.
    const bool answer = delegate && delegate->application_openURL_sourceApplication_annotation(application, url, source, nullptr);
    PhoneOutput::emit("openedURL", {{"url", address}, {"answer", answer}});
});
}  // namespace
