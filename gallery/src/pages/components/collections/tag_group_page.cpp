// The Tag Group page: seventeen sections of tag groups. Most groups are built over the Gallery's shared
// tag list, `tags`; four of them remove from it and two share the selection `tag_selection`, so a
// change made in one group shows in every group built from the same state on the next frame.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/tag_group.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/collections/collection_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/unicode.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// The key with its first character upper-cased (all of that character's upper-case form).
std::string capitalized(std::string_view key) {
    // An empty key has no first byte, and reading `key[0]` on it would be undefined, so it returns
    // an empty label before any byte is looked at.
    if (key.empty()) return {};
    // Plain `char` may be signed, in which case a byte such as 0xC3 would be negative and pass the
    // `< 0x80` test as if it were ASCII. The cast keeps the byte in 0 to 255 for the comparisons
    // that follow.
    const auto lead = static_cast<unsigned char>(key[0]);
    // Reads the length of the first UTF-8 character from its lead byte, testing the highest ranges
    // first. "d" (0x64) gives 1, "é" (lead byte 0xC3) gives 2, a lead byte of 0xE2 gives 3 and
    // 0xF0 gives 4. A stray continuation byte, 0x80 to 0xBF, falls through to 1.
    const std::size_t width = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // A key cut off inside its first character is shorter than the lead byte promises: two bytes
    // starting with 0xE2 give a width of 3 but an `n` of 2. Without the clamp, `key.substr(n)`
    // would start past the end and throw `std::out_of_range`.
    const std::size_t n = std::min(width, key.size());
    // The whole first character goes to `to_upper` as one piece, so a multi-byte letter is never
    // split. The upper-case form may have a different byte length, which is why the result is
    // joined from two strings and not patched in place. The rest is copied unchanged: "design"
    // becomes "Design" and "myTag" becomes "MyTag".
    return ui::text::to_upper(key.substr(0, n)) + std::string(key.substr(n));
}

}  // namespace

// Builds one tag per key, in the order of the keys; an empty list gives an empty result. Only the
// label is derived. The key passes through untouched, because the removal callbacks on this page
// match tags by key. Duplicate keys are not merged, so they would give two tags with the same key.
std::vector<o::Tag> tag_list(const std::vector<ui::SharedString>& keys) {
    std::vector<o::Tag> out;
    out.reserve(keys.size());
    // The key comes first and the label second: "design" yields a tag keyed "design" and labelled
    // "Design". Code that selects, disables or removes a tag has to use the lower-case key, not
    // the label.
    for (const ui::SharedString& key : keys) out.emplace_back(key, ui::SharedString(capitalized(key.view())));
    return out;
}

