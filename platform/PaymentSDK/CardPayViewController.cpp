/*
 * Gives the payment screen a white view with the main screen's bounds.
 */
#include "CardPayViewController.h"

#include "UIKit/UIScreen.h"

void CardPayViewController::loadView() {
    setView(alloc<UIView>()->initWithFrame(UIScreen::mainScreen()->bounds()));
    view()->setBackgroundColor(UIColor::whiteColor());
}
