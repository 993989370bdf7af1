#pragma once
// A broken framework invariant (misused API) stops the program with one sentence on stderr.

#include <string_view>
#include <typeinfo>

namespace ui {

[[noreturn]] void fatal(std::string_view sentence) noexcept;

// The C++ path of a type ("ns::Type"), demangled from typeid; used in messages about typed state.
template <class T>
std::string_view type_name();

namespace detail {
std::string_view demangled_name(const char* mangled);
}

template <class T>
std::string_view type_name() {
    return detail::demangled_name(typeid(T).name());
}

}  // namespace ui
