/*
 * Maps a text kind to a size, line height and weight, then renders it as a themed block. Factories
 * such as paragraph pick the kind; render consumes the builder, fills in what the caller left
 * unset from the kind and the theme, and builds the block in layers: base text style, code chip,
 * font family, alignment, truncation, content, then the caller's refinements. Later layers act on
 * what earlier ones set, so their order matters. Prose skips the kinds and gives its children just
 * the theme's foreground colour.
 */
#include "orvane/components/typography.hpp"

#include "orvane/components/field_chrome.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"

namespace orvane {

Typography& Typography::operator=(Typography&&) noexcept = default;

TypographyMetrics TypographyType::metrics() const noexcept {
    switch (value_) {
        case H1:
            return {36, 40};
        case H2:
            return {30, 36};
        case H3:
            return {24, 32};
        case H4:
            return {20, 28};
        case H5:
            return {18, 28};
        case H6:
            return {16, 24};
        case Body:
            return {16, 28};
        case BodySm:
            return {14, 24};
        case BodyXs:
            return {12, 20};
        case Code:
            return {14, 20};
    }
    // Reached when the value matches no case; such text then measures like Body.
    return {16, 28};
}

FontWeight TypographyType::default_weight() const noexcept {
    switch (value_) {
        case H1:
        case H2:
        case H3:
        case H4:
        case H5:
        case H6:
            return FontWeight::Semibold;
        case Body:
        case BodySm:
        case BodyXs:
        case Code:
            return FontWeight::Normal;
    }
    return FontWeight::Normal;
}

// Level 6 shares the default branch, so heading(0) and heading(9) do not fail but give H6, 16 px
// text on a 24 px line.
TypographyType TypographyType::heading(std::uint8_t level) noexcept {
    switch (level) {
        case 1:
            return H1;
        case 2:
            return H2;
        case 3:
            return H3;
        case 4:
            return H4;
        case 5:
            return H5;
        default:
            return H6;
    }
}

Typography Typography::paragraph(ParagraphSize size, ui::SharedString text) {
    TypographyType kind = TypographyType::Body;
    switch (size) {
        case ParagraphSize::Base:
            break;
        case ParagraphSize::Sm:
            kind = TypographyType::BodySm;
            break;
        case ParagraphSize::Xs:
            kind = TypographyType::BodyXs;
            break;
    }
    return Typography(std::move(text)).kind(kind);
}

namespace {

// A centred or end-aligned block spans its container's width even where a flex column packs its items
// to the start (a block would), so the alignment places the line against the column, not its own text.
ui::Div aligned(ui::Div block, TextAlign align) {
    switch (align) {
        case TextAlign::Start:
        case TextAlign::Justify:
            // A left-aligned line starts at the same edge whether or not the block is stretched,
            // so self_stretch is left to the two cases below.
            return std::move(block).text_left();
        case TextAlign::Center:
            return std::move(block).text_center().self_stretch();
        case TextAlign::End:
            return std::move(block).text_right().self_stretch();
    }
    return block;
}

// The code chip: the whole block on the default role's fill, in the monospace family.
ui::Div code_chip(ui::Div block, std::optional<float> radius, const ThemeColors& colors, const ui::App& app) {
    return std::move(block)
        .font_family(ui::SharedString(util::MONO_FONT))
        .bg(colors.default_.color)
        .rounded(radius.value_or(util::mark_radius(app)))
        .px(ui::px(6))
        .py(ui::px(2));
}

}  // namespace

ui::AnyElement Typography::render(ui::Window&, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const TypographyMetrics m = f_.kind.metrics();
    // A weight set by the caller wins over the kind's own, Semibold for headings and Normal for
    // the rest.
    const FontWeight weight = f_.weight.value_or(f_.kind.default_weight());

    ui::Div root = ui::div()
                       .text_size(m.size)
                       .line_height(ui::LineHeight::pixels(m.line_height))
                       .font_weight(ui::FontWeight{weight.value()})
                       .text_color(f_.color == TextColor::Muted ? colors.muted : colors.foreground);
    if (f_.kind.is_mono()) root = code_chip(std::move(root), f_.radius, colors, app);
    // Set after the chip, so that a family chosen by the caller replaces the monospace one on code
    // text too.
    if (f_.font_family) root.font_family(std::move(*f_.font_family));
    root = aligned(std::move(root), f_.align);
    if (f_.truncate) root.overflow_hidden().truncate();
    // The text goes in ahead of the children. Both are moved out of the builder, so it cannot be
    // rendered a second time.
    if (f_.text) root.child(std::move(*f_.text));
    root.children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

ui::AnyElement Prose::render(ui::Window&, ui::App& app) && {
    ui::Div root = ui::div().text_color(ActiveTheme::colors(app).foreground).children(std::move(f_.children));
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane
