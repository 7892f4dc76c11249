/*
 * Starts UIKit's event loop with AppDelegate, looked up by name.
 */
#include "UIKit/UIApplication.h"

int main(int argc, char* argv[]) { return UIApplicationMain(argc, argv, nullptr, "AppDelegate"); }
