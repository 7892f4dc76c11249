/*
 * Builds the answers to page commands: the public factories differ only in the message they pass
 * to make, which fills in a fresh object.
 */
#include "ShellResult.h"

std::string ShellStatusText(ShellStatus status) {
    switch (status) {
        case ShellStatus::NO_RESULT:
            return "No result";
        case ShellStatus::OK:
            return "OK";
        case ShellStatus::ERROR:
            return "Error";
    }
    // Reached only by a number cast to ShellStatus that matches no enumerator, such as 5.
    return "Error";
}

// Leaves keepCallback_ false, so a result is the command's final one unless setKeepCallbackAsBool
// is called before it is sent.
std::shared_ptr<ShellResult> ShellResult::make(ShellStatus status, nlohmann::json message) {
    auto result = alloc<ShellResult>();
    result->status_ = status;
    result->message_ = std::move(message);
    return result;
}

std::shared_ptr<ShellResult> ShellResult::resultWithStatus(ShellStatus status) { return make(status, ShellStatusText(status)); }

std::shared_ptr<ShellResult> ShellResult::resultWithStatus_messageAsDictionary(ShellStatus status,
                                                                               const nlohmann::json& message) {
    return make(status, message);
}

std::shared_ptr<ShellResult> ShellResult::resultWithStatus_messageAsString(ShellStatus status, const std::string& message) {
    return make(status, message);
}
