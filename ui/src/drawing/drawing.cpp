/*
 * Resolves image and SVG sources to tiles in shared atlases, paints the elements that show them,
 * and hands the finished scene to the platform window. One SpriteGlobal per app holds the caches.
 * Img asks for its image's state at layout and again at paint, so it never keeps a tile of its
 * own. Files, web addresses and held pictures are decoded on a worker, and the outcome comes back
 * through the app, which then refreshes the windows; assets and raw bytes are resolved during the
 * call.
 */
#include "ui/drawing/drawing.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "drawing/image_fetch.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace ui {

namespace {

struct SpriteGlobal {
    // The asset source the caches read from; a different one on the app starts them afresh.
    std::shared_ptr<AssetSource> assets;
    // Null until sprites() first runs, which is how that function knows it has caches to build.
    std::unique_ptr<SvgCache> svgs;
    // Declared before the image caches because each of them keeps a pointer to it: the initialiser
    // of loaded needs it built, and members are destroyed in reverse order, so the caches go
    // first.
    std::unique_ptr<Atlas> polychrome = std::make_unique<Atlas>(AtlasKind::Polychrome);
    std::unique_ptr<ImageCache> images;
    // Images from callers' loaders, one cache per loader (the loader decides what a source means).
    std::unordered_map<const ImageLoader*, std::unique_ptr<ImageCache>> by_loader;
    // Files, addresses and held pictures, loaded in the background; independent of the asset source.
    std::unique_ptr<ImageCache> loaded = std::make_unique<ImageCache>(nullptr, *polychrome);
    // The failure present_frame printed last. A successful draw empties it, so the same failure is
    // printed again if it returns later.
    std::string last_present_error;
};

// Every use of the asset caches goes through here, so a new asset source is noticed on the next
// access. The null test covers the first call, when the stored and the current source could both
// be null and compare equal. by_loader, loaded and the polychrome atlas survive a change of
// source.
SpriteGlobal& sprites(App& app) {
    SpriteGlobal& g = app.default_global<SpriteGlobal>();
    if (!g.svgs || g.assets != app.asset_source()) {
        g.assets = app.asset_source();
        g.svgs = std::make_unique<SvgCache>(g.assets, monochrome_atlas(app));
        g.images = std::make_unique<ImageCache>(std::make_shared<AssetImageLoader>(g.assets), *g.polychrome);
    }
    return g;
}

// The span only borrows, so the shared vector must outlive it; a null pointer gives an empty span.
std::span<const std::uint8_t> bytes_of(const std::shared_ptr<const std::vector<std::uint8_t>>& bytes) {
    return bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>{};
}

float scale_of(const Window& window) {
    const float s = window.scale_factor();
    // NaN fails the first test and infinity the second; both, like zero and negative scales, fall
    // back to 1.
    return s > 0 && std::isfinite(s) ? s : 1;
}

}  // namespace

// The reference ends when a later sprites() call sees another asset source, so ask again for each
// use instead of storing it.
SvgCache& svg_cache(App& app) { return *sprites(app).svgs; }
// Does not need sprites(): this atlas exists as soon as the global does, whatever the asset
// source.
Atlas& polychrome_atlas(App& app) { return *app.default_global<SpriteGlobal>().polychrome; }
ImageCache& image_cache(App& app) { return *sprites(app).images; }

// ------------------------------------------------------------------------------------------ image sources

HeldImage::HeldImage(std::vector<std::uint8_t> png) : bytes_(std::move(png)) {
    // The id depends on the bytes alone, so two pictures built from the same PNG get equal ids.
    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a
    for (std::uint8_t b : bytes_) hash = (hash ^ b) * 0x100000001b3ull;
    id_ = hash;
}

ImageSource ImageSource::resource(SharedString text) {
    // "icons/a.png" meets a slash before any colon and becomes an Asset, while "logo:dark" has the
    // scheme "logo" and becomes a Uri.
    const bool address = detail::uri_scheme(text.view()).has_value();
    return ImageSource(address ? Kind::Uri : Kind::Asset, std::move(text));
}

