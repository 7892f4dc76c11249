#pragma once
// The web-view shell's ShellPlugin role, as the app's code uses it.
#include "WebShell/ShellPlugin.h"
