/*
 * Sets up and changes the state behind the gallery window. Construction makes the text and number
 * states, ensures the preset themes are registered, and applies the environment's choice to the
 * overlay flags. Plain demo values live in string-keyed maps whose getters fall back to a default
 * without storing it. State records go through one find-or-create helper instead, so a specimen
 * gets the same handle back on each frame.
 */
#include "app/gallery.hpp"

#include <algorithm>
#include <limits>
#include <random>

#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme_registry.hpp"

namespace gallery {

namespace {

constexpr std::string_view PRESET_NAMES[] = {"ocean", "forest", "midnight", "rose"};

// Two draws fill the high and low 32 bits of the seed; the shift needs a 64-bit size_t.
std::size_t random_seed() {
    static std::random_device device;
    return (static_cast<std::size_t>(device()) << 32) ^ device();
}

}  // namespace

// Each default-constructed hash draws a new seed, but a copied one keeps its seed, so a copied map
// still finds its keys.
SeededHash::SeededHash() : seed(random_seed()) {}

std::size_t SeededHash::operator()(std::string_view key) const noexcept {
    // FNV-1a started from the seed.
    std::size_t h = seed ^ 0xcbf29ce484222325ull;
    for (const char c : key) {
        // The cast keeps bytes of 0x80 and above from sign-extending into the high bits of the
        // hash.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

KeySet key_set(std::span<const ui::SharedString> keys) { return KeySet(keys.begin(), keys.end()); }

std::optional<ui::SharedString> first_key(std::span<const ui::SharedString> keys) {
    // Calling front() on an empty span is undefined, so this check must come first.
    if (keys.empty()) return std::nullopt;
    return keys.front();
}

void register_presets_once(ui::App& app) {
    const auto names = orvane::ThemeProvider::global(app).theme_names();
    // One missing name out of the four is enough to call register_presets again.
    const bool all_registered = std::all_of(std::begin(PRESET_NAMES), std::end(PRESET_NAMES), [&](std::string_view n) {
        return std::find(names.begin(), names.end(), n) != names.end();
    });
    if (!all_registered) (void)orvane::register_presets(app);
}

// Only presence counts: ORVANE_OPEN_OVERLAYS=0 opens the overlays as well.
bool open_overlays_from_env(const EnvLookup& env) { return env_option(env, "ORVANE_OPEN_OVERLAYS").has_value(); }

static ui::Handle<orvane::InputState> text_state(ui::App& app, std::string_view value) {
    return app.make<orvane::InputState>(orvane::InputState::with_value(app, value));
}

static ui::Handle<orvane::NumberState> number_state(ui::App& app, double value, double min, double max, double step) {
    orvane::NumberState state(app, value);
    state.set_range(min, max);
    state.set_step(step);
    return app.make<orvane::NumberState>(std::move(state));
}

// The record kept under `key`, made by `make` on the first call and returned as it is afterwards.
template <class T, class Make>
static ui::Handle<T> kept_record(KeyedMap<ui::Handle<T>>& records, std::string_view key, Make make) {
    // `make` runs only on a miss, so a hit creates no state and ignores the caller's initial
    // values.
    if (const auto it = records.find(key); it != records.end()) return it->second;
    return records.emplace(key, make()).first->second;
}

Gallery::Gallery(ui::App& app, const EnvLookup& env)
    : input_name(text_state(app, "")),
      input_bio(text_state(app,
                           "Built with Orvane.\nEnter inserts a newline here, and a long paragraph wraps inside the "
                           "field instead of running off the edge.")),
      input_email(text_state(app, "")),
      group_amount(text_state(app, "")),
      search_state(text_state(app, "")),
      ac_entity(text_state(app, "")),
      icon_search(text_state(app, "")),
      number(number_state(app, 5, 0, 20, 1)),
      price(number_state(app, 1200, 0, 100000, 50)),
      picker_color(orvane::PickerColor::from_hex("#0085F5").value_or(orvane::PickerColor())),
      swatch_selected(orvane::PickerColor::from_hex("#0085F5").value_or(orvane::PickerColor())),
      calendar_focus(orvane::Date::today(app)),
      range_calendar_focus(orvane::Date::today(app)) {
    register_presets_once(app);
    toast_store_entity = orvane::toast_store(app);
    set_overlays(open_overlays_from_env(env));
}

void Gallery::track_toast_promise(ui::Task<void> task) {
    // Only finished tasks go: erasing a running one would destroy it and cancel its work. Clearing
    // them here keeps the list from growing with every toast.
    std::erase_if(toast_promises, [](const ui::Task<void>& t) { return t.is_finished(); });
    toast_promises.push_back(std::move(task));
}

void bump_toast_closed(ui::App& app) {
    std::uint64_t& count = app.default_global<ToastClosedCount>().value;
    // At the maximum the count stays put instead of wrapping to 0; the windows refresh either way.
    if (count != std::numeric_limits<std::uint64_t>::max()) ++count;
    app.refresh_windows();
}

void Gallery::set_overlays(bool open) {
    modal_open = open;
    dropdown_open = open;
    select_open = open;
    drawer_open = open;
    popover_open = open;
    alert_dialog_open = open;
    range_open = open;
    cal_year_picker = open;
    // This is also the fallback in demo_overlay: keys without a stored flag follow it, while a key
    // stored as false stays closed after set_overlays(true).
    overlays_open = open;
}

bool Gallery::demo_flag(std::string_view key, bool default_value) const {
    const auto it = demo_flags.find(key);
    return it == demo_flags.end() ? default_value : it->second;
}

bool Gallery::demo_overlay(std::string_view key) const { return demo_flag(key, overlays_open); }

// The map stores the view, not the text, so `key` must point to characters that outlive this
// Gallery; a temporary string would leave a dangling key. The same holds for the other keyed
// setters and for the record getters.
void Gallery::set_demo_flag(std::string_view key, bool value) { demo_flags.insert_or_assign(key, value); }

float Gallery::demo_value(std::string_view key, float default_value) const {
    const auto it = demo_values.find(key);
    return it == demo_values.end() ? default_value : it->second;
}

void Gallery::set_demo_value(std::string_view key, float value) { demo_values.insert_or_assign(key, value); }

std::string Gallery::demo_text_value(std::string_view key) const {
    const auto it = demo_text_values.find(key);
    return it == demo_text_values.end() ? std::string() : it->second;
}

void Gallery::set_demo_text_value(std::string_view key, std::string value) {
    demo_text_values.insert_or_assign(key, std::move(value));
}

// Returns an empty list both for an unknown key and for a stored empty one; stored_demo_selection
// tells them apart.
std::vector<ui::SharedString> Gallery::demo_selection(std::string_view key) const {
    const auto it = demo_selections.find(key);
    return it == demo_selections.end() ? std::vector<ui::SharedString>() : it->second;
}

std::optional<std::vector<ui::SharedString>> Gallery::stored_demo_selection(std::string_view key) const {
    const auto it = demo_selections.find(key);
    if (it == demo_selections.end()) return std::nullopt;
    return it->second;
}

ui::Handle<orvane::InputState> Gallery::demo_text(std::string_view key, std::string_view seed, ui::App& app) {
    return kept_record(demo_inputs, key, [&] { return text_state(app, seed); });
}

void Gallery::set_demo_selection(std::string_view key, std::vector<ui::SharedString> keys) {
    demo_selections.insert_or_assign(key, std::move(keys));
}

// Each kind of record has its own map, so a calendar and a range may share one key without
// clashing.
ui::Handle<orvane::CalendarState> Gallery::demo_calendar(std::string_view key, ui::App& app) {
    return kept_record(demo_calendars, key, [&] { return app.make<orvane::CalendarState>(app); });
}

ui::Handle<orvane::DateRangeState> Gallery::demo_range(std::string_view key, ui::App& app) {
    return kept_record(demo_ranges, key, [&] { return app.make<orvane::DateRangeState>(app); });
}

ui::Handle<orvane::NumberState> Gallery::demo_number(std::string_view key, double value, double min, double max,
                                                     double step, ui::App& app) {
    return kept_record(demo_numbers, key, [&] { return number_state(app, value, min, max, step); });
}

// The first call fixes the cell count: asking for 6 cells and later for 4 under one key returns
// the six-cell state.
ui::Handle<orvane::OtpState> Gallery::demo_otp(std::string_view key, std::size_t cells, ui::App& app) {
    return kept_record(demo_otps, key, [&] { return app.make<orvane::OtpState>(orvane::OtpState::with_length(app, cells)); });
}

ui::Handle<orvane::TimeState> Gallery::demo_time(std::string_view key, ui::App& app) {
    return kept_record(demo_times, key,
                       [&] { return app.make<orvane::TimeState>(orvane::TimeState::with_value(app, orvane::Time(9, 30))); });
}

}  // namespace gallery
