#pragma once
// Vector and raster images as elements, the app's sprite caches, and the default frame presenter.
//
// `Svg` paints a tinted monochrome mask of an SVG document rasterised at the window's scale into the
// app's monochrome atlas (the one glyphs use). `Img` paints a decoded raster image from the app's
// polychrome atlas. Both are layout leaves sized by their style (an Img left unsized takes its image's
// size, one image pixel per logical pixel); a document or image that is missing or broken draws
// nothing.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ui/callback.hpp"
#include "ui/drawing/image.hpp"
#include "ui/drawing/svg.hpp"
#include "ui/element.hpp"
#include "ui/render/renderer.hpp"

namespace ui {

class [[nodiscard]] Svg final : public Element, public StyleSetters<Svg> {
public:
    Svg() = default;

    // The document at an asset path of the app's asset source.
    Svg&& path(SharedString path) && {
        path_ = std::move(path);
        bytes_.reset();
        return std::move(*this);
    }
    // A document held in memory; `key` names it in the cache (same key, same document).
    Svg&& bytes(SharedString key, std::shared_ptr<const std::vector<std::uint8_t>> bytes) && {
        path_ = std::move(key);
        bytes_ = std::move(bytes);
        return std::move(*this);
    }
    // The tint; without one the inherited text colour is used.
    Svg&& color(Hsla color) && {
        color_ = color;
        return std::move(*this);
    }
    // Clockwise rotation about the centre, in radians; applied at draw, so the mask is shared.
    Svg&& rotate(float radians) && {
        rotation_ = radians;
        return std::move(*this);
    }

    [[nodiscard]] const SharedString& path() const noexcept { return path_; }
    [[nodiscard]] std::optional<Hsla> tint() const noexcept { return color_; }
    [[nodiscard]] float rotation() const noexcept { return rotation_; }
    [[nodiscard]] PartialStyle& style_refinement() noexcept { return style_; }

    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::Svg; }
    layout::NodeId request_layout(Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    SharedString path_;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::optional<Hsla> color_;
    float rotation_ = 0;
    PartialStyle style_;
};

[[nodiscard]] inline Svg svg() { return Svg(); }

// A picture the application holds as encoded bytes (PNG), named by a content id: a hash of the
// bytes, so equal pictures share one decode. The framework decodes it once, in the background, the
// first time it is shown.
class HeldImage {
public:
    explicit HeldImage(std::vector<std::uint8_t> png);
    [[nodiscard]] std::uint64_t content_id() const noexcept { return id_; }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const noexcept { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::uint64_t id_;
};

// A caller's loader, asked every frame it is shown: pending, loaded with a picture in the app's
// polychrome atlas, or failed.
using CustomImageLoader = Callback<ImageState(Window&, App&)>;

// Where an image's pixels come from.
//  - Text with a URI scheme is an address: "http:" and "https:" are fetched and "file:" is read from
//    the disk, both in the background; any other scheme fails. Text without a scheme is an asset path,
//    looked up in the app's asset source only, never on the disk.
//  - A file path is a kind of its own, read in the background.
//  - PNG bytes in memory; a string-keyed loader of the caller's (asked again while it answers Pending);
//    a held picture (decoded in the background once per content id); a picture already in the atlas
//    (shown at once); a per-frame loader of the caller's.
// Loads that run in the background redraw every window once they settle. Only PNG is decoded.
class ImageSource {
public:
    enum class Kind : std::uint8_t { Asset, Uri, File, Bytes, Loader, Held, Render, Custom };

