#pragma once
// The text system: finds faces, shapes and wraps text, caches the results across frames and
// rasterises glyphs into the monochrome atlas. One per app, used on the main thread only.
//
// Shaped lines and wrapped layouts are cached by text, fonts, size and wrapping options, across
// frames: past a byte budget, end_frame() drops the least recently used entries (never those the
// frame used). Returned layouts are shared and immutable, so a caller may keep one as long as it likes.

#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "ui/atlas.hpp"
#include "ui/color.hpp"
#include "ui/geometry.hpp"
#include "ui/layout/engine.hpp"
#include "ui/scene.hpp"
#include "ui/text/font.hpp"
#include "ui/text/shaped_text.hpp"

namespace ui::text {

// A stretch of text drawn in one font; runs cover the text in order (a shorter list leaves the rest
// in the last run's font).
struct FontRun {
    std::size_t length = 0;  // bytes
    Font font;
    friend bool operator==(const FontRun&, const FontRun&) = default;
};

struct FontMetrics {
    float ascent = 0;    // positive, above the baseline
    float descent = 0;   // positive, below it
    float line_gap = 0;
    [[nodiscard]] float normal_line_height() const noexcept { return ascent + descent + line_gap; }
};

struct WrapOptions {
    std::optional<float> width;  // none: no wrapping (hard breaks still apply)
    float line_height = 0;       // 0 or less: the font's normal line height
    TextAlign align = TextAlign::Left;
    // A word wider than the width overflows its line (Normal) or breaks between grapheme clusters
    // (any other value; BreakCode prefers the joints of a name). Which sizes may break words is the
    // caller's business: BreakWord and Anywhere wrap alike at a given width.
    OverflowWrap overflow_wrap = OverflowWrap::Normal;
    friend bool operator==(const WrapOptions&, const WrapOptions&) = default;
};

// The width a wrapping text leaf wraps at for a layout engine's measure request: the known or
// available width, zero (every opportunity) for min-content, none for max-content.
[[nodiscard]] std::optional<float> wrap_width(const layout::MeasureInput& input) noexcept;

// How a text leaf that wraps (or not, `wrap` false) under `overflow_wrap` lays out to answer a measure
// request: at wrap_width(). Its min-content width keeps every word whole unless words may break
// anywhere, so a box sized to its content under break-word grows around a long word.
[[nodiscard]] WrapOptions measure_wrap(const layout::MeasureInput& input, bool wrap, OverflowWrap overflow_wrap,
                                       float line_height, TextAlign align = TextAlign::Left) noexcept;

// A byte range painted in another colour than the text's own.
struct ColorSpan {
    std::size_t start = 0, end = 0;
    Hsla color;
};

// A glyph drawn as a mask in the text's colour, or in colours of its own.
using GlyphSprite = std::variant<MonochromeSprite, PolychromeSprite>;

struct FaceInfo {
    std::string family;
    std::string path;
    bool synthetic_oblique = false;
};

struct CacheStats {
    std::size_t lines = 0, layouts = 0, glyphs = 0;
    std::size_t line_hits = 0, line_misses = 0, layout_hits = 0, layout_misses = 0;
    std::size_t cached_bytes = 0;  // lines and layouts, as the budget counts them
};

class TextSystem {
public:
    // Glyphs are rasterised into `glyph_atlas` (monochrome), colour glyphs (emoji) into
    // `color_atlas` (polychrome; without one they draw nothing). Both must outlive the system.
    explicit TextSystem(Atlas& glyph_atlas, FontSettings settings = {}, Atlas* color_atlas = nullptr);
    ~TextSystem();
    TextSystem(const TextSystem&) = delete;
    TextSystem& operator=(const TextSystem&) = delete;

    [[nodiscard]] const FontSettings& settings() const noexcept;
    // The UI and monospace fonts at normal weight.
    [[nodiscard]] Font ui_font() const;
    [[nodiscard]] Font mono_font() const;

    [[nodiscard]] FontMetrics metrics(const Font& font, float font_size);

    // One line, no wrapping (newlines shape as spaces would).
    std::shared_ptr<const ShapedLine> shape_line(std::string_view text, const Font& font, float font_size);
    std::shared_ptr<const ShapedLine> shape_line(std::string_view text, std::span<const FontRun> runs,
                                                 float font_size);
    [[nodiscard]] float line_width(std::string_view text, const Font& font, float font_size);

    // One line cut to fit `max_width`, ending in `ellipsis` when it had to be cut.
    std::shared_ptr<const ShapedLine> truncate_line(std::string_view text, std::span<const FontRun> runs,
                                                    float font_size, float max_width,
                                                    std::string_view ellipsis = "\u2026");
    std::shared_ptr<const ShapedLine> truncate_line(std::string_view text, const Font& font, float font_size,
                                                    float max_width, std::string_view ellipsis = "\u2026");

    // A paragraph wrapped at line-break opportunities (inside a word too wide for its line as
    // `overflow_wrap` says), newlines breaking.
    std::shared_ptr<const WrappedText> layout(std::string_view text, const Font& font, float font_size,
                                              const WrapOptions& options);
    std::shared_ptr<const WrappedText> layout(std::string_view text, std::span<const FontRun> runs,
                                              float font_size, const WrapOptions& options);
    // What every layout of a text with these runs starts its lookup from. A caller laying one text out at
    // several widths (a text leaf, for each question of the layout engine) hashes it once, with this.
    [[nodiscard]] std::size_t content_hash(std::string_view text, std::span<const FontRun> runs);
    // As above, with the text's content_hash.
    std::shared_ptr<const WrappedText> layout(std::string_view text, std::span<const FontRun> runs,
                                              float font_size, const WrapOptions& options,
                                              std::size_t content_hash);

    // Answers a layout engine's measure request for a text leaf, laid out as measure_wrap() says.
    layout::MeasureOutput measure(std::string_view text, std::span<const FontRun> runs, float font_size,
                                  float line_height, bool wrap, const layout::MeasureInput& input,
                                  OverflowWrap overflow_wrap = OverflowWrap::Normal);

    // Pushes a sprite per visible glyph. `origin` is the left end of the baseline, in logical
    // pixels; `scale` the window's scale factor. Glyphs in a span take its colour.
    void paint_line(Scene& scene, const ShapedLine& line, Point origin, Hsla color, const ContentMask& clip,
                    float scale, std::span<const ColorSpan> spans = {});
    // Every line of a wrapped layout whose top-left corner is at `origin`.
    void paint_layout(Scene& scene, const WrappedText& text, Point origin, Hsla color, const ContentMask& clip,
                      float scale, std::span<const ColorSpan> spans = {});
    // The sprite of one glyph of a line whose baseline starts at `origin`; none for blank glyphs. A
    // colour glyph keeps its own colours, scaled to the text size, whatever `color` says.
    std::optional<GlyphSprite> glyph_sprite(const ShapedGlyph& glyph, Point origin, Hsla color,
                                            const ContentMask& clip, float scale);

    // Frame bracket for cache eviction.
    void begin_frame();
    void end_frame();
    // Bytes of shaped lines and layouts kept across frames (a few pages' worth of text by default).
    static constexpr std::size_t DEFAULT_CACHE_BUDGET = std::size_t{16} << 20;
    void set_cache_budget(std::size_t bytes) noexcept;
    // Drops every cached glyph tile; call when the atlas was cleared.
    void forget_glyph_tiles();

    [[nodiscard]] FaceInfo face_info(FaceId face) const;
    [[nodiscard]] CacheStats stats() const noexcept;
    [[nodiscard]] Atlas& atlas() noexcept;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace ui::text
