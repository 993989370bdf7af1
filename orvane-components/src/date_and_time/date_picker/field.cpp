// The date field: its builder and its frame (form sync, seeding, formats, the display record,
// validation, then the box of segments inside the label column, or the embedded box of a picker).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/builder_setter.hpp"
#include "foundation/field_hover.hpp"
#include "foundation/library_key.hpp"
#include "keys.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/scroll.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/text_system.hpp"
#include "ui/window.hpp"

namespace orvane {

using date_picker::DateFieldDisplay;

namespace {

// Renders a segmented date field, with optional time segments, over a text state owned outside the
// builder. Render consumes the builder and works in a fixed order: it updates the form record and
// the state, seeds the text, picks a format and its segments, resolves validity, and only then
// builds elements from those results. What must outlast a frame (focused segment, typed digits,
// display record, measured widths) sits in window keyed state under ids derived from the state's
// entity id. Key and click handlers write to those same slots, and the next render reads them
// back. A small per-thread registry also lets a picker holding the state ask whether its segments
// are only partly entered.
constexpr float PADDING_X = 12;
constexpr float LINE_HEIGHT = 20;
constexpr float MAX_WIDTH = 320;
constexpr float SEGMENT_GAP = 2;
constexpr float SEGMENT_PADDING_X = 2;

// Empty text counts as blank too, since the search then finds no character and returns npos.
bool blank(std::string_view text) { return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos; }

ui::Div muted_text(std::string_view text, ui::Hsla color) {
    return ui::div().text_color(color).child(ui::Text(ui::SharedString(text)));
}

// The separator drawn before the segment at `index`: the regional date literal, or for a time
// segment the pattern's literal, with ", " before the first time segment.
std::string separator(const date_picker::RegionalDateFormat& format, const std::optional<RegionalTimePattern>& pattern,
                      std::size_t index) {
    // Indexes run through the date segments first and then the time segments. With three date
    // segments, index 3 gives t = 0 and so ", " plus the pattern's first literal, and index 4
    // gives its second. An index past the dates needs `pattern` to be set. The literals that close
    // the date and the time are not returned here; callers add them from `literals.back()`.
    const std::size_t dates = format.order.size();
    if (index < dates) return format.literals[index];
    const std::size_t t = index - dates;
    const std::string& literal = pattern->literals[t];
    return t == 0 ? ", " + literal : literal;
}

// A bare field's fit in its host's row: the scroll that clips what does not fit, and the widths of
// the texts it showed, in `font`.
struct BareFit {
    ui::ScrollHandle scroll;
    // The widths below hold for this family only; render clears them when the family changes.
    ui::SharedString font;
    std::vector<std::pair<std::string, float>> widths;

    // Nothing found means the caller must measure the text itself and hand the result to
    // `remember`.
    [[nodiscard]] std::optional<float> width_of(std::string_view text) const {
        for (const auto& [t, w] : widths)
            if (t == text) return w;
        return std::nullopt;
    }
    // Adds without looking for the text, so call it only after `width_of` found nothing. At 32
    // entries the whole list is dropped, which costs one new measurement for each text still shown
    // and keeps the linear search short.
    void remember(std::string_view text, float width) {
        if (widths.size() >= 32) widths.clear();  // a few segments' values and the separators
        widths.emplace_back(text, width);
    }
};

// What the widest value of a field's format was measured for, and its width.
struct WidestRun {
    date_picker::RegionalDateFormat format;
    std::optional<RegionalTimePattern> pattern;
    ui::SharedString font;
    // Zero stands for not measured yet: `measures` refuses it, so a fresh record leads to a
    // measurement.
    float width = 0;

