#pragma once
// The gallery window's root view and the single owner of every piece of demo state that must outlive
// a frame: the page shown, the overlay-open flags, the controlled values of the specimens and the
// string-keyed maps the component pages keep per-specimen values in. A remote-control reset builds a
// new one, which returns every demo to its initial state.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "catalogue.hpp"
#include "control/filters.hpp"
#include "environment.hpp"
#include "orvane/components/calendar_state.hpp"
#include "orvane/components/civil_date.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/date_picker/range.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/input_otp.hpp"
#include "orvane/components/number_field.hpp"
#include "orvane/components/table_values.hpp"
#include "orvane/components/time_field.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/components/virtual_list.hpp"
#include "ui/app.hpp"
#include "ui/shared_string.hpp"
#include "ui/task.hpp"

namespace ui {
class Window;
class AnyElement;
}  // namespace ui

namespace gallery {

// Hashes text with a seed of its own, so every map of a Gallery probes differently.
struct SeededHash {
    using is_transparent = void;
    std::size_t seed = 0;
    SeededHash();
    std::size_t operator()(std::string_view key) const noexcept;
};

// Keys are the page builders' literals: stored as views, compared byte for byte.
template <class V>
using KeyedMap = std::unordered_map<std::string_view, V, SeededHash, std::equal_to<>>;
using KeySet = std::unordered_set<ui::SharedString>;

// A component's selection list as the Gallery keeps it: as a set, or as its first key.
[[nodiscard]] KeySet key_set(std::span<const ui::SharedString> keys);
[[nodiscard]] std::optional<ui::SharedString> first_key(std::span<const ui::SharedString> keys);

class Gallery {
public:
    // Registers the four preset themes unless they are all registered already, reads
    // ORVANE_OPEN_OVERLAYS (through `env`) for the nine overlay-open flags, and takes today's date
    // for the two calendars' focused dates.
    Gallery(ui::App& app, const EnvLookup& env);

    // The root element of a frame: the shell, or the page alone in preview mode.
    ui::AnyElement render(ui::Window& window, ui::Context<Gallery>& cx);
    // The current page's element, for the shell's content area and the preview root.
    ui::AnyElement render_page(ui::Window& window, ui::Context<Gallery>& cx);
    // The toast viewport both roots end with, placed and held open as the Toast page asks.
    [[nodiscard]] ui::AnyElement toast_viewport() const;

    // ---- keyed demo state. Getters never store; setters insert or replace.
    [[nodiscard]] bool demo_flag(std::string_view key, bool default_value) const;
    // The stored flag, or `overlays_open` for a key never set.
    [[nodiscard]] bool demo_overlay(std::string_view key) const;
    void set_demo_flag(std::string_view key, bool value);
    [[nodiscard]] float demo_value(std::string_view key, float default_value) const;
    void set_demo_value(std::string_view key, float value);
    [[nodiscard]] std::string demo_text_value(std::string_view key) const;
    void set_demo_text_value(std::string_view key, std::string value);
    [[nodiscard]] std::vector<ui::SharedString> demo_selection(std::string_view key) const;
    // The list stored under `key`, an empty one included; none when nothing was ever stored.
    [[nodiscard]] std::optional<std::vector<ui::SharedString>> stored_demo_selection(std::string_view key) const;
    void set_demo_selection(std::string_view key, std::vector<ui::SharedString> keys);
    // The calendar and range records of a specimen, created on first use (today's month, nothing
    // picked) and kept for the Gallery's life.
    [[nodiscard]] ui::Handle<orvane::CalendarState> demo_calendar(std::string_view key, ui::App& app);
    [[nodiscard]] ui::Handle<orvane::DateRangeState> demo_range(std::string_view key, ui::App& app);
    // The time state of a specimen, created holding 09:30:00 on first use and kept for the Gallery's life.
    [[nodiscard]] ui::Handle<orvane::TimeState> demo_time(std::string_view key, ui::App& app);
    // The text state kept under `key`, created with `seed` (caret at its end) on the first call; later
    // seeds are ignored, so the state keeps what the user typed.
    [[nodiscard]] ui::Handle<orvane::InputState> demo_text(std::string_view key, std::string_view seed, ui::App& app);
    // The number state kept under `key`, created on the first call holding `value` (not clamped) with
    // both bounds set and the step (through the state's own rule); later arguments are ignored.
    [[nodiscard]] ui::Handle<orvane::NumberState> demo_number(std::string_view key, double value, double min, double max,
                                                              double step, ui::App& app);
    // The one-time-password state kept under `key`, created with `cells` empty cells on the first call.
    [[nodiscard]] ui::Handle<orvane::OtpState> demo_otp(std::string_view key, std::size_t cells, ui::App& app);

