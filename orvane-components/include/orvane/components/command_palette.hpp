#pragma once
// The command palette: a modal search over the caller's commands. A centred panel over a dimmed
// backdrop holds a search field and, below it, the commands that match what was typed, grouped under
// their group headers, one of them highlighted. Up and Down move the highlight, Enter or a click runs
// a command, Escape or a press outside the panel closes. It has no trigger: the caller opens it
// (`is_open`, or its own flag seeded by `default_open`), usually on `is_command_palette_shortcut`, and
// hears of closes through `on_open_change` and of chosen commands through `on_select`.
//
// Matching splits the query into words; a command matches when every word lies inside one line of its
// search text (label, keywords, group), compared with accents and case folded. Matches keep the
// command-list order; there is no scoring. The highlight is a command id, so it follows its command
// when the rows around it change.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/dialog.hpp"
#include "orvane/components/matches.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/input.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// One command: an id that identifies it everywhere (cursor, callbacks, row ids), what it shows and
// what it is found by. A disabled command is still matched and listed, dimmed, but never highlighted
// or run.
class CommandItem {
public:
    CommandItem(ui::SharedString id, ui::SharedString label) {
        f_.id = std::move(id);
        f_.label = std::move(label);
    }

    CommandItem& group(ui::SharedString name) &;
    CommandItem&& group(ui::SharedString name) &&;
    // Replaces the extra words the command is found by; they are never shown.
    template <class R>
        requires requires(const R& r) { std::begin(r); }
    CommandItem&& keywords(const R& words) && {
        f_.keywords.assign(std::begin(words), std::end(words));
        return std::move(*this);
    }
    CommandItem&& keywords(std::initializer_list<ui::SharedString> words) && {
        f_.keywords.assign(words);
        return std::move(*this);
    }
    // Secondary text after the label; not searched.
    CommandItem&& description(ui::SharedString text) &&;
    // An icon asset path drawn before the label.
    CommandItem&& icon(ui::SharedString path) &&;
    // Key names drawn as key caps at the row's end, one cap each.
    CommandItem&& shortcut(std::initializer_list<ui::SharedString> keys) && {
        f_.shortcut.assign(keys);
        return std::move(*this);
    }
    CommandItem&& is_disabled(bool on) &&;

    [[nodiscard]] const ui::SharedString& id() const noexcept { return f_.id; }
    [[nodiscard]] const ui::SharedString& label() const noexcept { return f_.label; }
    [[nodiscard]] const std::optional<ui::SharedString>& group() const noexcept { return f_.group; }
    [[nodiscard]] const std::vector<ui::SharedString>& keywords() const noexcept { return f_.keywords; }
    [[nodiscard]] const std::optional<ui::SharedString>& description() const noexcept { return f_.description; }
    [[nodiscard]] const std::optional<ui::SharedString>& icon() const noexcept { return f_.icon; }
    [[nodiscard]] const std::vector<ui::SharedString>& shortcut() const noexcept { return f_.shortcut; }
    [[nodiscard]] bool is_disabled() const noexcept { return f_.is_disabled; }

    // The label, each keyword, then the group, one per line.
    [[nodiscard]] std::string search_text() const;

private:
    struct Fields {
        ui::SharedString id;
        ui::SharedString label;
        std::optional<ui::SharedString> group;
        std::vector<ui::SharedString> keywords;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> icon;
        std::vector<ui::SharedString> shortcut;
        bool is_disabled = false;
    };
    Fields f_;
};

using CommandItems = std::shared_ptr<const std::vector<CommandItem>>;
// Replaces the default matching: called with the command and the raw query, never for a blank query.
using CommandFilter = ui::Callback<bool(const CommandItem&, std::string_view)>;
using OnCommandSelect = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;

// Whether the keystroke opens the palette: "k" with the platform's shortcut modifier (Control, or
// Command on macOS), without Alt or Shift, and not with both Control and the platform key.
[[nodiscard]] bool is_command_palette_shortcut(const ui::Keystroke& keystroke, const ui::App& app);

