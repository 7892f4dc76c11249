/*
 * Writes each key and value as a one-line JSON object to a replaceable stream, standard output at
 * first.
 */
#include "PhoneOutput.h"

#include <iostream>

namespace {
std::ostream* output = &std::cout;
}

void PhoneOutput::setStream(std::ostream* stream) { output = stream; }

void PhoneOutput::emit(const std::string& key, const nlohmann::json& value) {
    *output << nlohmann::json{{key, value}}.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}
