#pragma once
// Shared libraries opened on first use instead of with the program. A library that only some runs
// need, with everything it depends on, then costs nothing at start-up.

#include <expected>
#include <string>

namespace ui::detail {

class DynamicLibrary {
public:
    // Opens the library by its versioned name ("libcurl.so.4") with its symbols kept private to it
    // and what it loads. It stays open for the rest of the program.
    static std::expected<DynamicLibrary, std::string> open(const char* soname);

    // Points `fn` at the entry point `name`; false (and `fn` null) when the library lacks it.
    template <class Fn>
    bool resolve(Fn& fn, const char* name) const {
        fn = reinterpret_cast<Fn>(symbol(name));
        return fn != nullptr;
    }

private:
    explicit DynamicLibrary(void* handle) : handle_(handle) {}
    [[nodiscard]] void* symbol(const char* name) const;
    void* handle_ = nullptr;
};

}  // namespace ui::detail
