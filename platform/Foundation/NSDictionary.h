#pragma once
// A dictionary of objects under text keys, for the framework callbacks that hand over objects
// (the image picker's info); JSON-like data uses nlohmann::json instead.
#include <map>
#include <memory>

#include "CoreGraphics/CGGeometry.h"
#include "NSString.h"
#include "objc/NSObject.h"

class NSDictionary : public NSObject {
public:
    static std::shared_ptr<NSDictionary> dictionaryWithDictionary(std::map<NSString, id> entries);

    // Null when the key is missing.
    id objectForKey(const NSString& key) const;
    std::size_t count() const { return entries_.size(); }
    const std::map<NSString, id>& entries() const { return entries_; }

    // "{\n    key = value;\n}", keys in order, values by their own description.
    std::string description() const override;

private:
    std::map<NSString, id> entries_;
};

// A value that is not an object of its own (a rectangle), kept with its description.
class NSValue : public NSObject {
public:
    static std::shared_ptr<NSValue> valueWithCGRect(const CGRect& rect);
    std::string description() const override { return description_; }

private:
    std::string description_;
};
