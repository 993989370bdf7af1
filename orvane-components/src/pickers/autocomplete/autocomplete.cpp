// The autocomplete's builder, its form registry, the per-frame resolution of its state (controlled
// values, slots, matches and the forward-typing rule, the clear button's state), the effects of its
// gestures, its keys, and the trigger and root it renders. The panel and rows are in auto_panel.cpp.
#include "orvane/components/autocomplete.hpp"

#include <algorithm>
#include <chrono>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "../picker/form_registry.hpp"
#include "../picker/picker_panel.hpp"
#include "auto_frame.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/utf8.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ builder

Autocomplete::Autocomplete(ui::Handle<InputState> state, std::vector<PickerItem> items) {
    // The entity id has to be read before `state` is moved from.
    f_.form_state = autocomplete::form_state(state.entity_id());
    f_.state = std::move(state);
    // Each call makes a new shared list. The derived rows are cached by list pointer, so a caller
    // who builds this from a vector on every render has them derived anew; the constructor taking
    // a shared list avoids that.
    f_.items = std::make_shared<const std::vector<PickerItem>>(std::move(items));
}
Autocomplete::Autocomplete(ui::Handle<InputState> state, PickerItems items) {
    f_.form_state = autocomplete::form_state(state.entity_id());
    f_.state = std::move(state);
    // A null list becomes an empty one, so later code can dereference it unchecked.
    f_.items = items ? std::move(items) : std::make_shared<const std::vector<PickerItem>>();
}
Autocomplete::~Autocomplete() = default;
Autocomplete& Autocomplete::operator=(Autocomplete&&) noexcept = default;

