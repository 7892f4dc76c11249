#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "Classes/shell/ShellCommand.h"
#include "Classes/shell/ShellPlugin.h"

// Hands a destination chosen on a page to a map app: Baidu Maps at its address, else AMap at
// its coordinates; the page hears back only when neither opens.
class BaiduMapPlugin : public ShellPlugin {
public:
    void openRoutePlanView(std::shared_ptr<ShellCommand> command);

    // The values of the latest call, each as the page sent it; null for a missing member.
    std::shared_ptr<ShellCommand> command() const { return command_; }
    void setCommand(const std::shared_ptr<ShellCommand>& command) { command_ = command; }
    const nlohmann::json& hospital() const { return hospital_; }
    void setHospital(const nlohmann::json& hospital) { hospital_ = hospital; }
    const nlohmann::json& lat() const { return lat_; }
    void setLat(const nlohmann::json& lat) { lat_ = lat; }
    const nlohmann::json& lon() const { return lon_; }
    void setLon(const nlohmann::json& lon) { lon_ = lon; }
    const nlohmann::json& address() const { return address_; }
    void setAddress(const nlohmann::json& address) { address_ = address; }

private:
    bool openBaiduMap();
    bool openAMap();

    std::shared_ptr<ShellCommand> command_;
    nlohmann::json hospital_;
    nlohmann::json lat_;
    nlohmann::json lon_;
    nlohmann::json address_;
};
