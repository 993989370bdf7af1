// The Kbd page: display-only key caps, alone, in both variants, set inside sentences and in an
// instruction panel. No specimen has a key: a requested specimen is never found here.
#include <array>
#include <ranges>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Builds seven sections of key caps and returns them through the shared page function. Small
// helpers cover the repeated shapes: a symbol with text, a symbol alone, text alone and a plain
// phrase; `prose` then sets phrases and caps out as one sentence. Caps with two symbols don't fit
// these helpers and are composed in place. A `KbdKey` here only picks what a cap shows: no key
// press is handled. Several rows come from small arrays that are mapped into elements.
ui::AnyElement chord(o::KbdKey key, std::string_view text) {
    return o::Kbd().child(o::KbdAbbr(key)).child(o::KbdContent().child(ui::Text(ui::SharedString(text))));
}
// The same cap as `chord` but for the variant. The Variants section sets the two side by side, so
// keep their children alike.
ui::AnyElement light_chord(o::KbdKey key, std::string_view text) {
    return o::Kbd()
        .variant(o::KbdVariant::Light)
        .child(o::KbdAbbr(key))
        .child(o::KbdContent().child(ui::Text(ui::SharedString(text))));
}
// For keys shown by their symbol alone, such as the arrows, with no `KbdContent` after it.
ui::AnyElement abbr(o::KbdKey key) { return o::Kbd().child(o::KbdAbbr(key)); }
// The counterpart of `abbr`, with text and no symbol. Inline Usage shows "Esc" this way, whereas
// Special Keys shows the Escape key through `abbr`.
ui::AnyElement content(std::string_view text) {
    return o::Kbd().child(o::KbdContent().child(ui::Text(ui::SharedString(text))));
}
// The div makes a whole phrase one flex item, so the gap in `prose` falls around the phrase and
// not between its words.
ui::AnyElement word(std::string_view text) { return ui::div().child(ui::Text(ui::SharedString(text))); }

// Words and keys flowing on one wrapping line.
template <ListPart... T>
ui::AnyElement prose(T&&... parts) {
    // The 4 px gap stands in for the space between parts, so the phrases passed in carry no
    // leading or trailing blanks. Line breaks fall between parts, which keeps a cap in one piece.
    // `collect` receives the parts with their value category kept by the forwarding.
    return ui::div().flex().flex_row().flex_wrap().items_center().gap(ui::px(4)).text_size(14).children(
        detail::collect(std::forward<T>(parts)...));
}

}  // namespace