namespace command_palette {

// A row of the list: a group header (an index into the frame's header titles) or a command (an index
// into the command list).
struct PaletteRow {
    enum class Kind : std::uint8_t { Header, Item };
    Kind kind = Kind::Item;
    std::size_t index = 0;

    static constexpr PaletteRow header(std::size_t i) noexcept { return {Kind::Header, i}; }
    static constexpr PaletteRow item(std::size_t i) noexcept { return {Kind::Item, i}; }
    friend constexpr bool operator==(const PaletteRow&, const PaletteRow&) = default;
};

struct PaletteLayout {
    std::vector<PaletteRow> rows;
    std::vector<ui::SharedString> headers;
};

// The highlighted row and its command's id.
struct Cursor {
    std::size_t row = 0;
    ui::SharedString id;
    friend bool operator==(const Cursor&, const Cursor&) = default;
};

// Whether the query is empty or only white space: such a query lists every command.
[[nodiscard]] bool is_blank(std::string_view query);
// Whether every word of the query lies inside one line of the search text.
[[nodiscard]] bool matches_words(std::string_view search_text, std::string_view query);
// The matched commands' positions, in list order. The default rule goes through `cache`; a filter
// and a blank query do not.
[[nodiscard]] std::vector<std::size_t> palette_matches(const std::vector<CommandItem>& commands,
                                                       std::string_view query, const CommandFilter& filter,
                                                       MatchesCache& cache);
// Groups in order of their first match, each under its header (one headerless block for the
// commands without a group), commands keeping their match order.
[[nodiscard]] PaletteLayout palette_rows(const std::vector<CommandItem>& commands,
                                         const std::vector<std::size_t>& matched);
// The rows the keyboard may stop on: enabled commands.
[[nodiscard]] std::vector<std::size_t> palette_stops(const std::vector<CommandItem>& commands,
                                                     const std::vector<PaletteRow>& rows);
// The stored cursor while its command is still a stop and the query did not change; otherwise the
// first stop; none without stops.
[[nodiscard]] std::optional<Cursor> resolve_cursor(const std::optional<ui::SharedString>& stored, bool query_changed,
                                                   const std::vector<CommandItem>& commands,
                                                   const std::vector<PaletteRow>& rows,
                                                   const std::vector<std::size_t>& stops);

inline constexpr std::uint64_t EXIT_MS = 100;

}  // namespace command_palette

class [[nodiscard]] CommandPalette : public util::Styled<CommandPalette> {
public:
    CommandPalette(ui::ElementId id, std::vector<CommandItem> items);
    CommandPalette(CommandPalette&&) noexcept;
    CommandPalette& operator=(CommandPalette&& other) noexcept;
    ~CommandPalette();

    // The accessible name of the dialog and of the list.
    CommandPalette&& label(ui::SharedString text) &&;
    CommandPalette&& placeholder(ui::SharedString text) &&;
    // Shown when nothing is listed.
    CommandPalette&& empty_label(ui::SharedString text) &&;
    CommandPalette&& filter(CommandFilter filter) &&;
    CommandPalette&& on_select(OnCommandSelect handler) &&;
    // Told false whenever the palette closes itself; never true.
    CommandPalette&& on_open_change(OnOpenChange handler) &&;
    CommandPalette&& is_open(bool open) &&;
    CommandPalette&& default_open(bool open) &&;
    CommandPalette&& should_close_on_select(bool on) &&;
    // Never wider than the room the overlay leaves.
    CommandPalette&& panel_width(float px) &&;
    // Longer lists scroll.
    CommandPalette&& list_max_h(float px) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        CommandItems items;
        ui::SharedString label = "Command palette";
        std::optional<ui::SharedString> placeholder;
        std::optional<ui::SharedString> empty_label;
        CommandFilter filter;
        OnCommandSelect on_select;
        OnOpenChange on_open_change;
        float panel_width = 560;
        float list_max_h = 320;
        std::optional<bool> is_open;
        bool default_open = false;
        bool should_close_on_select = true;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
