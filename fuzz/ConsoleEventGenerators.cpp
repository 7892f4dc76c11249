#include "ConsoleEventGenerators.h"

#include <limits>

#include "Phone/ConsoleEvents.h"
#include "WebShell/ShellConfiguration.h"

using nlohmann::json;

namespace {
using Input = FuzzedDataProvider;

template <class T> const T& pick(Input& input, const std::vector<T>& items) {
    return items[input.ConsumeIntegralInRange<std::size_t>(0, items.size() - 1)];
}

const std::vector<double> kEdgeNumbers = {0.0,    -0.0,   1.0,    -1.0,   0.3,    0.5,     1e-308, 5e-324,
                                          1e14,   1.9e14, 1e19,   -1e19,  1e300,  -1e300, 2147483648.0,
                                          -2147483649.0, 9.3e18, 86400.0, 320.0, 568.0};

const std::vector<std::string> kEdgeTexts = {
    "",           "2020-02-29", "2018-11-04", "2008-03-21", "2020-09-06", "0000-01-01", "9999-12-31",
    "10000-01-01", "2021-13-45", "确定",       "取消",       "http://a b/x", "file:///etc/passwd",
    "../../x",    "%@",         "\\u0000",    "zh_Hans",    "Asia/Tehran", "America/Sao_Paulo",
};

// Numbers as JSON writes them that no double holds: each makes the text around it invalid JSON.
const std::vector<std::string> kNumbersBeyondADouble = {"1e400", "-1e999", "1E+309", "2e308", "-123456789e99999",
                                                         "1" + std::string(400, '0')};

// Photo sizes at and past what a bitmap may take, as numbers and as texts.
const std::vector<json> kPhotoSizes = {0, -1, 1, 2147483647, -2147483648LL, 2147483648LL, 134217728, 65536, 46341,
                                       "134217728", "2147483647", "-5", 1e10, -1e10, 0.5};

// What stands in a line in place of a marker text, spliced in after the line is written:
// JSON text that no json value can hold (deep nesting, numbers beyond a double).
std::vector<std::string> rawPieces;
constexpr char kRawMarker[] = "\x01raw";

json raw(std::string piece) {
    rawPieces.push_back(std::move(piece));
    return std::string(kRawMarker) + std::to_string(rawPieces.size() - 1);
}

// The marker texts of the written line replaced by their pieces.
std::string spliced(std::string written) {
    for (std::size_t i = rawPieces.size(); i-- > 0;) {
        const std::string marker = "\"\\u0001raw" + std::to_string(i) + "\"";
        for (auto at = written.find(marker); at != std::string::npos; at = written.find(marker, at + rawPieces[i].size()))
            written.replace(at, marker.size(), rawPieces[i]);
    }
    return written;
}

// Mostly around the readers' limit of 512 levels, now and then far past it; sizes stay small
// enough that an input still runs in milliseconds.
std::size_t nestingDepth(Input& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: return input.ConsumeIntegralInRange<std::size_t>(1, 600);
        case 1: return input.ConsumeIntegralInRange<std::size_t>(505, 515);
        case 2: return input.ConsumeIntegralInRange<std::size_t>(516, 20000);
        default: return input.ConsumeIntegralInRange<std::size_t>(20000, 120000);
    }
}

// Lists, objects or both in turn, around a leaf; sometimes left open.
std::string deepText(Input& input) {
    const std::size_t depth = nestingDepth(input);
    const int kind = input.ConsumeIntegralInRange(0, 2);
    const std::string leaf =
        input.ConsumeBool() ? pick(input, kNumbersBeyondADouble) : pick(input, std::vector<std::string>{"1", "\"x\"", "null", ""});
    std::string opening, closing;
    for (std::size_t level = 0; level < depth; ++level) {
        const bool list = kind == 0 || (kind == 2 && level % 2 == 0);
        opening += list ? "[" : "{\"value\":";
        closing += list ? "]" : "}";
    }
    return opening + leaf + (input.ConsumeIntegralInRange(0, 7) ? closing : std::string());
}

double number(Input& input) {
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: return pick(input, kEdgeNumbers);
        case 1: return input.ConsumeIntegralInRange(-1000, 100000);
        case 2: return input.ConsumeFloatingPoint<double>();
        default: return input.ConsumeFloatingPointInRange<double>(0, 400);
    }
}

// A day written yyyy-MM-dd from any numbers, most of them near the calendar's own.
std::string dayText(Input& input) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", input.ConsumeIntegralInRange(-1, 10001),
                  input.ConsumeIntegralInRange(-1, 14), input.ConsumeIntegralInRange(-1, 33));
    return text;
}

// A few bytes again and again: past the 200 characters an error line quotes, up to 16 KiB.
std::string longText(Input& input) {
    const std::string unit = input.ConsumeRandomLengthString(16);
    const std::size_t times = input.ConsumeIntegralInRange<std::size_t>(1, 1024);
    std::string out;
    for (std::size_t i = 0; i < times && !unit.empty(); ++i) out += unit;
    return out;
}

