#pragma once
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "objc/NSObject.h"

// One page command: who answers it, which service and action it calls, and its arguments.
class ShellCommand : public NSObject {
public:
    static std::shared_ptr<ShellCommand> commandWithCallbackId_className_methodName_arguments(
        const std::string& callbackId, const std::string& className, const std::string& methodName,
        const nlohmann::json& arguments);

    const std::string& callbackId() const { return callbackId_; }
    // The service name, as the page calls it.
    const std::string& className() const { return className_; }
    // The action name.
    const std::string& methodName() const { return methodName_; }
    const nlohmann::json& arguments() const { return arguments_; }
    // Null past the end of the list.
    nlohmann::json argumentAtIndex(std::size_t index) const;
    // The argument when it is of the JSON kind given, else the default (also past the end).
    nlohmann::json argumentAtIndex_withDefault_andClass(std::size_t index, const nlohmann::json& defaultValue,
                                                        nlohmann::json::value_t aClass) const;

private:
    std::string callbackId_;
    std::string className_;
    std::string methodName_;
    nlohmann::json arguments_ = nlohmann::json::array();
};
