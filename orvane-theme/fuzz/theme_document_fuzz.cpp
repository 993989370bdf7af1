// libFuzzer entry for theme documents and colour strings. Built only with ORVANE_FUZZ=ON (clang).
//   cmake --preset dev -DORVANE_FUZZ=ON && cmake --build --preset dev --target theme_document_fuzz
//   build/dev/orvane-theme/fuzz/theme-document-fuzzer orvane-theme/tests/corpus -max_len=4096

#include <cstddef>
#include <cstdint>

#include "theme_input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!orvane::fuzz::exercise_theme_input(input)) __builtin_trap();
    return 0;
}
