#pragma once
// The object model: strong references are shared_ptr, weak ones weak_ptr.
// Objects are made in two steps, as on the phone: alloc<T>() and then an initializer.
#include <memory>
#include <string>

class NSObject : public std::enable_shared_from_this<NSObject> {
public:
    virtual ~NSObject() = default;

    // The class name the runtime knows the object by.
    std::string className() const;
    // The object's text for "%@".
    virtual std::string description() const;

protected:
    template <class T> std::shared_ptr<T> self() { return std::static_pointer_cast<T>(shared_from_this()); }
    template <class T> std::shared_ptr<const T> self() const {
        return std::static_pointer_cast<const T>(shared_from_this());
    }
};

using id = std::shared_ptr<NSObject>;

template <class T> std::shared_ptr<T> alloc() { return std::make_shared<T>(); }

// A checked downcast, as code on the phone uses an object "as" a class it knows.
template <class T, class U> std::shared_ptr<T> objc_cast(const std::shared_ptr<U>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

// Demangled class name of a C++ type.
std::string objc_typeName(const std::type_info& type);
