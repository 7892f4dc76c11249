#pragma once
// The web-view shell's ShellCommandDelegate role, as the app's code uses it.
#include "WebShell/ShellCommandDelegate.h"
