/*
 * Looks up and prints a map of objects under text keys, and turns a rectangle into its printed
 * form.
 */
#include "NSDictionary.h"

#include <cmath>
#include <sstream>

std::shared_ptr<NSDictionary> NSDictionary::dictionaryWithDictionary(std::map<NSString, id> entries) {
    auto dictionary = alloc<NSDictionary>();
    dictionary->entries_ = std::move(entries);
    return dictionary;
}

// Uses find, so a missing key is not inserted; a key stored with a null object looks the same as a
// missing one.
id NSDictionary::objectForKey(const NSString& key) const {
    const auto found = entries_.find(key);
    return found == entries_.end() ? nullptr : found->second;
}

std::string NSDictionary::description() const {
    std::string out = "{\n";
    for (const auto& [key, value] : entries_) out += "    " + key + " = \"" + NSDescription(value) + "\";\n";
    return out + "}";
}

std::shared_ptr<NSValue> NSValue::valueWithCGRect(const CGRect& rect) {
    std::ostringstream text;
    text << "NSRect: {{" << rect.origin.x << ", " << rect.origin.y << "}, {" << rect.size.width << ", " << rect.size.height
         << "}}";
    // Only the text is kept: origin 0, 0 and size 320 by 480 give "NSRect: {{0, 0}, {320, 480}}".
    auto value = alloc<NSValue>();
    value->description_ = text.str();
    return value;
}
