#pragma once
// SVG documents rasterised into alpha masks in the monochrome atlas, tinted when drawn. One mask per
// (document, pixel size); documents come from the asset source by path or from bytes under a key.

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/atlas.hpp"
#include "ui/color.hpp"
#include "ui/geometry.hpp"
#include "ui/scene.hpp"

namespace ui {

class AssetSource;

struct SvgError {
    std::string message;
    friend bool operator==(const SvgError&, const SvgError&) = default;
};

class SvgCache {
public:
    SvgCache(std::shared_ptr<const AssetSource> assets, Atlas& monochrome);
    ~SvgCache();
    SvgCache(const SvgCache&) = delete;
    SvgCache& operator=(const SvgCache&) = delete;

    // The mask of the document at `path` drawn into `size` logical pixels at `scale` (the document
    // keeps its aspect ratio, centred). Missing or unreadable documents report an error, once parsed
    // and then from the cache.
    std::expected<AtlasTile, SvgError> mask(std::string_view path, Size size, float scale);
    // The same for a document given as bytes; `key` identifies the bytes (same key, same document).
    std::expected<AtlasTile, SvgError> mask_from_bytes(std::string_view key, std::span<const std::uint8_t> bytes,
                                                       Size size, float scale);
    // Forgets documents and masks (the atlas tiles stay; clear the atlas separately if needed).
    void clear();

private:
    struct Document;
    std::expected<AtlasTile, SvgError> rasterise(const std::string& key, Document& document, Size size, float scale);
    Document& document_for(const std::string& key, std::span<const std::uint8_t> bytes, bool missing);

    std::shared_ptr<const AssetSource> assets_;
    Atlas* atlas_;
    std::unordered_map<std::string, std::unique_ptr<Document>> documents_;
    std::unordered_map<std::string, std::expected<AtlasTile, SvgError>> masks_;
};

// Pushes a tinted, rotated (radians, about the centre) SVG mask into the scene.
void paint_svg(Scene& scene, const Bounds& bounds, const AtlasTile& tile, Hsla color, float rotation,
               const ContentMask& clip);

}  // namespace ui