namespace {

using ImageBytes = std::expected<std::string, std::string>;

ImageLoad decoded(const ImageBytes& bytes, std::string_view what) {
    // Read and fetch errors pass through as they are. Decoding errors know nothing of where the
    // bytes came from, so what is put in front of them.
    if (!bytes) return {ImageLoad::Status::Failed, nullptr, bytes.error()};
    auto image = decode_png({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()});
    if (!image) return {ImageLoad::Status::Failed, nullptr, std::string(what) + ": " + image.error().message};
    return {ImageLoad::Status::Loaded, std::make_shared<const Image>(std::move(*image)), {}};
}

// Reads (or fetches) and decodes on a worker, then stores the outcome and redraws every window.
Task<void> load_in_background(AsyncApp cx, std::string key, std::function<ImageLoad()> work) {
    // The coroutine outlives the call that spawned it, so it takes key and work by value and keeps
    // them in its own frame.
    auto job = cx.background(std::move(work));
    ImageLoad load = co_await job;
    (void)cx.update([&](App& app) {
        // Runs inside update, so the cache and atlas are changed through the app and not on the
        // worker. The outcome must be stored before the refresh, or the redraw would still find
        // the placeholder.
        sprites(app).loaded->finish(std::move(key), std::move(load));
        app.refresh_windows();
    });
}

// A load that runs in the background: the key its outcome is cached under, and the work (or why
// there is none).
struct BackgroundLoad {
    std::string key;
    std::expected<std::function<ImageLoad()>, std::string> work;
};

BackgroundLoad background_load(const ImageSource& source, const ImageFetchLimits& limits) {
    // The work may run after source is gone, so each lambda below captures its own key, limits or
    // picture handle.
    std::string key(source.key().view());
    switch (source.kind()) {
        case ImageSource::Kind::File:
            // All background kinds share one cache. A scheme cannot contain a space, so an address
            // that has one never equals a key starting with "file " or "held ".
            return {"file " + key, [key, max = limits.max_bytes] { return decoded(detail::read_file(key, max), key); }};
        case ImageSource::Kind::Held:
            // Dereferences held_image(), so a null one must be turned away earlier, as image_state
            // does.
            return {"held " + std::to_string(source.held_image()->content_id()), [image = source.held_image()] {
                        const auto bytes = image->bytes();
                        return decoded(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), "held image");
                    }};
        case ImageSource::Kind::Uri: {
            // An address with no scheme gives an empty string here and is refused below like an
            // unknown scheme.
            const std::string scheme = detail::uri_scheme(key).value_or("");
            if (scheme == "http" || scheme == "https") {
                return {key, [key, limits] { return decoded(detail::fetch_http(key, limits), key); }};
            }
            if (scheme != "file") {
                return {key, std::unexpected(key + ": images are read from http, https and file addresses only, not \"" +
                                             scheme + ":\"")};
            }
            auto path = detail::file_uri_path(key);
            if (!path) return {key, std::unexpected(key + ": " + path.error())};
            // Cached under the address as written, so the same file loaded through Kind::File has
            // a separate entry.
            return {key, [key, path = *path, max = limits.max_bytes] { return decoded(detail::read_file(path, max), key); }};
        }
        case ImageSource::Kind::Asset:
        case ImageSource::Kind::Bytes:
        case ImageSource::Kind::Loader:
        case ImageSource::Kind::Render:
        case ImageSource::Kind::Custom:
            break;
    }
    return {key, std::unexpected("not a background load")};
}

// Starts one load per key. The placeholder left by begin() is found by later calls, which return
// it until finish() replaces it. Failures are cached too, so a broken address is not tried again
// on every frame.
ImageState load_later(App& app, const ImageSource& source) {
    SpriteGlobal& g = sprites(app);
    BackgroundLoad load = background_load(source, app.default_global<ImageFetchLimits>());
    if (auto known = g.loaded->find(load.key)) return *known;
    if (!load.work) return g.loaded->finish(std::move(load.key), {ImageLoad::Status::Failed, nullptr, load.work.error()});
    g.loaded->begin(load.key);
    // begin() has made its own copy of the key, so it can be moved now. The task is detached
    // because its result is delivered through the cache, not to this caller.
    app.spawn(load_in_background, std::move(load.key), std::move(*load.work)).detach(app.executor());
    return {};
}

}  // namespace

