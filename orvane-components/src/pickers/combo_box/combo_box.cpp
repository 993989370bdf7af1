// The combo box's builder, its matching and form registry, the per-frame resolution of its state
// (controlled values, slots, matches, focus-open, the list core), the effects its gestures are made
// of, and the field, chevron and root it renders. Keys and typing are in combo_keys.cpp, the panel and
// rows in combo_panel.cpp.
#include "orvane/components/combo_box.hpp"

#include <algorithm>
#include <utility>

#include "../picker/form_registry.hpp"
#include "../picker/picker_panel.hpp"
#include "combo_frame.hpp"
#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/state.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ builder

ComboBox::ComboBox(ui::Handle<InputState> state, std::vector<PickerItem> items) {
    // The entity id has to be read before the next line moves the handle away. The cell it yields
    // is the one sync_form fills each frame and form_field hands to the form.
    f_.form_state = combo_box::form_state(state.entity_id());
    f_.state = std::move(state);
    f_.items = std::make_shared<const std::vector<PickerItem>>(std::move(items));
}
ComboBox::ComboBox(ui::Handle<InputState> state, PickerItems items) {
    f_.form_state = combo_box::form_state(state.entity_id());
    f_.state = std::move(state);
    // A null list becomes an empty one, because later code dereferences the items pointer without
    // checking it.
    f_.items = items ? std::move(items) : std::make_shared<const std::vector<PickerItem>>();
}
ComboBox::~ComboBox() = default;
ComboBox& ComboBox::operator=(ComboBox&&) noexcept = default;

