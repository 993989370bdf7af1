// The document presets the program ships. They go through the same reader as user files.

#include "orvane/theme/theme_registry.hpp"

namespace orvane {

// Pairs preset names with JSON theme documents held as raw strings, so a syntax slip shows only
// when the text is parsed, not at build time. The `id` inside each document repeats the name
// beside it, so a rename has to touch both to keep them equal. Documents may set different keys:
// midnight has `surface` and `overlay` but no `link` or `radius`.
const std::array<DocumentPreset, 4> DOCUMENT_PRESETS = {{
    {"ocean", R"json({
  "id": "ocean",
  "base": "light",
  "accent": "oklch(0.58 0.15 230)",
  "focus": "oklch(0.58 0.15 230)",
  "link": "oklch(0.52 0.14 230)",
  "radius": 10
})json"},
    {"forest", R"json({
  "id": "forest",
  "base": "light",
  "accent": "oklch(0.55 0.13 150)",
  "focus": "oklch(0.55 0.13 150)",
  "link": "oklch(0.5 0.12 150)",
  "radius": 6
})json"},
    {"midnight", R"json({
  "id": "midnight",
  "base": "dark",
  "background": "oklch(0.16 0.02 265)",
  "surface": {
    "background": "oklch(0.21 0.025 265)",
    "foreground": "oklch(0.97 0.005 265)"
  },
  "overlay": {
    "background": "oklch(0.23 0.025 265)",
    "foreground": "oklch(0.97 0.005 265)"
  },
  "accent": "oklch(0.68 0.16 280)",
  "focus": "oklch(0.68 0.16 280)"
})json"},
    {"rose", R"json({
  "id": "rose",
  "base": "dark",
  "accent": "oklch(0.66 0.19 10)",
  "focus": "oklch(0.66 0.19 10)",
  "link": "oklch(0.72 0.15 10)",
  "radius": 12,
  "field_radius": 10
})json"},
}};

}  // namespace orvane
