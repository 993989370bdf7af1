// libFuzzer entry for theme documents and colour strings. Built only with ORVANE_FUZZ=ON (clang).
//   cmake --preset dev -DORVANE_FUZZ=ON && cmake --build --preset dev --target theme_document_fuzz
//   mkdir -p /tmp/theme-corpus
//   build/dev/orvane-theme/fuzz/theme-document-fuzzer /tmp/theme-corpus orvane-theme/tests/corpus
// New inputs go to the first directory, so the fixed corpus stays as committed.

#include <cstddef>
#include <cstdint>

#include "theme_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!orvane::fuzz::exercise_theme_input(input)) __builtin_trap();
    return 0;
}
