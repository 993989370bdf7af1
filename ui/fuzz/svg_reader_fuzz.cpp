// libFuzzer entry for the icon SVG reader and painter. Built only with ORVANE_FUZZ=ON (clang).
//   cmake --preset dev -DORVANE_FUZZ=ON && cmake --build --preset dev --target svg_reader_fuzz
//   mkdir -p /tmp/svg-corpus
//   build/dev/ui/fuzz/svg-reader-fuzzer /tmp/svg-corpus orvane-components/assets/icons ui/tests/fixtures
// New inputs go to the first directory, so the seed directories stay as committed.

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "drawing/svg_reader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto svg = ui::detail::read_simple_svg({data, size});
    if (!svg) return 0;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 16, 16);
    cairo_t* cr = cairo_create(surface);
    ui::detail::draw_simple_svg(*svg, cr, 16, 16);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
