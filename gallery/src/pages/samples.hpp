#pragma once
// The guide pages' sample sources: files under gallery/samples/ that the build compiles and embeds,
// so a page shows exactly the code that builds.
#include <string_view>

#include "ui/element.hpp"

namespace gallery::pages {

// The text of the sample `gallery/samples/<name>.cpp`, without its trailing line feeds. Stops the
// program when no such sample was embedded.
[[nodiscard]] std::string_view guide_sample(std::string_view name);
// That sample in a code block.
[[nodiscard]] ui::AnyElement sample_block(std::string_view name);

}  // namespace gallery::pages
