#pragma once
#include <string>

// The bridge's status numbers, as the page's callbacks receive them.
enum class ShellStatus : int {
    NO_RESULT = 0,
    OK = 1,
    ERROR = 9,
};

// The shell's text for a status: "OK", "Error", ...
std::string ShellStatusText(ShellStatus status);
