#include "dynamic_library.hpp"

#include <dlfcn.h>

namespace ui::detail {

std::expected<DynamicLibrary, std::string> DynamicLibrary::open(const char* soname) {
    // RTLD_LOCAL keeps its symbols out of the global scope every later symbol lookup walks.
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        return std::unexpected(std::string("cannot load ") + soname + (why ? std::string(": ") + why : std::string()));
    }
    return DynamicLibrary(handle);
}

void* DynamicLibrary::symbol(const char* name) const { return dlsym(handle_, name); }

}  // namespace ui::detail
