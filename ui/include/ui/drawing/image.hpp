#pragma once
// Raster images: PNG encoding and decoding, and a cache that puts decoded images into the
// polychrome atlas for drawing.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ui/atlas.hpp"
#include "ui/geometry.hpp"

namespace ui {

class AssetSource;

// Eight-bit RGBA pixels, rows top to bottom. `premultiplied` says how the colour channels relate to
// alpha; PNG files hold straight alpha.
struct Image {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
    bool premultiplied = false;

    [[nodiscard]] bool empty() const noexcept { return width <= 0 || height <= 0; }
    // The pixel at (x, y) as 0xRRGGBBAA; 0 outside the image.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const noexcept;
};

struct ImageError {
    std::string message;
};

std::expected<Image, ImageError> decode_png(std::span<const std::uint8_t> bytes);
std::expected<Image, ImageError> read_png(const std::filesystem::path& path);
// Writes straight alpha (a premultiplied image is converted first).
std::expected<void, ImageError> write_png(const std::filesystem::path& path, const Image& image);

void premultiply(Image& image);
void unpremultiply(Image& image);

// The outcome of asking for an image: not there yet, there, or never going to be.
struct ImageLoad {
    enum class Status : std::uint8_t { Pending, Loaded, Failed };
    Status status = Status::Pending;
    std::shared_ptr<const Image> image;  // when Loaded
    std::string error;                   // when Failed
};

// Where images come from. A loader may answer Pending (a download or a background decode) and a
// later call the final answer; the cache asks again each time the image is wanted until then.
class ImageLoader {
public:
    virtual ~ImageLoader() = default;
    virtual ImageLoad load(std::string_view source) = 0;
};

// Decodes PNG files served by an asset source, synchronously.
class AssetImageLoader final : public ImageLoader {
public:
    explicit AssetImageLoader(std::shared_ptr<const AssetSource> assets);
    ImageLoad load(std::string_view path) override;

private:
    std::shared_ptr<const AssetSource> assets_;
};

// What reading an image file or an address may take: larger than `max_bytes`, or (downloads) slower
// than the timeouts, fails. An app-wide setting (`app.set_global`), read when a load starts.
struct ImageFetchLimits {
    std::size_t max_bytes = 16u << 20;
    std::chrono::milliseconds connect_timeout{10'000};
    std::chrono::milliseconds total_timeout{30'000};
};

// A decoded image placed in the polychrome atlas.
struct ImageSprite {
    AtlasTile tile;
    Size size;               // natural size in device pixels
    std::uint64_t id = 0;    // the allocation: each image put into the atlas gets a new one
};

struct ImageState {
    ImageLoad::Status status = ImageLoad::Status::Pending;
    ImageSprite sprite;  // valid when Loaded
    std::string error;   // when Failed
};

// Loaded images by source, each inserted into `atlas` once. Failures are remembered so a broken
// file is not decoded every frame; an image too large for an atlas page fails with a message.
class ImageCache {
public:
    ImageCache(std::shared_ptr<ImageLoader> loader, Atlas& atlas);
    ImageState get(std::string_view source);
    // An image from bytes already in memory, cached under `key`.
    ImageState get_png(std::string_view key, std::span<const std::uint8_t> bytes);
    // Loads that finish later: `begin` marks `key` pending and says whether it was unknown (so the
    // caller starts the load); `finish` stores the outcome; `find` answers for a known key.
    bool begin(std::string_view key);
    ImageState finish(std::string key, ImageLoad load);
    [[nodiscard]] std::optional<ImageState> find(std::string_view key) const;
    void clear();

private:
    ImageState insert(std::string key, ImageLoad load);
    std::shared_ptr<ImageLoader> loader_;
    Atlas* atlas_;
    std::unordered_map<std::string, ImageState> entries_;
};

}  // namespace ui
