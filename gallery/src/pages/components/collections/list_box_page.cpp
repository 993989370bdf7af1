// The List Box page: eighteen sections of list boxes, the standalone virtual list and two trees. Four
// lists show and write the Gallery's shared `list_selection`, so a choice in one shows in all four on
// the next frame. The virtualised lists get their complete rows every frame and build only the rows
// in view.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/assets.hpp"
#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/list_box.hpp"
#include "orvane/components/tree_view.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/collections/collection_pages.hpp"
#include "pages/demo_data.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// Builds the page afresh on each call from a read-only Gallery, and changes that Gallery only
// through callbacks, whose results show when the page is next built. The helpers at the top
// prepare rows: the long user lists and the large tree are made once, on first use, and kept,
// while the short lists are rebuilt per call. Row builders turn a key or an index into an element
// on demand. Controlled lists take a key set in and store the set they hand back, whereas lists
// with default keys are only given a starting choice. Keys tie these parts together, so a key
// spelt in an item must match its spelling in a selection, expansion or disabled set.
constexpr std::size_t LARGE_TREE_FOLDERS = 50;
// Files per folder, not in total: 50 folders of 40 files make 2000 file rows, plus the 50 folder
// rows, so 2050 rows when the whole tree is open. Both the items and the expanded keys are sized
// from these two constants.
constexpr std::size_t LARGE_TREE_FILES = 40;

// The mail rows the single and multiple selection lists share.
std::vector<o::ListBoxItem> mail_items() {
    // The six entries are one heading, four options and one separator. The keys `inbox` and `sent`
    // are spelt as in the Multi Select and Controlled lists, which is what lets one shared set
    // mark the same choice in all of them.
    std::vector<o::ListBoxItem> out;
    out.reserve(6);
    out.push_back(o::ListBoxItem::section("Mail"));
    out.push_back(o::ListBoxItem("inbox", "Inbox").description("24 unread"));
    out.emplace_back("sent", "Sent");
    // Disabled on the item itself. The "With Disabled Items" section gets there the other way, by
    // naming the key in the list's `disabled_keys`.
    out.push_back(o::ListBoxItem("drafts", "Drafts").is_disabled(true));
    out.push_back(o::ListBoxItem::separator());
    out.push_back(o::ListBoxItem("trash", "Move to trash").danger());
    return out;
}

// Both views point into string literals, which live for the whole program, so a Person can be kept
// or read at any time. Filling one from a temporary string would leave the views dangling.
struct Person {
    std::string_view name;
    std::string_view email;
};
// The position in this array gives the row key: the Usage list numbers people from 1, so index 0
// becomes key "1", and `usage_person_row` maps the key back to the index. Reordering is harmless,
// but a new entry needs the size here and that mapping extended too.
constexpr std::array<Person, 3> USAGE_PEOPLE{{{"Tavin", "tavin.rowe@example.com"},
                                              {"Osric", "osric.hale@example.com"},
                                              {"Ilse", "ilse.marsh@example.com"}}};

}  // namespace