ImageState image_state(App& app, const ImageSource& source) {
    SpriteGlobal& g = sprites(app);
    switch (source.kind()) {
        case ImageSource::Kind::Asset:
            return g.images->get(source.key());
        case ImageSource::Kind::Bytes:
            return g.images->get_png(source.key(), bytes_of(source.bytes()));
        case ImageSource::Kind::Loader: {
            // The raw pointer is a sound key because the cache made for it holds the loader's
            // shared_ptr: while the entry exists, no other loader can get the same address.
            auto& cache = g.by_loader[source.custom_loader().get()];
            if (!cache) cache = std::make_unique<ImageCache>(source.custom_loader(), *g.polychrome);
            return cache->get(source.key());
        }
        case ImageSource::Kind::Uri:
        case ImageSource::Kind::File:
        case ImageSource::Kind::Held:
            if (source.kind() == ImageSource::Kind::Held && !source.held_image()) break;
            return load_later(app, source);
        case ImageSource::Kind::Render:
            // Already a finished sprite, so no cache is involved.
            return {ImageLoad::Status::Loaded, source.sprite(), {}};
        case ImageSource::Kind::Custom:
            // observe_image answers this kind before calling here, so only direct callers of
            // image_state get this failure.
            return {ImageLoad::Status::Failed, {}, "a custom image loader is asked with the window it is shown in"};
    }
    return {ImageLoad::Status::Failed, {}, "no image"};
}

ImageState observe_image(Window& window, App& app, const ImageSource& source) {
    if (source.kind() == ImageSource::Kind::Custom) {
        return source.custom() ? source.custom()(window, app) : ImageState{ImageLoad::Status::Failed, {}, "no loader"};
    }
    // A pending background load needs no polling, as load_in_background refreshes the windows once
    // its outcome is stored.
    const ImageState state = image_state(app, source);
    // A string-keyed loader has no way to call back: look again next frame until it answers.
    if (state.status == ImageLoad::Status::Pending && source.kind() == ImageSource::Kind::Loader) {
        window.request_animation_frame();
    }
    return state;
}

SpriteAtlases sprite_atlases(App& app) { return {&monochrome_atlas(app), &polychrome_atlas(app)}; }

// ------------------------------------------------------------------------------------------ Svg

layout::NodeId Svg::request_layout(Window& window, App&) { return request_leaf_layout(window, style_.to_layout()); }

void Svg::paint(Bounds bounds, Window& window, App& app) {
    // path_ also names the document when bytes_ supplies it, so an empty path_ draws nothing even
    // if there are bytes.
    if (path_.empty() || bounds.size.width <= 0 || bounds.size.height <= 0) return;
    const float opacity = style_.opacity ? std::clamp(*style_.opacity, 0.0f, 1.0f) : 1.0f;
    // Written as a negation so that NaN, which clamp lets through, is rejected as well.
    if (!(opacity > 0)) return;
    SvgCache& cache = svg_cache(app);
    const float scale = scale_of(window);
    const auto tile = bytes_ ? cache.mask_from_bytes(path_, bytes_of(bytes_), bounds.size, scale)
                             : cache.mask(path_, bounds.size, scale);
    if (!tile) return;  // a missing or broken document draws nothing
    // The first colour set wins: the element's own, then its text style's, then the one current in
    // the window.
    const Hsla tint = color_ ? *color_ : style_.text && style_.text->color ? *style_.text->color : window.text_style().color;
    window.paint_monochrome_sprite(MonochromeSprite{bounds, {}, tint.fade(opacity), *tile, rotation_});
}

// ------------------------------------------------------------------------------------------ Img

