/*
 * Holds the one process-wide settings object, built on first use.
 */
#include "DeviceSettings.h"

DeviceSettings& DeviceSettings::current() {
    static DeviceSettings settings;
    return settings;
}