std::string text(Input& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: return pick(input, kEdgeTexts);
        case 1: return dayText(input);
        case 2: return longText(input);
        default: return input.ConsumeRandomLengthString(48);
    }
}

// Any JSON value, of every shape, nested a little; or, spliced into the line, JSON text nested
// deep or holding a number beyond a double.
json anyValue(Input& input, int depth = 0) {
    switch (input.ConsumeIntegralInRange(0, depth > 2 ? 4 : 8)) {
        case 0: return nullptr;
        case 1: return input.ConsumeBool();
        case 2: return input.ConsumeIntegral<std::int64_t>();
        case 3: return number(input);
        case 4: return text(input);
        case 5: {
            json list = json::array();
            for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) list.push_back(anyValue(input, depth + 1));
            return list;
        }
        case 6: {
            json object = json::object();
            for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) object[text(input)] = anyValue(input, depth + 1);
            return object;
        }
        case 7: return raw(deepText(input));
        default: return raw(pick(input, kNumbersBeyondADouble));
    }
}

// A moment as the console writes them, from fields that are mostly in range.
std::string momentText(Input& input) {
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", input.ConsumeIntegralInRange(0, 9999),
                  input.ConsumeIntegralInRange(0, 13), input.ConsumeIntegralInRange(0, 32),
                  input.ConsumeIntegralInRange(0, 25), input.ConsumeIntegralInRange(0, 60),
                  input.ConsumeIntegralInRange(0, 61));
    std::string moment = text;
    if (input.ConsumeBool()) moment += "." + std::string(input.ConsumeIntegralInRange(0, 330), '0') + "1";
    return moment + (input.ConsumeBool() ? "Z" : pick(input, std::vector<std::string>{"+08:00", "-03:30", "+25:00", "Q"}));
}

// A JSON text as the payment actions read it: an object of their keys, sometimes deep or
// holding a number beyond a double, sometimes any value at all.
std::string jsonText(Input& input) {
    json payload = json::object();
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n)
        payload[pick(input, std::vector<std::string>{"order_info", "third_pary_sign", "tn", "mode", "amount", "n"})] =
            input.ConsumeBool() ? json(text(input)) : anyValue(input, 1);
    if (input.ConsumeIntegralInRange(0, 3) == 0) payload = anyValue(input);
    return spliced(payload.dump(-1, ' ', false, json::error_handler_t::replace));
}

json settingValue(Input& input, const std::string& key) {
    if (input.ConsumeIntegralInRange(0, 3) == 0) return anyValue(input);
    if (key == "now") return momentText(input);
    if (key == "screen") return {number(input), number(input)};
    if (key == "timeZone")
        return pick(input, std::vector<std::string>{"Asia/Shanghai", "America/Sao_Paulo", "Asia/Tehran", "UTC", "Mars/Base"});
    if (key == "calendar")
        return pick(input, std::vector<std::string>{"gregorian", "buddhist", "japanese", "islamic-civil", "chinese", "x"});
    if (key == "locale") return pick(input, std::vector<std::string>{"zh_CN", "en_US_POSIX", "ar_SA", "fa_IR", "xx_YY"});
    if (key == "systemVersion") return pick(input, std::vector<std::string>{"7.1.2", "6.1", "9.0", "10", "", "x7"});
    if (key == "apps") return pick(input, std::vector<json>{{"baidumap"}, {"iosamap"}, {"baidumap", "iosamap"}, json::array()});
    if (key == "photos") return {pick(input, std::vector<std::string>{"photos/ward.png", "missing.jpg", ""})};
    if (key == "camera") return pick(input, std::vector<std::string>{"photos/ward.png", "missing.jpg"});
    if (key == "walletPayRaises") return input.ConsumeBool();
    return anyValue(input);
}

json device(Input& input, const FuzzVocabulary& vocabulary) {
    json settings = json::object();
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0 && !vocabulary.deviceSettings.empty(); --n) {
        const std::string& key = pick(input, vocabulary.deviceSettings);
        settings[key] = settingValue(input, key);
    }
    return settings;
}

// A command for a service and action of the configuration, now and then a made-up one.
json page(Input& input, const FuzzVocabulary& vocabulary) {
    json command = json::object();
    const bool known = !vocabulary.services.empty() && input.ConsumeIntegralInRange(0, 7) != 0;
    const auto& service = known ? pick(input, vocabulary.services) : FuzzVocabulary::Service{text(input), {}};
    command["service"] = service.name;
    command["action"] = !service.actions.empty() && input.ConsumeIntegralInRange(0, 7) != 0 ? pick(input, service.actions)
                                                                                            : text(input);
    json args = json::array();
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n) args.push_back(anyValue(input));
    if (!args.empty() && input.ConsumeIntegralInRange(0, 3) == 0) args[0] = jsonText(input);
    // The photo action's width and height.
    if (args.size() == 4 && input.ConsumeBool()) {
        args[2] = pick(input, kPhotoSizes);
        args[3] = pick(input, kPhotoSizes);
    }
    if (input.ConsumeIntegralInRange(0, 7) != 0) command["args"] = args;
    else command["args"] = anyValue(input);
    if (input.ConsumeBool()) command["callbackId"] = pick(input, std::vector<std::string>{"c1", "c2", "c3"});
    return command;
}

