#pragma once
// A time zone, known by its Olson name ("Asia/Shanghai"). Only the name is kept: the rules are
// looked up by whoever needs them, so this header stays free of ICU.
#include <memory>
#include <string>

#include "objc/NSObject.h"

class NSTimeZone : public NSObject {
public:
    // The phone's zone: the one its settings name, the host's when they name none.
    static std::shared_ptr<NSTimeZone> systemTimeZone();
    // Null when no zone has that name.
    static std::shared_ptr<NSTimeZone> timeZoneWithName(const std::string& name);

    std::shared_ptr<NSTimeZone> initWithName(const std::string& name);
    const std::string& name() const { return name_; }
    std::string description() const override { return name_; }

private:
    std::string name_ = "GMT";
};
