#pragma once
// A locale, known by its identifier ("zh_CN", "zh_Hans", "en_US_POSIX"). It decides the language
// of month and day names; the calendar and digits are decided by those who format.
#include <memory>
#include <string>

#include "objc/NSObject.h"

class NSLocale : public NSObject {
public:
    // The phone's locale, as its settings are now.
    static std::shared_ptr<NSLocale> currentLocale();
    // Whether the identifier names a language the system knows, with a known script and region
    // when it gives them ("zh_Hans", "en_US_POSIX" yes; "xx_YY" no).
    static bool isKnownLocaleIdentifier(const std::string& identifier);

    std::shared_ptr<NSLocale> initWithLocaleIdentifier(const std::string& identifier);
    const std::string& localeIdentifier() const { return identifier_; }
    std::string description() const override { return identifier_; }

private:
    std::string identifier_;
};
