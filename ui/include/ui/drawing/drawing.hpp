#pragma once
// Vector and raster images as elements, the app's sprite caches, and the default frame presenter.
//
// `Svg` paints a tinted monochrome mask of an SVG document rasterised at the window's scale into the
// app's monochrome atlas (the one glyphs use). `Img` paints a decoded raster image from the app's
// polychrome atlas. Both are layout leaves sized by their style (an Img left unsized takes its image's
// size, one image pixel per logical pixel); a document or image that is missing or broken draws
// nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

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

// Where an Img's pixels come from: a PNG asset of the app's asset source, PNG bytes in memory, or a
// loader of the caller's (which may answer Pending while it downloads or decodes).
class ImageSource {
public:
    static ImageSource asset(SharedString path) { return ImageSource(std::move(path), nullptr, nullptr); }
    static ImageSource png(SharedString key, std::shared_ptr<const std::vector<std::uint8_t>> bytes) {
        return ImageSource(std::move(key), std::move(bytes), nullptr);
    }
    static ImageSource loader(SharedString source, std::shared_ptr<ImageLoader> loader) {
        return ImageSource(std::move(source), nullptr, std::move(loader));
    }
    ImageSource(SharedString path) : ImageSource(asset(std::move(path))) {}  // NOLINT(google-explicit-constructor)
    ImageSource(const char* path) : ImageSource(asset(SharedString(std::string_view(path)))) {}  // NOLINT

    [[nodiscard]] const SharedString& key() const noexcept { return key_; }
    [[nodiscard]] const std::shared_ptr<const std::vector<std::uint8_t>>& bytes() const noexcept { return bytes_; }
    [[nodiscard]] const std::shared_ptr<ImageLoader>& custom_loader() const noexcept { return loader_; }

private:
    ImageSource(SharedString key, std::shared_ptr<const std::vector<std::uint8_t>> bytes,
                std::shared_ptr<ImageLoader> loader)
        : key_(std::move(key)), bytes_(std::move(bytes)), loader_(std::move(loader)) {}
    SharedString key_;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::shared_ptr<ImageLoader> loader_;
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
// Where an Img's source stands now (asks its loader again while it is pending).
ImageState image_state(App& app, const ImageSource& source);
// Both atlases, for handing a scene to the renderer.
SpriteAtlases sprite_atlases(App& app);

// The default frame presenter: draws the window's scene through its GL surface. Windows without one
// (the headless test platform) are left alone; a drawing failure is reported on stderr.
void present_frame(Window& window, App& app);

}  // namespace ui
