#pragma once
// The web-view shell's ShellCommand role, as the app's code uses it.
#include "WebShell/ShellCommand.h"
