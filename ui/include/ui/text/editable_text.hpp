#pragma once
// A text leaf for editing. It draws its text from one layout (wrapped at its width, or kept on one
// line) and, from that same layout in the same frame, paints a selection highlight behind the
// selected clusters and places a caret element at a byte index. The glyphs therefore never move
// with the caret or the selection, and what is drawn agrees with the layout's hit-testing queries.
//
// The box is a flex column holding the text; an empty text still takes one line box. Text style
// (font, size, line height, colour) is inherited like any text.

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>

#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/text/shaped_text.hpp"

namespace ui {

// How a selection is painted: one rounded rectangle per visual row and direction run, reaching
// `outset` beyond the selected glyphs on the left and right, as tall as the line box.
struct SelectionHighlight {
    Hsla fill;
    float corner_radius = 0;
    float outset = 0;
};

class [[nodiscard]] EditableText final : public Element, public StyleSetters<EditableText> {
public:
    explicit EditableText(SharedString text);

    // False keeps the text on one line whatever the width (the default wraps).
    UI_SETTER(EditableText, wrap(bool wrap), wrap_ = wrap)
    // Places `caret` (sized by its own style) with its left edge at the caret position of `byte`,
    // centred on that position's line box.
    UI_SETTER(EditableText, caret(std::size_t byte, AnyElement caret), set_caret(byte, std::move(caret)))
    // Reports the line box at `byte` (the caret, or the moving end of a selection) as the caret of
    // the element tracking `focus` (Window::report_caret), with `position` naming where it stands.
    UI_SETTER(EditableText, report_caret(FocusHandle focus, std::size_t byte, std::uint64_t position),
              reported_ = Reported{std::move(focus), byte, position})
    UI_SETTER(EditableText, selection(std::size_t start, std::size_t end, SelectionHighlight look),
              if (start < end) selection_ = Range{start, end};
              look_ = look)

    [[nodiscard]] PartialStyle& style_refinement() noexcept { return style_; }
    [[nodiscard]] ElementKind kind() const noexcept override { return ElementKind::Custom; }
    layout::NodeId request_layout(Window& window, App& app) override;
    void prepaint(Bounds bounds, Window& window, App& app) override;
    void paint(Bounds bounds, Window& window, App& app) override;

    // After prepaint: the layout drawn, where it was drawn, and the highlight rectangles (window
    // coordinates), for hit testing and tests.
    [[nodiscard]] const text::WrappedText* laid_out() const noexcept;
    [[nodiscard]] Point text_origin() const noexcept { return text_.bounds().origin; }
    [[nodiscard]] std::span<const Bounds> highlight() const noexcept { return highlight_; }

private:
    struct Range {
        std::size_t start, end;
    };
    struct Reported {
        FocusHandle focus;
        std::size_t byte = 0;
        std::uint64_t position = 0;
    };
    void set_caret(std::size_t byte, AnyElement caret);
    void place_highlight(const text::WrappedText& laid, Point origin);
    void place_caret(const text::WrappedText& laid, Point origin, Window& window, App& app);

    AnyElement text_;
    AnyElement caret_;  // an absolute wrapper around the caller's caret
    std::size_t caret_byte_ = 0;
    std::optional<Range> selection_;
    std::optional<Reported> reported_;
    SelectionHighlight look_;
    PartialStyle style_;
    bool wrap_ = true;
    std::pmr::vector<Bounds> highlight_{FrameArena::current()};
};

[[nodiscard]] inline EditableText editable_text(SharedString text) { return EditableText(std::move(text)); }

}  // namespace ui
