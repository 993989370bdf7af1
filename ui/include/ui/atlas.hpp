#pragma once
// CPU-side texture atlases for sprites. Glyph and icon caches insert rasterised bitmaps and keep the
// tiles they get back; the renderer uploads the pages that changed. Monochrome pages hold one alpha
// byte per pixel, polychrome pages premultiplied RGBA.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace ui {

enum class AtlasKind : std::uint8_t { Monochrome, Polychrome };

struct AtlasTile {
    AtlasKind kind = AtlasKind::Monochrome;
    std::uint16_t page = 0;
    std::uint16_t x = 0, y = 0, width = 0, height = 0;  // device pixels within the page
    friend constexpr bool operator==(const AtlasTile&, const AtlasTile&) = default;
};

class Atlas {
public:
    struct Page {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels;  // width * height * bytes_per_pixel
        std::uint64_t version = 0;         // changed on every write, never reused; the renderer re-uploads on change
    };

    explicit Atlas(AtlasKind kind, int page_size = 1024);
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    [[nodiscard]] AtlasKind kind() const noexcept { return kind_; }
    [[nodiscard]] int bytes_per_pixel() const noexcept { return kind_ == AtlasKind::Monochrome ? 1 : 4; }

    // Copies a width x height bitmap (rows `stride` bytes apart) into a free place; nullopt when it
    // cannot fit in a page at all. A one-pixel gutter separates tiles so filtering never bleeds.
    std::optional<AtlasTile> insert(int width, int height, std::span<const std::uint8_t> pixels, int stride);

    [[nodiscard]] std::span<const Page> pages() const noexcept;
    // Forgets every tile (callers must drop theirs too); used when a cache is reset.
    void clear();

private:
    struct Shelf;
    AtlasKind kind_;
    int page_size_;
    std::vector<Page> pages_;
    std::vector<std::vector<Shelf>> shelves_;
};

}  // namespace ui
