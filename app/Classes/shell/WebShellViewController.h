#pragma once
// The web-view shell's WebShellViewController role, as the app's code uses it.
#include "WebShell/WebShellViewController.h"
