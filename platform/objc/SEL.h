#pragma once
// A selector for target-action: the method's name and how to call it on a target of its class.
// Two words, as the phone's own: every button, control and recognizer keeps one.
#include "NSObject.h"

struct SEL {
    const char* name = nullptr;  // the method's name, a literal; null for no selector
    void (*imp)(NSObject& target, const id& sender) = nullptr;

    explicit operator bool() const { return imp != nullptr; }
    // Sends the action to the target, when the target is of the class the selector names.
    void perform(NSObject& target, const id& sender) const {
        if (imp) imp(target, sender);
    }
};

template <class T, void (T::*method)()> void objc_selectorImp(NSObject& target, const id&) {
    if (auto* receiver = dynamic_cast<T*>(&target)) (receiver->*method)();
}

// @selector(name) of a method of Class.
#define SELECTOR(Class, name) (SEL{#name, &::objc_selectorImp<Class, &Class::name>})
