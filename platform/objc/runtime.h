#pragma once
// Class lookup by name and methods called by selector name, for the code that creates objects
// from names in its configuration (the application main, the web-view shell).
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NSObject.h"

class ObjCClass {
public:
    using Factory = std::function<id()>;
    using Method = std::function<void(NSObject& receiver, id argument)>;

    ObjCClass(std::string name, Factory factory) : name_(std::move(name)), factory_(std::move(factory)) {}

    const std::string& name() const { return name_; }
    // [[Class alloc] init], or whatever initialisation the class registered.
    id create() const { return factory_(); }
    const Method* method(const std::string& selector) const;
    void addMethod(const std::string& selector, Method method) { methods_[selector] = std::move(method); }

private:
    std::string name_;
    Factory factory_;
    std::map<std::string, Method> methods_;
};

// Null when no class of that name is registered.
const ObjCClass* NSClassFromString(const std::string& name);
bool objc_respondsToSelector(const NSObject& receiver, const std::string& selector);
// Calls the one-argument method; false when the receiver's class has none of that name.
bool objc_performSelectorWithObject(NSObject& receiver, const std::string& selector, id argument);

// Registers a class and its selector-callable methods at static-initialisation time:
//   static const auto registration = ObjCClassRegistration<DialogPlugin>("DialogPlugin")
//       .method("showDatePicker:", &DialogPlugin::showDatePicker);
template <class T> class ObjCClassRegistration {
public:
    explicit ObjCClassRegistration(const std::string& name, std::function<id()> factory = [] { return alloc<T>(); })
        : class_(registerClass(name, std::move(factory))) {}

    template <class Arg> ObjCClassRegistration& method(const std::string& selector, void (T::*imp)(std::shared_ptr<Arg>)) {
        class_->addMethod(selector, [imp](NSObject& receiver, id argument) {
            (static_cast<T&>(receiver).*imp)(objc_cast<Arg>(argument));
        });
        return *this;
    }

private:
    static ObjCClass* registerClass(const std::string& name, std::function<id()> factory);
    ObjCClass* class_;
};

ObjCClass* objc_registerClass(const std::string& name, std::function<id()> factory);

template <class T>
ObjCClass* ObjCClassRegistration<T>::registerClass(const std::string& name, std::function<id()> factory) {
    return objc_registerClass(name, std::move(factory));
}