// `on_change` and `on_selection_change` set the same field, so the later call replaces the
// earlier.
ORVANE_BUILDER_SETTER(Autocomplete, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(Autocomplete, selection_mode, SelectionMode, selection_mode)
ORVANE_BUILDER_SETTER(Autocomplete, on_selection_change_all, OnKeysChange, on_selection_change_all)
ORVANE_BUILDER_SETTER(Autocomplete, on_selection_change, OnComboSelectionChange, on_selection_change)
ORVANE_BUILDER_SETTER(Autocomplete, on_change, OnComboSelectionChange, on_selection_change)
Autocomplete&& Autocomplete::section_before(ui::SharedString key, ui::SharedString heading) && {
    // The heading belongs to the item with this key and not to a position. A second heading for
    // the same key is stored but never shown, since the lookup stops at the first.
    f_.sections.emplace_back(std::move(key), std::move(heading));
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(Autocomplete, placement, Placement, placement)
ORVANE_BUILDER_SETTER(Autocomplete, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(Autocomplete, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(Autocomplete, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(Autocomplete, filter, ComboFilter, filter)
ORVANE_BUILDER_SETTER(Autocomplete, input_value, ui::SharedString, input_value)
ORVANE_BUILDER_SETTER(Autocomplete, on_input_change, TextCallback, on_input_change)
ORVANE_BUILDER_SETTER(Autocomplete, on_clear, AutocompleteClear, on_clear)
ORVANE_BUILDER_SETTER(Autocomplete, allows_empty_collection, bool, allows_empty_collection)
ORVANE_BUILDER_SETTER(Autocomplete, should_focus_wrap, bool, should_focus_wrap)
Autocomplete&& Autocomplete::max_items(std::size_t count) && {
    // A cap of 0 is raised to 1.
    f_.max_items = std::max<std::size_t>(count, 1);
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(Autocomplete, row_height, float, row_height)
ORVANE_BUILDER_SETTER(Autocomplete, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(Autocomplete, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER(Autocomplete, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(Autocomplete, error_message, ui::SharedString, error_message)
ORVANE_BUILDER_SETTER(Autocomplete, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(Autocomplete, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(Autocomplete, height, float, field.height)
ORVANE_BUILDER_SETTER(Autocomplete, padding_x, float, field.padding_x)
Autocomplete&& Autocomplete::is_bare(bool bare) && {
    f_.field.set_bare(bare);
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(Autocomplete, focus_ring, bool, field.focus_ring)
ORVANE_BUILDER_SETTER(Autocomplete, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Autocomplete, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(Autocomplete, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(Autocomplete, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(Autocomplete, row_padding_x, float, row_padding_x)
ORVANE_BUILDER_SETTER(Autocomplete, row_padding_y, float, row_padding_y)
ORVANE_BUILDER_SETTER(Autocomplete, trigger_hover_bg, ui::Hsla, trigger_hover_bg)
ORVANE_BUILDER_SETTER(Autocomplete, clear_hover_bg, ui::Hsla, clear_hover_bg)
ORVANE_BUILDER_SETTER(Autocomplete, row_hover_bg, ui::Hsla, row_hover_bg)
ORVANE_BUILDER_SETTER(Autocomplete, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(Autocomplete, row_font_family, ui::SharedString, row_font_family)
ORVANE_BUILDER_SETTER(Autocomplete, radius, float, radius)
ORVANE_BUILDER_SETTER(Autocomplete, indicator, AutocompleteIndicator, indicator)
ORVANE_BUILDER_SETTER(Autocomplete, item_indicator, SelectIndicator, item_indicator)
ORVANE_BUILDER_SETTER(Autocomplete, value_content, SelectValueContent, value_content)

std::optional<FormField> Autocomplete::form_field() const {
    // An autocomplete without a name takes no part in a form. Although const, this writes the
    // flags into the shared cell, so a form reading it before the next render sees the builder's
    // current settings; the value itself is written by `sync_form`, `pick` and `clear`.
    if (!f_.name) return std::nullopt;
    f_.form_state->is_successful = !f_.is_disabled;
    f_.form_state->is_invalid = f_.is_invalid || f_.error_message.has_value();
    return FormField::live(*f_.name, f_.form_state).is_required(f_.is_required);
}

namespace autocomplete {

AutocompleteFormState form_state(std::uint64_t entity_id) {
    // One registry per thread, looked up by entity id, lets a builder that is made anew for each
    // render find the cell of the same input state again.
    thread_local picker::FormRegistry registry;
    return picker::form_cell(registry, entity_id);
}

// The frame's slots and element ids are scoped under this id. Two autocompletes on one input state
// would therefore share their open flag, cursor and scroll position.
ui::ElementId base_id(std::uint64_t entity_id) { return ui::ElementId(ui::SharedString("autocomplete"), entity_id); }

// Tells whether a key press types one character. "a" and "é" do: each decodes to one code point
// that uses up the whole string. "down" does not, as its first code point covers one byte of four.
// Shift is not tested, so capitals count as typing.
bool is_plain_insert(std::string_view key, const ui::Modifiers& m) {
    if (m.control || m.alt || m.platform || m.function) return false;
    // Space arrives by name, which the single code point test below would turn down.
    if (key == "space") return true;
    if (key.empty()) return false;
    const ui::text::Decoded decoded = ui::text::decode_utf8(key, 0);
    if (decoded.length != key.size()) return false;
    const char32_t ch = decoded.ch;
    // Rules out the control characters: 0 to 31, and 127 to 159.
    return !(ch < 32 || (ch >= 127 && ch <= 159));
}

// ------------------------------------------------------------------------------------------ effects

void Frame::set_open(bool next, ui::Window& window, ui::App& app) const {
    write_open(next, f.on_open_change, window, app);
}

// Works from the selection of the frame the user acted in. In multiple mode the key is toggled, so
// picking b with a and b selected leaves a. In single mode the key replaces the selection, and
// picking the selected key again keeps it while still reporting and closing.
void Frame::pick(const ui::SharedString& key, ui::Window& window, ui::App& app) const {
    selection::Keys next = selection;
    if (multiple) {
        selection::toggle_key(next, key);
    } else {
        next = {key};
    }
    // When the caller controls the selection, neither the slot nor the form cell is touched here;
    // the change shows once the caller passes the new value. Otherwise the cell is written at
    // once, so a form read before the next render is already up to date.
    if (selection_own) {
        selection::write_keys(*selection_own, next, app);
        f.form_state->value = FormValue::keys(next);
    }
    if (const OnComboSelectionChange report = f.on_selection_change) report(key, window, app);
    if (const OnKeysChange report = f.on_selection_change_all) report(next, window, app);
    // Closing comes last, so `on_open_change` is heard after both selection reports.
    if (!multiple) set_open(false, window, app);
}

// The per-key callback is not called, as there is no key to report. The open flag stays as it is,
// so clearing in an open list does not close it.
void Frame::clear(ui::Window& window, ui::App& app) const {
    if (selection_own) {
        selection::write_keys(*selection_own, {}, app);
        f.form_state->value = FormValue::keys({});
    }
    if (const OnKeysChange report = f.on_selection_change_all) report({}, window, app);
    if (const AutocompleteClear report = f.on_clear) report(window, app);
}

// ------------------------------------------------------------------------------------------ keys

void on_key_down(const FramePtr& frp, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const std::string_view key = event.keystroke.key.view();
    // Keys pressed while the list is closed never count as typing into the search field.
    const bool plain = fr.open_state && is_plain_insert(key, event.keystroke.modifiers);
    // Written only when it differs, because each update notifies.
    if (fr.plain_edit_key.read(app) != plain)
        fr.plain_edit_key.update(app, [&](bool& v, ui::Context<bool>& cx) {
            v = plain;
            cx.notify();
        });
    // A change may already have been recorded when this handler runs, with the flag still at its
    // old value. The typed key marks that pending edit as forward too, so the result does not
    // depend on which of the two came first.
    if (plain && fr.query_edit.read(app))
        fr.query_edit.update(app, [](std::optional<bool>& v, ui::Context<std::optional<bool>>& cx) {
            v = true;
            cx.notify();
        });
    if (!fr.open_state) {
        // The key that opens the list does nothing more: the return below keeps it from also
        // moving the cursor.
        if ((key == "down" || key == "up") && fr.toggle_allowed) fr.set_open(true, window, app);
        return;
    }
    // Typed characters belong to the search field. Space is named as well because with a modifier,
    // as in Control+Space, it is not plain and would otherwise reach the list core.
    if (plain || key == "space") return;
    const ListKey result = fr.list_core().key_down(fr.match_rows(), key, event.keystroke.modifiers, app);
    // The index refers to this frame's matches and is checked against them. An activation without
    // a row under the cursor picks nothing.
    if (result.kind == ListKey::Kind::Activate && result.from && *result.from < fr.matches->size())
        fr.pick((*fr.matches)[*result.from].key(), window, app);
}

// ------------------------------------------------------------------------------------------ frame

namespace {

using picker::slot;

constexpr float ROOT_MAX_WIDTH = 320;

void resolve_controlled(Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    // Written only on a difference: the update notifies, so writing each time would ask for a new
    // render from within every render. Typed text the caller does not take over is put back here.
    if (f.input_value && f.state.read(app).value() != f.input_value->view())
        f.state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            s.set_value(f.input_value->view());
            cx.notify();
        });
    picker::resolve_owned(fr, f, !f.is_disabled, window, app);
}

void resolve_matches(Frame& fr, ui::Window& window, ui::App& app) {
    auto cache = slot<MatchesCache>(window, fr.base, "matches");
    // A closed list skips matching unless an edit is pending. The exiting phase still counts, so
    // the rows stay in place while the panel animates out.
    const bool consumed = fr.phase != OverlayPhase::Closed || fr.query_edit.read(app).has_value();
    if (!consumed) {
        fr.matches = empty_matches();
    } else if (fr.f.filter) {
        // A custom filter runs on each render that needs matches and yields a new list every time;
        // only the built-in matching goes through the cache.
        fr.matches = std::make_shared<const std::vector<PickerItem>>(
            combo_box::compute_matches(*fr.items, fr.raw_query.view(), fr.f.max_items, false, fr.f.filter));
    } else {
        fr.matches = picker::builtin_matches(cache, fr.items, fr.raw_query.view(), fr.f.max_items, app);
    }
    picker::derive(fr, fr.f.disabled_keys, window, app);
}

// A pending edit seats the cursor on the first enabled match after forward typing, and clears it after
// any other edit.
void apply_query_edit(Frame& fr, ui::App& app) {
    const std::optional<bool> edit = fr.query_edit.read(app);
    if (!edit) return;
    std::optional<std::size_t> wanted;
    // Stops are in row order, so with the first of three rows disabled they are 1 and 2, and
    // typing seats the cursor on row 1. If no match is enabled, forward typing clears the cursor
    // as well.
    if (fr.open_state && *edit && !fr.derived->stops.empty()) wanted = fr.derived->stops.front();
    if (fr.cursor_at != wanted) {
        fr.list_core().set_cursor(wanted ? std::optional(fr.derived->keys[*wanted]) : std::nullopt, app);
        if (wanted) fr.list_core().reveal(*wanted);
        // The frame's copy is changed along with the stored cursor, since the rows built later in
        // this render read the copy.
        fr.cursor_at = wanted;
    }
    // An edit must act once. If it stayed pending, the next render would pull the cursor back to
    // the first match after the user had moved it with the arrow keys.
    fr.query_edit.update(app, [](std::optional<bool>& v, ui::Context<std::optional<bool>>& cx) {
        v.reset();
        cx.notify();
    });
}

// Copies the frame's resolved state into the cell that the form reads, so it has to run after the
// selection, focus and invalid flag are settled.
void sync_form(const Frame& fr) {
    const Fields& f = fr.f;
    LiveFormFieldState& cell = *f.form_state;
    cell.value = FormValue::keys(fr.selection);
    cell.is_successful = !f.is_disabled;
    cell.is_invalid = fr.is_invalid;
    cell.focus = fr.focus;
    // With no slot to write and no callback to tell, a restore could change nothing, so none is
    // offered.
    if (!fr.selection_own && !f.on_selection_change_all) {
        cell.restore = {};
        return;
    }
    // The cell stores this function, so the function holds the cell weakly; a shared pointer would
    // form a cycle and keep both alive. The defaults are fixed here, normalised for the selection
    // mode, and a missing default restores to an empty selection.
    cell.restore = util::shared(
        [weak = std::weak_ptr<LiveFormFieldState>(f.form_state),
         defaults = selection::normalize_selection(f.default_value.value_or(selection::Keys{}), fr.multiple),
         own = fr.selection_own, on_all = f.on_selection_change_all](ui::Window& w, ui::App& app) {
            if (auto live = weak.lock()) live->value = FormValue::keys(defaults);
            if (own) selection::write_keys(*own, defaults, app);
            if (on_all) on_all(defaults, w, app);
        });
}

// Fills in the rest of the record, and the order matters: slots are bound before they are read,
// the query comes before the matches, the matches before the cursor, and the cursor is repaired
// and read before a pending edit moves it. The form is synced once focus and validity are known.
void build_frame(Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    picker::resolve_look(fr, f.placement, window, app);
    // The closure outlives this call, so it takes copies of the open slot and the callback instead
    // of referring to `fr`. When the caller controls the open flag there is no slot, and only the
    // report is made.
    fr.blur = util::on_focus_leave(window, app, fr.base, fr.open_state,
                                        [open_own = fr.open_own, report = f.on_open_change](ui::Window& w,
                                                                                            ui::App& app) {
                                            if (open_own)
                                                open_own->update(app, [](bool& v, ui::Context<bool>& cx) {
                                                    v = false;
                                                    cx.notify();
                                                });
                                            if (report) report(false, w, app);
                                        });
    if (!f.is_disabled) fr.focus = util::tab_stop_handle(element_id::scoped(fr.base, "focus"), window, app);
    fr.list_scroll = slot<ui::UniformListScrollHandle>(window, fr.base, "list-scroll").read(app);
    fr.panel_scroll = slot<ui::ScrollHandle>(window, fr.base, "panel-scroll").read(app);
    const auto make_core = [&](ListScroll scroll) {
        fr.core.emplace(ListCore::cursor_state(fr.base, window, app), std::nullopt, f.should_focus_wrap,
                        PageKeys::Viewport, std::move(scroll));
    };
    // The list core scrolls through the handle given here, so it must be the one `rows_list`
    // attaches for the same choice: the uniform list's with a row height, the panel's without. A
    // mismatch would leave the revealed row out of view.
    if (f.row_height) {
        make_core(ListScroll{ListScroll::Uniform{fr.list_scroll, *f.row_height}});
    } else {
        make_core(ListScroll{ListScroll::Panel{fr.panel_scroll}});
    }
    auto autofocus = slot<bool>(window, fr.base, "autofocus", false);
    fr.query_edit = slot<std::optional<bool>>(window, fr.base, "query-edit");
    fr.plain_edit_key = slot<bool>(window, fr.base, "plain-edit-key", false);

    fr.clear_slot = util::interaction(element_id::scoped(fr.base, "clear-ix"), window, app);
    fr.clear_active = !fr.selection.empty() && !f.is_disabled;
    // An inactive clear button is not tracked, so no event would end its hover or press. Without
    // this reset it could come back already highlighted when something is selected again.
    if (!fr.clear_active && (fr.clear_slot.read(app).hovered || fr.clear_slot.read(app).pressed))
        fr.clear_slot.update(app, [](util::Interaction& v) { v = {}; });
    fr.clear_hovered = fr.clear_active && fr.clear_slot.read(app).hovered;
    fr.clear_pressed = fr.clear_active && fr.clear_slot.read(app).pressed;

    // The slot remembers that this opening has already moved focus to the search field. Without it
    // every render of an open list would take focus back; closing resets it for the next opening.
    if (fr.open_state && !autofocus.read(app)) {
        f.state.read(app).focus_handle().focus(window);
        autofocus.update(app, [](bool& v) { v = true; });
    } else if (!fr.open_state && autofocus.read(app)) {
        autofocus.update(app, [](bool& v) { v = false; });
    }
    // The search row compares later changes with this text to tell whether an edit took place.
    fr.raw_query = f.input_value ? *f.input_value : ui::SharedString(f.state.read(app).value());
    resolve_matches(fr, window, app);
    picker::repair_cursor(fr, window, app);
    fr.cursor_at = fr.list_core().cursor_at(fr.match_rows(), app);
    apply_query_edit(fr, app);
    // The flag is good for one render only. If it lingered, a change that comes without a typed
    // key, such as a paste, would count as forward typing.
    if (fr.plain_edit_key.read(app)) fr.plain_edit_key.update(app, [](bool& v) { v = false; });
    fr.is_invalid = f.is_invalid || f.error_message.has_value();
    sync_form(fr);
    fr.can_open = !f.is_disabled;
    // Looks at the whole collection, not the matches, so a query that matches nothing does not
    // keep the list from opening.
    fr.toggle_allowed = f.allows_empty_collection || !fr.items->empty();
    // A new flag for each render, shared through the frame by the trigger's press handler and the
    // panel's outside-press handler.
    fr.trigger_pressed = std::make_shared<bool>(false);
}

// ------------------------------------------------------------------------------------------ trigger

ui::Div trigger_field(const Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    const bool primary = f.variant == FieldVariant::Primary;
    const float radius = util::field_radius(app);
    // The right padding is set after the horizontal one, so the indicator's gutter replaces it on
    // that side. The height is a minimum, which lets a long wrapped value grow the trigger, unless
    // an explicit height is set below.
    ui::Div trigger = ui::div()
                          .id(element_id::scoped(fr.base, "trigger"))
                          .flex()
                          .flex_row()
                          .items_center()
                          .gap(ui::px(8))
                          .min_h(ui::px(f.field.resolved_height()))
                          .px(ui::px(f.field.resolved_padding_x()))
                          .pr(ui::px(SELECT_INDICATOR_GUTTER))
                          .relative()
                          .text_size(util::FIELD_TEXT)
                          .line_height(ui::LineHeight::pixels(20));
    if (f.field.height) trigger.h(ui::px(*f.field.height));
    if (f.font_family) trigger.font_family(*f.font_family);
    if (f.full_width) {
        trigger.w_full();
    } else {
        trigger.min_w(ui::px(TRIGGER_MIN_WIDTH));
    }
    const bool bare = f.field.is_bare;
    if (!bare) trigger = util::apply_field_chrome(std::move(trigger), f.variant, fr.is_invalid, false, std::nullopt, app);
    // A bare trigger drops the field's chrome, not the keyboard's ring: without it nothing would show
    // where the focus is. `focus_ring(false)` turns it off.
    if (f.field.focus_ring.value_or(true) && fr.focus)
        trigger = util::ring_overlay_if_focused(std::move(trigger), *fr.focus, true, radius, {}, window, app);
    // A disabled trigger leaves before the pointer cursor and the hover fade are added.
    if (f.is_disabled) return std::move(trigger).opacity(fr.layout.disabled_opacity).layered();
    trigger = util::cursor_interactive(std::move(trigger), app);
    // A bare trigger does without the fade, which would paint a fill and a border of its own.
    if (bare) return trigger;
    const ui::Hsla idle = primary ? fr.colors.field.background : fr.colors.default_.color;
    const ui::Hsla hover = f.trigger_hover_bg.value_or(primary ? fr.colors.field.hover() : fr.colors.default_.hover());
    // The clear button lies inside the trigger. While it is hovered the trigger's own hover is
    // suppressed and its border colour withheld, so only the button lights up.
    return anim::hover_fade_with_duration_and_easing_suppressed(
        std::move(trigger), element_id::scoped(fr.base, "trigger-hover-fade"), idle, hover, std::nullopt, std::nullopt,
        fr.clear_hovered ? std::nullopt : std::optional(fr.colors.field.border_hover()), fr.clear_hovered,
        [radius](ui::Div fill) { return std::move(fill).rounded(radius); }, 150, anim::HoverFadeEasing::EaseSmooth,
        window, app);
}

// The value slot and the selected text.
std::pair<ui::AnyElement, ui::SharedString> trigger_value(Frame& fr, ui::App& app) {
    // Also covers selected keys without an item: if none of them has one, the placeholder is shown
    // although the selection is not empty.
    SelectionValue value = picker::selection_value(*fr.items, *fr.derived, fr.selection);
    const ui::SharedString placeholder =
        fr.f.placeholder ? *fr.f.placeholder : i18n::ui_string(UiString::SelectPlaceholder, app);
    ui::Div standard = ui::div()
                           .flex_1()
                           .min_w(ui::px(0))
                           .whitespace_normal()
                           .break_words()
                           .text_color(value.is_placeholder ? fr.colors.field.placeholder : fr.colors.field.foreground)
                           .child(ui::Text(value.is_placeholder ? placeholder : value.selected_text));
    // Copied before `value` is moved into the custom slot. It goes into the trigger's accessible
    // name, so it holds the selected labels whatever the slot draws, and is empty while only the
    // placeholder shows.
    const ui::SharedString text = value.selected_text;
    // The slot measures nothing: the root's width rule sizes the trigger, whatever is chosen.
    if (!fr.f.value_content) return {ui::AnyElement(std::move(standard).w(ui::px(0))), text};
    // The standard content is passed along, so a custom slot can wrap it instead of building its
    // own.
    value.default_children = ui::AnyElement(std::move(standard));
    return {ui::div().flex_1().w(ui::px(0)).min_w(ui::px(0)).child(fr.f.value_content(std::move(value))), text};
}

// Always mounted; an empty selection only hides it and makes it inert.
ui::AnyElement clear_button(const FramePtr& frp, ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const ui::ElementId id = element_id::scoped(fr.base, "clear");
    // Only the inner visual shrinks on a press, from 20 to 18.6, while the button around it stays
    // at 20. The press area and the trigger's layout therefore do not move.
    const float scale = fr.clear_pressed ? 0.93f : 1.0f;
    const float radius = util::small_radius(app);
    ui::Div visual = ui::div()
                         .flex()
                         .flex_none()
                         .items_center()
                         .justify_center()
                         .size(ui::px(20 * scale))
                         .rounded(radius * scale)
                         .child(ui::Svg().path(icons::CLOSE).color(fr.colors.muted).size(ui::px(14 * scale)));
    if (fr.clear_hovered) visual.bg(fr.f.clear_hover_bg.value_or(fr.colors.default_.hover()));

    const bool empty = fr.selection.empty();
    const bool reduced = ActiveTheme::reduce_motion(app);
    anim::Tween<float> fade = anim::Tween<float>::keyed(fr.base, "clear-opacity", empty ? 0.0f : 1.0f, window, app);
    // Only appearing is animated. An emptied selection, or reduced motion, snaps straight to the
    // target.
    fade.snap_if_reduced(reduced || empty);
    ui::AnyElement faded = [&]() -> ui::AnyElement {
        if (!fade.animates(reduced || empty)) {
            fade.settle();
            return std::move(visual).opacity(fade.target());
        }
        // The generation is part of the id, so a new fade starts a new animation. The opacity runs
        // from its starting value to 1: from 0.4, halfway through, it is 0.7. Writing it to the
        // cell on each step keeps the current value for the tween.
        return ui::animate(std::move(visual), element_id::indexed(fr.base, "clear-opacity", fade.generation()),
                           ui::Animation{std::chrono::milliseconds(autocomplete::CLEAR_OPACITY_TRANSITION_MS),
                                         anim::ease_smooth},
                           [cell = fade.value(), from = fade.from()](ui::Div d, float t) {
                               *cell = from + (1 - from) * t;
                               return std::move(d).opacity(*cell);
                           });
    }();
    ui::Div button = ui::div()
                         .id(id)
                         .size(ui::px(20))
                         .p(ui::px(4))
                         .rounded(radius)
                         .flex()
                         .flex_none()
                         .items_center()
                         .justify_center()
                         .child(std::move(faded));
    button = a11y_named(std::move(button), a11y::Role::Button,
                        a11y::Name::labelled(i18n::ui_string(UiString::ClearSelection, app)));
    // Inactive also covers a disabled autocomplete: with a selection the button stays visible
    // there but takes neither hover nor click.
    if (!fr.clear_active) return button;
    button = util::cursor_interactive(util::track_interaction(std::move(button), fr.clear_slot), app);
    return std::move(button).on_click([frp](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
        // The button sits inside the trigger, so without this the same click would also toggle the
        // list.
        w.stop_propagation();
        frp->clear(w, app);
    });
}

ui::AnyElement indicator_slot(const Frame& fr, ui::Window& window, ui::App& app) {
    // A custom indicator receives the open flag and draws both states itself; the built-in
    // rotation applies to the default chevron alone.
    ui::AnyElement icon = fr.f.indicator
                              ? fr.f.indicator(fr.open_state)
                              : anim::rotating_indicator_with_duration(
                                    element_id::scoped(fr.base, "trigger-indicator"), fr.open_state,
                                    [colour = fr.colors.field.placeholder](float angle) -> ui::AnyElement {
                                        return ui::Svg().path(icons::CHEVRON_DOWN).color(colour).size(ui::px(util::FIELD_ICON)).rotate(angle);
                                    },
                                    150, window, app);
    return picker::indicator_box(util::FIELD_ICON, std::move(icon)).text_color(fr.colors.field.placeholder);
}

ui::Div trigger_toggle(ui::Div trigger, const FramePtr& frp) {
    const Frame& fr = *frp;
    // `can_open` and the focus handle both depend on the autocomplete not being disabled, which is
    // what makes the dereference of `fr.focus` below valid. Changing one condition means changing
    // the other.
    if (!fr.can_open) return trigger;
    return std::move(trigger)
        .capture_any_mouse_down([pressed = fr.trigger_pressed](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
            *pressed = true;
            // The flag is raised in the capture phase, ahead of the panel's outside-press handler.
            // Lowering it is deferred until the press has been dispatched, so that handler still
            // sees it, while a later press elsewhere closes the list as usual.
            w.defer([pressed](ui::Window&, ui::App&) { *pressed = false; });
        })
        .track_focus(*fr.focus)
        .on_click([frp](const ui::ClickEvent&, ui::Window& w, ui::App& app) {
            if (!frp->toggle_allowed) return;
            // Toggles from the state of the frame the click belongs to, so the user gets the
            // opposite of what was on screen.
            frp->set_open(!frp->open_state, w, app);
        });
}

ui::Div field_root(ui::AnyElement trigger, const Frame& fr) {
    const Fields& f = fr.f;
    ui::Div root = util::field_width(ui::div().relative(), f.full_width, util::FIELD_WIDTH, ROOT_MAX_WIDTH);
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(4)).w_full();
    if (f.label) column.child(Label(*f.label).is_required(f.is_required).is_disabled(f.is_disabled).is_invalid(fr.is_invalid));
    column.child(std::move(trigger));
    // An error message takes the place of the description. A field that is invalid without a
    // message shows neither.
    if (fr.is_invalid && f.error_message) {
        column.child(util::field_message(ErrorMessage(*f.error_message)));
    } else if (!fr.is_invalid && f.description) {
        column.child(util::field_message(Description(*f.description)));
    }
    // The root carries the watch's focus handle, and the trigger and panel are both its
    // descendants. Focus moving from one to the other therefore stays inside and does not close
    // the list.
    return std::move(root)
        .child(popover::measured_field(std::move(column), fr.field_panel))
        .track_focus(fr.blur->focus_handle());
}

// Escape is handled on the root, so it works from the trigger and from the search field alike.
// Focus then returns to the trigger, as the search field goes away with the panel.
ui::Div root_escape(ui::Div root, const FramePtr& frp) {
    return util::dismiss_on_escape_with_token(std::move(root), frp->token, [frp](ui::Window& w, ui::App& app) {
        frp->set_open(false, w, app);
        if (frp->focus) frp->focus->focus(w);
        return DismissResult(DismissResult::Handled);
    });
}

}  // namespace
}  // namespace autocomplete

ui::AnyElement Autocomplete::render(ui::Window& window, ui::App& app) && {
    using autocomplete::Frame;
    util::Sx sx = std::move(sx_slot());
    // The record is filled through this mutable pointer, while listeners receive it as a pointer
    // to const. It must be complete before the first element is built, because elements read it at
    // once and listeners keep it.
    auto frp = std::make_shared<Frame>();
    Frame& fr = *frp;
    fr.f = std::move(f_);
    // The builder's fields have moved into the frame by now, so the entity id is read from there
    // and `f_` must not be used again.
    picker::begin(fr, fr.f, autocomplete::base_id(fr.f.state.entity_id()));
    autocomplete::resolve_controlled(fr, window, app);
    autocomplete::build_frame(fr, window, app);

    ui::Div trigger = autocomplete::trigger_field(fr, window, app);
    auto [value, text] = autocomplete::trigger_value(fr, app);
    // The name joins the label and the selected text, so a change of selection is also reflected
    // for assistive technology.
    trigger = a11y_named(std::move(trigger), a11y::Role::Button, a11y::Name{fr.f.label, text});
    trigger = a11y_expanded(std::move(trigger), fr.open_state);
    trigger.child(std::move(value)).child(autocomplete::clear_button(frp, window, app));
    trigger.child(autocomplete::indicator_slot(fr, window, app));
    trigger = autocomplete::trigger_toggle(std::move(trigger), frp);
    if (fr.focus) trigger = util::record_focus_bounds(std::move(trigger), *fr.focus, window, app);

    ui::Div root = autocomplete::field_root(ui::AnyElement(PopoverTriggerMeasure(std::move(trigger), fr.anchor)), fr);
    // Placed on the root, so keys pressed in the trigger and in the search field both reach it. A
    // disabled autocomplete gets no key handler.
    if (fr.can_open)
        root.on_key_down([frp](const ui::KeyDownEvent& event, ui::Window& w, ui::App& app) {
            autocomplete::on_key_down(frp, event, w, app);
        });
    root = autocomplete::root_escape(std::move(root), frp);
    // The panel stays mounted while it is exiting, so that its exit motion can play. As a child of
    // the root it also shares the key handler, the Escape handler and the focus watch.
    if (fr.phase != OverlayPhase::Closed) root.child(autocomplete::popover(frp, window, app));
    return util::apply_sx(std::move(root), sx);
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
