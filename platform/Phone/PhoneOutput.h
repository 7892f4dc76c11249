#pragma once
// What the phone shows: one JSON object per line, each with one key, in the order things happen.
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

class PhoneOutput {
public:
    static void setStream(std::ostream* stream);
    static void emit(const std::string& key, const nlohmann::json& value);
};
