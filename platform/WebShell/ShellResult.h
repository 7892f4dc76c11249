#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "ShellStatus.h"
#include "objc/NSObject.h"

// The answer to one page command.
class ShellResult : public NSObject {
public:
    // The message is the shell's text for the status.
    static std::shared_ptr<ShellResult> resultWithStatus(ShellStatus status);
    static std::shared_ptr<ShellResult> resultWithStatus_messageAsDictionary(ShellStatus status,
                                                                             const nlohmann::json& message);
    static std::shared_ptr<ShellResult> resultWithStatus_messageAsString(ShellStatus status, const std::string& message);

    ShellStatus status() const { return status_; }
    const nlohmann::json& message() const { return message_; }
    // While set, the command may receive further results.
    bool keepCallback() const { return keepCallback_; }
    void setKeepCallbackAsBool(bool keep) { keepCallback_ = keep; }

private:
    static std::shared_ptr<ShellResult> make(ShellStatus status, nlohmann::json message);

    ShellStatus status_ = ShellStatus::NO_RESULT;
    nlohmann::json message_;
    bool keepCallback_ = false;
};
