#pragma once
// The system log: one plain line per call.
#include <functional>
#include <string>
#include <string_view>

#include "NSString.h"

using NSLogSink = std::function<void(const std::string& line)>;
// Where log lines go; by default (and after a null sink), standard error.
void NSLogSetSink(NSLogSink sink);
void NSLogLine(const std::string& line);

template <class... Args> void NSLog(std::string_view format, const Args&... args) {
    NSLogLine(stringWithFormat(format, args...));
}
