#include "NSLog.h"

#include <iostream>

namespace {
NSLogSink& sink() {
    static NSLogSink current = [](const std::string& line) { std::cerr << line << '\n'; };
    return current;
}
}  // namespace

void NSLogSetSink(NSLogSink newSink) { sink() = std::move(newSink); }
void NSLogLine(const std::string& line) { sink()(line); }
