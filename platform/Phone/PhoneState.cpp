#include "PhoneState.h"

#include "ConsoleEvents.h"
#include "Foundation/DeviceSettings.h"
#include "Foundation/NSBundle.h"
#include "Foundation/NSDateFormatter.h"
#include "Foundation/NSHTTPCookieStorage.h"
#include "Foundation/NSLog.h"
#include "Foundation/NSURLCache.h"
#include "Foundation/NSUserDefaults.h"
#include "PaymentSDK/CardPayControl.h"
#include "PaymentSDK/WalletPayService.h"
#include "UIKit/UIApplication.h"
#include "UIKit/UIGraphics.h"
#include "UIKit/UIImageRepresentation.h"
#include "UIKit/UISavedPhotosAlbum.h"
#include "UIKit/UIKeyboardArea.h"
#include "UIKit/WebPageEngine.h"
#include "dispatch/MainLoop.h"

namespace PhoneState {

namespace {
// A new global gets its reset here, one line each. Queued work goes first, so that nothing it
// holds runs against the fresh state; the application goes last, taking its windows with it.
constexpr void (*kResets[])() = {
    [] { MainLoop::main().reset(); },
    [] { UIKeyboardArea::shared().reset(); },
    [] { NSUserDefaults::resetStandardUserDefaults(); },
    [] { NSURLCache::setSharedURLCache(nullptr); },
    [] { NSHTTPCookieStorage::resetSharedHTTPCookieStorage(); },
    [] { NSBundle::resetMainBundles(); },
    [] { NSDateFormatter::resetSharedFormats(); },
    [] { DeviceSettings::reset(); },
    [] { WebPageEngine::setFactory(nullptr); },
    [] { NSLogSetSink(nullptr); },
    [] { WalletPayService::reset(); },
    [] { CardPayControl::reset(); },
    [] { UISavedPhotosAlbum::shared().reset(); },
    [] { UIGraphicsResetImageContexts(); },
    [] { UIImagePNGRepresentationSetFailing(false); },
    [] { ConsoleEvents::setEventsFolder(""); },
    [] { UIApplication::resetSharedApplication(); },
};
}  // namespace

void reset() {
    for (auto resetOne : kResets) resetOne();
}

}  // namespace PhoneState
