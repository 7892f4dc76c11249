#include "Phone.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "Foundation/DeviceSettings.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSTimeZone.h"
#include "Foundation/NSURL.h"
#include "Inspector.h"
#include "PhoneOutput.h"
#include "SimulatedPage.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIDatePicker.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/UIToolbar.h"
#include "UIKit/UIWebView.h"
#include "UIKit/UIWindow.h"
#include "dispatch/MainLoop.h"
#include "objc/runtime.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
struct ConsoleError {
    std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw ConsoleError{message}; }

const json& member(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) fail(std::string("missing \"") + key + "\"");
    return object[key];
}

std::string text(const json& value, const char* what) {
    if (!value.is_string()) fail(std::string(what) + " must be a text");
    return value.get<std::string>();
}

double number(const json& value, const char* what) {
    if (!value.is_number()) fail(std::string(what) + " must be a number");
    return value.get<double>();
}

// "2026-12-18T08:00:00Z", with optional fractions of a second and a "+08:00" style offset.
double parseMoment(const std::string& moment) {
    std::tm parts{};
    int consumed = 0;
    if (std::sscanf(moment.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &consumed) != 6)
        fail("\"now\" must be a moment like 2026-12-18T08:00:00Z");
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    double seconds = static_cast<double>(timegm(&parts));
    std::string rest = moment.substr(static_cast<std::size_t>(consumed));
    if (!rest.empty() && rest[0] == '.') {
        std::size_t end = 1;
        while (end < rest.size() && std::isdigit(static_cast<unsigned char>(rest[end]))) ++end;
        seconds += std::stod("0" + rest.substr(0, end));
        rest = rest.substr(end);
    }
    int hours = 0, minutes = 0;
    char sign = 0;
    if (rest == "Z") return seconds;
    if (std::sscanf(rest.c_str(), "%c%2d:%2d", &sign, &hours, &minutes) == 3 && (sign == '+' || sign == '-') && rest.size() == 6)
        return seconds - (sign == '+' ? 1 : -1) * (hours * 3600 + minutes * 60);
    fail("\"now\" must end in Z or an offset like +08:00");
}

std::string executableFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path().string() : executable.parent_path().string();
}

// Front-most first, among the views that touches reach.
std::shared_ptr<UIView> findTitled(const std::shared_ptr<UIView>& view, const std::string& title) {
    if (!view || !view->takesTouches()) return nullptr;
    for (auto it = view->subviews().rbegin(); it != view->subviews().rend(); ++it)
        if (auto found = findTitled(*it, title)) return found;
    auto button = objc_cast<UIToolbarButton>(view);
    return button && button->title() == title ? view : nullptr;
}

CGPoint screenCenter(const std::shared_ptr<UIView>& view) {
    CGPoint point{view->frame().size.width / 2, view->frame().size.height / 2};
    for (auto v = view; v; v = v->superview()) point = {point.x + v->frame().origin.x, point.y + v->frame().origin.y};
    return point;
}
}  // namespace

std::optional<Phone::Options> Phone::parseArguments(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--sandbox" && i + 1 < argc) {
            options.sandbox = argv[++i];
        } else if (!argument.empty() && argument[0] != '-' && !options.eventsFile) {
            options.eventsFile = argument;
        } else {
            std::cerr << "usage: " << argv[0] << " [EVENTS-FILE] [--sandbox DIR]\n";
            return std::nullopt;
        }
    }
    return options;
}