    static ImageSource resource(SharedString text);
    static ImageSource asset(SharedString path) { return ImageSource(Kind::Asset, std::move(path)); }
    static ImageSource file(const std::filesystem::path& path) { return ImageSource(Kind::File, SharedString(path.string())); }
    static ImageSource png(SharedString key, std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
        ImageSource s(Kind::Bytes, std::move(key));
        s.bytes_ = std::move(bytes);
        return s;
    }
    static ImageSource loader(SharedString source, std::shared_ptr<ImageLoader> loader) {
        ImageSource s(Kind::Loader, std::move(source));
        s.loader_ = std::move(loader);
        return s;
    }
    static ImageSource held(std::shared_ptr<const HeldImage> image) {
        ImageSource s(Kind::Held, {});
        s.held_ = std::move(image);
        return s;
    }
    static ImageSource render(ImageSprite sprite) {
        ImageSource s(Kind::Render, {});
        s.sprite_ = sprite;
        return s;
    }
    static ImageSource custom(CustomImageLoader loader) {
        ImageSource s(Kind::Custom, {});
        s.custom_ = std::move(loader);
        return s;
    }
    ImageSource(SharedString text) : ImageSource(resource(std::move(text))) {}  // NOLINT(google-explicit-constructor)
    ImageSource(const char* text) : ImageSource(resource(SharedString(std::string_view(text)))) {}  // NOLINT

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    // The asset path, the address, the file path, or the key of bytes or of a string-keyed loader.
    [[nodiscard]] const SharedString& key() const noexcept { return key_; }
    [[nodiscard]] const std::shared_ptr<const std::vector<std::uint8_t>>& bytes() const noexcept { return bytes_; }
    [[nodiscard]] const std::shared_ptr<ImageLoader>& custom_loader() const noexcept { return loader_; }
    [[nodiscard]] const std::shared_ptr<const HeldImage>& held_image() const noexcept { return held_; }
    [[nodiscard]] const ImageSprite& sprite() const noexcept { return sprite_; }
    [[nodiscard]] const CustomImageLoader& custom() const noexcept { return custom_; }

private:
    ImageSource(Kind kind, SharedString key) : kind_(kind), key_(std::move(key)) {}
    Kind kind_;
    SharedString key_;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::shared_ptr<ImageLoader> loader_;
    std::shared_ptr<const HeldImage> held_;
    ImageSprite sprite_;
    CustomImageLoader custom_;
};

// How an image fills its box: stretched to it, or scaled whole into it keeping its aspect ratio
// (centred).
enum class ObjectFit : std::uint8_t { Fill, Contain };

class [[nodiscard]] Img final : public Element, public StyleSetters<Img> {
public:
    explicit Img(ImageSource source) : source_(std::move(source)) {}

    Img&& object_fit(ObjectFit fit) && {
        fit_ = fit;
        return std::move(*this);
    }
    Img&& grayscale(bool on = true) && {
        grayscale_ = on;
        return std::move(*this);
    }

    [[nodiscard]] const ImageSource& source() const noexcept { return source_; }
    [[nodiscard]] PartialStyle& style_refinement() noexcept { return style_; }

    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::Img; }
    layout::NodeId request_layout(Window& window, App& app) override;
    // Corner radii and opacity come from the style (`rounded`, `opacity`).
    void paint(Bounds bounds, Window& window, App& app) override;

private:
    static layout::MeasureOutput measure(void* self, const layout::MeasureInput& input);

    ImageSource source_;
    ObjectFit fit_ = ObjectFit::Fill;
    bool grayscale_ = false;
    PartialStyle style_;
    Size natural_;  // of a loaded image, decided at layout
};

[[nodiscard]] inline Img img(ImageSource source) { return Img(std::move(source)); }

// The app's sprite caches, created on first use. SVG masks share the text system's monochrome
// atlas; images go to one polychrome atlas. Replacing the app's asset source starts the caches that
// read from it afresh.
SvgCache& svg_cache(App& app);
Atlas& polychrome_atlas(App& app);
ImageCache& image_cache(App& app);
// Where a source stands now; a background load starts on the first ask. A custom loader needs the
// window it is shown in: `observe_image` asks it, `image_state` reports it failed.
ImageState image_state(App& app, const ImageSource& source);
ImageState observe_image(Window& window, App& app, const ImageSource& source);
// Both atlases, for handing a scene to the renderer.
SpriteAtlases sprite_atlases(App& app);

// The default frame presenter: draws the window's scene through its GL surface. Windows without one
// (the headless test platform) are left alone; a drawing failure is reported on stderr.
void present_frame(Window& window, App& app);

}  // namespace ui