layout::NodeId Img::request_layout(Window& window, App& app) {
    const ImageState state = observe_image(window, app, source_);
    // Until the image is loaded, or if it fails, the natural size is zero, so measure() gives zero
    // for any side that is not fixed.
    natural_ = state.status == ImageLoad::Status::Loaded ? state.sprite.size : Size{};
    Style style;
    style.refine(style_);
    // measure() gets this as a raw pointer, so the element must stay alive at the same address
    // until layout has been computed.
    return window.request_measured_layout(style, &Img::measure, this);
}

// An image pixel is a logical pixel; a size fixed on one side keeps the image's aspect ratio.
layout::MeasureOutput Img::measure(void* self, const layout::MeasureInput& input) {
    const Size natural = static_cast<const Img*>(self)->natural_;
    // NaN marks a side that layout has not fixed.
    const bool width_known = !std::isnan(input.known_width), height_known = !std::isnan(input.known_height);
    Size size = natural;
    if (width_known && height_known) {
        size = {input.known_width, input.known_height};
    } else if (width_known) {
        // A 200 by 100 image with a known width of 50 gets the height 50 * 100 / 200 = 25. The
        // test avoids dividing by zero while there is no image.
        size = {input.known_width, natural.width > 0 ? input.known_width * natural.height / natural.width : 0};
    } else if (height_known) {
        size = {natural.height > 0 ? input.known_height * natural.width / natural.height : 0, input.known_height};
    }
    return {size};
}

void Img::paint(Bounds bounds, Window& window, App& app) {
    if (bounds.size.width <= 0 || bounds.size.height <= 0) return;
    const ImageState state = observe_image(window, app, source_);
    switch (state.status) {
        case ImageLoad::Status::Pending:
            return;
        case ImageLoad::Status::Failed: return;
        case ImageLoad::Status::Loaded: break;
    }
    Bounds target = bounds;
    const Size natural = state.sprite.size;
    if (fit_ == ObjectFit::Contain && natural.width > 0 && natural.height > 0) {
        // The smaller ratio makes both sides fit: 200 by 100 in a 100 by 100 box gives k = 0.5, so
        // 100 by 50, moved down 25 to sit in the middle. Without Contain the image is stretched
        // over the whole bounds.
        const float k = std::min(bounds.size.width / natural.width, bounds.size.height / natural.height);
        const Size fitted{natural.width * k, natural.height * k};
        target = {{bounds.origin.x + (bounds.size.width - fitted.width) / 2,
                   bounds.origin.y + (bounds.size.height - fitted.height) / 2},
                  fitted};
    }
    Corners<float> radii;
    if (style_.corner_radii) {
        const float rem = window.rem_size();
        const auto& c = *style_.corner_radii;
        radii = {c.top_left.to_px(rem), c.top_right.to_px(rem), c.bottom_right.to_px(rem), c.bottom_left.to_px(rem)};
    }
    PolychromeSprite sprite;
    sprite.bounds = target;
    // The radii go with target, so under Contain the picture's own corners are rounded, not those
    // of the element's box.
    sprite.corner_radii = radii;
    sprite.tile = state.sprite.tile;
    sprite.opacity = style_.opacity.value_or(1.0f);
    sprite.grayscale = grayscale_;
    window.paint_polychrome_sprite(sprite);
}

// ------------------------------------------------------------------------------------------ presenting

void present_frame(Window& window, App& app) {
    PlatformWindow& platform = window.platform_window();
    if (!platform.native_surface()) return;
    const std::optional<std::vector<Bounds>> changed = window.changed_areas();
    std::optional<std::span<const Bounds>> areas;
    // areas borrows from changed, which must therefore live until present() returns. No list and
    // an empty list stay distinct: the first leaves areas unset.
    if (changed) areas = std::span<const Bounds>(*changed);
    const Hsla clear = window.background() == WindowBackground::Transparent ? transparent_black() : white();
    auto drawn = present(platform, window.scene(), sprite_atlases(app), clear, areas);
    std::string& last = app.default_global<SpriteGlobal>().last_present_error;
    if (drawn) {
        last.clear();
    } else if (drawn.error().message != last) {
        // Once per distinct failure: a lost context would otherwise print every frame.
        last = drawn.error().message;
        fmt::print(stderr, "cannot draw the window: {}\n", last);
    }
}

}  // namespace ui
