#pragma once
#include <memory>

#include "Classes/shell/ShellCommand.h"
#include "Classes/shell/ShellPlugin.h"

// Tells a page the app's display name, version and build, as the app's Info.plist states them.
class ReadConfigInfoPlugin : public ShellPlugin {
public:
    void getPhoneInfo(std::shared_ptr<ShellCommand> command);
};
