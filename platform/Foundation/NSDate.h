#pragma once
// A moment in time, as seconds since 1970-01-01 00:00:00 UTC. It has no zone or calendar of its
// own: those belong to whoever shows or splits it (NSCalendar, NSDateFormatter).
#include <memory>
#include <string>

#include "objc/NSObject.h"

class NSDate : public NSObject {
public:
    // The phone's present moment: its clock origin moved on by the virtual clock.
    static std::shared_ptr<NSDate> date();
    static std::shared_ptr<NSDate> dateWithTimeIntervalSince1970(double seconds);

    std::shared_ptr<NSDate> initWithTimeIntervalSince1970(double seconds);
    double timeIntervalSince1970() const { return seconds_; }
    // "2026-12-18 08:00:00 +0000": always UTC, whole seconds.
    std::string description() const override;

private:
    double seconds_ = 0;
};
