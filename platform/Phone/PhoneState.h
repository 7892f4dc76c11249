#pragma once
// The one owner of the phone's global state: every shared object, registry and setting that
// outlives a single call. The phone resets it when it starts and when it ends; in-process
// tests reset it around each test, so no test sees what another left behind.
namespace PhoneState {

// Puts every global back to a freshly started phone's: application, main loop, keyboard area,
// user defaults, URL cache, cookie storage, bundles, device settings, the page side, the log,
// the payment services, the photo album, the image contexts and the console's events folder.
void reset();

}  // namespace PhoneState
