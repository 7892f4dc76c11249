#include "CrashReporter.h"

#include <cxxabi.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <typeinfo>

namespace CrashReporter {

namespace {
// Set up front: a signal handler must not allocate to find them.
char sandbox[4096];

// The fatal-signal handlers run here, so that a stack overflow still gets its line and its
// cleanup; removing the sandbox needs more than the few kilobytes of MINSIGSTKSZ.
alignas(16) char signalStack[256 * 1024];

struct FatalSignal {
    int number;
    const char* line;
};

constexpr FatalSignal kFatal[] = {
    {SIGSEGV, "{\"crashed\":{\"reason\":\"signal SIGSEGV\"}}\n"},
    {SIGBUS, "{\"crashed\":{\"reason\":\"signal SIGBUS\"}}\n"},
    {SIGFPE, "{\"crashed\":{\"reason\":\"signal SIGFPE\"}}\n"},
    {SIGILL, "{\"crashed\":{\"reason\":\"signal SIGILL\"}}\n"},
    {SIGABRT, "{\"crashed\":{\"reason\":\"signal SIGABRT\"}}\n"},
};
constexpr int kEndedFromOutside[] = {SIGTERM, SIGINT, SIGHUP, SIGPIPE};

void removeSandbox() {
    if (!sandbox[0]) return;
    // Not async-signal-safe, but the process is ending either way and a left folder is worse.
    std::error_code ignored;
    std::filesystem::remove_all(sandbox, ignored);
    sandbox[0] = '\0';
}

void endWith(int signalNumber) {
    signal(signalNumber, SIG_DFL);
    raise(signalNumber);
}

void onFatalSignal(int signalNumber) {
    for (const FatalSignal& fatal : kFatal)
        if (fatal.number == signalNumber) {
            [[maybe_unused]] const auto written = write(STDOUT_FILENO, fatal.line, std::strlen(fatal.line));
        }
    removeSandbox();
    endWith(signalNumber);
}

void onEndFromOutside(int signalNumber) {
    removeSandbox();
    endWith(signalNumber);
}

std::string demangled(const char* name) {
    int status = 0;
    char* readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string result = status == 0 && readable ? readable : name;
    std::free(readable);
    return result;
}

void installOnSignalStack(int signalNumber, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    sigaction(signalNumber, &action, nullptr);
}
}  // namespace

void install() {
    stack_t stack{};
    stack.ss_sp = signalStack;
    stack.ss_size = sizeof signalStack;
    sigaltstack(&stack, nullptr);
    for (const FatalSignal& fatal : kFatal) installOnSignalStack(fatal.number, onFatalSignal);
    for (int number : kEndedFromOutside) signal(number, onEndFromOutside);
}

void removeOnCrash(const std::string& folder) {
    if (folder.size() >= sizeof sandbox) return;
    std::memcpy(sandbox, folder.c_str(), folder.size() + 1);
}

void forgetSandbox() { sandbox[0] = '\0'; }

std::string reasonOfCurrentException() {
    try {
        throw;
    } catch (const std::exception& error) {
        return "uncaught exception " + demangled(typeid(error).name()) + ": " + error.what();
    } catch (...) {
        const std::type_info* type = abi::__cxa_current_exception_type();
        return "uncaught exception " + (type ? demangled(type->name()) : std::string("of unknown type"));
    }
}

}  // namespace CrashReporter
