#pragma once
// What the payment tests say to the phone's console and read back from it.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/PhoneRun.h"

inline nlohmann::json recharge(const std::string& service, const nlohmann::json& args) {
    return {{"page", {{"service", service}, {"action", "recharge"}, {"args", args}}}};
}

inline nlohmann::json walletOrder(const std::string& orderInfo, const std::string& sign) {
    return recharge("QuickPay", {nlohmann::json{{"order_info", orderInfo}, {"third_pary_sign", sign}}.dump()});
}

inline nlohmann::json cardOrder(const nlohmann::json& payload) { return recharge("UnionpayMobile", {payload.dump()}); }

inline nlohmann::json wait(double seconds) { return {{"wait", seconds}}; }

// The one text a script of the form payResultDialog(<literal>); passes, read back with a JSON
// parser; none for any other script.
inline std::optional<std::string> payResultStatus(const std::string& script) {
    static const std::string prefix = "payResultDialog(", suffix = ");";
    if (script.size() < prefix.size() + suffix.size() || script.rfind(prefix, 0) != 0 ||
        script.compare(script.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    auto literal = nlohmann::json::parse(script.substr(prefix.size(), script.size() - prefix.size() - suffix.size()),
                                         nullptr, false);
    if (!literal.is_string()) return std::nullopt;
    return literal.get<std::string>();
}

// The log lines that hold a payResultDialog script.
inline std::size_t reportLogCount(const PhoneRun& run) {
    std::size_t count = 0;
    for (const auto& line : run.all("log")) count += payResultStatus(line.get<std::string>()).has_value();
    return count;
}
