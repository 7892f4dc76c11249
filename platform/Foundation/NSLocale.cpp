#include "NSLocale.h"

#include "Foundation/DeviceSettings.h"

std::shared_ptr<NSLocale> NSLocale::currentLocale() {
    return alloc<NSLocale>()->initWithLocaleIdentifier(DeviceSettings::current().locale);
}

std::shared_ptr<NSLocale> NSLocale::initWithLocaleIdentifier(const std::string& identifier) {
    identifier_ = identifier;
    return self<NSLocale>();
}
