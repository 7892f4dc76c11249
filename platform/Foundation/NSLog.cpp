/*
 * Hands each log line to one process-wide sink, which is created on first use and can be replaced.
 */
#include "NSLog.h"

#include <iostream>

namespace {
void toStandardError(const std::string& line) { std::cerr << line << '\n'; }

NSLogSink& sink() {
    static NSLogSink current = toStandardError;
    return current;
}
}  // namespace

void NSLogSetSink(NSLogSink newSink) { sink() = newSink ? std::move(newSink) : toStandardError; }
void NSLogLine(const std::string& line) { sink()(line); }