json tap(Input& input, const FuzzVocabulary&) {
    if (input.ConsumeBool()) return {{"point", {number(input), number(input)}}};
    return {{"title", input.ConsumeIntegralInRange(0, 3)
                          ? pick(input, std::vector<std::string>{"确定", "取消", "从照片库中选择", "拍照"})
                          : text(input)}};
}

json turn(Input& input, const FuzzVocabulary&) {
    if (input.ConsumeBool()) return {{"row", input.ConsumeBool() ? json(input.ConsumeIntegralInRange(-1, 5)) : anyValue(input)}};
    return {{"date", input.ConsumeBool() ? dayText(input) : text(input)}};
}

json wait(Input& input, const FuzzVocabulary&) { return number(input); }

json inspect(Input& input, const FuzzVocabulary& vocabulary) {
    return vocabulary.subjects.empty() || !input.ConsumeIntegralInRange(0, 7) ? json(text(input)) : json(pick(input, vocabulary.subjects));
}

json openURL(Input& input, const FuzzVocabulary&) {
    json request = {{"url", input.ConsumeBool() ? text(input) : "tolvanealipayforeastharbor://safepay/?" + text(input)}};
    if (input.ConsumeBool()) request["sourceApplication"] = text(input);
    return request;
}

json typed(Input& input, const FuzzVocabulary&) {
    if (input.ConsumeIntegralInRange(0, 3) == 0) return {{"clear", true}};
    return {{"text", text(input)}};
}

json wallet(Input& input, const FuzzVocabulary&) {
    json result = input.ConsumeBool() ? json::object() : anyValue(input);
    if (result.is_object() && input.ConsumeBool())
        result["resultStatus"] = input.ConsumeBool() ? json(pick(input, std::vector<std::string>{"9000", "6001", "4000"}))
                                                     : anyValue(input);
    return result;
}

json cardPay(Input& input, const FuzzVocabulary&) {
    return input.ConsumeIntegralInRange(0, 3) ? json(pick(input, std::vector<std::string>{"success", "fail", "cancel", "Success"}))
                                              : anyValue(input);
}

json photoPick(Input& input, const FuzzVocabulary&) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
        case 0: return "cancel";
        case 1: return {{"photo", input.ConsumeIntegralInRange(-1, 2)}};
        case 2: return {{"edited", false}};
        case 3: return {{"crop", {number(input), number(input), number(input), number(input)}}};
        default: return json::object();
    }
}

json empty(Input&, const FuzzVocabulary&) { return json::object(); }

struct EventGenerator {
    const char* name;
    json (*value)(Input&, const FuzzVocabulary&);
};

// The console's events and how their values are made. An event registered without a row here
// still gets any JSON value, through the registry's names.
constexpr EventGenerator kGenerators[] = {
    {"device", device}, {"launch", empty},  {"page", page},           {"page", page},
    {"page", page},     {"wait", wait},     {"tap", tap},             {"tap", tap},
    {"turn", turn},     {"reload", empty},  {"memoryWarning", empty}, {"openURL", openURL},
    {"inspect", inspect}, {"type", typed},    {"wallet", wallet},       {"cardPay", cardPay},
    {"pick", photoPick},
};
}  // namespace

FuzzVocabulary FuzzVocabulary::load() {
    FuzzVocabulary vocabulary;
    for (const auto& [name, service] : ShellConfiguration::loadFromMainBundle().services)
        vocabulary.services.push_back({name, std::vector<std::string>(service.actions.begin(), service.actions.end())});
    vocabulary.events = ConsoleEvents::eventNames();
    vocabulary.deviceSettings = ConsoleEvents::deviceSettingKeys();
    vocabulary.subjects = ConsoleEvents::subjectList();
    return vocabulary;
}

namespace {
// Texts from fuzz bytes need not be UTF-8: they are written with U+FFFD in place of bad bytes.
std::string line(const json& value) { return spliced(value.dump(-1, ' ', false, json::error_handler_t::replace)); }
}  // namespace

std::string generateLine(Input& input, const FuzzVocabulary& vocabulary) {
    rawPieces.clear();
    switch (input.ConsumeIntegralInRange(0, 15)) {
        case 0: return input.ConsumeRandomLengthString(64);
        case 1: return line(anyValue(input));
        case 2:
            if (!vocabulary.events.empty()) return line({{pick(input, vocabulary.events), anyValue(input)}});
            [[fallthrough]];
        default: {
            const EventGenerator& generator = kGenerators[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kGenerators) - 1)];
            return line({{generator.name, generator.value(input, vocabulary)}});
        }
    }
}
