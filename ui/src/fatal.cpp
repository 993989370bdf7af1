/*
 * Ends the program with a line on stderr, and turns mangled C++ names into readable, cached ones.
 */
#include "ui/fatal.hpp"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace ui {

void fatal(std::string_view sentence) noexcept {
    // The precision bounds the read: a string_view need not end in a null.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(sentence.size()), sentence.data());
    std::fflush(stderr);
    std::abort();
}

namespace detail {

std::string_view demangled_name(const char* mangled) {
    // Names are interned so callers get a view that lives as long as the program.
    static std::mutex mutex;
    // Keyed by pointer, not text; rehashing leaves elements in place, so views handed out earlier
    // stay valid.
    static std::unordered_map<const char*, std::string> names;
    std::lock_guard lock(mutex);
    auto [it, inserted] = names.try_emplace(mangled);
    if (inserted) {
        int status = 0;
        std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
        // A name that fails to demangle is cached as given.
        it->second = status == 0 && text ? std::string(text.get()) : std::string(mangled);
    }
    return it->second;
}

}  // namespace detail
}  // namespace ui