    // Sets the nine overlay-open flags at once.
    void set_overlays(bool open);

    // Keeps a promise toast's task alive as long as this Gallery, dropping the finished ones first.
    void track_toast_promise(ui::Task<void> task);

    // ---- shell
    Page current_page = Page::Introduction;
    bool command_palette_open = false;
    ui::SharedString command_palette_last = "none yet";
    // Where the shell's one toast viewport sits.
    orvane::ToastPlacement toast_placement = orvane::ToastPlacement::Bottom;
    // The outcome of an applied control request that no rendered frame has confirmed yet.
    control::OutcomeCell pending_request;
    // The app-wide toast queue; its changes redraw the Gallery (and so the shell's viewport).
    ui::Handle<orvane::ToastStore> toast_store_entity;
    std::optional<ui::Subscription> toast_store_observation;
    // Promise toasts' work: dropped with the Gallery, which cancels what has not settled.
    std::vector<ui::Task<void>> toast_promises;

    // ---- the nine overlay-open flags
    bool modal_open = false;
    bool dropdown_open = false;
    bool select_open = false;
    bool drawer_open = false;
    bool popover_open = false;
    bool alert_dialog_open = false;
    bool range_open = false;
    bool cal_year_picker = false;
    bool overlays_open = false;

    // ---- other flags
    bool date_picker_open = false;
    bool button_upload_pending = false;
    bool cb_select_all_selected = false;
    bool cb_select_all_indeterminate = true;
    bool sidebar_collapsed = false;
    bool alert_visible = true;
    bool disclosure_expanded = true;
    bool disclosure_usage_expanded = true;
    bool toggle_like = false;

    // ---- numbers
    std::uint32_t button_clicks = 0;
    std::uint32_t close_button_presses = 0;
    float slider_value = 40;
    float meter_value = 60;
    std::size_t pagination_page = 1;
    std::optional<std::size_t> radio_sel = 0;

    // ---- texts
    ui::SharedString radio_plan = "Pro";
    ui::SharedString tab_underline = "home";
    ui::SharedString tab_solid = "music";
    ui::SharedString sidebar_active = "home";
    ui::SharedString tree_selected = "nothing";
    ui::SharedString resizable_sizes = "30, 70";
    ui::SharedString resizable_settled = "25, 75";
    ui::SharedString menu_bar_last = "none yet";
    ui::SharedString title_bar_last = "none yet";
    ui::SharedString context_menu_last = "none yet";
    ui::SharedString dropdown_last_basic = "none yet";
    std::optional<ui::SharedString> toggle_single = ui::SharedString("center");
    std::optional<ui::SharedString> dropdown_selected;
    std::optional<ui::SharedString> select_lang;
    std::optional<ui::SharedString> select_lang_controlled;
    std::string input_submitted;
    std::string otp_typed;
    std::string otp_done;
    std::string icon_query;

    // ---- text states
    ui::Handle<orvane::InputState> input_name;
    ui::Handle<orvane::InputState> input_bio;
    ui::Handle<orvane::InputState> input_email;
    ui::Handle<orvane::InputState> group_amount;
    ui::Handle<orvane::InputState> search_state;
    ui::Handle<orvane::InputState> ac_entity;
    ui::Handle<orvane::InputState> icon_search;
    // ---- number states
    ui::Handle<orvane::NumberState> number;
    ui::Handle<orvane::NumberState> price;

    // ---- colours: the colour pages' shared colour and the swatch pickers' choice
    orvane::PickerColor picker_color;
    orvane::PickerColor swatch_selected;

    // ---- sorts and cells: the Table page's controlled sorting and cell-selection demos
    std::optional<orvane::SortDescriptor> table_sort;
    std::optional<orvane::TableCell> table_selected_cell;

    // ---- dates
    std::optional<orvane::Date> cal_picked;
    std::optional<orvane::Date> date_iso;  // the Date Field page's Controlled value
    orvane::Date calendar_focus;
    orvane::Date range_calendar_focus;

