#pragma once
#include <type_traits>
#include <typeinfo>

namespace platform {

// dynamic_cast, answered at once when the object is exactly a T (most asks in the per-frame
// passes): the cast itself compares type names along the way. Null gives null.
template <class T, class Base>
T* ExactOrCast(Base* object) {
    if (!object) return nullptr;
    if constexpr (std::is_base_of_v<Base, T>) {
        if (&typeid(*object) == &typeid(T)) return static_cast<T*>(object);
    }
    return dynamic_cast<T*>(object);
}

}  // namespace platform
