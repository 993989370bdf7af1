/*
 * Turns SVG documents into one-channel coverage masks, places them in an atlas and queues them as
 * tinted sprites. A cache lookup first finds or reads the document, then finds or draws its mask
 * for a pixel size, so a repeated request ends at two map lookups. Documents in the icon subset
 * are drawn by the simple reader, and librsvg is opened only when that reader declines one.
 * Failures are cached beside successes, both for documents and for masks, until clear() empties
 * the two maps. The functions in the detail namespace run either renderer on its own, with no
 * cache or atlas.
 */
#include "ui/drawing/svg.hpp"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <optional>
#include <vector>

#include "drawing/svg_reader.hpp"
#include "dynamic_library.hpp"
#include "ui/assets.hpp"

namespace ui {

namespace {

// librsvg, with the GLib, GIO, Pango and XML libraries it brings, is opened when the first SVG
// document is read rather than with the program, so loading it stays off the start-up path of
// programs (and frames) that draw no SVG.
struct Rsvg {
    decltype(&rsvg_handle_new_from_data) new_from_data = nullptr;
    decltype(&rsvg_handle_render_document) render_document = nullptr;
    decltype(&g_object_unref) object_unref = nullptr;
    decltype(&g_error_free) error_free = nullptr;
};

// Raised just before the first attempt to open librsvg, so it reads true even when that attempt
// fails. It publishes no other data, which is why relaxed ordering is enough.
std::atomic<bool> rsvg_opened{false};

// The function-local static makes the attempt happen once, even when several threads arrive
// together. Its outcome is kept for the life of the program: after a failure, later calls return
// the same error and do not try again.
const std::expected<Rsvg, std::string>& rsvg_library() {
    static const std::expected<Rsvg, std::string> library = []() -> std::expected<Rsvg, std::string> {
        rsvg_opened.store(true, std::memory_order_relaxed);
        auto lib = detail::DynamicLibrary::open("librsvg-2.so.2");
        if (!lib) return std::unexpected(lib.error());
        Rsvg rsvg;
        const bool complete = lib->resolve(rsvg.new_from_data, "rsvg_handle_new_from_data") &&
                              lib->resolve(rsvg.render_document, "rsvg_handle_render_document") &&
                              lib->resolve(rsvg.object_unref, "g_object_unref") &&
                              lib->resolve(rsvg.error_free, "g_error_free");
        if (!complete) return std::unexpected(std::string("librsvg-2.so.2 lacks an entry point it should have"));
        return rsvg;
    }();
    return library;
}

// Draws a document librsvg has read into the viewport; the error message when it cannot.
std::optional<std::string> render_with_librsvg(RsvgHandle* handle, cairo_t* cr, int width, int height) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const Rsvg& rsvg = *rsvg_library();  // loaded: there is a handle
    const bool ok = rsvg.render_document(handle, cr, &viewport, &error);
    std::optional<std::string> message;
    if (!ok) message = error ? std::string(": ") + error->message : std::string();
    if (error) rsvg.error_free(error);
    return message;
}

// An A8 surface of width × height for `draw`, copied out with stride width; nullopt when draw fails.
template <class Draw>
std::optional<std::vector<std::uint8_t>> mask_of(int width, int height, Draw draw) {
    // Cairo pads A8 rows to a multiple of four bytes, so a mask 5 pixels wide has a stride of 8.
    // Copying row by row drops the padding and leaves exactly width × height bytes.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    cairo_t* cr = cairo_create(surface);
    std::optional<std::vector<std::uint8_t>> out;
    if (draw(cr)) {
        // Drawing must be flushed before the pixel memory is read directly.
        cairo_surface_flush(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const std::uint8_t* data = cairo_image_surface_get_data(surface);
        out.emplace(static_cast<std::size_t>(width) * height);
        for (int y = 0; y < height; ++y) {
            std::copy_n(data + static_cast<std::size_t>(y) * stride, width,
                        out->data() + static_cast<std::size_t>(y) * width);
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace

namespace detail {

bool svg_library_opened() { return rsvg_opened.load(std::memory_order_relaxed); }

// Nullopt covers both a document outside the subset and a drawing that failed; librsvg is not
// tried here.
std::optional<std::vector<std::uint8_t>> simple_svg_mask(std::span<const std::uint8_t> bytes, int width,
                                                         int height) {
    const auto svg = read_simple_svg(bytes);
    if (!svg) return std::nullopt;
    return mask_of(width, height, [&](cairo_t* cr) { return draw_simple_svg(*svg, cr, width, height); });
}

std::optional<std::vector<std::uint8_t>> librsvg_mask(std::span<const std::uint8_t> bytes, int width,
                                                      int height) {
    const auto& rsvg = rsvg_library();
    if (!rsvg) return std::nullopt;
    GError* error = nullptr;
    RsvgHandle* handle = rsvg->new_from_data(bytes.data(), bytes.size(), &error);
    // The message is not used here, but the error still has to be freed, and that comes before the
    // early return below.
    if (error) rsvg->error_free(error);
    if (!handle) return std::nullopt;
    // render_with_librsvg returns a message on failure while mask_of expects true on success,
    // hence the negation.
    auto mask = mask_of(width, height,
                        [&](cairo_t* cr) { return !render_with_librsvg(handle, cr, width, height); });
    rsvg->object_unref(handle);
    return mask;
}

}  // namespace detail

// One cached reading of a document, in one of three states: `simple` is set, `handle` is set, or
// both are empty and `error` says why. It owns the handle.
struct SvgCache::Document {
    // Documents within the icon subset are drawn directly; the rest go through librsvg.
    std::optional<detail::SimpleSvg> simple;
    RsvgHandle* handle = nullptr;  // null when the document could not be read
    std::string error;
    ~Document() {
        if (handle) rsvg_library()->object_unref(handle);  // a handle means the library loaded
    }
};

SvgCache::SvgCache(std::shared_ptr<const AssetSource> assets, Atlas& monochrome)
    : assets_(std::move(assets)), atlas_(&monochrome) {}
SvgCache::~SvgCache() = default;

// Also forgets remembered failures, so an asset that was missing is looked for again. Tiles
// already inserted in the atlas are not touched here.
void SvgCache::clear() {
    documents_.clear();
    masks_.clear();
}

// Bytes count only on the first call for a key. Later calls return the stored document whatever
// they pass, so a key must stand for the same content until clear().
SvgCache::Document& SvgCache::document_for(const std::string& key, std::span<const std::uint8_t> bytes, bool missing) {
    auto& slot = documents_[key];
    if (slot) return *slot;
    // The document has its own allocation, so the reference returned stays valid when the map
    // grows.
    slot = std::make_unique<Document>();
    if (missing) {
        slot->error = "no SVG asset at " + key;
        return *slot;
    }
    // The assignment inside the condition is intended: it keeps the parsed icon and returns before
    // rsvg_library() could load anything.
    if ((slot->simple = detail::read_simple_svg(bytes))) return *slot;
    const auto& rsvg = rsvg_library();
    if (!rsvg) {
        slot->error = key + ": cannot read SVG: " + rsvg.error();
        return *slot;
    }
    GError* error = nullptr;
    slot->handle = rsvg->new_from_data(bytes.data(), bytes.size(), &error);
    if (!slot->handle) {
        slot->error = key + ": unreadable SVG" + (error ? std::string(": ") + error->message : std::string());
    }
    // Freed only after its message has been copied into slot->error.
    if (error) rsvg->error_free(error);
    return *slot;
}

std::expected<AtlasTile, SvgError> SvgCache::mask(std::string_view path, Size size, float scale) {
    // Icons are looked up every frame: the key reuses one buffer instead of allocating per lookup.
    thread_local std::string key;
    key.assign(path);
    // The asset is loaded only for an unknown key. A failed load is stored too, so a missing icon
    // does not go back to the asset source on each frame.
    if (!documents_.contains(key)) {
        const auto bytes = assets_ ? assets_->load(path) : std::nullopt;
        document_for(key, bytes ? bytes->bytes() : std::span<const std::uint8_t>{}, !bytes);
    }
    return rasterise(key, *documents_[key], size, scale);
}

// Shares both maps with mask(), so a key equal to an asset path would name the same document.
std::expected<AtlasTile, SvgError> SvgCache::mask_from_bytes(std::string_view key, std::span<const std::uint8_t> bytes,
                                                             Size size, float scale) {
    std::string k(key);
    return rasterise(k, document_for(k, bytes, false), size, scale);
}

std::expected<AtlasTile, SvgError> SvgCache::rasterise(const std::string& key, Document& document, Size size,
                                                       float scale) {
    if (!document.handle && !document.simple) return std::unexpected(SvgError{document.error});
    // A zero, negative, NaN or infinite scale is treated as 1.
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    constexpr float max_side = 2048;
    const float fw = std::round(sanitize_length(size.width) * scale);
    const float fh = std::round(sanitize_length(size.height) * scale);
    // Checked before the conversion to int. A 16 unit icon at scale 1.25 becomes 20 pixels; a side
    // of 0.4 rounds to 0 and is refused.
    if (fw < 1 || fh < 1 || fw > max_side || fh > max_side) {
        return std::unexpected(SvgError{key + ": SVG size out of range"});
    }
    const int w = static_cast<int>(fw), h = static_cast<int>(fh);
    thread_local std::string mask_key;
    // The key uses the rounded pixel size, so sizes and scales that round to the same pixels share
    // one tile. The control character separates the document key from the dimensions.
    mask_key.assign(key).append("\x1f").append(std::to_string(w)).append("x").append(std::to_string(h));
    if (auto it = masks_.find(mask_key); it != masks_.end()) return it->second;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* cr = cairo_create(surface);
    std::optional<std::string> failure;
    if (document.simple) {
        // An empty string still counts as a failure; it only adds no detail to the message below.
        if (!detail::draw_simple_svg(*document.simple, cr, w, h)) failure = "";
    } else {
        failure = render_with_librsvg(document.handle, cr, w, h);
    }
    cairo_surface_flush(surface);
    std::expected<AtlasTile, SvgError> result = std::unexpected(SvgError{});
    if (failure) {
        result = std::unexpected(SvgError{key + ": cannot render SVG" + *failure});
    } else {
        const int stride = cairo_image_surface_get_stride(surface);
        const std::span<const std::uint8_t> pixels{cairo_image_surface_get_data(surface),
                                                   static_cast<std::size_t>(stride) * h};
        // The atlas is given the padded rows together with their stride, so no tight copy is made
        // as in mask_of. This has to happen before the surface is destroyed.
        if (auto tile = atlas_->insert(w, h, pixels, stride)) {
            result = *tile;
        } else {
            result = std::unexpected(SvgError{key + ": SVG mask does not fit the atlas"});
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    // Stores failures as well, so a mask that did not fit the atlas is not drawn again before
    // clear().
    return masks_.emplace(mask_key, std::move(result)).first->second;
}

void paint_svg(Scene& scene, const Bounds& bounds, const AtlasTile& tile, Hsla color, float rotation,
               const ContentMask& clip) {
    // The tile holds coverage only and the colour travels with the sprite, so one mask serves any
    // tint.
    if (bounds.empty() || color.a <= 0) return;
    scene.push(MonochromeSprite{bounds, clip, color, tile, rotation});
}

}  // namespace ui