    // ---- lists and sets of keys
    std::vector<float> slider_range{20, 70};
    std::vector<std::size_t> table_column_order{0, 1, 2};
    std::vector<ui::SharedString> tags{"design", "engineering", "product", "research"};
    std::vector<ui::SharedString> dropdown_doc_marks{"bold"};
    std::vector<ui::SharedString> dropdown_multi;
    // The Select page's controlled multiple select; starts on the first sample language.
    std::vector<ui::SharedString> select_multi{"tarn"};
    std::vector<ui::SharedString> table_selection;
    KeySet accordion_open{"1"};
    KeySet lb_pair_selection{"opt-1"};
    KeySet disclosure_group_expanded{"returns"};
    KeySet toggle_multiple{"bold", "underline"};
    KeySet list_selection{"inbox"};
    KeySet checkbox_group{"email"};
    KeySet tag_selection;
    // The List Box page's long list: 1000 rows of any height, laying out 200 px beyond the viewport.
    orvane::VirtualListHandle virtual_list = orvane::VirtualListHandle::with_overdraw(1000, 200);

    // ---- keyed maps of plain values
    KeyedMap<bool> demo_flags;
    KeyedMap<float> demo_values;
    KeyedMap<std::string> demo_text_values;
    KeyedMap<std::vector<ui::SharedString>> demo_selections;
    // ---- keyed maps of state records
    KeyedMap<ui::Handle<orvane::InputState>> demo_inputs;
    KeyedMap<ui::Handle<orvane::NumberState>> demo_numbers;
    KeyedMap<ui::Handle<orvane::OtpState>> demo_otps;
    KeyedMap<ui::Handle<orvane::CalendarState>> demo_calendars;
    KeyedMap<ui::Handle<orvane::DateRangeState>> demo_ranges;
    KeyedMap<ui::Handle<orvane::TimeState>> demo_times;
};

// ---- changing the Gallery

// Runs `fn(Gallery&)` on the Gallery behind `gallery`, when it still exists, and notifies it so the
// window draws the change. For work that outlives the handler that started it.
template <class F>
void change(const ui::WeakHandle<Gallery>& gallery, ui::App& app, F&& fn) {
    (void)gallery.update(app, [&](Gallery& g, ui::Context<Gallery>& cx) {
        fn(g);
        cx.notify();
    });
}

namespace detail {
template <class F, class... V>
void run_change(const F& fn, Gallery& g, ui::Context<Gallery>& cx, V&... values) {
    if constexpr (sizeof...(V) > 0 && std::is_invocable_v<const F&, Gallery&, V&...>) {
        fn(g, values...);
    } else if constexpr (std::is_invocable_v<const F&, Gallery&>) {
        fn(g);
    } else {
        fn(g, cx);
    }
}
}  // namespace detail

// The handler every demo and the shell hand to a component: it runs `fn` on the Gallery and notifies
// it. `fn` takes the Gallery and then the event's values (what the handler gets before the window
// and the app), or nothing more, or the Gallery's context:
//
//     .on_press(change(cx, [](Gallery& g) { ++g.button_clicks; }))
//     .on_change(change(cx, [](Gallery& g, bool on) { g.toggle_like = on; }))
template <class F>
[[nodiscard]] auto change(ui::Context<Gallery>& cx, F fn) {
    return [gallery = cx.weak_handle(), fn = std::move(fn)](auto&&... args) {
        static_assert(sizeof...(args) >= 2, "a handler ends with the window and the app");
        auto all = std::forward_as_tuple(args...);
        ui::App& app = std::get<sizeof...(args) - 1>(all);
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            (void)gallery.update(app, [&](Gallery& g, ui::Context<Gallery>& gcx) {
                detail::run_change(fn, g, gcx, std::get<I>(all)...);
                gcx.notify();
            });
        }(std::make_index_sequence<sizeof...(args) - 2>{});
    };
}

// The app-wide count of closed toasts the Toast page shows. It outlives a rebuilt Gallery; a reset
// request stores 0 in it.
struct ToastClosedCount {
    std::uint64_t value = 0;
};
// Adds one to the count (saturating) and refreshes every window.
void bump_toast_closed(ui::App& app);

// Whether ORVANE_OPEN_OVERLAYS asks for every overlay demo to start open: set to anything, the empty
// string included, and valid UTF-8.
bool open_overlays_from_env(const EnvLookup& env);

// Registers the four document presets unless all of them are registered already. Launch calls it
// before the theme directory loads, so a document named like a preset replaces the preset and not
// the other way round; a later Gallery (after a reset) then leaves the registry as it is.
void register_presets_once(ui::App& app);

}  // namespace gallery
