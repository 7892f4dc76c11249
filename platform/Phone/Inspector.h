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
// The page's web view: the one the key window's shell shows, else the front-most one shown in
// the key window; null when there is none.
std::shared_ptr<UIWebView> findWebView();

}  // namespace Inspector
