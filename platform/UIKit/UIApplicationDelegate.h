#pragma once
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "Foundation/NSString.h"
#include "Foundation/NSURL.h"

class UIApplication;
class UIWindow;

// What the system asks of the application's delegate; every question has a default answer.
class UIApplicationDelegate {
public:
    virtual ~UIApplicationDelegate() = default;

    virtual bool application_didFinishLaunchingWithOptions(const std::shared_ptr<UIApplication>&,
                                                           const nlohmann::json& /*launchOptions*/) {
        return true;
    }
    virtual bool application_openURL_sourceApplication_annotation(const std::shared_ptr<UIApplication>&,
                                                                  const std::shared_ptr<NSURL>&,
                                                                  const std::optional<NSString>& /*sourceApplication*/,
                                                                  const nlohmann::json& /*annotation*/) {
        return false;
    }
    // Every orientation but upside down, unless the delegate says otherwise.
    virtual unsigned long application_supportedInterfaceOrientationsForWindow(const std::shared_ptr<UIApplication>&,
                                                                              const std::shared_ptr<UIWindow>&) {
        return 0x1A;
    }
    virtual void applicationDidReceiveMemoryWarning(const std::shared_ptr<UIApplication>&) {}
};