// Builds the whole page from the Gallery's current state. The Gallery is const here, so nothing is
// edited while building; edits happen later, in the callbacks made with `change(cx, ...)`, which
// are handed a mutable `Gallery&`.
ui::AnyElement tag_group_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    // The catalogue entry supplies the title, description and import line used at the end, so this
    // function holds only the specimens.
    const Page page(Page::TagGroup);
    // A copy of the shared list taken once, so the groups built from it in this call agree.
    // Callbacks must edit `g.tags`; this copy is gone by the time they run.
    const std::vector<ui::SharedString> keys = gallery.tags;
    // The selection is copied for the same reason: the two groups that share it and the "selected"
    // count all read one value.
    const KeySet selection = gallery.tag_selection;
    // Builds a fresh vector at each call, so one group can consume or modify its tags without
    // affecting another. It captures `keys` by reference and is therefore valid only while this
    // function runs; a stored callback must not capture it.
    const auto tags = [&] { return tag_list(keys); };
    // Needed only by the "Hover Colour" section, which takes its two fills from this role.
    const o::RoleColor accent = o::ActiveTheme::colors(app).accent;

    std::vector<DemoSection> sections;
    // One slot for each section added below. This is a capacity and not a limit, so adding a
    // section without raising it costs a reallocation and nothing more.
    sections.reserve(17);
    // These four tags are written out here and not taken from the shared list, so removing tags
    // elsewhere on the page leaves this group intact. No selection callback is attached either, so
    // a choice made here does not reach `tag_selection`.
    sections.emplace_back("Usage", ORVANE_SPECIMEN(specimen_body(
                                       "tg-main", col(o::TagGroup("tg-usage", [] {
                                           std::vector<o::Tag> usage;
                                           usage.push_back(o::Tag("default-news", "News").icon(o::IconName(o::IconName::FileText)));
                                           usage.push_back(o::Tag("default-travel", "Travel").icon(o::IconName(o::IconName::Globe)));
                                           usage.push_back(o::Tag("default-gaming", "Gaming").icon(o::IconName(o::IconName::Rocket)));
                                           usage.push_back(o::Tag("default-shopping", "Shopping").icon(o::IconName(o::IconName::ShoppingBag)));
                                           return usage;
                                       }()).selection_mode(o::SelectionMode::Single)),
                                       app)));
    // Each group calls `tags()` for itself and has its own id; only the size differs, so the three
    // rows can be compared directly.
    sections.emplace_back("Sizes",
                          ORVANE_SPECIMEN(specimen_body("tg-sizes",
                                                        col(o::TagGroup("tg-sm", tags()).size(o::Size::Sm),
                                                            o::TagGroup("tg-md", tags()).size(o::Size::Md),
                                                            o::TagGroup("tg-lg", tags()).size(o::Size::Lg)),
                                                        app)),
                          "Small and medium tags use 16px line boxes; large tags use 20px, independent of inherited "
                          "text styles.");
    // The first group sets no variant, which is how the default is shown; only the second names
    // one.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(specimen_body(
            "tg-variants",
            col(o::TagGroup("tg-default", tags()), o::TagGroup("tg-surface", tags()).variant(o::TagVariant::Surface)), app)),
        "The default variant fills each tag with the default colour; the surface variant fills each tag with the "
        "surface colour, for tags that sit on a panel.");
    // The first group is disabled as a whole, the second only for the keys in the set. The entry
    // has to be the key "engineering", not the label "Engineering". If the shared list does not
    // hold that key, the set names no tag in the group.
    sections.emplace_back(
        "Disabled", ORVANE_SPECIMEN(specimen_body(
                        "tg-disabled",
                        col(o::TagGroup("tg-disabled", tags()).label("Skills").is_disabled(true),
                            o::TagGroup("tg-disabled-keys", tags()).label("Some disabled").disabled_keys(o::selection::KeySet{"engineering"})),
                        app)));
    // Neither group is given `selected_keys` or a callback, so what is picked here stays out of
    // `tag_selection` and does not affect the count in the next section.
    sections.emplace_back(
        "Selection Modes",
        ORVANE_SPECIMEN(specimen_body(
            "tg-selection-modes",
            col(spec("Single", o::TagGroup("tg-single", tags()).selection_mode(o::SelectionMode::Single), app),
                spec("Multiple", o::TagGroup("tg-multiple", tags()).selection_mode(o::SelectionMode::Multiple), app)),
            app)));
    // The selection makes a round trip: the group shows the copy taken above, a click calls back
    // with a set, that set replaces `tag_selection` whole, and the next build passes it in again.
    // The count is read from the same copy, so text and tags agree within a frame. It counts keys,
    // not visible tags, which is why the removal callbacks must also erase from the selection.
    sections.emplace_back(
        "Controlled", ORVANE_SPECIMEN(specimen_body(
                          "tg-controlled",
                          col(o::TagGroup("tg-controlled", tags())
                                  .selection_mode(o::SelectionMode::Multiple)
                                  .selected_keys(selection)
                                  .on_selection_change(change(cx, [](Gallery& g, const o::selection::KeySet& k) { g.tag_selection = k; })),
                              para(fmt::format("{} selected", selection.size()), app)),
                          app)));
    sections.emplace_back(
        "With Error Message",
        ORVANE_SPECIMEN(specimen_body(
            "tg-error", col(o::TagGroup("tg-error", tags()).label("Skills").description("Pick at least one")), app)));
    // This group goes the opposite way from `tag_list`: it starts from display names and derives
    // the keys.
    sections.emplace_back("With List Data", ORVANE_SPECIMEN(specimen_body(
                                                "tg-list", col(o::TagGroup("tg-list", [] {
                                                    std::vector<o::Tag> teams;
                                                    // Lower-casing gives the key and the name itself is
                                                    // the label, so "Design" becomes key "design" with
                                                    // label "Design". The names must differ by more than
                                                    // case, or two tags would get the same key.
                                                    for (const char* name : {"Design", "Research", "Writing", "Support", "Ops"})
                                                        teams.emplace_back(ui::SharedString(ui::text::to_lower(name)), ui::SharedString(std::string_view(name)));
                                                    return teams;
                                                }()).label("Teams")), app)));
    // The icon is set on each tag, not on the group, so a group could mix tags with and without
    // one.
    sections.emplace_back("With Prefix", ORVANE_SPECIMEN(specimen_body(
                                             "tg-prefix", col(o::TagGroup("tg-prefix", [] {
                                                 std::vector<o::Tag> verified;
                                                 verified.push_back(o::Tag("tarn", "Tarn").icon(o::icons::CHECK));
                                                 // The label is spelled out because it cannot be
                                                 // derived from the key: `capitalized("skiff")` would
                                                 // give "Skiff", not "SKIFF".
                                                 verified.push_back(o::Tag("skiff", "SKIFF").icon(o::icons::CHECK));
                                                 return verified;
                                             }()).label("Verified")), app)));
    // Both groups show and edit the same shared list, so removing a tag with either button takes
    // it out of both. They differ only in what is drawn inside the button.
    sections.emplace_back(
        "With Remove Button",
        ORVANE_SPECIMEN(specimen_body(
            "tg-remove-button",
            col(spec("Default remove button", o::TagGroup("tg-remove-button", tags()).label("Skills").on_remove(change(cx, [](Gallery& g, const o::selection::KeySet& removed) {
                         // The group only reports which keys to remove; the tag disappears because
                         // the list it is built from loses the key. `removed` is a set, so several
                         // keys can go in one call, and every entry of `g.tags` with a matching
                         // key is erased.
                         std::erase_if(g.tags, [&](const ui::SharedString& k) { return removed.contains(k); });
                         // Keeps the selection within the list. With "design" and "code" selected,
                         // removing "code" must bring the count to "1 selected"; without this line
                         // the text would still say 2, counting a tag that is no longer shown.
                         for (const auto& k : removed) g.tag_selection.erase(k);
                     })),
                     app),
                spec("Custom remove button",
                     o::TagGroup("tg-custom-remove-button", [&] {
                         std::vector<o::Tag> minus;
                         // The vector returned by `tags()` is a temporary that lives until the
                         // loop ends, so its tags can be moved from one by one, and their order is
                         // kept. The glyph is U+2212, the minus sign, not the ASCII hyphen. It is
                         // supplied through a function that builds the element, not as a finished
                         // element.
                         for (o::Tag& tag : tags())
                             minus.push_back(std::move(tag).remove_content([] { return ui::AnyElement(ui::div().child(ui::Text("\u2212"))); }));
                         return minus;
                     }()).label("Skills").on_remove(change(cx, [](Gallery& g, const o::selection::KeySet& removed) {
                         // The same two erasures as for the default button, so the choice of
                         // button makes no difference to the resulting state.
                         std::erase_if(g.tags, [&](const ui::SharedString& k) { return removed.contains(k); });
                         for (const auto& k : removed) g.tag_selection.erase(k);
                     })),
                     app)),
            app)),
        "The 24px remove target extends around the 12px icon without changing tag spacing.");
    // The two fills are the accent's `soft` and `soft_hover` shades, so the remove button can be
    // told apart from the hovered tag around it. The group keeps its own single selection, but its
    // removals do edit the shared list.
    sections.emplace_back("Hover Colour",
                          ORVANE_SPECIMEN(specimen_body("tg-hover",
                                                        col(o::TagGroup("tg-hover-bg", tags())
                                                                .label("Skills")
                                                                .selection_mode(o::SelectionMode::Single)
                                                                .hover_bg(accent.soft())
                                                                .remove_hover_bg(accent.soft_hover())
                                                                .on_remove(change(cx, [](Gallery& g, const o::selection::KeySet& removed) {
                         std::erase_if(g.tags, [&](const ui::SharedString& k) { return removed.contains(k); });
                         // This group does not display `tag_selection`, yet it still has to erase
                         // from it, because the "Controlled" and "Selectable" groups do.
                         for (const auto& k : removed) g.tag_selection.erase(k);
                     }))),
                                                        app)),
                          "`hover_bg` names a hovered tag's fill and `remove_hover_bg` the remove button's, which stays "
                          "a circle.");
    // `default_selected_keys` only gives a starting selection, and with no callback attached later
    // changes are not reported to the Gallery. The key "design" refers to the shared list, so it
    // matches a tag only while that list holds it.
    sections.emplace_back("Transitions",
                          ORVANE_SPECIMEN(specimen_body("tg-transitions",
                                                        col(o::TagGroup("tg-transitions", tags())
                                                                .label("Hover or select a skill")
                                                                .selection_mode(o::SelectionMode::Single)
                                                                .default_selected_keys(o::selection::KeySet{"design"})),
                                                        app)),
                          "Enabled tags ease their background between resting and hover over the pinned 100ms smooth "
                          "transition; selection keeps the same stable chip geometry.");
    // The tags are fixed here because the rule needs a selected tag to start from: "design" is
    // both in the list and the default. Built from the shared list, the group could lose that tag
    // through a removal in another section.
    sections.emplace_back("Disallow Empty Selection",
                          ORVANE_SPECIMEN(specimen_body("tg-disallow-empty",
                                                        col(o::TagGroup("tg-disallow-empty",
                                                                     [] {
                                                                         std::vector<o::Tag> fixed;
                                                                         fixed.emplace_back("design", "Design");
                                                                         fixed.emplace_back("code", "Code");
                                                                         return fixed;
                                                                     }())
                                                                .label("At least one skill")
                                                                .selection_mode(o::SelectionMode::Single)
                                                                .default_selected_keys(o::selection::KeySet{"design"})
                                                                .disallow_empty_selection(true)),
                                                        app)));
    // The group starts with "design" selected so that pressing Escape has a selection to preserve.
    // The list is fixed, so removals elsewhere cannot take that tag away.
    sections.emplace_back("Escape Key Behavior",
                          ORVANE_SPECIMEN(specimen_body("tg-escape",
                                                        col(o::TagGroup("tg-escape-none",
                                                                     [] {
                                                                         std::vector<o::Tag> fixed;
                                                                         fixed.emplace_back("design", "Design");
                                                                         fixed.emplace_back("code", "Code");
                                                                         return fixed;
                                                                     }())
                                                                .label("Skills")
                                                                .selection_mode(o::SelectionMode::Single)
                                                                .default_selected_keys(o::selection::KeySet{"design"})
                                                                .escape_key_behavior(o::EscapeKeyBehavior::None)),
                                                        app)),
                          "With `None`, Escape preserves the selected tag and bubbles to any enclosing interaction that "
                          "handles it.");
    // Once the last shared tag is removed, `tags()` returns an empty vector and this group shows
    // its `empty_state` text. It is the only group on the page that sets one. Removals in the
    // other sections count as well, since they empty the same list.
    sections.emplace_back("Removable", ORVANE_SPECIMEN(specimen_body("tg-removable",
                                                                     col(o::TagGroup("tg-remove", tags())
                                                                             .label("Team")
                                                                             .description("Remove a tag to see the group update.")
                                                                             .empty_state("All tags removed")
                                                                             .on_remove(change(cx, [](Gallery& g, const o::selection::KeySet& removed) {
                         std::erase_if(g.tags, [&](const ui::SharedString& k) { return removed.contains(k); });
                         for (const auto& k : removed) g.tag_selection.erase(k);
                     }))),
                                                                     app)));
    // Reads and writes the same `tag_selection` as the "Controlled" section, so picking a tag here
    // also changes the selection and the count there.
    sections.emplace_back("Selectable", ORVANE_SPECIMEN(specimen_body("tg-selectable",
                                                                      col(o::TagGroup("tg-select", tags())
                                                                              .selection_mode(o::SelectionMode::Multiple)
                                                                              .selected_keys(selection)
                                                                              .on_selection_change(change(cx, [](Gallery& g, const o::selection::KeySet& k) { g.tag_selection = k; }))),
                                                                      app)));
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("tg-styling", col(o::TagGroup("tg-styling", tags()).label("Skills").radius(2)), app)),
        "`radius(px)` replaces the chip's size-step corner.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
