/*
 * Holds one page command as parsed from its message, and gives plugins bounds-checked access to
 * its arguments.
 */
#include "ShellCommand.h"

std::shared_ptr<ShellCommand> ShellCommand::commandWithCallbackId_className_methodName_arguments(
    const std::string& callbackId, const std::string& className, const std::string& methodName,
    const nlohmann::json& arguments) {
    auto command = alloc<ShellCommand>();
    command->callbackId_ = callbackId;
    command->className_ = className;
    command->methodName_ = methodName;
    // Anything but an array, such as an object or null, becomes an empty list, so the index
    // lookups below can rely on size() and numeric indexing.
    command->arguments_ = arguments.is_array() ? arguments : nlohmann::json::array();
    return command;
}

nlohmann::json ShellCommand::argumentAtIndex(std::size_t index) const {
    return index < arguments_.size() ? arguments_[index] : nlohmann::json();
}

nlohmann::json ShellCommand::argumentAtIndex_withDefault_andClass(std::size_t index, const nlohmann::json& defaultValue,
                                                                  nlohmann::json::value_t aClass) const {
    auto argument = argumentAtIndex(index);
    // The kinds must match exactly: nlohmann parses 3 as number_unsigned, so asking for
    // number_integer gives the default.
    return argument.type() == aClass ? argument : defaultValue;
}