namespace {

// Runs once, behind the static in `virtual_users`. Rows are stored in index order from 0 to 999,
// with no headings between them, so the list that uses them can give a single height to the lot.
std::vector<o::ListBoxItem> make_virtual_users() {
    std::vector<o::ListBoxItem> out;
    out.reserve(1000);
    for (std::size_t ix = 0; ix < 1000; ++ix) out.push_back(virtual_user_option(ix));
    return out;
}

// Makes rows of three heights on purpose: headings, plain options and options with a description.
// The 1010 reserved entries are 1000 users plus one heading per hundred, so an entry's position in
// the vector is not its user number: user 100 sits at position 101, after two headings.
std::vector<o::ListBoxItem> make_virtual_users_described() {
    std::vector<o::ListBoxItem> out;
    out.reserve(1010);
    for (std::size_t i = 0; i < 1000; ++i) {
        // The heading goes in before the user that starts the batch. User 0 gives "Batch 1", user
        // 100 gives "Batch 2" and user 900 gives "Batch 10", the last one.
        if (i % 100 == 0) out.push_back(o::ListBoxItem::section(ui::SharedString(fmt::format("Batch {}", i / 100 + 1))));
        // The bindings belong to a local object, which is why the name and email can be moved out
        // below. The name is gone after the next statement, so nothing later in the loop may read
        // it.
        auto [name, email] = virtual_user(i);
        o::ListBoxItem option(ui::SharedString(fmt::format("user-{}", i)), ui::SharedString(std::move(name)));
        // Users 0, 3, 6 and so on up to 999 get a description, 334 in total. The result is
        // assigned back to `option`, so the push below is the same for rows with and without one.
        if (i % 3 == 0) option = std::move(option).description(ui::SharedString(std::move(email)));
        out.push_back(std::move(option));
    }
    return out;
}

// Files are finished before their folder is made, because the whole vector is moved into the
// folder as its children. The file key carries the folder number while the label does not: file 7
// of folder 3 has the key `file-3-7` and the label "file-7.cpp". Without the folder number, 50
// files would share one key and a selection could not tell them apart.
std::vector<o::TreeItem> make_large_tree_items() {
    std::vector<o::TreeItem> out;
    out.reserve(LARGE_TREE_FOLDERS);
    for (std::size_t group = 0; group < LARGE_TREE_FOLDERS; ++group) {
        std::vector<o::TreeItem> files;
        files.reserve(LARGE_TREE_FILES);
        for (std::size_t file = 0; file < LARGE_TREE_FILES; ++file)
            files.emplace_back(ui::SharedString(fmt::format("file-{}-{}", group, file)),
                               ui::SharedString(fmt::format("file-{}.cpp", file)));
        // The `group-N` key must stay in step with `make_large_tree_expanded_keys`, which formats
        // the same text by itself; if only one side changed, the expanded set would no longer name
        // these folders.
        out.push_back(o::TreeItem(ui::SharedString(fmt::format("group-{}", group)), ui::SharedString(fmt::format("Folder {}", group)))
                          .children(std::move(files)));
    }
    return out;
}

// Names just the folders, `group-0` to `group-49`, since files have no children to open. The loop
// uses the same count as the items, so a change to the folder constant reaches both.
o::selection::KeySet make_large_tree_expanded_keys() {
    o::selection::KeySet keys;
    keys.reserve(LARGE_TREE_FOLDERS);
    for (std::size_t group = 0; group < LARGE_TREE_FOLDERS; ++group) keys.emplace(fmt::format("group-{}", group));
    return keys;
}

}  // namespace

// The static is filled on the first call, and C++ guarantees that this happens once even if
// several threads arrive together. Later calls return the same vector, so rebuilding the page does
// not format a thousand rows again. The reference stays valid until the program shuts down.
const std::vector<o::ListBoxItem>& virtual_users() {
    static const std::vector<o::ListBoxItem> users = make_virtual_users();
    return users;
}

// Kept apart from `virtual_users` because the entries differ: this set has headings and
// descriptions mixed in, which a list with one fixed row height could not show properly.
const std::vector<o::ListBoxItem>& virtual_users_described() {
    static const std::vector<o::ListBoxItem> users = make_virtual_users_described();
    return users;
}

// Cached for the same reason as the user lists: building it formats two strings for each of the
// 2000 files. It is const, so what the user opens or selects has to be held elsewhere.
const std::vector<o::TreeItem>& large_tree_items() {
    static const std::vector<o::TreeItem> items = make_large_tree_items();
    return items;
}

// Used together with `large_tree_items` as the starting expansion of the large tree. It is a
// constant starting point and does not follow folders the user closes.
const o::selection::KeySet& large_tree_expanded_keys() {
    static const o::selection::KeySet keys = make_large_tree_expanded_keys();
    return keys;
}

// The page hands this function to the standalone VirtualList, which calls it with a row index. The
// height must follow from the index alone, so that a row scrolled out and built again comes back
// at the same size: rows 0, 5, 10 and so on are tall, with 14 of vertical padding instead of 6 and
// a second line for the email.
ui::AnyElement virtual_list_row(std::size_t ix, ui::Window&, ui::App& app) {
    auto [name, email] = virtual_user(ix);
    const bool tall = ix % 5 == 0;
    ui::Div row = ui::div().flex().flex_col().px(12).py(tall ? 14 : 6).child(ui::Text(ui::SharedString(fmt::format("{}. {}", ix, name))));
    // The result of `child` is dropped, so this counts on the call changing `row` in place. The
    // email may be moved because nothing reads it afterwards.
    if (tall) row.child(ui::div().text_color(o::ActiveTheme::colors(app).muted).child(ui::Text(ui::SharedString(std::move(email)))));
    return row;
}