ui::AnyElement kbd_page(ui::App& app) {
    const Page page(Page::Kbd);
    using K = o::KbdKey;
    // Copied by value for the two captions in Navigation Keys.
    const ui::Hsla muted = o::ActiveTheme::colors(app).muted;

    std::vector<DemoSection> sections;
    sections.reserve(7);
    // Four chords, each with a different modifier.
    sections.emplace_back(
        "Usage", ORVANE_SPECIMEN(ui::div().flex().items_center().gap(ui::px(16)).child(chord(K::Command, "K")).child(
                     chord(K::Shift, "P")).child(chord(K::Ctrl, "C")).child(chord(K::Option, "D"))));
    // Four rows come from the array; Redo is written out because it has two modifiers and `chord`
    // takes one. The array states its length, so a fifth entry needs the 4 raised, while one entry
    // fewer would leave a row with empty text.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(col(
            els(std::array<std::pair<std::string_view, std::string_view>, 4>{
                    {{"Copy:", "C"}, {"Paste:", "V"}, {"Cut:", "X"}, {"Undo:", "Z"}}} |
                std::views::transform([](const auto& entry) {
                    // The entries are views of string literals, so they stay valid however long
                    // the mapped range lives. `{"Copy:", "C"}` becomes the caption, then Command
                    // with C in the default variant and again in Light.
                    const auto& [label, letter] = entry;
                    return ui::div()
                        .flex()
                        .flex_row()
                        .items_center()
                        .gap(ui::px(8))
                        .child(ui::Text(ui::SharedString(label)))
                        .child(chord(K::Command, letter))
                        .child(light_chord(K::Command, letter));
                })),
            ui::div()
                .flex()
                .flex_row()
                .items_center()
                .gap(ui::px(8))
                .child(ui::Text("Redo:"))
                .child(o::Kbd().child(o::KbdAbbr(K::Command)).child(o::KbdAbbr(K::Shift)).child(o::KbdContent().child(ui::Text("Z"))))
                .child(o::Kbd()
                           .variant(o::KbdVariant::Light)
                           .child(o::KbdAbbr(K::Command))
                           .child(o::KbdAbbr(K::Shift))
                           .child(o::KbdContent().child(ui::Text("Z")))))));
    // The muted colour is set on the caption's own div and not on the row, so the caps beside it
    // are not given that colour here.
    sections.emplace_back(
        "Navigation Keys",
        ORVANE_SPECIMEN(col(ui::div()
                                .flex()
                                .flex_row()
                                .items_center()
                                .gap(ui::px(8))
                                .child(ui::div().text_size(14).text_color(muted).child(ui::Text("Arrow Keys:")))
                                .child(abbr(K::Up))
                                .child(abbr(K::Down))
                                .child(abbr(K::Left))
                                .child(abbr(K::Right)),
                            ui::div()
                                .flex()
                                .flex_row()
                                .items_center()
                                .gap(ui::px(8))
                                .child(ui::div().text_size(14).text_color(muted).child(ui::Text("Page Navigation:")))
                                .child(abbr(K::PageUp))
                                .child(abbr(K::PageDown))
                                .child(abbr(K::Home))
                                .child(abbr(K::End)))));
    sections.emplace_back(
        "Inline Usage",
        ORVANE_SPECIMEN(col(prose(word("Press"), content("Esc"), word("to close the dialog.")),
                            prose(word("Use"), chord(K::Command, "K"), word("to open the command palette.")),
                            prose(word("Navigate with"), abbr(K::Up), word("and"), abbr(K::Down), word("arrow keys.")),
                            prose(word("Save your work with"), chord(K::Command, "S"), word("regularly.")))));
    // Corner radius and fill are read from the active theme, so the panel follows it. The heading
    // is a separate child ahead of the mapped rows.
    sections.emplace_back(
        "Instructional Text",
        ORVANE_SPECIMEN(
            ui::div()
                .flex()
                .flex_col()
                .gap(ui::px(8))
                .rounded(o::ActiveTheme::layout(app).radius_lg())
                .bg(o::ActiveTheme::colors(app).surface.background)
                .p(ui::px(16))
                .child(ui::div().text_size(14).font_weight(ui::FontWeight::semibold()).child(ui::Text("Quick Actions")))
                .children(els(std::array<std::tuple<std::string_view, K, std::string_view>, 4>{
                                  {{"• Open search:", K::Command, "K"},
                                   {"• Toggle sidebar:", K::Command, "B"},
                                   {"• New file:", K::Command, "N"},
                                   {"• Quick save:", K::Command, "S"}}} |
                              std::views::transform([](const auto& entry) {
                                  // The modifier is part of each entry, so a row can use another
                                  // one, though all four use Command now. The bullet belongs to
                                  // the label text and is not drawn separately.
                                  const auto& [label, key, letter] = entry;
                                  return prose(word(label), chord(key, letter));
                              })))));
    // Shift with Tab is two symbols in one cap, which neither `abbr` nor `chord` can make, so it
    // is built in place within the sentence.
    sections.emplace_back(
        "Special Keys",
        ORVANE_SPECIMEN(col(
            prose(word("Press"), abbr(K::Enter), word("to confirm or"), abbr(K::Escape), word("to cancel.")),
            prose(word("Use"), abbr(K::Tab), word("to navigate between form fields and"),
                  o::Kbd().child(o::KbdAbbr(K::Shift)).child(o::KbdAbbr(K::Tab)), word("to go back.")),
            prose(word("Hold"), abbr(K::Space), word("to temporarily enable panning mode.")))));
    // Element type and length are deduced here, so a key can be added without changing a count,
    // unlike in the arrays above. The cap is built in place because the radius has to be set on
    // the `Kbd`, and `abbr` already returns an `AnyElement`.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(row(els(std::array{K::Left, K::Right, K::Up, K::Down, K::Home, K::End} |
                                std::views::transform([](K key) { return ui::AnyElement(o::Kbd().radius(3).child(o::KbdAbbr(key))); })))),
        "`radius(px)` replaces the `--radius-lg` corners; the arrow keys show it on the same symbols v3's "
        "Navigation Keys composes.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
