#pragma once
#include <memory>
#include <string>

class ShellResult;

// Sends results to the page's callbacks.
class ShellCommandDelegate {
public:
    virtual ~ShellCommandDelegate() = default;
    virtual void sendPluginResult_callbackId(const std::shared_ptr<ShellResult>& result, const std::string& callbackId) = 0;
};
