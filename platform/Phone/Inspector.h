#pragma once
// What the console shows of the running app when asked.
#include <memory>

#include <nlohmann/json.hpp>

class UIView;
class UIWebView;

namespace Inspector {

nlohmann::json app();
// The key window's view tree.
nlohmann::json views();
// The keyboard area's views, or null when it shows nothing.
nlohmann::json keyboard();

nlohmann::json view(const std::shared_ptr<UIView>& view);
// The front-most web view in the key window, or null.
std::shared_ptr<UIWebView> findWebView();

}  // namespace Inspector
