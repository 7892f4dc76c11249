/*
 * Keeps the registry of classes by name and finds their methods by selector. Calls on an object go
 * from its C++ type name to the registered class, then to that class's method table.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "runtime.h"

std::string objc_typeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// NSObject is polymorphic, so typeid gives the object's actual class, even when called through a
// base reference.
std::string NSObject::className() const { return objc_typeName(typeid(*this)); }

// Appended in place: g++ 12's optimiser warns falsely (-Wrestrict) on "<" + className().
std::string NSObject::description() const {
    std::string text = "<";
    text += className();
    text += '>';
    return text;
}

namespace {
// A local static is built on first use, so registrations made during static initialisation in any
// source file find the map ready.
std::map<std::string, std::unique_ptr<ObjCClass>>& classes() {
    static std::map<std::string, std::unique_ptr<ObjCClass>> registered;
    return registered;
}
}  // namespace

ObjCClass* objc_registerClass(const std::string& name, std::function<id()> factory) {
    // Registering a name again destroys the earlier ObjCClass along with its methods.
    auto& slot = classes()[name];
    slot = std::make_unique<ObjCClass>(name, std::move(factory));
    return slot.get();
}

const ObjCClass* NSClassFromString(const std::string& name) {
    auto found = classes().find(name);
    return found == classes().end() ? nullptr : found->second.get();
}

const ObjCClass::Method* ObjCClass::method(const std::string& selector) const {
    auto found = methods_.find(selector);
    return found == methods_.end() ? nullptr : &found->second;
}

// The class must be registered under its full C++ name, namespaces included. Base classes are not
// searched, so an inherited method must be registered for the derived class too.
static const ObjCClass::Method* methodOf(const NSObject& receiver, const std::string& selector) {
    const ObjCClass* cls = NSClassFromString(receiver.className());
    return cls ? cls->method(selector) : nullptr;
}

bool objc_respondsToSelector(const NSObject& receiver, const std::string& selector) {
    return methodOf(receiver, selector) != nullptr;
}

bool objc_performSelectorWithObject(NSObject& receiver, const std::string& selector, id argument) {
    const ObjCClass::Method* method = methodOf(receiver, selector);
    if (!method) return false;
    (*method)(receiver, std::move(argument));
    return true;
}