    [[nodiscard]] bool measures(const date_picker::RegionalDateFormat& f,
                                const std::optional<RegionalTimePattern>& p,
                                const ui::SharedString& family) const {
        return width > 0 && font == family && format == f && pattern == p;
    }
};

// The width of the widest run of segments the format can show: every digit at the font's widest
// digit, the longer day period, a segment's hint where that is wider, with the segments' padding, the
// separators and the gaps between them. The box holds this whatever the value, so its width never
// follows what it shows.
float widest_run(const date_picker::RegionalDateFormat& format,
                 const std::optional<RegionalTimePattern>& pattern, const std::vector<FieldSegment>& segments,
                 const ui::SharedString& family, ui::Window& window) {
    ui::TextStyle style = window.text_style();
    // Only the family is replaced; the rest of the style is the window's, as in the measuring that
    // render does for a bare field.
    style.font_family = family;
    const ui::text::Font font = ui::text_font(style);
    ui::text::TextSystem& system = ui::text_system(window.app());
    const auto measure = [&](std::string_view text) {
        return system.line_width(text, font, util::FIELD_TEXT);
    };
    float digit = 0;
    // Digits may differ in width in a proportional font, so the widest of the ten stands in for
    // each digit.
    for (char d = '0'; d <= '9'; ++d) digit = std::max(digit, measure(std::string_view(&d, 1)));

    float width = 0;
    std::size_t children = 0;
    // Empty literals add neither width nor a child, because render creates no element for them.
    // Counting them here would add gaps that the box does not have.
    const auto text = [&](std::string_view t) {
        if (t.empty()) return;
        width += measure(t);
        ++children;
    };
    for (std::size_t i = 0; i < segments.size(); ++i) {
        text(separator(format, pattern, i));
        float widest = 0;
        if (const auto d = segments[i].date()) {
            // If the widest digit is 8 wide, a four-digit segment needs 32, unless its hint
            // measures more. The hint matters because an unfilled segment can show it in place of
            // digits.
            widest = std::max(digit * static_cast<float>(d->digits()), measure(d->hint()));
        } else if (*segments[i].time() == TimeSegment::Meridiem) {
            // A segment that is not a date segment is taken to be a time segment, so `time()` is
            // dereferenced unchecked. The list has time segments only when it was built with a
            // pattern, which is why `pattern` is read directly here.
            widest = std::max(measure(pattern->am), measure(pattern->pm));
        } else {
            widest = std::max(digit * 2, measure("--"));
        }
        width += widest + 2 * SEGMENT_PADDING_X;
        ++children;
        // The date's closing literal follows the last date segment and comes before the first time
        // separator, the same place render puts it.
        if (i + 1 == format.order.size()) text(format.literals.back());
    }
    if (pattern) text(pattern->literals.back());
    // Gaps lie between children: three segments with two separators are 5 children, so 4 gaps of 2
    // add 8. The test for zero keeps the unsigned subtraction from wrapping.
    return width + SEGMENT_GAP * static_cast<float>(children > 0 ? children - 1 : 0);
}

}  // namespace

namespace date_picker {

namespace {

// The display record each field state was last rendered with, so that a picker holding the state can
// ask what its segments show; held weakly, so a field no longer shown leaves nothing behind. Entity
// ids are counted per app, so each entry names its app too.
struct ShownDisplay {
    // Used only for comparison with another app's address; it is not dereferenced.
    const ui::App* app = nullptr;
    ui::WeakHandle<DateFieldDisplay> display;
};
// Each thread has its own map, made on first use, so access needs no lock, but a record remembered
// on one thread is not found from another.
std::unordered_map<std::uint64_t, ShownDisplay>& shown_displays() {
    thread_local std::unordered_map<std::uint64_t, ShownDisplay> displays;
    return displays;
}

// Called when a field makes its display record: the newer record of a state replaces the older.
void remember_display(const ui::App& app, std::uint64_t entity, const ui::Handle<DateFieldDisplay>& display) {
    // The 64 is the point where sweeping starts, not a cap. If all 64 entries are still alive the
    // sweep removes none, the map grows to 65, and later calls sweep again.
    auto& displays = shown_displays();
    // Dead entries go only once there are many, so making a page's fields stays cheap.
    if (displays.size() >= 64) std::erase_if(displays, [](const auto& entry) { return !entry.second.display.upgrade(); });
    displays.insert_or_assign(entity, ShownDisplay{&app, display.downgrade()});
}

}  // namespace

// Answers from the record as last synced. It is false when no field has shown this state, when the
// entry belongs to another app, or when the record is gone; the upgraded handle keeps the record
// alive during the read.
bool shows_partial_date(const ui::Handle<InputState>& state, ui::App& app) {
    const auto& displays = shown_displays();
    const auto it = displays.find(state.entity_id());
    if (it == displays.end() || it->second.app != &app) return false;
    const auto display = it->second.display.upgrade();
    return display && display->read(app).is_partial();
}

}  // namespace date_picker

DateField::DateField(ui::Handle<InputState> state) { f_.state = std::move(state); }
DateField::~DateField() = default;

DateField& DateField::operator=(DateField&&) noexcept = default;

// `constraints`, `min_value`, `max_value` and `is_date_unavailable` all write to the same member.
// Call `constraints` first, as it replaces whatever the other three have set.
ORVANE_BUILDER_SETTER(DateField, content, DateFieldRender, content)
ORVANE_BUILDER_SETTER(DateField, segment, FieldSegmentRender, segment)
ORVANE_BUILDER_SETTER(DateField, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(DateField, default_value, Date, default_value)
ORVANE_BUILDER_SETTER(DateField, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(DateField, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(DateField, validation_errors, Messages, validation_errors)
ORVANE_BUILDER_SETTER(DateField, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(DateField, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(DateField, constraints, DateConstraints, constraints)
ORVANE_BUILDER_SETTER(DateField, min_value, Date, constraints.min_value)
ORVANE_BUILDER_SETTER(DateField, max_value, Date, constraints.max_value)
ORVANE_BUILDER_SETTER(DateField, is_date_unavailable, DatePredicate, constraints.is_date_unavailable)
ORVANE_BUILDER_SETTER(DateField, placeholder_value, Date, placeholder_value)
ORVANE_BUILDER_SETTER(DateField, granularity, Granularity, granularity)
ORVANE_BUILDER_SETTER(DateField, hour_cycle, HourCycle, hour_cycle)
ORVANE_BUILDER_SETTER(DateField, prefix, ui::AnyElement, prefix)
ORVANE_BUILDER_SETTER(DateField, suffix, ui::AnyElement, suffix)
ORVANE_BUILDER_SETTER(DateField, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(DateField, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(DateField, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(DateField, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(DateField, should_force_leading_zeros, bool, should_force_leading_zeros)
ORVANE_BUILDER_SETTER(DateField, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(DateField, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER_PAIR(DateField, on_change, OnChange, on_change)
ORVANE_BUILDER_SETTER(DateField, is_bare, bool, is_bare)
ORVANE_BUILDER_SETTER(DateField, focus_ring, bool, focus_ring)
ORVANE_BUILDER_SETTER(DateField, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(DateField, radius, float, radius)
ORVANE_BUILDER_SETTER(DateField, height, float, height)
ORVANE_BUILDER_SETTER(DateField, padding_x, float, padding_x)
ORVANE_BUILDER_SETTER(DateField, locale, ui::SharedString, locale)
ORVANE_BUILDER_SETTER(DateField, on_picker_open, ui::Callback<void(ui::Window&, ui::App&)>, on_picker_open)

DateField&& DateField::value(std::optional<Date> date) && {
    // The stored optional is itself optional. Passing no date still marks the value as given, and
    // render then seeds empty text instead of turning to the default value.
    f_.value = date;
    return std::move(*this);
}

DateField&& DateField::embedded(bool bare) && {
    // An embedded field returns just its box, without label, description or error message, and
    // does not report a missing required value itself. With `bare` the box also loses its chrome
    // and may shrink within its host's row.
    f_.embedded = true;
    f_.bare = bare;
    return std::move(*this);
}

DateField&& DateField::report_invalid_changes() && {
    f_.report_invalid_changes = true;
    return std::move(*this);
}

std::optional<FormField> DateField::form_field(ui::App&) const {
    // A field without a name takes no part in a form, so neither a record nor a restore is set up
    // from here.
    if (!f_.name) return std::nullopt;
    const date_picker::DateFieldFormState record = date_picker::date_field_form_state(f_.state.entity_id());
    record->is_successful = !f_.is_disabled;
    date_picker::install_date_field_restore(
        record, f_.state,
        f_.default_value ? std::optional(ui::SharedString(calendar::format_iso(*f_.default_value))) : std::nullopt);
    FormField field = date_picker::date_form_field(*f_.name, record, f_.state.entity_id(),
                                                   std::make_shared<const std::optional<ui::Handle<InputState>>>(f_.state)).is_required(f_.is_required);
    // Passed on only when the builder was given one, so an unset behaviour does not overwrite what
    // the form field already holds.
    if (f_.validation_behavior) field.validation_behavior(*f_.validation_behavior);
    return field;
}

ui::AnyElement DateField::render(ui::Window& window, ui::App& app) && {
    const LibraryKey key = library_key();
    const ui::Handle<InputState> state = f_.state;
    const ui::ElementId base("datefield", state.entity_id());
    auto slot_id = [&](std::string_view name) { return element_id::scoped(base, ui::SharedString(name)); };
    const std::optional<ui::SharedString> default_text =
        f_.default_value ? std::optional(ui::SharedString(calendar::format_iso(*f_.default_value))) : std::nullopt;

    // ---- form sync, behaviour, seeding
    const date_picker::DateFieldFormState record = date_picker::registered_date_field_form_state(state.entity_id());
    // Reads the state when called, not when defined. That matters because seeding can change the
    // text between the two calls in this render.
    const auto write_record = [&](bool invalid) {
        record->value = FormValue::text(ui::SharedString(state.read(app).value()));
        record->is_invalid = invalid;
        record->is_successful = !f_.is_disabled;
        record->focus = state.read(app).focus_handle();
    };
    if (record) {
        // This frame's validity is not known yet, so the earlier flag is kept. The call after
        // validation writes the seeded text and the new result.
        write_record(record->is_invalid);
        date_picker::install_date_field_restore(record, state, default_text);
    }
    if (f_.validation_behavior && state.read(app).validation_behavior() != *f_.validation_behavior) {
        state.update(app, [&](InputState& s) { s.set_validation_behavior(*f_.validation_behavior); });
    }
    // A form registering this state as text learns from it that the field is required.
    if (state.read(app).is_required(key) != f_.is_required) {
        // Updated only on a difference, as render runs often and an unconditional write would
        // touch the state on each frame.
        state.update(app, [&](InputState& s) { s.set_required(f_.is_required, key); });
    }
    // A given value wins over the default. Both become ISO text, for example 2024-03-05, and a
    // given but empty value becomes an empty string. This has to come before the text is read
    // further down, so that the first frame already shows the seed.
    if (f_.value || f_.default_value) {
        const std::string seed = f_.value ? (*f_.value ? calendar::format_iso(**f_.value) : std::string())
                                          : calendar::format_iso(*f_.default_value);
        util::seed_once_for(app, ui::ElementId("datefield-default", state.entity_id()), state, [&](ui::App& a) {
            state.update(a, [&](InputState& s, ui::Context<InputState>& cx) {
                s.seed_value(seed, key);
                cx.notify();
            });
        });
    }

    // ---- formats, segments, the display record
    const date_picker::RegionalDateFormat format = [&] {
        // A locale for which no format is returned falls through to the system's format, so there
        // is a format in every case.
        if (f_.locale) {
            if (auto own = date_picker::cached_date_format(f_.locale->view())) return *own;
        }
        return date_picker::system_date_format();
    }();
    // The slot starts on the first segment in the format's own order, which must therefore not be
    // empty.
    const ui::Handle<FieldSegment> seg_slot =
        window.keyed_state<FieldSegment>(slot_id("seg"), [&] { return FieldSegment(format.order.front()); });
    const ui::Handle<std::string> typing = window.keyed_state<std::string>(slot_id("typing"), [] { return std::string(); });
    const std::string text(state.read(app).value());
    const auto [parsed_date, parsed_time] = date_picker::parse_value(text);
    // Blank text is no date, whatever the parser made of it.
    const std::optional<Date> date = blank(text) ? std::nullopt : parsed_date;
    const HourCycle cycle = f_.hour_cycle.value_or(HourCycle::system_default());
    const bool twelve = cycle == HourCycle::H12;
    const std::optional<TimeGranularity> time_granularity = f_.granularity.time();
    // Set exactly when the granularity includes a time. The later unchecked reads of the pattern
    // for time segments rest on this.
    const std::optional<RegionalTimePattern> pattern =
        time_granularity ? std::optional(regional_time_pattern(*time_granularity, cycle)) : std::nullopt;
    const std::vector<FieldSegment> segments = date_picker::segment_list(format, pattern);
    // The remembered segment can drop out of the list when the granularity, hour cycle or locale
    // changes, for example the minute once the field shows dates only. This frame then uses the
    // first segment, while the slot itself stays as it was.
    FieldSegment focused = seg_slot.read(app);
    if (std::find(segments.begin(), segments.end(), focused) == segments.end()) focused = segments.front();
    // Set only inside the factory, so the record is registered once when it is created and not on
    // each frame.
    bool made = false;
    const ui::Handle<DateFieldDisplay> display_slot = window.keyed_state<DateFieldDisplay>(slot_id("display"), [&] {
        made = true;
        return DateFieldDisplay::make(text, segments);
    });
    if (made) date_picker::remember_display(app, state.entity_id(), display_slot);
    // Must run before `is_partial` is read below; otherwise validity would be judged on the
    // previous frame's text or segments.
    display_slot.update(app, [&](DateFieldDisplay& d) { d.sync(text, segments); });

    // ---- validation
    // Segments only partly entered are no date, whatever the text behind them still holds, and are not
    // missing either: something is typed.
    const bool partial = display_slot.read(app).is_partial();
    const std::optional<ui::SharedString> message =
        partial ? std::optional(ui::SharedString(date_picker::INVALID_DATE_MESSAGE))
                : date_picker::constraint_message(text, date, f_.constraints);
    // The caller's check receives no date both for blank text and for text that does not parse, so
    // it cannot tell the two apart by its argument.
    const std::optional<ui::SharedString> checked = f_.validate ? (*f_.validate)(date) : std::nullopt;
    const Validity live = validation::resolve(f_.is_invalid, f_.validation_errors, checked, message);
    // A commit (a submission, a blur after an edit) also says why an empty required field blocks.
    const bool writable = !f_.is_read_only && !f_.is_disabled && !f_.embedded;
    // Differs from `live` in two ways: the caller's own invalid flag and errors are left out, and
    // a missing required value is added. Read-only, disabled and embedded fields are not asked for
    // a missing value.
    Validity pending =
        validation::resolve(false, {}, form::check_or_missing(checked, f_.is_required && writable && !partial, text), message);
    // Stored before the focus check below, since that may commit in this same render and should
    // find this frame's result.
    state.update(app, [&](InputState& s) { s.set_pending(std::move(pending), key); });
    const ui::FocusHandle focus = state.read(app).focus_handle();
    // True only when the box itself has the focus. `within` is also true for a control inside it,
    // such as a picker's button, so moving there does not count as leaving the field.
    const bool focused_now = focus.is_focused(window);
    const bool within = focus.contains_focused(window);
    // The text, not the date: a typed date that does not exist changes the text but parses to no date.
    if (const auto held = validation::left_focus<std::string>(slot_id("left-focus"), within, text,
                                                                  state.read(app).display_resets(key), window, app);
        held && *held != text) {
        // Leaving the field commits only if the text differs from the held one: entering at
        // 2024-03-05 and leaving at 2024-03-06 commits, while tabbing through does not.
        state.update(app, [key](InputState& s, ui::Context<InputState>& cx) {
            if (s.commit_display(key)) cx.notify();
        });
    }
    // Resolved after the possible commit above, so a blur shows its result in the same frame.
    const Validity displayed = validation::display_validity(state.read(app).validation_behavior(), live, f_.is_invalid,
                                                            f_.validation_errors, state.read(app).displayed(key), message);
    if (state.read(app).validity(key) != live) state.update(app, [&](InputState& s) { s.set_validity(live, key); });
    if (record) {
        write_record(live.is_invalid);
        // These callbacks outlive this render, so they capture the state handle by value and
        // neither the builder nor its locals.
        record->commit_validation = [state](ui::App& a) {
            state.update(a, [](InputState& s, ui::Context<InputState>& cx) {
                if (s.commit_display(library_key())) cx.notify();
            });
        };
        record->reset_validation = [state](ui::App& a) {
            state.update(a, [](InputState& s, ui::Context<InputState>& cx) {
                if (s.reset_display(library_key())) cx.notify();
            });
        };
    }
    if (f_.auto_focus) util::focus_once(window, app, slot_id("autofocus"), focus);
    // Custom content replaces the whole box, label and message. Form sync, seeding and validation
    // have already run, but the key, click and focus handling set up below is not attached.
    if (f_.content) {
        return f_.content(DateFieldRenderState{f_.is_disabled, displayed.is_invalid, f_.is_read_only, f_.is_required,
                                               focused_now, within, focused_now && util::focus_visible(app)});
    }

    // ---- the box
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const float radius = f_.radius.value_or(util::field_radius(app));
    const bool invalid = displayed.is_invalid;
    const bool enabled = !f_.is_disabled;
    ui::Div box =
        a11y_named(ui::div().id(base).relative().flex().flex_row().items_center().gap(ui::px(SEGMENT_GAP)),
                   a11y::Role::Group, a11y::Name::field(f_.label, f_.description, displayed));
    const ui::SharedString family = f_.font_family.value_or(ui::SharedString(util::MONO_FONT));
    box.text_size(util::FIELD_TEXT)
        .whitespace_nowrap()
        .line_height(ui::LineHeight::pixels(LINE_HEIGHT))
        .font_family(family)
        .text_color(colors.field.foreground);
    // Both are set only for a bare field. `give_way` dereferences the first, so it may be called
    // only when `gives_way` is true.
    std::optional<ui::Handle<BareFit>> fit;
    std::optional<ui::ScrollHandle> reveal;
    const bool gives_way = f_.bare;
    if (gives_way) {
        // Shares its host's row, which may be narrower than its segments: squeezed, it gives up the
        // room round its texts first (the segments' padding and the gaps, carried by the separators),
        // then clips them and scrolls the focused one into view.
        fit = window.keyed_state<BareFit>(slot_id("fit"), [] { return BareFit{}; });
        reveal = fit->read(app).scroll;
        // The flex gap is zero because the separators carry that room themselves, where a squeeze
        // can take it back; a flex gap would not shrink.
        box.gap(ui::px(0)).flex_grow().flex_shrink().min_w(ui::px(0)).overflow_x_scroll().track_scroll(*reveal);
    } else {
        const float padding = f_.padding_x.value_or(PADDING_X);
        const ui::Handle<WidestRun> widest =
            window.keyed_state<WidestRun>(slot_id("widest"), [] { return WidestRun{}; });
        // Measured again only when format, pattern or family changes. A run of 117.3 with padding
        // 12 gives a minimum width of 118 + 24 = 142; rounding up keeps the last fraction of a
        // pixel from being clipped.
        if (!widest.read(app).measures(format, pattern, family)) {
            const float run = widest_run(format, pattern, segments, family, window);
            widest.update(app, [&](WidestRun& w) { w = {format, pattern, family, run}; });
        }
        // The longest value the format can produce fits, even where the column is narrower.
        box.px(ui::px(padding))
            .min_w(ui::px(std::ceil(widest.read(app).width) + 2 * padding))
            .h(ui::px(f_.height.value_or(util::FIELD_HEIGHT)))
            .overflow_hidden()
            .rounded(radius);
    }
    const DateFieldDisplay& display = display_slot.read(app);
    // A snapshot of this render, copied into the key handler. The slots in it are live handles,
    // but the segments, constraints and flags are the ones of this frame until the next render
    // installs a new handler.
    const date_picker::FieldEditing editing{state,
                                            seg_slot,
                                            typing,
                                            display_slot,
                                            focused,
                                            segments,
                                            f_.granularity,
                                            twelve,
                                            pattern && pattern->hour_zero_based,
                                            f_.placeholder_value.value_or(Date::today(app)),
                                            f_.constraints,
                                            f_.is_read_only,
                                            f_.on_change,
                                            f_.on_picker_open,
                                            f_.report_invalid_changes};
    // A disabled field tracks no focus and takes no keys or clicks. A read-only one still does;
    // its flag travels in `editing` instead.
    if (enabled) {
        box.track_focus(focus).key_context("DateField");
        box.on_mouse_down(ui::MouseButton::Left, [focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.focus(focus); });
        // Only while a segment has the focus: the keys of a control inside the box (a picker's calendar
        // button) are that control's.
        box.on_key_down([editing, focus](const ui::KeyDownEvent& event, ui::Window& w, ui::App& a) {
            if (focus.is_focused(w)) date_picker::on_field_key(editing, event, w, a);
        });
    }
    // `bare` and `is_bare` both drop the chrome, but only `bare` makes the box shrink and scroll.
    const bool chrome = !f_.bare && !f_.is_bare;
    const std::optional<ui::Hsla> ring = util::field_ring_color(invalid, focused_now, f_.focus_ring, app);
    if (chrome) {
        box = util::apply_field_chrome_ringless(std::move(box), f_.variant, invalid, focused_now, f_.focus_ring, radius, app);
        if (!f_.embedded && enabled && !invalid && !focused_now) {
            box = util::field_hover_fade(std::move(box), f_.variant, slot_id("hover-fade"), radius, window, app);
        }
    }
    if (f_.full_width) box.w_full();
    std::size_t placed = 0;  // the box's children so far, to find the focused segment among them
    std::optional<std::size_t> focused_child;
    if (f_.prefix) {
        box.child(ui::div().flex().items_center().flex_none().mr(ui::px(4)).text_color(colors.field.placeholder).child(
            std::move(*f_.prefix)));
        // Each child added ahead of a segment must be counted, or the scroll to the focused
        // segment lands on the wrong one.
        ++placed;
    }
    if (gives_way && fit->read(app).font != family) {
        fit->update(app, [&](BareFit& v) {
            v.font = family;
            v.widths.clear();
        });
    }
    const BareFit* fit_now = fit ? &fit->read(app) : nullptr;
    // A text centred in `room` on each side, which a squeeze takes back.
    const auto give_way = [&](ui::Div& element, std::string_view text, float room) {
        std::optional<float> width = fit_now->width_of(text);
        if (!width) {
            ui::TextStyle style = window.text_style();
            style.font_family = family;
            width = ui::text_system(app).line_width(text, ui::text_font(style), util::FIELD_TEXT);
            fit->update(app, [&](BareFit& v) { v.remember(text, *width); });
        }
        // A separator 6 wide with room 2 asks for 10 and can shrink to 6. A segment text 16 wide
        // asks for 20 and can shrink to 16. Below that the box clips and scrolls.
        element.flex().justify_center().w(ui::px(*width + 2 * room)).min_w(ui::px(*width)).flex_shrink();
    };
    const auto literal = [&](std::string_view text) {
        ui::Div sep = muted_text(text, colors.muted);
        if (gives_way) give_way(sep, text, SEGMENT_GAP);
        ++placed;
        return sep;
    };

    // ---- the segments
    const date_picker::SegmentLook look{format, pattern, twelve, f_.should_force_leading_zeros};
    const ui::ElementId segment_base("date", state.entity_id());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const FieldSegment segment = segments[i];
        if (const std::string sep = separator(format, pattern, i); !sep.empty()) box.child(literal(sep));
        const ui::SharedString shown(date_picker::segment_text(segment, display, look));
        ui::Div cell = ui::div()
                           .id(element_id::indexed(segment_base, "seg", i))
                           .py(ui::px(1))
                           .rounded(layout.radius_md())
                           .text_color(display.is_cleared(segment) ? colors.muted : colors.field.foreground);
        // A custom segment may draw something other than the shown text, so a width measured from
        // that text would not fit it; it gets plain padding instead.
        if (gives_way && !f_.segment) {
            give_way(cell, shown.view(), SEGMENT_PADDING_X);
        } else {
            cell.px(ui::px(SEGMENT_PADDING_X));
        }
        if (f_.segment) {
            cell.child(f_.segment(segment, shown));
        } else {
            cell.child(ui::Text(shown));
        }
        // Comes after the cleared colour was set, so the highlight's text colour wins on an empty
        // segment. It needs the focus on the box itself, not on a control inside it.
        if (focused_now && segment == focused) {
            cell.bg(colors.accent.soft()).text_color(colors.accent.soft_foreground(colors.foreground));
        }
        if (enabled) {
            cell = util::cursor_interactive(std::move(cell), app);
            // The comparison has to precede the update of the slot; afterwards the two would be
            // equal and old digits would carry over into the new segment.
            cell.on_click([seg_slot, typing, segment](const ui::ClickEvent&, ui::Window&, ui::App& a) {
                // A click on another segment starts its typing afresh; on the same one it keeps the digits.
                if (seg_slot.read(a) != segment) typing.update(a, [](std::string& t) { t.clear(); });
                seg_slot.update(a, [&](FieldSegment& s, ui::Context<FieldSegment>& cx) {
                    s = segment;
                    cx.notify();
                });
            });
        }
        const ui::SharedString name =
            segment.date() ? segment.date()->a11y_label(app) : segment.time()->a11y_label(app);
        cell = a11y_text(a11y_named(std::move(cell), a11y::Role::TextInput, a11y::Name::labelled(name)), shown.view());
        // Taken before the count goes up, so it is this cell's own index. With a prefix, an empty
        // first separator and a separator between segments, the first segment is child 1 and the
        // second child 3.
        if (segment == focused) focused_child = placed;
        box.child(std::move(cell));
        ++placed;
        if (i + 1 == format.order.size() && !format.literals.back().empty()) box.child(literal(format.literals.back()));
    }
    // While the focus is on a control inside the box, neither branch applies and the scroll
    // position stays. Only when the focus has left entirely does the row return to its start.
    if (reveal && focused_now && focused_child) {
        reveal->scroll_to_item(*focused_child);
    } else if (reveal && !within && reveal->offset().x != 0) {
        reveal->set_offset({0, reveal->offset().y});  // at rest it shows where the value starts
    }
    if (pattern && !pattern->literals.back().empty()) box.child(literal(pattern->literals.back()));
    if (f_.suffix) {
        // The automatic left margin takes up the spare room and pushes the suffix to the far end
        // of the box.
        box.child(ui::div().flex().items_center().flex_none().ml(ui::auto_length()).pl(ui::px(4)).text_color(colors.field.placeholder).child(
            std::move(*f_.suffix)));
    }
    if (enabled) box = util::record_focus_bounds(std::move(box), focus, window, app);
    // Without chrome there is no ring to carry, even if a colour was resolved for the focus or the
    // invalid state.
    const std::optional<ui::Hsla> carried = chrome ? ring : std::nullopt;

    if (f_.embedded) {
        // Here opacity and the caller's style go on the box, as it is the outermost element. A
        // standalone field puts both on the column, so the label and message fade with it and the
        // fade is applied once.
        if (f_.is_disabled) box.opacity(layout.disabled_opacity).layered();
        box = util::apply_sx(std::move(box), sx_slot());
        return chrome ? util::field_ring_carrier(std::move(box), carried, radius, app) : std::move(box);
    }
    // Its own width is the box's: the widest value of its format.
    ui::Div column =
        util::field_width(ui::div().flex().flex_col().gap(ui::px(4)), f_.full_width, std::nullopt, MAX_WIDTH);
    if (f_.label) column.child(Label(*f_.label).is_required(f_.is_required).is_invalid(invalid).is_disabled(f_.is_disabled));
    column.child(chrome ? util::field_ring_carrier(std::move(box), carried, radius, app) : std::move(box));
    // Only the first message is shown, and it takes the place of the description until the field
    // displays no message.
    if (!displayed.messages.empty()) {
        column.child(util::field_message(ErrorMessage(displayed.messages.front())));
    } else if (f_.description) {
        column.child(util::field_message(Description(*f_.description)));
    }
    if (f_.is_disabled) column.opacity(layout.disabled_opacity).layered();
    return util::apply_sx(std::move(column), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
