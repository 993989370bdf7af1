/*
 * Serves the gallery's embedded icons and sample picture, falling back to the component library
 * for other paths. The path table and the blob table are parallel arrays: a path's index in one
 * selects its bytes in the other. The avatar source reads its picture through the same lookup.
 */
#include "app/assets.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace gallery {

// Built by the assembler from the asset files, in table order.
struct EmbeddedBlob {
    const unsigned char* begin;
    const unsigned char* end;
};
extern "C" const EmbeddedBlob gallery_asset_documents[];

namespace {

// Entry i names gallery_asset_documents[i], so "orvane/icons/calendar.svg", at index 1, is served
// from the second blob. Add, remove or reorder entries in both tables together.
constexpr std::array<std::string_view, 37> PATHS = {
    "orvane/icons/check.svg",         "orvane/icons/calendar.svg",      "orvane/icons/chevron_down.svg",
    "orvane/icons/chevron_up.svg",    "orvane/icons/chevron_left.svg",  "orvane/icons/chevron_right.svg",
    "orvane/icons/close.svg",         "orvane/icons/search.svg",        "orvane/icons/moon.svg",
    "orvane/icons/sun.svg",           "orvane/icons/dots_vertical.svg", "orvane/icons/plus.svg",
    "orvane/icons/minus.svg",         "orvane/icons/eye.svg",           "orvane/icons/eye_off.svg",
    "orvane/icons/copy.svg",          "orvane/icons/external_link.svg", "orvane/icons/arrow_left.svg",
    "orvane/icons/arrow_right.svg",   "orvane/icons/ellipsis.svg",      "orvane/icons/mail.svg",
    "orvane/icons/key.svg",           "orvane/icons/globe.svg",         "orvane/icons/heart.svg",
    "orvane/icons/heart_fill.svg",    "orvane/icons/close_circle.svg",  "orvane/icons/trash.svg",
    "orvane/icons/gear.svg",          "orvane/icons/spinner.svg",       "orvane/icons/loader_2.svg",
    "orvane/icons/tooltip_arrow.svg", "orvane/icons/alert_triangle.svg", "orvane/icons/info_circle.svg",
    "orvane/icons/check_circle.svg",  "orvane/icons/circle_exclamation.svg", "orvane/icons/warning_triangle.svg",
    "orvane/sample.png",
};

}  // namespace

std::optional<ui::AssetBytes> GalleryAssets::load(std::string_view path) const {
    for (std::size_t i = 0; i < PATHS.size(); ++i) {
        if (PATHS[i] == path) {
            const EmbeddedBlob& blob = gallery_asset_documents[i];
            // The length is end minus begin, and the span points into the embedded data, which
            // lasts as long as the program.
            return ui::AssetBytes::borrowed(
                std::span<const std::uint8_t>(blob.begin, static_cast<std::size_t>(blob.end - blob.begin)));
        }
    }
    return library_.load(path);
}

std::vector<std::string> GalleryAssets::list(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (std::string_view p : PATHS) {
        if (p.starts_with(prefix)) paths.emplace_back(p);
    }
    for (auto& p : library_.list(prefix)) {
        // A path both sources have was added above, so the library's copy is skipped and the name
        // appears once.
        if (std::find(paths.begin(), paths.end(), p) == paths.end()) paths.push_back(std::move(p));
    }
    return paths;
}

ui::ImageSource sample_avatar_source() {
    // The initialiser runs once, on the first call; later calls reuse the loader and the picture
    // it captured.
    static const ui::CustomImageLoader loader = [] {
        // The path is in PATHS, so the optional holds a value and is dereferenced below without a
        // check.
        const std::optional<ui::AssetBytes> bytes = GalleryAssets().load("orvane/sample.png");
        auto picture = std::make_shared<const ui::HeldImage>(
            std::vector<std::uint8_t>(bytes->bytes().begin(), bytes->bytes().end()));
        return ui::CustomImageLoader([picture](ui::Window& window, ui::App& app) {
            ui::ImageState state = ui::observe_image(window, app, ui::ImageSource::held(picture));
            // A failure is replaced by a default state, so callers never receive Failed.
            if (state.status == ui::ImageLoad::Status::Failed) state = {};
            return state;
        });
    }();
    return ui::ImageSource::custom(loader);
}

}  // namespace gallery
