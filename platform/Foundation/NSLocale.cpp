/*
 * Judges locale identifiers against ICU's tables and builds locale objects that carry just their
 * identifier. The check and the construction are separate: a caller who needs a known locale has
 * to ask first, because the initializer stores any text as it stands.
 */
#include "NSLocale.h"

#include <unicode/locid.h>

#include <cstring>

#include "Foundation/DeviceSettings.h"

namespace {
bool listed(const char* const* names, const char* name) {
    for (; *names; ++names)
        if (std::strcmp(*names, name) == 0) return true;
    return false;
}

// A locale without a script matches on its language alone.
bool knownLanguageWithScript(const icu::Locale& locale) {
    int32_t count = 0;
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    for (int32_t i = 0; i < count; ++i)
        if (std::strcmp(available[i].getLanguage(), locale.getLanguage()) == 0 &&
            (!*locale.getScript() || std::strcmp(available[i].getScript(), locale.getScript()) == 0))
            return true;
    return false;
}
}  // namespace

bool NSLocale::isKnownLocaleIdentifier(const std::string& identifier) {
    const icu::Locale locale(identifier.c_str());
    if (identifier.empty() || locale.isBogus() || !*locale.getLanguage()) return false;
    // The region is looked up apart from the language, so zh_FR passes without the two having to
    // be listed together.
    if (*locale.getCountry() && !listed(icu::Locale::getISOCountries(), locale.getCountry())) return false;
    return knownLanguageWithScript(locale);
}

std::shared_ptr<NSLocale> NSLocale::currentLocale() {
    return alloc<NSLocale>()->initWithLocaleIdentifier(DeviceSettings::current().locale);
}

std::shared_ptr<NSLocale> NSLocale::initWithLocaleIdentifier(const std::string& identifier) {
    identifier_ = identifier;
    return self<NSLocale>();
}
