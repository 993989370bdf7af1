#pragma once
// One helper for the library's plain enumerations: a struct wrapping an unscoped enum, so members read
// `Color::Accent`, `switch` checks exhaustiveness, and every enum has `ALL`, `COUNT`, `index()` and
// `name()` (the member's name as written). Enums with display labels also define `label()` in their
// source file. ORVANE_ENUM_EXT adds member declarations of its own.
//
//   ORVANE_ENUM(Color, Default, Accent, Success, Warning, Danger);

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orvane::enum_detail {

constexpr bool is_space(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }

constexpr std::size_t count_names(std::string_view list) {
    std::size_t n = 1;
    for (char c : list) n += c == ',';
    return n;
}

template <std::size_t N>
constexpr std::array<std::string_view, N> split_names(std::string_view list) {
    std::array<std::string_view, N> names{};
    std::size_t i = 0;
    while (i < N) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && is_space(name.front())) name.remove_prefix(1);
        while (!name.empty() && is_space(name.back())) name.remove_suffix(1);
        names[i++] = name;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

template <class E, std::size_t N>
constexpr std::array<E, N> make_all() {
    std::array<E, N> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = E(static_cast<typename E::Value>(i));
    return all;
}

}  // namespace orvane::enum_detail

#define ORVANE_ENUM(Name, ...) ORVANE_ENUM_IMPL(Name, (__VA_ARGS__), )

// The same with extra member declarations (queries, constants) after the member list:
//
//   ORVANE_ENUM_EXT(Size, (Sm, Md, Lg), [[nodiscard]] float text_size() const noexcept;);
#define ORVANE_ENUM_EXT(Name, Members, ...) ORVANE_ENUM_IMPL(Name, Members, __VA_ARGS__)

#define ORVANE_ENUM_EXPAND(...) __VA_ARGS__
#define ORVANE_ENUM_STRING(...) #__VA_ARGS__
#define ORVANE_ENUM_STRINGIFY(Members) ORVANE_ENUM_STRING Members

#define ORVANE_ENUM_IMPL(Name, Members, ...)                                                            \
    struct Name {                                                                                       \
        enum Value : std::uint8_t { ORVANE_ENUM_EXPAND Members };                                       \
        static constexpr std::size_t COUNT =                                                            \
            ::orvane::enum_detail::count_names(ORVANE_ENUM_STRINGIFY(Members));                         \
        static constexpr std::array<std::string_view, COUNT> NAMES =                                    \
            ::orvane::enum_detail::split_names<COUNT>(ORVANE_ENUM_STRINGIFY(Members));                  \
        static const std::array<Name, COUNT> ALL;                                                       \
        constexpr Name() noexcept : value_(Value{}) {}                                                  \
        constexpr Name(Value v) noexcept : value_(v) {} /* NOLINT(google-explicit-constructor) */       \
        constexpr operator Value() const noexcept { return value_; }                                    \
        [[nodiscard]] constexpr std::size_t index() const noexcept { return value_; }                   \
        [[nodiscard]] constexpr std::string_view name() const noexcept { return NAMES[value_]; }       \
        [[nodiscard]] std::string_view label() const noexcept;                                          \
        /* Found by argument-dependent lookup from a bare member such as Size::Md. */                   \
        friend constexpr Name orvane_enum_of(Value v) noexcept { return Name(v); }                      \
        __VA_ARGS__                                                                                     \
                                                                                                        \
    private:                                                                                            \
        Value value_;                                                                                   \
    };                                                                                                  \
    inline constexpr std::array<Name, Name::COUNT> Name::ALL =                                          \
        ::orvane::enum_detail::make_all<Name, Name::COUNT>()