// Called from the Usage list's `item_content`, which supplies only a key, so the person is looked
// up again here. The muted colour comes in as an argument because this function has no App from
// which to read the theme.
ui::AnyElement usage_person_row(std::string_view key, ui::Hsla muted) {
    // "1" gives index 0, "2" gives index 1, and whatever else arrives gives index 2, so the index
    // is in range for any text, even an empty key. The Usage list only produces "1", "2" and "3".
    const Person& person = USAGE_PEOPLE[key == "1" ? 0 : key == "2" ? 1 : 2];
    // The avatar id includes the key, which keeps the three avatars distinct. The fallback takes
    // the first byte of the name, "T" for Tavin, which is a whole letter because these names are
    // plain ASCII. `min_w(0)` on both the row and the text column lets them shrink below their
    // content's natural width, which a flex item does not do by default.
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .gap(12)
        .flex_grow()
        .min_w(0)
        .child(o::Avatar(el_id(fmt::format("lb-usage-avatar-{}", key)))
                   .name(ui::SharedString(person.name))
                   .src(sample_avatar_source())
                   .fallback(ui::Text(ui::SharedString(person.name.substr(0, 1))))
                   .size(o::Size::Sm))
        .child(ui::div()
                   .flex()
                   .flex_col()
                   .min_w(0)
                   .child(ui::div().font_weight(ui::FontWeight::medium()).child(ui::Text(ui::SharedString(person.name))))
                   .child(ui::div()
                              .text_size(12)
                              .line_height(ui::LineHeight::pixels(16))
                              .text_color(muted)
                              .child(ui::Text(ui::SharedString(person.email)))));
}

