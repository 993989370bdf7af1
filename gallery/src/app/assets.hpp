#pragma once
// The gallery's asset source: its own drawings of a few glyphs and a sample picture, in front of the
// component library's source, so its copies win for the paths they share.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/components/icons.hpp"
#include "ui/assets.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery {

class GalleryAssets final : public ui::AssetSource {
public:
    std::optional<ui::AssetBytes> load(std::string_view path) const override;
    // The gallery's paths first, in table order, then the library's others.
    std::vector<std::string> list(std::string_view prefix) const override;

private:
    orvane::OrvaneAssets library_;
};

// The sample picture ("orvane/sample.png") as an image source that asks a loader for it: the bytes
// are wrapped once per run and decoded once in the background, so every avatar showing it shares one
// picture and one source identity. The loader answers pending until the picture is decoded and never
// fails (its bytes are part of the program).
[[nodiscard]] ui::ImageSource sample_avatar_source();

}  // namespace gallery
