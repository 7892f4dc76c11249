#pragma once
#include <nlohmann/json.hpp>

#include "UIKit/UIViewController.h"

// The wallet bridge: made for one payment command, never shown.
class AlipayForIOSViewController : public UIViewController {
public:
    // Completes the page's order into the signed order string and hands it to the
    // wallet-payment service with the app's return scheme.
    void redirectToAlipayApp(const nlohmann::json& jsonString);

    static constexpr const char* kReturnScheme = "tolvanealipayforeastharbor";
};
