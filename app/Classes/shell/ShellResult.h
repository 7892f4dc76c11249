#pragma once
// The web-view shell's ShellResult role, as the app's code uses it.
#include "WebShell/ShellResult.h"
