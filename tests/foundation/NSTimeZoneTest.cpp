/*
 * Checks how the system time zone is chosen and that the current locale is read from the device
 * settings. The device's zone comes before the host's TZ variable, so the test of that order sets
 * both. HostZone changes the environment of the whole process for as long as it lives.
 */
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "DeviceSettingsFixture.h"
#include "Foundation/NSLocale.h"
#include "Foundation/NSTimeZone.h"

namespace {
// The host's zone comes from TZ; the test sets it and puts the old value back.
class HostZone {
public:
    explicit HostZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) saved_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~HostZone() {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from TZ holding an empty text; the
    // destructor then unsets it.
    std::optional<std::string> saved_;
};
}  // namespace

using NSTimeZoneTest = DeviceSettingsFixture;

TEST_F(NSTimeZoneTest, NamedZoneExistsOnlyForAKnownName) {
    EXPECT_EQ(NSTimeZone::timeZoneWithName("Asia/Shanghai")->name(), "Asia/Shanghai");
    for (const char* name : {"", "Nowhere/City", "Etc/Unknown", "asia shanghai"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(NSTimeZone::timeZoneWithName(name), nullptr);
    }
}

TEST_F(NSTimeZoneTest, SystemZoneIsTheDevicesThenTheHostsThenGmt) {
    HostZone host("Asia/Tokyo");
    DeviceSettings::current().timeZone = "Europe/Paris";
    EXPECT_EQ(NSTimeZone::systemTimeZone()->name(), "Europe/Paris");
    DeviceSettings::current().timeZone = "";
    EXPECT_EQ(NSTimeZone::systemTimeZone()->name(), "Asia/Tokyo");
    // An unknown device zone goes straight to GMT; the host's Asia/Tokyo is used only when the
    // setting is empty.
    DeviceSettings::current().timeZone = "Nowhere/City";
    EXPECT_EQ(NSTimeZone::systemTimeZone()->name(), "GMT");
}

TEST_F(NSTimeZoneTest, CurrentLocaleFollowsTheDeviceSettings) {
    DeviceSettings::current().locale = "th_TH";
    EXPECT_EQ(NSLocale::currentLocale()->localeIdentifier(), "th_TH");
    DeviceSettings::current().locale = "zh_Hans";
    EXPECT_EQ(NSLocale::currentLocale()->localeIdentifier(), "zh_Hans");
}
