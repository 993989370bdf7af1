#pragma once
// The keyboard core of the library's popup lists (select, dropdown menu, combo box, autocomplete). It
// draws nothing: it keeps the cursor as the key of the focused item in a state slot, so the cursor
// follows its item through filtering, reordering and disabling; it turns keys into cursor moves;
// reveals the cursor's row through whichever scroller the list renders in; seats the cursor when a
// list opens; and repairs it when the caller removes the highlighted item. What a move means stays
// with the component, which receives a `ListKey`.
//
// A component rebuilds its `ListCore` every frame from its slots; copies share the slots and scroll
// handle, so a key handler may keep its own copy. Per frame: open the slots, build the core, run
// `repair_removed`, seat a pending `OpenFocus` once, then read `cursor_at` for drawing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "orvane/components/list_nav.hpp"
#include "orvane/components/virtual_list.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/input.hpp"
#include "ui/scroll.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class Window;
}

namespace orvane {

// How Page Up and Page Down move: to the first and last stop, or by one visible page.
enum class PageKeys : std::uint8_t { Ends, Viewport };

// The scroller the rows live in.
struct ListScroll {
    // Rows are the children of a plain scrolling box: child i is row i.
    struct Panel {
        ui::ScrollHandle handle;
    };
    // Rows are a fixed-height uniform list of `row_height` (positive) logical pixels.
    struct Uniform {
        ui::UniformListScrollHandle handle;
        float row_height = 0;
    };
    // Rows are a `VirtualList`.
    struct Virtual {
        VirtualListHandle handle;
    };
    std::variant<Panel, Uniform, Virtual> kind;
};

// A faster way to a key than walking the rows, for long rows kept across frames.
class RowLookup {
public:
    virtual ~RowLookup() = default;
    // The first row holding `key`, as a walk of the rows would find it.
    [[nodiscard]] virtual std::optional<std::size_t> row_of(const ui::SharedString& key) const = 0;
    // Whether `key` is one of the collection's keys the caller hands to `repair_removed`.
    [[nodiscard]] virtual bool in_collection(const ui::SharedString& key) const = 0;
};

// The caller's rows for one call, borrowed. Every stop is a valid index of `keys`; `labels` may be
// shorter (a missing label never matches).
struct ListRows {
    std::span<const ui::SharedString> keys;    // every row in display order, disabled ones included
    std::span<const std::size_t> stops;        // rows the cursor may rest on, ascending
    std::span<const ui::SharedString> labels;  // type-ahead text by row
    const RowLookup* lookup = nullptr;         // answers for `keys` (and the collection) when set
};

// What a key did to the list.
struct ListKey {
    enum class Kind : std::uint8_t { Moved, Activate, Unhandled };
    Kind kind = Kind::Unhandled;
    std::optional<std::size_t> from;  // Moved: the row before; Activate: the cursor's row
    std::size_t to = 0;               // Moved: the row now under the cursor (may equal `from`)
    bool typed = false;               // Moved by a type-ahead match

    static ListKey moved(std::optional<std::size_t> from, std::size_t to, bool typed) {
        return {Kind::Moved, from, to, typed};
    }
    static ListKey activate(std::optional<std::size_t> at) { return {Kind::Activate, at, 0, false}; }
    static ListKey unhandled() { return {}; }
    friend bool operator==(const ListKey&, const ListKey&) = default;
};

// Where a trigger asks the next open to put the cursor.
enum class OpenFocus : std::uint8_t { First, Last, None, Keep };

class ListCore {
public:
    using CursorSlot = ui::Handle<std::optional<ui::SharedString>>;
    using TypeaheadSlot = ui::Handle<list_nav::Typeahead>;
    // The row keys the last repair saw, with what keeps them alive: the caller's shared rows, or a copy.
    struct SeenRows {
        std::shared_ptr<const void> owner;
        std::span<const ui::SharedString> keys;
    };
    using RowsSlot = ui::Handle<SeenRows>;
    using BeforeSeat = ui::Callback<void(ui::Window&, ui::App&)>;

    // The slots, under the component's id scoped with "cursor", "typed" and "previous-rows".
    [[nodiscard]] static CursorSlot cursor_state(const ui::ElementId& id, ui::Window& window, ui::App& app);
    [[nodiscard]] static TypeaheadSlot typeahead_state(const ui::ElementId& id, ui::Window& window, ui::App& app);
    [[nodiscard]] static RowsSlot rows_state(const ui::ElementId& id, ui::Window& window, ui::App& app);

    // Without a type-ahead slot (a list whose text field owns typing) letters are left to the caller.
    ListCore(CursorSlot cursor, std::optional<TypeaheadSlot> typeahead, bool wrap, PageKeys page_keys,
             ListScroll scroll);

    // The first row holding the cursor key, only when that row is a stop.
    [[nodiscard]] std::optional<std::size_t> cursor_at(const ListRows& rows, const ui::App& app) const;
    // Writes and notifies only when the key differs from the stored one.
    void set_cursor(std::optional<ui::SharedString> key, ui::App& app) const;
    // Scrolls row `index` into view through the list's scroller.
    void reveal(std::size_t index) const;
    // Seats the cursor on the first selected stop, else by `strategy`; returns the seated row.
    std::optional<std::size_t> seat_on_open(const ListRows& rows, std::span<const ui::SharedString> selected,
                                            OpenFocus strategy, ui::App& app) const;
    // Moves a cursor whose item left the collection (`all_keys`, unfiltered) to the enabled row that
    // followed it, else the one before it; then remembers this frame's row keys in `previous`. A caller
    // whose row keys live in an immutable shared buffer passes its owner: the slot then keeps that
    // buffer instead of a copy, and a later frame handing over the same buffer compares no keys.
    void repair_removed(const ListRows& rows, std::span<const ui::SharedString> all_keys,
                        const RowsSlot& previous, ui::App& app,
                        std::shared_ptr<const void> rows_owner = {}) const;
    [[nodiscard]] ListKey key_down(const ListRows& rows, std::string_view key, const ui::Modifiers& modifiers,
                                   ui::App& app) const;

    // A pointer moving over the row seats the cursor on `key`, unless the keyboard is in use.
    [[nodiscard]] ui::Div seat_on_hover(ui::Div row, ui::SharedString key) const;
    // The same, running `before` just before the cursor is written (and only then).
    [[nodiscard]] ui::Div seat_on_hover_with(ui::Div row, ui::SharedString key, BeforeSeat before) const;

private:
    [[nodiscard]] std::optional<std::size_t> page_target(const ListRows& rows, std::size_t from,
                                                         std::string_view key) const;
    [[nodiscard]] ListKey move_to(const ListRows& rows, std::optional<std::size_t> from, std::size_t to, bool typed,
                                  ui::App& app) const;

    CursorSlot cursor_;
    std::optional<TypeaheadSlot> typeahead_;
    bool wrap_ = false;
    PageKeys page_keys_ = PageKeys::Ends;
    ListScroll scroll_;
};

}  // namespace orvane
