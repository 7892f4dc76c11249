#pragma once
// What the phone does when the app crashes: one `crashed` line, as a phone's crash report would
// give its reason, and no temporary sandbox left behind, on any way out the phone can take.
#include <string>

namespace CrashReporter {

// Catches the fatal signals (a crash line, then the signal's own end) and the ones that end the
// phone from outside (SIGTERM, SIGINT, SIGHUP, SIGPIPE: no crash line); both remove the sandbox
// first. The fatal ones are handled on a stack of their own, so a stack overflow is one too.
void install();
// The temporary sandbox to remove when a signal ends the phone; forgetSandbox() once it is gone.
void removeOnCrash(const std::string& folder);
void forgetSandbox();

// The reason of the exception being handled, as a crash report gives it, for use in a catch.
std::string reasonOfCurrentException();

}  // namespace CrashReporter
