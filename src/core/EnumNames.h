#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Vexel {

// The member names of an enumeration, declared next to it as
//   template <> struct EnumNames<Foo> { static constexpr std::array<std::pair<Foo, std::string_view>, N> members{...}; };
template <class E>
struct EnumNames;

template <class E>
std::optional<std::string> NameOf(E value) {
    for (auto& [member, name] : EnumNames<E>::members) {
        if (member == value) return std::string(name);
    }
    return std::nullopt;
}

template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (auto& [member, memberName] : EnumNames<E>::members) {
        if (memberName == name) return member;
    }
    return std::nullopt;
}

}  // namespace Vexel