// The Gallery is const here, so building the page cannot change it; a callback gets its own
// mutable `Gallery&` when the event fires. Nothing kept in those callbacks may refer to this
// function's locals, which are gone by then.
ui::AnyElement list_box_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::ListBox);
    // One copy, taken before any section is built, so the four lists and the "selected" caption
    // agree within this build.
    const KeySet selection = gallery.list_selection;
    const std::vector<o::ListBoxItem> items = mail_items();
    const auto& colors = o::ActiveTheme::colors(app);
    // Copied out of the theme so that the Usage callback can capture a plain colour by value
    // instead of a reference to the palette.
    const ui::Hsla muted = colors.muted;

    std::vector<DemoSection> sections;
    // Matches the eighteen sections added below. It only saves reallocation, so a count that falls
    // behind costs a little work and breaks nothing.
    sections.reserve(18);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "lb-main",
            col(fixed_demo(240, o::ListBox("lb-usage",
                                            [] {
                                                // Built in a lambda called on the spot, which gives
                                                // the list a finished vector. No capture is needed,
                                                // since `USAGE_PEOPLE` is a constant at namespace
                                                // scope.
                                                std::vector<o::ListBoxItem> people;
                                                for (std::size_t i = 0; i < USAGE_PEOPLE.size(); ++i)
                                                    people.push_back(o::ListBoxItem(ui::SharedString(fmt::format("{}", i + 1)), ui::SharedString(USAGE_PEOPLE[i].name))
                                                                         .description(ui::SharedString(USAGE_PEOPLE[i].email)));
                                                return people;
                                            }())
                                    .selection_mode(o::SelectionMode::Single)
                                    .item_content([muted](const ui::SharedString& key, const o::util::InteractiveState&) {
                                        // Turns the key made above, "1" to "3", back into a
                                        // person. The colour was captured by value, so it remains
                                        // usable after the page function has returned.
                                        return usage_person_row(key.view(), muted);
                                    }))),
            app)),
        "Labels use 14px text with 20px lines; descriptions and section headers use 12px text with 16px lines.");
    // With selection off, the only thing that sets "drafts" apart here is its key in
    // `disabled_keys`, which must match the item's key exactly.
    sections.emplace_back("With Disabled Items",
                          ORVANE_SPECIMEN(specimen_body(
                              "lb-disabled",
                              col(fixed_demo(280, o::ListBox("lb-disabled", {o::ListBoxItem("inbox", "Inbox"), o::ListBoxItem("sent", "Sent"), o::ListBoxItem("drafts", "Drafts")})
                                                      .selection_mode(o::SelectionMode::None)
                                                      .disabled_keys(std::array{ui::SharedString("drafts")}))),
                              app)));
    // The headings and the separator carry no key of their own, so the callback below deals with
    // the three file actions. The shortcuts are given as display text; no key binding is set up
    // here.
    sections.emplace_back(
        "With Sections",
        ORVANE_SPECIMEN(specimen_body(
            "lb-sections",
            col(fixed_demo(256, o::ListBox("lb-sections",
                                            {o::ListBoxItem::section("Actions"),
                                             o::ListBoxItem("new-file", "New file").description("Create a new file").shortcut("⌘ N"),
                                             o::ListBoxItem("edit-file", "Edit file").description("Make changes").shortcut("⌘ E"),
                                             o::ListBoxItem::separator(),
                                             o::ListBoxItem::section("Danger zone"),
                                             o::ListBoxItem("delete-file", "Delete file").description("Move to trash").shortcut("⌘ ⇧ D").danger()})
                                    .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) {
                                        // The caption under the list reads this value back by the
                                        // same name, so the two spellings must stay equal. The key
                                        // is copied into a string because the callback receives it
                                        // only by reference.
                                        g.set_demo_text_value("lb-section-action", std::string(key.view()));
                                    }))),
                para(fmt::format("Selected item: {}", gallery.demo_text_value("lb-section-action")), app)),
            app)));
    // Controlled: the list shows `selection` and the callback stores the set it is given. Without
    // that write the shared set would not change, and the next build would pass in the old choice
    // again.
    sections.emplace_back(
        "Multi Select",
        ORVANE_SPECIMEN(specimen_body(
            "lb-multiple",
            col(fixed_demo(280, o::ListBox("lb-multi-select", {o::ListBoxItem("inbox", "Inbox"), o::ListBoxItem("sent", "Sent"), o::ListBoxItem("spam", "Spam")})
                                    .selection_mode(o::SelectionMode::Multiple)
                                    .selected_keys(selection)
                                    .on_selection_change(change(cx, [](Gallery& g, const o::selection::KeySet& k) { g.list_selection = k; })))),
            app)));
    // The caption counts the whole shared set, not this list's rows. If "trash" is chosen in one
    // of the mail lists, it is counted here although this list has no such row.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "lb-controlled",
            col(fixed_demo(280, o::ListBox("lb-controlled", {o::ListBoxItem("inbox", "Inbox"), o::ListBoxItem("sent", "Sent"), o::ListBoxItem("spam", "Spam")})
                                    .selection_mode(o::SelectionMode::Multiple)
                                    .selected_keys(selection)
                                    .on_action(change(cx, [](Gallery& g, const ui::SharedString& key) {
                                        g.set_demo_text_value("lb-action", std::string(key.view()));
                                    }))
                                    .on_selection_change(change(cx, [](Gallery& g, const o::selection::KeySet& k) { g.list_selection = k; }))),
                para(fmt::format("{} selected", selection.size()), app)),
            app)));
    // The first list has a known row height: 1000 rows at 50 make 50000 of content, of which 400
    // shows about 8 rows at a time. It needs the set without headings or descriptions. The second
    // must take the described set as uneven, so 44 is only an estimate for a row until it is
    // measured, while headings are given their own 28.
    sections.emplace_back(
        "Virtualization",
        ORVANE_SPECIMEN(specimen_body(
            "lb-virtualization",
            col(fixed_demo(300, o::ListBox("lb-virtual", virtual_users()).selection_mode(o::SelectionMode::None).row_height(50).max_h(400)),
                fixed_demo(300, o::ListBox("lb-virtual-var", virtual_users_described())
                                    .selection_mode(o::SelectionMode::None)
                                    .estimated_row_height(44)
                                    .heading_height(28)
                                    .max_h(400)),
                para("`estimated_row_height` is the other half: rows that are *not* all one height, measured as they "
                     "are built. Every third row here carries a description, so it is taller.",
                     app)),
            app)),
        "`row_height` makes the list geometry computable instead of laid out, so a uniform `VirtualList` builds only "
        "the rows in view — one thousand users, fifty pixels each. The fixed-row list caps at `max_h`, shrinks below "
        "it in a bounded parent, and PageUp/PageDown move by the visible viewport, including after resize, while "
        "skipping disabled stops.");
    sections.emplace_back(
        "Custom Check Icon",
        ORVANE_SPECIMEN(specimen_body(
            "lb-check-icon",
            col(fixed_demo(280, o::ListBox("lb-check", [] {
                                    // "keep" is the only key in the default set, so the danger row
                                    // starts without a tick and shows one once it is selected. No
                                    // callback is attached, so the Gallery does not learn of
                                    // changes here.
                                    std::vector<o::ListBoxItem> rows;
                                    rows.emplace_back("keep", "Keep");
                                    rows.push_back(o::ListBoxItem("delete", "Delete").danger());
                                    return rows;
                                }())
                                    .selection_mode(o::SelectionMode::Multiple)
                                    .default_selected_keys(std::array{ui::SharedString("keep")}))),
            app)),
        "There is no separate indicator part; a row's `variant` carries the indicator style, so the danger row below "
        "shows the same tick in its own colour.");
    // The hover colour is derived from the palette read at the top of this build, so it follows
    // the theme in force when the page is built. The padding is wide and flat, 16 across and 2
    // down, to make its effect easy to see.
    sections.emplace_back(
        "Row Padding",
        ORVANE_SPECIMEN(specimen_body(
            "lb-row-padding",
            col(fixed_demo(220, o::ListBox("lb-row-padding", {o::ListBoxItem("a", "Alpha"), o::ListBoxItem("b", "Beta")})
                                    .row_padding_x(16)
                                    .row_padding_y(2)
                                    .row_hover_bg(colors.accent.soft()))),
            app)),
        "`row_padding_x` / `row_padding_y` resize the option rows; enabled rows use the pinned 98% ease-out-quart "
        "press scale inside a stable footprint, and section headings keep their own inset.");
    // Starts with "inbox" selected, so there is already a row for the policy to hold on to.
    // Choosing "sent" still moves the selection, since the set does not become empty.
    sections.emplace_back(
        "Disallow Empty Selection",
        ORVANE_SPECIMEN(specimen_body(
            "lb-disallow-empty",
            col(fixed_demo(280, o::ListBox("lb-keep-selection", {o::ListBoxItem("inbox", "Inbox"), o::ListBoxItem("sent", "Sent")})
                                    .selection_mode(o::SelectionMode::Single)
                                    .default_selected_keys(std::array{ui::SharedString("inbox")})
                                    .disallow_empty_selection(true))),
            app)),
        "The inherited selection policy keeps the final selected row selected, including when Escape would otherwise "
        "clear the collection.");
    // Only the Escape policy is changed here; unlike the section before it, this list is not told
    // to forbid an empty selection.
    sections.emplace_back(
        "Escape Key Behavior",
        ORVANE_SPECIMEN(specimen_body(
            "lb-escape",
            col(fixed_demo(280, o::ListBox("lb-escape-none", {o::ListBoxItem("inbox", "Inbox"), o::ListBoxItem("sent", "Sent")})
                                    .selection_mode(o::SelectionMode::Single)
                                    .default_selected_keys(std::array{ui::SharedString("inbox")})
                                    .escape_key_behavior(o::EscapeKeyBehavior::None))),
            app)),
        "Press Escape while this list is focused. The `None` policy preserves the selection and leaves Escape "
        "available to an enclosing surface.");
    // The buttons and the list must use the same handle, `virtual_list` in the Gallery: the list
    // is built on it, and a press scrolls it from the callback. It lives in the Gallery because a
    // handle made in this function would be new at each build. Rows 500 and 0 are both multiples
    // of five, so both buttons bring a tall row to the top.
    sections.emplace_back(
        "Virtual List",
        ORVANE_SPECIMEN(specimen_body(
            "lb-virtual-list",
            col(row(o::Button("vl-jump")
                        .label("Row 500 to top")
                        .variant(o::Variant::Secondary)
                        .on_press(change(cx, [](Gallery& g) { g.virtual_list.scroll_to_item(500, o::VirtualListScroll::Top); })),
                    o::Button("vl-first")
                        .label("Back to first")
                        .variant(o::Variant::Secondary)
                        .on_press(change(cx, [](Gallery& g) { g.virtual_list.scroll_to_item(0, o::VirtualListScroll::Top); }))),
                ui::div()
                    .w(ui::px(320))
                    .rounded(12)
                    .border(1)
                    .border_color(colors.border)
                    .child(o::VirtualList("lb-virtual-list-rows", gallery.virtual_list, virtual_list_row).height(260))),
            app)),
        "Orvane extension, not a Velora v3 example: `VirtualList` is the standalone variable-height virtual list. Rows "
        "are measured as they are built (every fifth row here is taller) and only rows near the viewport exist; its "
        "`VirtualListHandle` scrolls to a row from outside.");
    sections.emplace_back(
        "Tree View",
        ORVANE_SPECIMEN(specimen_body(
            "lb-tree-view",
            col(fixed_demo(280, o::TreeView("lb-tree", [] {
                                    // The tree is put together from the leaves up, because each
                                    // child vector is moved into its parent and is not to be used
                                    // after that. Only `src` starts open, so the first view has
                                    // six rows: src, components, lib.cpp, docs, secrets and
                                    // README.md. The two component files stay hidden until their
                                    // folder is opened.
                                    std::vector<o::TreeItem> components;
                                    components.emplace_back("button", "button.cpp");
                                    components.emplace_back("tree-view", "tree_view.cpp");
                                    std::vector<o::TreeItem> src;
                                    src.push_back(o::TreeItem("components", "components").children(std::move(components)));
                                    src.emplace_back("lib", "lib.cpp");
                                    std::vector<o::TreeItem> docs;
                                    docs.emplace_back("guide", "guide.md");
                                    std::vector<o::TreeItem> tree;
                                    tree.push_back(o::TreeItem("src", "src").children(std::move(src)));
                                    tree.push_back(o::TreeItem("docs", "docs").children(std::move(docs)));
                                    tree.push_back(o::TreeItem("secrets", "secrets").is_disabled(true));
                                    tree.emplace_back("readme", "README.md");
                                    return tree;
                                }())
                                    .selection_mode(o::SelectionMode::Single)
                                    .default_expanded_keys(std::array{ui::SharedString("src")})
                                    .on_selection_change([weak = cx.weak_handle()](const o::selection::KeySet& keys,
                                                                                      ui::Window&, ui::App& a) {
                                        // Keys are copied out and sorted so that the caption does
                                        // not depend on the set's iteration order. In single mode
                                        // there is at most one key, but the text would also hold
                                        // for more: `src` and `docs` would read "docs, src".
                                        std::vector<std::string> sorted;
                                        sorted.reserve(keys.size());
                                        for (const ui::SharedString& key : keys) sorted.emplace_back(key.view());
                                        std::ranges::sort(sorted);
                                        // An empty set is spelt "nothing", so the caption does not
                                        // end in a bare colon when the selection is cleared.
                                        const std::string text = sorted.empty() ? std::string("nothing") : fmt::format("{}", fmt::join(sorted, ", "));
                                        // The text has to be worked out before the Gallery is
                                        // changed, so this callback is written by hand and reaches
                                        // the Gallery through a weak handle, which does not keep
                                        // it alive. `text` is captured by value, so the inner
                                        // function does not depend on this callback's locals.
                                        change(weak, a, [text](Gallery& g) {
                                            g.tree_selected = ui::SharedString(text);
                                        });
                                    })),
                para(fmt::format("Selected: {}", gallery.tree_selected.view()), app)),
            app)),
        "Orvane extension, not a Velora v3 example: `TreeView` is a hierarchy of `TreeItem`s with one tab stop. Up and "
        "Down move over the visible rows (skipping the disabled Secrets), Right expands a folder and then enters it, "
        "Left collapses it and then returns to the parent, and the chevron toggles a folder under the pointer. "
        "Selection follows the `ListBox` model.");
    // Items and expanded keys come from the two cached builders, whose `group-N` keys agree, so
    // all 50 folders start open. The expansion is passed as a default, and no callback is
    // attached, so neither folding nor selection in this tree reaches the Gallery.
    sections.emplace_back(
        "Large Tree View",
        ORVANE_SPECIMEN(specimen_body("lb-tree-large",
                                      col(fixed_demo(280, o::TreeView("lb-tree-large", large_tree_items())
                                                              .selection_mode(o::SelectionMode::Multiple)
                                                              .default_expanded_keys(large_tree_expanded_keys())
                                                              .max_h(260))),
                                      app)),
        "Orvane extension: two thousand open rows under `max_h`. Only the rows in view are built, and the keyboard "
        "cursor scrolls into view. With `SelectionMode::Multiple`, a press or Space seats the anchor and Shift+Up/Down "
        "or a Shift press selects the visible rows between it and the target. Each row reports its level and its "
        "position among its siblings to assistive technology.");
    // The callback replaces the whole shared set. With "inbox" and "sent" chosen in a multiple
    // list, picking "trash" here leaves just "trash" for all four lists. In the other direction,
    // this list can be handed a set of more than one key.
    sections.emplace_back("Single selection",
                          ORVANE_SPECIMEN(specimen_body("lb-single",
                                                        col(fixed_demo(280, o::ListBox("lb-single", items)
                                                                                .selection_mode(o::SelectionMode::Single)
                                                                                .selected_keys(selection)
                                                                                .on_selection_change(change(cx, [](Gallery& g, const o::selection::KeySet& k) { g.list_selection = k; })))),
                                                        app)));
    // Same rows as the list above, under a different list id, and the same shared set. The
    // selection mode is the only difference in behaviour asked for here.
    sections.emplace_back("Multiple selection",
                          ORVANE_SPECIMEN(specimen_body("lb-multiple-selection",
                                                        col(fixed_demo(280, o::ListBox("lb-multi", items)
                                                                                .selection_mode(o::SelectionMode::Multiple)
                                                                                .selected_keys(selection)
                                                                                .on_selection_change(change(cx, [](Gallery& g, const o::selection::KeySet& k) { g.list_selection = k; })))),
                                                        app)));
    sections.emplace_back(
        "Basic Usage",
        ORVANE_SPECIMEN(specimen_body(
            "lb-basic", col(fixed_demo(280, o::ListBox("lb-basic", {o::ListBoxItem("tavin", "Tavin").description("tavin@example.com"),
                                                              o::ListBoxItem("wenna", "Wenna").description("wenna@example.com")}).selection_mode(o::SelectionMode::Single))), app)),
        "The plainest list: single selection over rows that carry a label and a description, uncontrolled.");
    // Uses `lb_pair_selection`, a set of its own, so choices here leave the four lists on the
    // shared set alone. The list and the caption read it in the same build, so the count matches
    // the rows shown as selected.
    sections.emplace_back(
        "Controlled Selection",
        ORVANE_SPECIMEN(specimen_body(
            "lb-controlled-selection",
            col(fixed_demo(280, o::ListBox("lb-controlled-selection", {o::ListBoxItem("opt-1", "Option 1"), o::ListBoxItem("opt-2", "Option 2"), o::ListBoxItem("opt-3", "Option 3")})
                                    .selection_mode(o::SelectionMode::Multiple)
                                    .selected_keys(gallery.lb_pair_selection)
                                    .on_selection_change(change(cx, [](Gallery& g, const o::selection::KeySet& k) { g.lb_pair_selection = k; }))),
                para(fmt::format("{} selected", gallery.lb_pair_selection.size()), app)),
            app)),
        "The selected keys live in the caller and are fed back through `selected_keys`; the caption reads the same set "
        "the list renders.");
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "lb-custom-indicator",
            col(fixed_demo(280, o::ListBox("lb-indicator", [] {
                                    // Only "archive" is selected at the start, so the danger tick
                                    // appears once "discard" is selected as well. The variant is
                                    // set by its enum value here, where the check-icon section
                                    // calls `danger()`.
                                    std::vector<o::ListBoxItem> rows;
                                    rows.emplace_back("archive", "Archive");
                                    rows.push_back(o::ListBoxItem("discard", "Discard").variant(o::ListBoxItemVariant::Danger));
                                    return rows;
                                }())
                                    .selection_mode(o::SelectionMode::Multiple)
                                    .default_selected_keys(std::array{ui::SharedString("archive")}))),
            app)),
        "The pair-page twin of the check-icon example: a row's `variant` restyles its selection indicator, here a "
        "danger tick on the delete row.");

    // The title, description and import line come from the `Page::ListBox` entry made at the top,
    // so wording changes for them belong there and not in this function.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
