#pragma once
// A selector for target-action: the method's name and how to call it on a target of its class.
#include <functional>
#include <string>

#include "NSObject.h"

struct SEL {
    std::string name;
    std::function<void(NSObject& target, const id& sender)> imp;

    explicit operator bool() const { return static_cast<bool>(imp); }
    // Sends the action to the target, when the target is of the class the selector names.
    void perform(NSObject& target, const id& sender) const {
        if (imp) imp(target, sender);
    }
};

template <class T> SEL objc_selector(const char* name, void (T::*method)()) {
    return SEL{name, [method](NSObject& target, const id&) {
                   if (auto* receiver = dynamic_cast<T*>(&target)) (receiver->*method)();
               }};
}

// @selector(name) of a method of Class.
#define SELECTOR(Class, name) ::objc_selector<Class>(#name, &Class::name)
