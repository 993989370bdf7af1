/*
 * Finds a guide sample by name in a table linked into the program and shows it as a code block.
 * The lookup is a linear scan, and its result is a view into the embedded bytes, not a copy.
 */
#include "pages/samples.hpp"

#include <cstdint>

#include "orvane/invariant.hpp"
#include "pages/code_block.hpp"

// Laid down by the build (gallery_samples.S): one entry per sample file, named by its stem.
extern "C" {
// Each pair marks a half-open range, so lengths come from subtracting pointers and no terminating
// zero is relied on. Field order must match what the assembly file lays down.
struct GallerySampleEntry {
    const char* name;
    const char* name_end;
    const char* text;
    const char* text_end;
};
extern const GallerySampleEntry gallery_samples[];
extern const std::uint64_t gallery_sample_count;
}

namespace gallery::pages {

std::string_view guide_sample(std::string_view name) {
    for (std::uint64_t i = 0; i < gallery_sample_count; ++i) {
        const GallerySampleEntry& e = gallery_samples[i];
        if (std::string_view(e.name, static_cast<std::size_t>(e.name_end - e.name)) != name) continue;
        std::string_view text(e.text, static_cast<std::size_t>(e.text_end - e.text));
        while (text.ends_with('\n')) text.remove_suffix(1);
        return text;
    }
    ORVANE_INVARIANT(false, "every guide sample a page names is embedded");
    return {};
}

ui::AnyElement sample_block(std::string_view name) { return ui::AnyElement(code_block(guide_sample(name))); }

}  // namespace gallery::pages