Phone::Phone(Options options, std::string delegateClassName)
    : options_(std::move(options)), delegateClassName_(std::move(delegateClassName)) {
    auto& device = DeviceSettings::current();
    if (device.bundlePath.empty()) device.bundlePath = executableFolder();
    device.clockOrigin =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

Phone::~Phone() {
    std::error_code ignored;
    if (temporarySandbox_) fs::remove_all(sandbox_, ignored);
}

int Phone::run() {
    std::ifstream file;
    if (options_.eventsFile) {
        file.open(*options_.eventsFile);
        if (!file) {
            std::cerr << "cannot read " << *options_.eventsFile << '\n';
            return 1;
        }
    }
    std::istream& input = options_.eventsFile ? file : std::cin;
    NSLogSetSink([](const std::string& line) { PhoneOutput::emit("log", line); });
    WebPageEngine::setFactory([] { return std::make_unique<SimulatedPage>(); });
    for (std::string line; std::getline(input, line);) handleLine(line);
    return 0;
}

void Phone::handleLine(const std::string& line) {
    const auto start = line.find_first_not_of(" \t\r");
    if (start == std::string::npos || line[start] == '#') return;
    const json event = json::parse(line, nullptr, false);
    try {
        if (event.is_discarded()) fail("not a JSON line: " + line);
        if (!event.is_object() || event.size() != 1) fail("an event is a JSON object with one key: " + line);
        handleEvent(event.begin().key(), event.begin().value());
    } catch (const ConsoleError& error) {
        PhoneOutput::emit("error", error.message);
    } catch (const json::exception& error) {
        PhoneOutput::emit("error", std::string("bad event: ") + error.what());
    }
    MainLoop::main().runDue();
}

void Phone::handleEvent(const std::string& name, const json& value) {
    if (name == "device") {
        if (launched_) fail("the device is set before launch only");
        return applyDevice(value);
    }
    static const std::map<std::string, std::function<void(Phone&, const json&)>> events = {
        {"launch", [](Phone&, const json&) {}},
        {"page", [](Phone& phone, const json& v) { phone.sendPageCommand(v); }},
        {"wait", [](Phone&, const json& v) { MainLoop::main().advance(number(v, "wait")); }},
        {"memoryWarning", [](Phone&, const json&) { UIApplication::sharedApplication()->sendMemoryWarning(); }},
        {"openURL", [](Phone& phone, const json& v) { phone.openURL(v); }},
        {"reload",
         [](Phone&, const json&) {
             auto webView = Inspector::findWebView();
             if (!webView) fail("there is no web view to reload");
             webView->reload();
         }},
        {"inspect", [](Phone& phone, const json& v) { phone.inspect(v); }},
        {"tap", [](Phone& phone, const json& v) { phone.tap(v); }},
        {"turn", [](Phone& phone, const json& v) { phone.turn(v); }},
    };
    auto found = events.find(name);
    if (found == events.end()) fail("unknown event \"" + name + "\"");
    launch();
    found->second(*this, value);
}

void Phone::applyDevice(const json& settings) {
    if (!settings.is_object()) fail("\"device\" takes an object");
    auto& device = DeviceSettings::current();
    for (const auto& [key, value] : settings.items()) {
        if (key == "screen") {
            if (!value.is_array() || value.size() != 2 || number(value[0], "screen") <= 0 || number(value[1], "screen") <= 0)
                fail("\"screen\" is [width, height] in points");
            device.screenWidth = value[0].get<double>();
            device.screenHeight = value[1].get<double>();
        } else if (key == "systemVersion") {
            device.systemVersion = text(value, "\"systemVersion\"");
        } else if (key == "timeZone") {
            const std::string zone = text(value, "\"timeZone\"");
            if (!NSTimeZone::timeZoneWithName(zone)) fail("unknown time zone \"" + zone + "\"");
            device.timeZone = zone;
        } else if (key == "locale") {
            device.locale = text(value, "\"locale\"");
        } else if (key == "calendar") {
            device.calendar = text(value, "\"calendar\"");
        } else if (key == "now") {
            device.clockOrigin = parseMoment(text(value, "\"now\"")) - MainLoop::main().now();
        } else {
            fail("unknown device setting \"" + key + "\"");
        }
    }
}

void Phone::launch() {
    if (launched_) return;
    launched_ = true;
    if (options_.sandbox) {
        sandbox_ = fs::absolute(*options_.sandbox).string();
    } else {
        std::string pattern = (fs::temp_directory_path() / "tolvane-phone-XXXXXX").string();
        if (!mkdtemp(pattern.data())) fail("cannot make a sandbox folder");
        sandbox_ = pattern;
        temporarySandbox_ = true;
    }
    for (const char* folder : {"Documents", "Library/Caches", "tmp"}) fs::create_directories(fs::path(sandbox_) / folder);
    DeviceSettings::current().homeDirectory = sandbox_;

    const ObjCClass* delegateClass = NSClassFromString(delegateClassName_);
    if (!delegateClass) fail("no application delegate class \"" + delegateClassName_ + "\"");
    delegate_ = delegateClass->create();
    auto delegate = objc_cast<UIApplicationDelegate>(delegate_);
    if (!delegate) fail("\"" + delegateClassName_ + "\" is not an application delegate");
    auto application = UIApplication::sharedApplication();
    application->setDelegate(delegate);
    const bool answer = delegate->application_didFinishLaunchingWithOptions(application, json::object());
    PhoneOutput::emit("launched", {{"sandbox", sandbox_}, {"answer", answer}});
}

void Phone::sendPageCommand(const json& command) {
    const std::string service = text(member(command, "service"), "\"service\"");
    const std::string action = text(member(command, "action"), "\"action\"");
    const json args = command.value("args", json::array());
    if (!args.is_array()) fail("\"args\" must be a list");
    const std::string callbackId = command.contains("callbackId")
                                       ? text(command["callbackId"], "\"callbackId\"")
                                       : service + std::to_string(nextCallbackNumber_++);
    auto* page = SimulatedPage::current();
    if (!page) fail("there is no page to send from");
    page->postCommand({{"callbackId", callbackId}, {"service", service}, {"action", action}, {"args", args}});
}

void Phone::tap(const json& target) {
    auto application = UIApplication::sharedApplication();
    if (target.is_object() && target.contains("point")) {
        const json& point = target["point"];
        if (!point.is_array() || point.size() != 2) fail("\"point\" is [x, y] in screen points");
        return application->sendTapAtPoint(CGPointMake(number(point[0], "x"), number(point[1], "y")));
    }
    const std::string title = text(member(target, "title"), "\"title\"");
    auto& keyboard = UIKeyboardArea::shared();
    std::shared_ptr<UIView> found;
    for (const auto& root : {keyboard.accessoryView(), keyboard.inputView(),
                             std::static_pointer_cast<UIView>(application->keyWindow())})
        if (!found) found = findTitled(root, title);
    if (!found) fail("nothing titled \"" + title + "\" is on screen");
    application->sendTapAtPoint(screenCenter(found));
}

void Phone::turn(const json& target) {
    const std::string day = text(member(target, "date"), "\"date\"");
    auto picker = objc_cast<UIDatePicker>(UIKeyboardArea::shared().inputView());
    if (!picker) fail("no date wheel is on screen");
    if (!picker->turnToDay(day)) fail("\"" + day + "\" is not a day written yyyy-MM-dd");
}

void Phone::openURL(const json& request) {
    const std::string address = text(member(request, "url"), "\"url\"");
    auto url = NSURL::URLWithString(address);
    if (!url) fail("\"" + address + "\" is not a URL");
    std::optional<std::string> source;
    if (request.contains("sourceApplication")) source = text(request["sourceApplication"], "\"sourceApplication\"");
    auto application = UIApplication::sharedApplication();
    auto delegate = application->delegate();
    const bool answer = delegate && delegate->application_openURL_sourceApplication_annotation(application, url, source, nullptr);
    PhoneOutput::emit("openedURL", {{"url", address}, {"answer", answer}});
}

void Phone::inspect(const json& what) {
    const std::string subject = text(what, "\"inspect\"");
    if (subject == "app") return PhoneOutput::emit("app", Inspector::app());
    if (subject == "views") return PhoneOutput::emit("views", Inspector::views());
    if (subject == "keyboard") return PhoneOutput::emit("keyboard", Inspector::keyboard());
    fail("one inspects \"app\", \"views\" or \"keyboard\"");
}
