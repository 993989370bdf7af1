#pragma once
// Text elements. `Text` draws a string in the text style inherited from its ancestors; `StyledText`
// adds highlight ranges (a byte range with a colour, a font style, weight or family, and a background).
// Both are measured layout leaves: they wrap at the width the layout offers (or not at all under
// `whitespace_nowrap`; inside too-wide words as `overflow_wrap` says), truncate with "…" under `truncate`
// or `line_clamp`, and paint glyph sprites.

#include <memory>
#include <memory_resource>
#include <optional>
#include <vector>

#include "ui/element.hpp"
#include "ui/text/text_system.hpp"

namespace ui {

// A filled box behind a highlighted range (inline code, say), painted on each line under the range's
// glyphs as tall as the font; it is paint only and moves no glyph.
struct HighlightBackground {
    Hsla color;
    float corner_radius = 0;
    float bleed = 0;  // how far the box reaches past the range's ends
    friend bool operator==(const HighlightBackground&, const HighlightBackground&) = default;
};

struct HighlightStyle {
    std::optional<Hsla> color;
    std::optional<text::FontStyle> font_style;  // Italic or Oblique slants the range
    std::optional<FontWeight> font_weight;
    std::optional<SharedString> font_family;  // the range shaped in another family
    std::optional<HighlightBackground> background;
    friend bool operator==(const HighlightStyle&, const HighlightStyle&) = default;
};

// A byte range of the text and how to draw it. Later highlights win where ranges overlap; ranges
// are clamped to the text and to char boundaries.
struct Highlight {
    std::size_t start = 0, end = 0;
    HighlightStyle style;
    friend bool operator==(const Highlight&, const Highlight&) = default;
};

namespace detail {

class TextLeaf : public Element {
public:
    layout::NodeId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

    [[nodiscard]] const SharedString& text() const noexcept { return text_; }
    // The layout painted this frame (after prepaint), for tests and hit testing.
    [[nodiscard]] const text::WrappedText* laid_out() const noexcept { return layout_.get(); }

protected:
    explicit TextLeaf(SharedString text) : text_(std::move(text)) {}

    SharedString text_;
    std::vector<Highlight> highlights_;

private:
    static layout::MeasureOutput measure(void* self, const layout::MeasureInput& input);
    void build_runs(const text::Font& base);
    [[nodiscard]] float line_x(float box_width, float line_width) const noexcept;
    // The extent of the visible lines in a box at `bounds`, for tests that read what a frame shows.
    [[nodiscard]] Bounds painted_lines(Bounds bounds) const;
    void paint_line(const text::ShapedLine& line, std::size_t shift, Point origin, float line_width, Window& window);
    void paint_range_backgrounds(const text::ShapedLine& line, std::size_t shift, Point top, float line_width,
                                 float line_height, Window& window);

    // Resolved at request_layout from the inherited style.
    text::TextSystem* system_ = nullptr;
    // From the frame arena: a page of text builds without touching the heap.
    std::pmr::vector<text::FontRun> runs_{FrameArena::current()};
    std::pmr::vector<text::ColorSpan> spans_{FrameArena::current()};
    struct RangeBackground {
        std::size_t start, end;
        HighlightBackground look;
    };
    std::pmr::vector<RangeBackground> backgrounds_{FrameArena::current()};
    float font_size_ = 14;
    float line_height_ = 0;
    std::size_t content_hash_ = 0;  // the text's and runs' (TextSystem::content_hash), hashed once a frame
    Hsla color_;
    bool wrap_ = true;
    OverflowWrap overflow_wrap_ = OverflowWrap::Normal;
    bool ellipsis_ = false;
    std::optional<std::uint32_t> line_clamp_;
    text::TextAlign align_ = text::TextAlign::Left;
    std::optional<UnderlineStyle> underline_;
    std::optional<StrikethroughStyle> strikethrough_;
    std::optional<Hsla> background_;
    // Decided at prepaint.
    std::shared_ptr<const text::WrappedText> layout_;
    std::size_t visible_lines_ = 0;
    // Lines cut short with an ellipsis, by line index (null where the line is shown whole), and the
    // byte offset their shaping started at.
    std::pmr::vector<std::pair<std::shared_ptr<const text::ShapedLine>, std::size_t>> cut_{FrameArena::current()};
};

}  // namespace detail

class [[nodiscard]] Text final : public detail::TextLeaf {
public:
    explicit Text(SharedString text) : TextLeaf(std::move(text)) {}
    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::Text; }
};

class [[nodiscard]] StyledText final : public detail::TextLeaf {
public:
    explicit StyledText(SharedString text) : TextLeaf(std::move(text)) {}
    UI_SETTER(StyledText, with_highlights(std::vector<Highlight> highlights),
              highlights_ = std::move(highlights))
    UI_SETTER(StyledText, highlight(std::size_t start, std::size_t end, HighlightStyle style),
              highlights_.push_back({start, end, style}))
    [[nodiscard]] const std::vector<Highlight>& highlights() const noexcept { return highlights_; }
    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::StyledText; }
};

// The app's text system and the monochrome atlas its glyphs are rasterised into (the renderer
// uploads its pages). Created on first use; one per app.
text::TextSystem& text_system(App& app);
Atlas& monochrome_atlas(App& app);

// The font a text style asks for (family, weight, italic, features), for shaping outside elements.
text::Font text_font(const TextStyle& style);

namespace detail {
// The window's frame bracket for the text caches (nothing happens before text is first used).
void begin_text_frame(App& app);
void end_text_frame(App& app);
}  // namespace detail

}  // namespace ui