ORVANE_BUILDER_SETTER(ComboBox, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(ComboBox, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER(ComboBox, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(ComboBox, error_message, ui::SharedString, error_message)
ORVANE_BUILDER_SETTER(ComboBox, placement, Placement, placement)
ORVANE_BUILDER_SETTER(ComboBox, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(ComboBox, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(ComboBox, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(ComboBox, menu_trigger, MenuTrigger, menu_trigger)
ORVANE_BUILDER_SETTER(ComboBox, filter, ComboFilter, filter)
ORVANE_BUILDER_SETTER(ComboBox, allows_custom_value, bool, allows_custom_value)
ORVANE_BUILDER_SETTER(ComboBox, allows_empty_collection, bool, allows_empty_collection)
ComboBox&& ComboBox::max_items(std::size_t count) && {
    // Zero is raised to 1, so max_items(0) still lets one matching row through compute_matches.
    f_.max_items = std::max<std::size_t>(count, 1);
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ComboBox, should_focus_wrap, bool, should_focus_wrap)
ComboBox&& ComboBox::section_before(ui::SharedString key, ui::SharedString heading) && {
    // Calls append in order; a second heading for the same key is added beside the first, not in
    // place of it.
    f_.sections.emplace_back(std::move(key), std::move(heading));
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ComboBox, selection_mode, SelectionMode, selection_mode)
ComboBox&& ComboBox::selected_key(ui::SharedString key) && {
    // Replaces any earlier keys. An empty key still counts as controlled and means that nothing is
    // chosen. The sync flag makes sync_form write the label of a changed key into the text field.
    f_.selected_keys.clear();
    if (!key.empty()) f_.selected_keys.push_back(std::move(key));
    f_.is_controlled = true;
    f_.selected_key_sync = true;
    return std::move(*this);
}
// In the setters below, on_selection_change and on_change fill the same field, as do input_value
// and value, so whichever of a pair is called last wins.
ORVANE_BUILDER_SETTER(ComboBox, on_selection_change_all, OnKeysChange, on_selection_change_all)
ORVANE_BUILDER_SETTER(ComboBox, on_selection_change, OnComboSelectionChange, on_selection_change)
ORVANE_BUILDER_SETTER(ComboBox, on_change, OnComboSelectionChange, on_selection_change)
ORVANE_BUILDER_SETTER(ComboBox, input_value, ui::SharedString, value)
ORVANE_BUILDER_SETTER(ComboBox, value, ui::SharedString, value)
ORVANE_BUILDER_SETTER(ComboBox, default_input_value, ui::SharedString, default_input_value)
ORVANE_BUILDER_SETTER(ComboBox, on_input_change, TextCallback, on_input_change)
ORVANE_BUILDER_SETTER(ComboBox, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(ComboBox, form_value, ComboBoxFormValue, form_value)
ORVANE_BUILDER_SETTER(ComboBox, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(ComboBox, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(ComboBox, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ComboBox, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(ComboBox, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(ComboBox, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(ComboBox, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(ComboBox, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(ComboBox, min_width, float, min_width)
ORVANE_BUILDER_SETTER(ComboBox, height, float, field.height)
ORVANE_BUILDER_SETTER(ComboBox, padding_x, float, field.padding_x)
ComboBox&& ComboBox::is_bare(bool bare) && {
    f_.field.set_bare(bare);
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(ComboBox, focus_ring, bool, field.focus_ring)
ORVANE_BUILDER_SETTER(ComboBox, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(ComboBox, radius, float, radius)
ORVANE_BUILDER_SETTER(ComboBox, row_height, float, row_height)
ORVANE_BUILDER_SETTER(ComboBox, row_padding_x, float, row_padding_x)
ORVANE_BUILDER_SETTER(ComboBox, row_padding_y, float, row_padding_y)
ORVANE_BUILDER_SETTER(ComboBox, row_hover_bg, ui::Hsla, row_hover_bg)
ORVANE_BUILDER_SETTER(ComboBox, row_font_family, ui::SharedString, row_font_family)
ORVANE_BUILDER_SETTER(ComboBox, indicator, SelectIndicator, indicator)
ORVANE_BUILDER_SETTER(ComboBox, value_content, SelectValueContent, value_content)

std::optional<FormField> ComboBox::form_field() const {
    // Without a name the combo box takes no part in a form, though sync_form still keeps its cell
    // up to date.
    if (!f_.name) return std::nullopt;
    return FormField::live_text(*f_.name, f_.form_state, f_.state).is_required(f_.is_required);
}

// ------------------------------------------------------------------------------------------ module

namespace combo_box {

ComboBoxFormState form_state(std::uint64_t entity_id) {
    // One registry per thread: a lookup made on another thread would search a different registry
    // and not find this thread's cells.
    thread_local picker::FormRegistry registry;
    return picker::form_cell(registry, entity_id);
}

std::optional<ui::SharedString> label_of_key(std::span<const PickerItem> items, const ui::SharedString& key) {
    // A linear scan in which the first item wins when keys repeat. An unknown key gives nullopt,
    // which callers can tell apart from an item whose label is empty.
    for (const PickerItem& item : items)
        if (item.key() == key) return item.label();
    return std::nullopt;
}

// Must use the same sensitivity as label_matches. If the two differed, the folded query and the
// folded label would no longer be comparable.
std::string fold_query(std::string_view query) { return Filter(Sensitivity::AccentSensitive).fold(query); }

// Expects a query that has already been through fold_query and folds just the label. The match may
// sit anywhere in the label, and an empty query matches every label.
bool label_matches(std::string_view label, std::string_view folded_query) {
    return Filter(Sensitivity::AccentSensitive).fold(label).find(folded_query) != std::string::npos;
}

// Keeps the order of the items and stops at the cap. With apple, banana and grape, the query "ap"
// gives apple and grape, or just apple when the cap is 1. With full set, both the query and the
// caller's filter are ignored, so a cap of 2 gives apple and banana. A caller's filter receives
// the query as typed, even when it is empty.
std::vector<PickerItem> compute_matches(std::span<const PickerItem> items, std::string_view query, std::size_t cap,
                                        bool full, const ComboFilter& filter) {
    std::vector<PickerItem> out;
    auto take_while = [&](auto&& accepts) {
        for (const PickerItem& item : items) {
            // Tested before the item is, so the filter is not called again once the list is full,
            // and a cap of 0 gives an empty list.
            if (out.size() >= cap) break;
            if (accepts(item)) out.push_back(item);
        }
    };
    if (full) {
        take_while([](const PickerItem&) { return true; });
    } else if (filter) {
        take_while([&](const PickerItem& item) { return filter(item.label().view(), query); });
    } else if (query.empty()) {
        take_while([](const PickerItem&) { return true; });
    } else {
        // Folded once here instead of once per item.
        const std::string folded = fold_query(query);
        take_while([&](const PickerItem& item) { return label_matches(item.label().view(), folded); });
    }
    return out;
}

// Built from the id of the input state, so the slots named under it follow that state from frame
// to frame. Two combo boxes over one state would get the same ids.
ui::ElementId base_id(std::uint64_t entity_id) { return ui::ElementId(ui::SharedString("combobox"), entity_id); }

// ------------------------------------------------------------------------------------------ effects

ui::SharedString Frame::selected_label() const {
    // Looks at the first key alone, which is the whole selection in single mode. A key that is no
    // longer among the items gives empty text.
    if (selection.empty()) return {};
    return label_of_key(*items, selection.front()).value_or(ui::SharedString());
}

// Reads the field at the moment of the call, while raw_query is the text as it stood when the
// frame was built. Handlers that run after further typing need this one.
ui::SharedString Frame::text_now(ui::App& app) const { return ui::SharedString(f.state.read(app).value()); }

void Frame::open(ui::Window& window, ui::App& app) const {
    write_open(true, f.on_open_change, window, app);
}

void Frame::close_open(ui::Window& window, ui::App& app) const {
    // The check makes a repeated close harmless: when Escape has closed the list and focus then
    // leaves, on_open_change is not called a second time.
    if (is_open_now(app)) write_open(false, f.on_open_change, window, app);
}

void Frame::write_selection(const selection::Keys& keys, ui::App& app) const {
    // Without an owned slot nothing is stored here; the caller learns of the change through the
    // reports and passes the new keys in itself.
    if (selection_own) selection::write_keys(*selection_own, keys, app);
}

void Frame::write_text(std::string_view text, ui::App& app) const {
    // Does not call report_input. Callers that should tell the app about replaced text, such as
    // toggle and commit_value, do so themselves afterwards.
    f.state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
        s.set_value(text);
        cx.notify();
    });
}

void Frame::write_show_all(bool on, ui::App& app) const {
    show_all->update(app, [&](bool& v, ui::Context<bool>& cx) {
        v = on;
        cx.notify();
    });
}

void Frame::write_open_focus(std::optional<OpenFocus> strategy, ui::App& app) const {
    // No notify, unlike write_show_all: build_frame reads the strategy when it next finds the list
    // open, and the write that opens the list accompanies it.
    open_focus->update(app, [&](std::optional<OpenFocus>& v) { v = strategy; });
}

void Frame::write_retained(Retained value, ui::App& app) const {
    retained->update(app, [&](Retained& v) { v = std::move(value); });
}

// The cursor and its retained entry go together. An entry left behind could later vouch for a
// cursor that returns to the same key.
void Frame::clear_cursor(ui::App& app) const {
    list_core().set_cursor(std::nullopt, app);
    write_retained(std::nullopt, app);
}

void Frame::spend_focus_open(ui::App& app) const {
    // The slot is null unless resolve_focus_open filled it this frame, which it does just for the
    // Focus trigger on a field that is neither disabled nor read-only.
    if (focus_open) focus_open->update(app, [](FocusOpen& s) { s.can_open = false; });
}

void Frame::report_all(const selection::Keys& keys, ui::Window& window, ui::App& app) const {
    if (const OnKeysChange report = f.on_selection_change_all) report(keys, window, app);
}

void Frame::report_one(const ui::SharedString& key, ui::Window& window, ui::App& app) const {
    if (const OnComboSelectionChange report = f.on_selection_change) report(key, window, app);
}

void Frame::report_input(const ui::SharedString& text, ui::Window& window, ui::App& app) const {
    if (const TextCallback report = f.on_input_change) report(text, window, app);
}

// This queues the display on the input state. In pick, toggle and commit_value it follows
// write_text, so the queued display concerns the new text and not the old.
void Frame::commit_display(ui::App& app) const {
    f.state.update(app, [](InputState& s, ui::Context<InputState>& cx) {
        s.queue_commit_display(library_key());
        cx.notify();
    });
}

// Settles a single choice: the list closes, the field takes the label, the selection is stored,
// and the callbacks run last so that they see the finished state. A key missing from the items
// leaves the field empty.
void Frame::pick(const ui::SharedString& key, PickBy by, ui::Window& window, ui::App& app) const {
    close_open(window, app);  // first, so the exiting panel keeps its rows
    write_text(label_of_key(*items, key).value_or(ui::SharedString()).view(), app);
    write_selection({key}, app);
    commit_display(app);
    if (by != PickBy::Pointer) clear_cursor(app);
    // A Tab pick goes on to leave the field. The list is already closed and the text settled, so
    // the focus-leave watch is consumed instead of doing the same work again.
    if (by == PickBy::Tab) blur->consume(app);
    // selection is this frame's snapshot and does not change with write_selection above, so the
    // comparison is with the old choice. Picking "a" when "a" is already chosen skips
    // on_selection_change_all but still calls on_selection_change.
    if (selection.empty() || selection.front() != key) report_all({key}, window, app);
    report_one(key, window, app);
}

// Adds or removes one key and leaves the list open. Toggling "a" when the selection is just "a"
// reports an empty set and queues no display; toggling "b" reports both keys.
void Frame::toggle(const ui::SharedString& key, ui::Window& window, ui::App& app) const {
    // Has to be read before the text is cleared, since it decides whether on_input_change is
    // called at the end.
    const bool had_query = !text_now(app).empty();
    write_text("", app);
    // The entry pairs the key with the empty text just written. Clearing the query changes the
    // rows, and cursor_is_stale uses this pair to keep the cursor on the toggled item.
    write_retained(std::pair(key, ui::SharedString()), app);
    selection::Keys next = selection;
    selection::toggle_key(next, key);
    write_selection(next, app);
    if (!next.empty()) commit_display(app);  // a chosen value settles; emptying it waits for a commit
    report_all(next, window, app);
    if (had_query) report_input(ui::SharedString(), window, app);
}

// Decides what happens to half-typed text when the user leaves. With "Apple" chosen and "App" in
// the field, the text goes back to "Apple" and is reported. If custom values are allowed, "App"
// stays and the selection is emptied instead. In multiple mode without custom values the field is
// cleared and the keys stay.
void Frame::commit_value(ui::Window& window, ui::App& app) const {
    const ui::SharedString current = text_now(app);
    const ui::SharedString selected_text = selected_label();
    if (f.allows_custom_value) {
        // In multiple mode the text is a query and not the name of the choice, so a mismatch says
        // nothing about the selection.
        if (!multiple && current != selected_text && !selection.empty()) {
            write_selection({}, app);
            report_all({}, window, app);
        }
        return;
    }
    const ui::SharedString committed = multiple ? ui::SharedString() : selected_text;
    // Leaving an unchanged field must not queue a validation display or call on_input_change.
    if (current == committed) return;
    write_text(committed.view(), app);
    commit_display(app);  // the text the user left was replaced: say why when nothing is chosen
    report_input(committed, window, app);
}

// ------------------------------------------------------------------------------------------ frame

namespace {

using picker::slot;

constexpr float ROOT_GAP = 4;  // between the field and the value row

// Steps 2 to 5: the text seed, the selection, the open state and the overlay.
void resolve_controlled(Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    // The value wins over the default. Both are a starting text: seed_once keeps later frames from
    // overwriting what the user has typed.
    const std::optional<ui::SharedString> seed = f.value ? f.value : f.default_input_value;
    if (seed)
        util::seed_once(window, app, element_id::scoped(fr.base, "default-text"), [&](ui::App& a) {
            fr.write_text(seed->view(), a);
        });
    picker::resolve_owned(fr, f, true, window, app);
}

// The form cell's value and focus, the controlled key's label, and the restore hook.
void sync_form(Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    LiveFormFieldState& cell = *f.form_state;
    // The form receives either the text or the keys, and input() asks the same question to decide
    // when the field counts as empty. The two must agree, or required validation would judge
    // something other than what is submitted.
    if (form_submits_text(f.form_value, f.allows_custom_value)) {
        cell.value = FormValue::text(fr.raw_query);
    } else {
        cell.value = FormValue::keys(fr.selection);
    }
    cell.focus = fr.focus;

    // Brings the text into line with a key set through selected_key. The slot remembers the last
    // key handled, so the label is written when the key changes and typing in between is left
    // alone.
    if (f.selected_key_sync) {
        const ui::SharedString owned = fr.selection.empty() ? ui::SharedString() : fr.selection.front();
        auto applied = slot<std::optional<ui::SharedString>>(window, fr.base, "applied-key");
        const std::optional<ui::SharedString> last = applied.read(app);
        // On the first frame last holds no value, which differs from any key including the empty
        // one, so this branch runs at least once.
        if (last != owned) {
            const bool seeded = f.value || f.default_input_value;
            // A seeded text survives the first frame. With key "b" and an input value "x", the
            // field keeps "x" and "b" is recorded; a later change to "c" writes the label of "c".
            // Without a seed the label of "b" is written at once.
            if (last || !seeded) {
                const ui::SharedString label = label_of_key(*fr.items, owned).value_or(ui::SharedString());
                fr.write_text(label.view(), app);
                // The snapshot was taken before this write, so it is refreshed here; otherwise
                // this frame would filter its rows by the old text.
                fr.raw_query = label;
            }
            // Recorded even when the label was not written, or the next frame would take the same
            // key for a change.
            applied.update(app, [&](std::optional<ui::SharedString>& v) { v = owned; });
        }
    }

    // If the selection is neither owned nor reported, a restore would have no way to put the
    // default keys back, so no hook is installed.
    if (fr.selection_own || f.on_selection_change_all) {
        // The cell stores this hook, so the hook holds the cell weakly; a shared pointer would
        // form a cycle and the cell would never be freed. The other captures are copies, which
        // lets the hook run after the frame is gone.
        cell.restore = util::shared([weak = std::weak_ptr<LiveFormFieldState>(f.form_state), items = fr.items,
                                     defaults = selection::normalize_selection(
                                         f.default_value.value_or(selection::Keys{}), fr.multiple),
                                     state = f.state, selection_own = fr.selection_own,
                                     on_input = f.on_input_change,
                                     on_all = f.on_selection_change_all](ui::Window& w, ui::App& app) {
            const ui::SharedString text =
                defaults.empty() ? ui::SharedString() : label_of_key(*items, defaults.front()).value_or(ui::SharedString());
            if (auto live = weak.lock()) live->value = FormValue::keys(defaults);
            // Compared before the update below, so on_input_change is called just when the restore
            // really alters the text. on_selection_change_all is called either way.
            const bool changed = state.read(app).value() != text.view();
            state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
                s.set_value(text.view());
                cx.notify();
            });
            if (changed && on_input) on_input(text, w, app);
            if (selection_own) selection::write_keys(*selection_own, defaults, app);
            if (on_all) on_all(defaults, w, app);
        });
    } else {
        // Assigned explicitly so that a hook set by an earlier frame does not linger on the cell.
        cell.restore = {};
    }
}

// The rows the list draws this frame.
void resolve_matches(Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    auto cache = slot<MatchesCache>(window, fr.base, "matches");
    auto retained_rows = slot<PickerItems>(window, fr.base, "retained-matches", empty_matches());
    const bool active = fr.phase != OverlayPhase::Closed;
    // Matching is skipped while nobody needs the rows. A closed list still needs them when a
    // cursor is set, or when custom text has been typed.
    const bool consumed = active || fr.cursor->read(app) || (f.allows_custom_value && !fr.raw_query.empty());
    if (fr.phase == OverlayPhase::Exiting) {
        // A pick rewrites the text while the panel is closing. Filtering by it would make the rows
        // change during the exit, so the rows of the last open frame are drawn.
        fr.matches = retained_rows.read(app);
    } else if (!consumed) {
        fr.matches = empty_matches();
    } else if (f.filter) {
        // A caller's filter is run again on every frame that needs rows; the cache serves the
        // built-in matching below.
        fr.matches = std::make_shared<const std::vector<PickerItem>>(
            compute_matches(*fr.items, fr.raw_query.view(), f.max_items, fr.display_full, f.filter));
    } else {
        // A full display is asked for as an empty query, which the built-in matching answers with
        // every item up to the cap.
        fr.matches = picker::builtin_matches(cache, fr.items, fr.display_full ? "" : fr.raw_query.view(),
                                             f.max_items, app);
    }
    // Just the Open phase stores its rows, so the Exiting branch above cannot overwrite the set it
    // reads back.
    if (fr.phase == OverlayPhase::Open) retained_rows.update(app, [&](PickerItems& v) { v = fr.matches; });
}

// Under `MenuTrigger::Focus`: the first frame that finds the field focused and closed opens it, once
// per spell of focus.
void resolve_focus_open(Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    // Returning here leaves fr.focus_open null, which spend_focus_open allows for.
    if (f.menu_trigger != MenuTrigger::Focus || f.is_disabled || f.is_read_only) return;
    fr.focus_open = slot<FocusOpen>(window, fr.base, "focus-open");
    FocusOpen held = fr.focus_open->read(app);
    const bool focused = fr.focus.is_focused(window);
    bool now_open = fr.open_state;
    // Closed now, though open in the previous frame, and still focused: the user has dismissed the
    // list, so it must not spring open again until focus has left and come back.
    if (focused && !now_open && held.was_open) {
        held.can_open = false;
    } else if (focused && !now_open && held.can_open) {
        // With nothing to show, can_open stays set, so items that arrive while the field is still
        // focused open the list then.
        if (!fr.items->empty() || f.allows_empty_collection) {
            fr.write_show_all(true, app);
            fr.open(window, app);
            held.can_open = false;
            now_open = true;
        }
    } else if (!focused) {
        // Losing focus arms the next opening. In sequence: focus opens the list and spends
        // can_open, Escape closes it and it stays closed, and blur followed by focus opens it
        // again.
        held.can_open = true;
    }
    // Uses the local flag because fr.open_state still holds the value from before the call to open
    // above. Recording that one would hide the opening from the next frame.
    held.was_open = now_open;
    fr.focus_open->update(app, [&](FocusOpen& s) { s = held; });
}

// Tells whether the cursor points at something it may no longer rest on. A disabled item is stale
// at once; an item merely filtered out is stale unless the retained entry vouches for it.
bool cursor_is_stale(const Frame& fr, ui::App& app) {
    const std::optional<ui::SharedString> key = fr.cursor->read(app);
    if (!key) return false;
    if (fr.is_disabled_key(*key)) return true;
    if (!fr.derived->in_collection(*key)) return false;  // the removed-row repair moves it
    const bool is_row = fr.derived->row_of(*key).has_value();
    const Retained kept = fr.retained->read(app);
    // The entry counts for one key and one text. Say a row beyond max_items was found by typing
    // and then toggled: the text is cleared and the row drops out, yet the cursor holds. The next
    // letter typed changes the text and ends that.
    const bool retained = kept && kept->first == *key && kept->second == fr.raw_query;
    return !is_row && !retained;
}

// The latest frame of this combo box, for the focus-leave watch, which keeps the callback it was first
// armed with.
using LatestFrame = std::weak_ptr<const Frame>;

// The order of the steps matters: the text and the form come first, then show-all and the cursor,
// then the matches that depend on them, then the derived rows, and last the cursor's position
// among those rows.
void build_frame(const std::shared_ptr<Frame>& frp, ui::Window& window, ui::App& app) {
    Frame& fr = *frp;
    const Fields& f = fr.f;
    picker::resolve_look(fr, f.placement, window, app);
    fr.container_radius = f.radius.value_or(util::picker_radius(app));
    // Taken before sync_form, which submits it and may replace it with the label of a newly set
    // key.
    fr.raw_query = fr.text_now(app);
    fr.is_invalid = f.is_invalid || f.error_message.has_value();
    fr.focus = f.state.read(app).focus_handle();
    sync_form(fr, window, app);

    fr.show_all = slot<bool>(window, fr.base, "show-all-items", false);
    auto last_query = slot<ui::SharedString>(window, fr.base, "last-query", fr.raw_query);
    // An edit ends the show-all state, so typing after opening with the chevron filters again. The
    // slot starts with the current text, so the first frame does not count as an edit.
    if (last_query.read(app) != fr.raw_query) {
        last_query.update(app, [&](ui::SharedString& v) { v = fr.raw_query; });
        fr.show_all->update(app, [](bool& v) { v = false; });
    }
    // A Manual list that is closed also counts as full, so rows worked out before it opens are not
    // narrowed by the text.
    fr.display_full = fr.show_all->read(app) || (f.menu_trigger == MenuTrigger::Manual && !fr.open_state);
    fr.retained = slot<Retained>(window, fr.base, "cursor-retained");
    fr.open_focus = slot<std::optional<OpenFocus>>(window, fr.base, "open-focus");
    fr.list_scroll = slot<VirtualListHandle>(window, fr.base, "list-scroll", VirtualListHandle::uniform(0)).read(app);
    fr.panel_scroll = slot<ui::ScrollHandle>(window, fr.base, "panel-scroll").read(app);
    // A fixed row height allows the virtual list, which scrolls through its own handle. Rows of
    // free height are scrolled by the panel instead.
    ListScroll scroll = f.row_height ? ListScroll{ListScroll::Virtual{fr.list_scroll}}
                                     : ListScroll{ListScroll::Panel{fr.panel_scroll}};
    fr.cursor = ListCore::cursor_state(fr.base, window, app);
    fr.core.emplace(*fr.cursor, std::nullopt, f.should_focus_wrap, PageKeys::Ends,
                    std::move(scroll));

    // Needs fr.cursor and display_full from above, and fills the matches that derive goes on to
    // use.
    resolve_matches(fr, window, app);
    resolve_focus_open(fr, window, app);
    fr.inside_pressed = std::make_shared<bool>(false);
    picker::derive(fr, f.disabled_keys, window, app);
    // Runs after derive, because the test looks up derived rows, and before the repair and the
    // reading of cursor_at, so neither works with a stale key.
    if (cursor_is_stale(fr, app)) fr.clear_cursor(app);
    picker::repair_cursor(fr, window, app);
    const ListRows rows = fr.match_rows();
    if (fr.open_state)
        if (const std::optional<OpenFocus> strategy = fr.open_focus->read(app)) {
            (void)fr.list_core().seat_on_open(rows, fr.selection, *strategy, app);
            // The strategy is good for one opening. Left in place, it would seat the cursor again
            // on each later frame and undo the arrow keys.
            fr.write_open_focus(std::nullopt, app);
        }
    // Read last, after the cursor may have been cleared, repaired or seated, so the drawn
    // highlight matches the stored cursor.
    fr.cursor_at = fr.list_core().cursor_at(rows, app);

    auto latest = slot<LatestFrame>(window, fr.base, "latest-frame");
    // Holds the frame weakly, so the slot does not keep an old frame and the callbacks in it alive
    // after its render.
    latest.update(app, [&](LatestFrame& v) { v = frp; });
    // The callback captures the slot and not this frame, so it finds the newest frame when focus
    // leaves. If the slot or the frame is gone by then, it does nothing. A disabled combo box
    // passes false and does not arm the watch.
    fr.blur = util::on_focus_leave(window, app, fr.base, !f.is_disabled,
                                   [weak = latest.downgrade()](ui::Window& w, ui::App& app) {
                                       const auto cell = weak.upgrade();
                                       if (!cell) return;
                                       const FramePtr frame = cell->read(app).lock();
                                       if (!frame) return;
                                       frame->commit_value(w, app);
                                       frame->close_open(w, app);
                                   });
}

// ------------------------------------------------------------------------------------------ render

// The chevron: a 20 px button turning half a turn towards open.
ui::AnyElement trigger(const FramePtr& frp, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    // A disabled or read-only chevron is still drawn, named and marked as expanded or not, but
    // gets no hover colour and no handlers.
    const bool live = !fr.f.is_disabled && !fr.f.is_read_only;
    const ui::ElementId id = element_id::scoped(fr.base, "trigger");
    const util::InteractionHandle hover = util::interaction(id, window, app);
    const bool hovered = live && hover.read(app).hovered;
    const ui::Hsla glyph_colour = hovered ? fr.colors.field.foreground : fr.colors.muted;
    ui::AnyElement glyph = anim::rotating_indicator_with_duration(
        element_id::scoped(fr.base, "trigger-indicator"), fr.open_state,
        [glyph_colour](float angle) -> ui::AnyElement {
            return ui::Svg().path(icons::CHEVRON_DOWN).color(glyph_colour).size(ui::px(util::FIELD_ICON)).rotate(angle);
        },
        150, window, app);
    ui::Div button = ui::div()
                         .id(id)
                         .flex()
                         .items_center()
                         .justify_center()
                         .flex_shrink_0()
                         .size(ui::px(20))
                         .rounded(6)
                         .text_color(fr.colors.muted)
                         .child(std::move(glyph));
    button = a11y_named(std::move(button), a11y::Role::Button,
                        a11y::Name::labelled(i18n::ui_string(UiString::ShowSuggestions, app)));
    button = a11y_expanded(std::move(button), fr.open_state);
    if (!live) return button;
    button = util::cursor_interactive(util::track_interaction(std::move(button), hover), app);
    // When the open state is controlled and no callback is set, a press could change nothing, so
    // no handlers are attached.
    if (!(fr.f.on_open_change || fr.open_own)) return button;
    return std::move(button)
        .on_mouse_down(ui::MouseButton::Left,
                       [frp](const ui::MouseDownEvent&, ui::Window& w, ui::App& app) {
                           // Must come before the focus call. Under the Focus trigger the press
                           // would otherwise open the list by giving focus, and the click that
                           // follows would find it open and close it again.
                           frp->spend_focus_open(app);
                           frp->focus.focus(w);
                           w.stop_propagation();
                       })
        .on_click([frp](const ui::ClickEvent& event, ui::Window& w, ui::App& app) {
            const Frame& fr = *frp;
            if (fr.open_state) {
                fr.close_open(w, app);
                return;
            }
            // A keyboard press puts the cursor on the first row as the list opens, while a pointer
            // press asks for no row. This and show-all are written before the list opens, ready
            // for the frame that shows it.
            fr.write_open_focus(event.is_keyboard() ? OpenFocus::First : OpenFocus::None, app);
            fr.write_show_all(true, app);
            fr.open(w, app);
        });
}

// The inner text field over the combo box's state, with the chevron at its end.
ui::AnyElement input(const FramePtr& frp, ui::AnyElement chevron, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const Fields& f = fr.f;
    Input field(f.state);
    field.own_width(std::nullopt, library_key());  // the root's width rule holds
    field.is_disabled(f.is_disabled).is_invalid(fr.is_invalid).is_required(f.is_required).is_read_only(f.is_read_only);
    // A field that submits its picked keys is filled by a pick, not by text that matches nothing.
    if (!form_submits_text(f.form_value, f.allows_custom_value)) field.value_empty(fr.selection.empty(), library_key());
    field = std::move(field).variant(f.variant).auto_focus(f.auto_focus).end_content(std::move(chevron));
    if (f.font_family) field = std::move(field).font_family(*f.font_family);
    if (f.validation_behavior) field = std::move(field).validation_behavior(*f.validation_behavior);
    // The check is captured by value, so the field's validator does not depend on this frame
    // staying alive.
    if (f.validate) field = std::move(field).validate([check = f.validate](std::string_view text) { return (*check)(text); });
    field.with_field_box(f.field, library_key());
    // Capturing the shared pointer keeps this frame alive for as long as the field holds the
    // handler.
    field.on_change([frp](const ui::SharedString& text, ui::Window& w, ui::App& app) { on_text_change(frp, text, w, app); });
    if (f.full_width) field = std::move(field).full_width();
    if (f.label) field = std::move(field).label(*f.label);
    if (f.placeholder) field = std::move(field).placeholder(*f.placeholder);
    // An invalid field never gets its description, even when no error message is set; the error
    // takes its place.
    if (fr.is_invalid) {
        if (f.error_message) field = std::move(field).error_message(*f.error_message);
    } else if (f.description) {
        field = std::move(field).description(*f.description);
    }
    field.field_anchor(fr.anchor, ui::SharedString("combobox-field-" + std::to_string(fr.entity_id)), library_key());
    return std::move(field).render(window, app);
}

// The optional row under the field, drawn by the caller's builder.
std::optional<ui::AnyElement> value_row(Frame& fr) {
    if (!fr.f.value_content) return std::nullopt;
    SelectionValue value = picker::selection_value(*fr.items, *fr.derived, fr.selection);
    // The standard rendering travels along with the value, so the caller's builder can use it as
    // it is, wrap it or ignore it.
    value.default_children = ui::div()
                                 .w_full()
                                 .min_w(ui::px(0))
                                 .whitespace_normal()
                                 .break_words()
                                 .text_size(util::FIELD_TEXT)
                                 .line_height(ui::LineHeight::pixels(20))
                                 .text_color(fr.colors.field.foreground)
                                 .child(ui::Text(value.selected_text));
    return fr.f.value_content(std::move(value));
}

// Whether the inner field shows a message under its row this frame, as its render composed it.
bool shows_message(const Frame& fr, ui::App& app) {
    // render() calls this after input() has rendered the field, so it reads the state as that
    // render left it.
    const InputState& s = fr.f.state.read(app);
    const LibraryKey key = library_key();
    return !validation::display_validity(s.validation_behavior(), s.validity(key), fr.is_invalid, s.routed_errors(),
                                         s.displayed(key), fr.f.error_message)
                .messages.empty();
}

// Escape closes the list and leaves the text alone; an outside press also commits the value. The
// second handler is attached when the combo box is open but draws no panel, for example when
// nothing matches and empty collections are not allowed.
ui::Div root_dismissals(ui::Div root, const FramePtr& frp, bool dismiss_without_list) {
    const Frame& fr = *frp;
    root = util::dismiss_on_escape_with_token(std::move(root), fr.token, [frp](ui::Window& w, ui::App& app) {
        frp->close_open(w, app);
        return DismissResult(DismissResult::Handled);
    });
    if (!dismiss_without_list) return root;
    return util::dismiss_on_press_outside_passthrough_with_token(std::move(root), fr.token,
                                                                 [frp](ui::Window& w, ui::App& app) {
                                                                     // The press may take focus away as well. Consuming
                                                                     // the watch first keeps its callback from repeating
                                                                     // the commit and close done here.
                                                                     frp->blur->consume(app);
                                                                     frp->commit_value(w, app);
                                                                     frp->close_open(w, app);
                                                                     return DismissResult(DismissResult::Handled);
                                                                 });
}

}  // namespace
}  // namespace combo_box

ui::AnyElement ComboBox::render(ui::Window& window, ui::App& app) && {
    using combo_box::Frame;
    util::Sx sx = std::move(sx_slot());
    auto frp = std::make_shared<Frame>();
    Frame& fr = *frp;
    // From here on the fields live in the frame, so the base id below has to be read through fr.f;
    // f_ has been moved from.
    fr.f = std::move(f_);
    picker::begin(fr, fr.f, combo_box::base_id(fr.f.state.entity_id()));
    // Settles the text seed, the selection and the open state, which build_frame reads from its
    // first steps on.
    combo_box::resolve_controlled(fr, window, app);
    combo_box::build_frame(frp, window, app);

    ui::AnyElement chevron = combo_box::trigger(frp, window, app);
    ui::Div group = ui::div()
                        .id(element_id::scoped(fr.base, "field"))
                        .relative()
                        .capture_any_mouse_down([pressed = fr.inside_pressed](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                            *pressed = true;
                            // The flag is set in the capture phase, ahead of the chevron's own
                            // handler that stops propagation, and reset once the event has been
                            // dealt with. Code that runs during the same press can thus tell that
                            // it began inside the field.
                            w.defer([pressed](ui::Window&, ui::App&) { *pressed = false; });
                        })
                        .child(combo_box::input(frp, std::move(chevron), window, app));
    group = a11y_named(std::move(group), a11y::Role::Group, a11y::Name::maybe(fr.f.label));

    // A floor the caller names is also the width it takes where its parent sizes to its content: a
    // compact field; without one it takes a field's own width and keeps the default floor.
    ui::Div root = util::field_width(ui::div().flex().flex_col().gap(ui::px(combo_box::ROOT_GAP)).relative(),
                                     fr.f.full_width, fr.f.min_width.value_or(util::FIELD_WIDTH), std::nullopt,
                                     combo_box::ROOT_GAP);
    // With min_width(120) the floor is 120 px; with none given it is TRIGGER_MIN_WIDTH. A
    // full-width field gets no floor here.
    if (!fr.f.full_width) root.min_w(ui::px(fr.f.min_width.value_or(TRIGGER_MIN_WIDTH)));
    if (fr.f.font_family) root.font_family(*fr.f.font_family);
    std::optional<ui::AnyElement> values = combo_box::value_row(fr);
    const bool live = !fr.f.is_disabled && !fr.f.is_read_only;
    if (live)
        root.on_key_down([frp](const ui::KeyDownEvent& event, ui::Window& w, ui::App& app) {
            combo_box::on_key_down(frp, event, w, app);
        });
    const bool active = fr.phase != OverlayPhase::Closed;
    // Being open is not enough to draw the panel: with no matching rows it appears just when empty
    // collections are allowed. The matches pointer can be dereferenced because each branch of
    // resolve_matches sets it.
    const bool shows_list = active && !fr.f.is_disabled && (!fr.matches->empty() || fr.f.allows_empty_collection);
    root = combo_box::root_dismissals(std::move(root), frp, active && !shows_list);
    // Opened by the focus a refused submission gives, the list must not hide why it was refused.
    if (fr.field_panel) fr.field_panel->clear_below = combo_box::shows_message(fr, app);
    root.child(popover::measured_field(std::move(group), fr.field_panel));
    if (shows_list) root.child(combo_box::popover(frp, window, app));
    root = util::apply_sx(std::move(root), sx);
    if (values) root.child(util::field_message(std::move(*values)));
    // The root carries the focus handle of the watch, so moving between parts inside the root does
    // not count as leaving.
    return std::move(root).track_focus(fr.blur->focus_handle());
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
