/*
 * Reads and writes PNGs through libpng's simplified API, converts pixels between straight and
 * premultiplied alpha, and caches images as atlas tiles. Pixels are packed RGBA, four bytes each,
 * and come out of decoding with straight alpha; the cache premultiplies a copy of its own just
 * before upload. The cache's get, get_png and finish all store through insert, failures included,
 * so a key keeps its answer until finish() replaces it or clear() drops it.
 */
#include "ui/drawing/image.hpp"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "ui/assets.hpp"

namespace ui {

std::uint32_t Image::pixel(int x, int y) const noexcept {
    // Outside the image the result is 0, the same as a fully transparent black pixel; inside it is
    // packed as 0xRRGGBBAA.
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const auto* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void premultiply(Image& image) {
    // The flag makes a second call harmless; multiplying twice would darken every translucent
    // pixel.
    if (image.premultiplied) return;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        // Adding 127 rounds to nearest: 100 at alpha 129 is 12900, and 13027 / 255 gives 51 where
        // plain division would give 50.
        for (int c = 0; c < 3; ++c) image.pixels[i + c] = static_cast<std::uint8_t>((image.pixels[i + c] * a + 127) / 255);
    }
    image.premultiplied = true;
}

void unpremultiply(Image& image) {
    if (!image.premultiplied) return;
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
        const unsigned a = image.pixels[i + 3];
        for (int c = 0; c < 3; ++c) {
            // Rounding loses detail, so 51 at alpha 129 comes back as 101, not the original 100.
            // Alpha 0 has no colour to recover and must not be divided by; the cap handles colours
            // larger than their alpha.
            image.pixels[i + c] =
                a == 0 ? 0 : static_cast<std::uint8_t>(std::min(255u, (image.pixels[i + c] * 255u + a / 2) / a));
        }
    }
    image.premultiplied = false;
}

std::expected<Image, ImageError> decode_png(std::span<const std::uint8_t> bytes) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (bytes.size() < sizeof signature || !std::equal(std::begin(signature), std::end(signature), bytes.begin())) {
        return std::unexpected(ImageError{"not a PNG image (only PNG images are supported)"});
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        return std::unexpected(ImageError{std::string("not a readable PNG: ") + png.message});
    }
    // Must be set between the begin and finish calls: it makes libpng convert palette, grey and
    // 16-bit files to 8-bit RGBA, and PNG_IMAGE_SIZE below depends on it.
    png.format = PNG_FORMAT_RGBA;
    constexpr png_uint_32 max_side = 16384;
    // Checked before any pixels are allocated. The largest size accepted needs 16384 * 16384 * 4
    // bytes, which is 1 GiB.
    if (png.width == 0 || png.height == 0 || png.width > max_side || png.height > max_side) {
        png_image_free(&png);
        return std::unexpected(ImageError{"PNG dimensions out of range"});
    }
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        std::string message = std::string("corrupt PNG: ") + png.message;
        png_image_free(&png);
        return std::unexpected(ImageError{std::move(message)});
    }
    return image;
}

std::expected<Image, ImageError> read_png(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::unexpected(ImageError{"cannot open " + path.string()});
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return decode_png(bytes);
}

std::expected<void, ImageError> write_png(const std::filesystem::path& path, const Image& image) {
    // libpng will read width * height * 4 bytes from the buffer, so a shorter one is refused here.
    if (image.empty() || image.pixels.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        return std::unexpected(ImageError{"empty image"});
    }
    const Image* source = &image;
    Image straight;
    if (image.premultiplied) {
        // PNG stores straight alpha, so premultiplied pixels are converted in a copy and the
        // caller's image stays as it was.
        straight = image;
        unpremultiply(straight);
        source = &straight;
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, source->pixels.data(), 0, nullptr)) {
        return std::unexpected(ImageError{std::string("cannot write ") + path.string() + ": " + png.message});
    }
    return {};
}

AssetImageLoader::AssetImageLoader(std::shared_ptr<const AssetSource> assets) : assets_(std::move(assets)) {}

ImageLoad AssetImageLoader::load(std::string_view path) {
    // Without an asset source each path fails as missing. This loader never answers Pending.
    const auto bytes = assets_ ? assets_->load(path) : std::nullopt;
    if (!bytes) return {ImageLoad::Status::Failed, nullptr, "no asset at " + std::string(path)};
    auto image = decode_png(bytes->bytes());
    if (!image) return {ImageLoad::Status::Failed, nullptr, std::string(path) + ": " + image.error().message};
    return {ImageLoad::Status::Loaded, std::make_shared<const Image>(std::move(*image)), {}};
}

// The atlas is not owned and must outlive the cache.
ImageCache::ImageCache(std::shared_ptr<ImageLoader> loader, Atlas& atlas) : loader_(std::move(loader)), atlas_(&atlas) {}

ImageState ImageCache::get(std::string_view source) {
    std::string key(source);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    if (!loader_) return insert(std::move(key), {ImageLoad::Status::Failed, nullptr, "no image loader"});
    ImageLoad load = loader_->load(source);
    if (load.status == ImageLoad::Status::Pending) return {};  // asked again next time
    return insert(std::move(key), std::move(load));
}

// The key is looked up before the bytes are touched, so different bytes under a key already in use
// are ignored.
ImageState ImageCache::get_png(std::string_view key, std::span<const std::uint8_t> bytes) {
    std::string k(key);
    if (auto it = entries_.find(k); it != entries_.end()) return it->second;
    auto image = decode_png(bytes);
    if (!image) return insert(std::move(k), {ImageLoad::Status::Failed, nullptr, image.error().message});
    return insert(std::move(k), {ImageLoad::Status::Loaded, std::make_shared<const Image>(std::move(*image)), {}});
}

bool ImageCache::begin(std::string_view key) {
    // Returns false and leaves the entry alone if the key is already there, whether waiting or
    // finished.
    return entries_.try_emplace(std::string(key), ImageState{}).second;
}

ImageState ImageCache::finish(std::string key, ImageLoad load) {
    // insert() uses emplace, which does not overwrite, so the placeholder from begin() has to go
    // first.
    entries_.erase(key);
    return insert(std::move(key), std::move(load));
}

std::optional<ImageState> ImageCache::find(std::string_view key) const {
    if (auto it = entries_.find(std::string(key)); it != entries_.end()) return it->second;
    return std::nullopt;
}

ImageState ImageCache::insert(std::string key, ImageLoad load) {
    static std::uint64_t next_allocation = 0;
    ImageState state;
    if (load.status == ImageLoad::Status::Loaded && load.image && !load.image->empty()) {
        // The loaded image is shared and const, so premultiplying needs a copy.
        Image image = *load.image;
        premultiply(image);
        auto tile = atlas_->insert(image.width, image.height, image.pixels, image.width * 4);
        if (tile) {
            state.status = ImageLoad::Status::Loaded;
            // The counter is one static for all caches, so each stored tile gets its own number,
            // starting at 1. It is a plain integer, so inserts belong on one thread.
            state.sprite = {*tile, {static_cast<float>(image.width), static_cast<float>(image.height)}, ++next_allocation};
        } else {
            state.status = ImageLoad::Status::Failed;
            state.error = key + ": image too large for the atlas";
        }
    } else {
        state.status = ImageLoad::Status::Failed;
        state.error = load.error.empty() ? key + ": empty image" : load.error;
    }
    return entries_.emplace(std::move(key), std::move(state)).first->second;
}

// Failures are forgotten too, so the next get() asks the loader again.
void ImageCache::clear() { entries_.clear(); }

}  // namespace ui
