#pragma once
// What one frame of a list box shares between its render, its rows and its listeners. The render
// builds it once; the listeners and the virtual lists' row builders keep it alive through a shared
// pointer, so they act on that frame's rows and selection.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "orvane/components/list_box.hpp"
#include "orvane/components/list_nav.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/scroll.hpp"

namespace orvane::list_box {

// What names a row's measured height: an option by its key, a heading by its label, a separator by
// its place.
struct RowIdentity {
    enum class Kind : std::uint8_t { Option, Section, Separator };
    Kind kind = Kind::Separator;
    ui::SharedString name;
    friend bool operator==(const RowIdentity&, const RowIdentity&) = default;
};

// Row identities and the heights measured for them (none until laid out), for variable-height paging.
struct RowHeights {
    std::vector<RowIdentity> ids;
    std::vector<std::optional<float>> heights;
};

// Per row, what a listener reads: the option's key and label (empty for headings and separators),
// every option's key in row order (disabled ones included) and the enabled ones' keys. Derived when
// an event needs them, not every frame: a long list would pay for them on every frame.
struct RowKeys {
    std::vector<ui::SharedString> keys;
    std::vector<ui::SharedString> labels;
    std::vector<ui::SharedString> option_keys;
    selection::KeySet selectable;
};

struct Frame {
    ListBox::Fields f;

    std::vector<std::size_t> stops;  // enabled options
    std::size_t option_count = 0;    // options, disabled ones included
    selection::KeySet selection;     // this frame's, controlled or own

    ui::FocusHandle focus;
    ui::Handle<std::optional<std::size_t>> cursor;
    ui::Handle<SelectionRange> range;
    std::optional<ui::Handle<selection::KeySet>> own;
    ui::Handle<list_nav::Typeahead> typed;
    std::optional<ui::Handle<RowHeights>> heights;
    VirtualListHandle list_scroll = VirtualListHandle::uniform(0);
    VirtualListHandle list_state = VirtualListHandle::uniform(0);
    ui::ScrollHandle box_scroll;

    std::optional<std::size_t> cursor_at;   // after repair, or the entry stop of a focused list
    std::optional<std::size_t> focused_at;  // the cursor of a focused list in an active window
    std::optional<std::size_t> anchor_at;   // the cursor of a focused list
    ThemeColors colors;
    LayoutTheme layout;
    float radius = 0;
    // Above the first and below the last virtual row, inside the list's clip, for their focus rings.
    float gutter = 0;

    [[nodiscard]] bool is_disabled(const ListBoxItem::Option& o) const;
    // Row `row`'s option key, empty for a heading or a separator.
    [[nodiscard]] const ui::SharedString& key(std::size_t row) const;
    [[nodiscard]] RowKeys row_keys() const;
    [[nodiscard]] bool is_virtual() const noexcept { return f.row_height || f.estimated_row_height; }
    // Writes the own selection when uncontrolled, then reports the new set.
    void store_and_report(selection::KeySet next, ui::Window& window, ui::App& app) const;
    void write_cursor(std::optional<std::size_t> row, ui::App& app) const;
    void write_range(const SelectionRange& next, ui::App& app) const;
    // The primary action runs instead of a selection change: `on_action` in a non-selecting list, or
    // in a selecting one while nothing is selected.
    [[nodiscard]] bool has_primary_action() const noexcept {
        return f.on_action && (f.selection_mode == SelectionMode::None || selection.empty());
    }
};

// The root box: role, column layout, focus and the mouse-down that focuses it.
[[nodiscard]] ui::Div root_box(const std::shared_ptr<const Frame>& frame, ui::Window& window, ui::App& app);
// Row `index`; `fixed_height` on the fixed-height virtual path.
[[nodiscard]] ui::AnyElement row(const std::shared_ptr<const Frame>& frame, std::size_t index, std::optional<float> fixed_height,
                                 ui::Window& window, ui::App& app);
[[nodiscard]] ui::Div with_key_listener(ui::Div root, const std::shared_ptr<const Frame>& frame);
// A click on an enabled option row.
void pointer_activate(const Frame& frame, const ui::SharedString& key, const ui::Modifiers& modifiers,
                      ui::Window& window, ui::App& app);

}  // namespace orvane::list_box
