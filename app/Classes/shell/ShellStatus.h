#pragma once
// The web-view shell's ShellStatus role, as the app's code uses it.
#include "WebShell/ShellStatus.h"
