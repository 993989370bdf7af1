#include "ui/atlas.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace ui {

namespace {
// Versions are unique across all atlases and clears, so a renderer that cached a page's texture
// can never mistake a new atlas (or a cleared one) at the same address for what it uploaded.
std::uint64_t next_version() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

// Pages start this small and double as tiles arrive, up to the atlas's page size; a new page opens
// only once the last one is full at that size. Most windows need a fraction of a full page.
constexpr int initial_page_size = 256;

// Doubles both sides up to `largest`, keeping every pixel where it was, so tiles handed out stay valid.
void grow(Atlas::Page& page, int largest, int bpp) {
    const int side = std::min(page.width * 2, largest);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * bpp);
    for (int row = 0; row < page.height; ++row) {
        std::memcpy(&pixels[static_cast<std::size_t>(row) * side * bpp],
                    &page.pixels[static_cast<std::size_t>(row) * page.width * bpp],
                    static_cast<std::size_t>(page.width) * bpp);
    }
    page.pixels = std::move(pixels);
    page.width = page.height = side;
    page.version = next_version();
}

}  // namespace

// Shelf packing: tiles of similar height share a row; a new shelf opens below the last one.
struct Atlas::Shelf {
    int y = 0, height = 0, used_width = 0;
};

Atlas::Atlas(AtlasKind kind, int page_size) : kind_(kind), page_size_(std::max(64, page_size)) {}
Atlas::~Atlas() = default;

std::span<const Atlas::Page> Atlas::pages() const noexcept { return pages_; }

void Atlas::clear() {
    pages_.clear();
    shelves_.clear();
}

std::optional<AtlasTile> Atlas::insert(int width, int height, std::span<const std::uint8_t> pixels, int stride) {
    constexpr int gutter = 1;
    const int bpp = bytes_per_pixel();
    if (width <= 0 || height <= 0 || width + gutter > page_size_ || height + gutter > page_size_) return {};
    if (stride < width * bpp || pixels.size() < static_cast<std::size_t>(stride) * (height - 1) + width * bpp) {
        return {};
    }
    const int w = width + gutter, h = height + gutter;

    auto place = [&](std::size_t page_index) -> std::optional<std::pair<int, int>> {
        const Page& page = pages_[page_index];
        auto& shelves = shelves_[page_index];
        Shelf* best = nullptr;
        for (auto& shelf : shelves) {
            if (shelf.height >= h && shelf.height <= h + h / 2 + 2 && shelf.used_width + w <= page.width &&
                (!best || shelf.height < best->height)) {
                best = &shelf;
            }
        }
        if (!best) {
            const int next_y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
            if (w > page.width || next_y + h > page.height) return {};
            shelves.push_back({next_y, h, 0});
            best = &shelves.back();
        }
        const int x = best->used_width;
        best->used_width += w;
        return std::pair{x, best->y};
    };
    // Only the last page can be below full size: a page opens once the one before has grown to full.
    auto place_growing = [&](std::size_t page_index) {
        auto spot = place(page_index);
        while (!spot && pages_[page_index].width < page_size_) {
            grow(pages_[page_index], page_size_, bpp);
            spot = place(page_index);
        }
        return spot;
    };

    std::optional<std::pair<int, int>> spot;
    std::size_t page_index = 0;
    for (; page_index < pages_.size() && !spot; ++page_index) spot = place_growing(page_index);
    if (spot) {
        --page_index;
    } else {
        const int side = std::min(initial_page_size, page_size_);
        pages_.push_back({side, side, std::vector<std::uint8_t>(static_cast<std::size_t>(side) * side * bpp), 0});
        shelves_.emplace_back();
        page_index = pages_.size() - 1;
        spot = place_growing(page_index);
    }

    Page& page = pages_[page_index];
    for (int row = 0; row < height; ++row) {
        std::memcpy(&page.pixels[(static_cast<std::size_t>(spot->second + row) * page.width + spot->first) * bpp],
                    &pixels[static_cast<std::size_t>(row) * stride], static_cast<std::size_t>(width) * bpp);
    }
    page.version = next_version();
    return AtlasTile{kind_, static_cast<std::uint16_t>(page_index), static_cast<std::uint16_t>(spot->first),
                     static_cast<std::uint16_t>(spot->second), static_cast<std::uint16_t>(width),
                     static_cast<std::uint16_t>(height)};
}

}  // namespace ui
