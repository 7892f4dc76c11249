#pragma once
#include <memory>

#include "objc/NSObject.h"

class UIView;

class UIResponder : public NSObject {
public:
    virtual bool canBecomeFirstResponder() const { return false; }
    // Takes first responder from whoever has it; the input views go to the keyboard area.
    virtual bool becomeFirstResponder();
    virtual bool resignFirstResponder();
    bool isFirstResponder() const;

    // Shown in the keyboard area while this responder is first responder.
    virtual std::shared_ptr<UIView> inputView() const { return nullptr; }
    virtual std::shared_ptr<UIView> inputAccessoryView() const { return nullptr; }
};
