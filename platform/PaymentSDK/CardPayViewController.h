#pragma once
#include "UIKit/UIViewController.h"

// The card-payment control's own screen.
class CardPayViewController : public UIViewController {
public:
    void loadView() override;
};
