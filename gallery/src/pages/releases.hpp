#pragma once
// The Releases tab: one card that sums up the current development line and its highlights, drawn
// for the tab's landing page (with the version row) and for the current release's page (without).
#include <string_view>

#include "ui/element.hpp"

namespace ui {
class App;
}

namespace gallery {
struct Page;
}

namespace gallery::pages {

// "v" and the library's version (the CMake project's), as the header and the release card show it.
[[nodiscard]] std::string_view version_label();

[[nodiscard]] ui::AnyElement releases_page(Page page, std::string_view heading, bool show_version, ui::App& app);

}  // namespace gallery::pages
