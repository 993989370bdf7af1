#pragma once
// Formats every ORVANE_ENUM type, and its bare members, by member name: fmt::format("{}", Size::Md)
// gives "Md", not the number the enum would otherwise print. Kept out of enum.hpp so that fmt stays out
// of widely included headers.

#include <fmt/format.h>

#include <concepts>
#include <string_view>
#include <type_traits>

#include "orvane/enum.hpp"

namespace orvane::enum_detail {

template <class E>
concept OrvaneEnum = requires(const E e) {
    typename E::Value;
    {E::NAMES};
    { e.name() } -> std::same_as<std::string_view>;
};

// A bare member (`Size::Md`, of the nested enum type) of one of those types.
template <class V>
concept OrvaneEnumMember = std::is_enum_v<V> && requires(V v) {
    { orvane_enum_of(v) } -> OrvaneEnum;
};

}  // namespace orvane::enum_detail

template <orvane::enum_detail::OrvaneEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(E value, Context& ctx) const {
        return fmt::formatter<std::string_view>::format(value.name(), ctx);
    }
};

template <orvane::enum_detail::OrvaneEnumMember V>
struct fmt::formatter<V> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(V value, Context& ctx) const {
        return fmt::formatter<std::string_view>::format(orvane_enum_of(value).name(), ctx);
    }
};
