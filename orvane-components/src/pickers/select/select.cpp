// The select's builder, its value helpers, the per-frame state (controlled values, slots, list core,
// clear action, form sync) and the trigger and root it renders. The panel and rows are in
// select_panel.cpp, the keys in select_keys.cpp.
#include "orvane/components/select.hpp"

#include <algorithm>
#include <memory>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "foundation/list_instant.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/dismiss.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "select_frame.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ builder

Select::Select(ui::ElementId id, std::vector<PickerItem> items) {
    // The form state is allocated here rather than at render, so form_field() can hand a form the
    // same object that render later keeps up to date through sync_form.
    f_.id = std::move(id);
    f_.items = std::move(items);
    f_.form_state = std::make_shared<LiveFormFieldState>();
}
Select::~Select() = default;
Select& Select::operator=(Select&&) noexcept = default;

ORVANE_BUILDER_SETTER(Select, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(Select, selection_mode, SelectionMode, selection_mode)
Select&& Select::value(std::optional<ui::SharedString> key) && {
    // The flag is kept apart from the key because an empty key is a real controlled value:
    // value(std::nullopt) means "controlled, nothing chosen" and must not fall back to
    // default_value.
    f_.selected = std::move(key);
    f_.is_controlled = true;
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(Select, default_value, std::optional<ui::SharedString>, default_value)
Select&& Select::section_before(ui::SharedString key, ui::SharedString heading) && {
    // Repeated calls add up, each one pairing a heading with the key of the item it precedes.
    f_.sections.emplace_back(std::move(key), std::move(heading));
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(Select, is_open, bool, is_open)
ORVANE_BUILDER_SETTER(Select, default_open, bool, default_open)
ORVANE_BUILDER_SETTER(Select, placement, Placement, placement)
ORVANE_BUILDER_SETTER(Select, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(Select, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(Select, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER(Select, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(Select, variant, FieldVariant, variant)
Select&& Select::recipe(ui::SharedString name) && {
    // Names pile up in call order; render hands the whole list to the theme, which resolves it
    // into one style.
    f_.recipes.push_back(std::move(name));
    return std::move(*this);
}
ORVANE_BUILDER_SETTER(Select, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Select, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(Select, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(Select, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(Select, height, float, field.height)
ORVANE_BUILDER_SETTER(Select, padding_x, float, field.padding_x)
ORVANE_BUILDER_SETTER(Select, padding_y, float, padding_y)
Select&& Select::is_bare(bool bare) && {
    f_.field.set_bare(bare);
    return std::move(*this);
}
// Among the setters below, on_change and on_selection_change write the same field, so the later
// call replaces the earlier one.
ORVANE_BUILDER_SETTER(Select, focus_ring, bool, field.focus_ring)
ORVANE_BUILDER_SETTER(Select, trigger_text_size, float, trigger_text_size)
ORVANE_BUILDER_SETTER(Select, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(Select, trigger_hover_bg, ui::Hsla, trigger_hover_bg)
ORVANE_BUILDER_SETTER(Select, row_height, float, row_height)
ORVANE_BUILDER_SETTER(Select, row_padding_x, float, row_padding_x)
ORVANE_BUILDER_SETTER(Select, row_padding_y, float, row_padding_y)
ORVANE_BUILDER_SETTER(Select, row_text_size, float, row_text_size)
ORVANE_BUILDER_SETTER(Select, row_font_family, ui::SharedString, row_font_family)
ORVANE_BUILDER_SETTER(Select, row_hover_bg, ui::Hsla, row_hover_bg)
ORVANE_BUILDER_SETTER(Select, panel_padding, float, panel_padding)
ORVANE_BUILDER_SETTER(Select, panel_gap, float, panel_gap)
ORVANE_BUILDER_SETTER(Select, panel_min_width, float, panel_min_width)
ORVANE_BUILDER_SETTER(Select, fit_panel_width, bool, fit_panel_width)
ORVANE_BUILDER_SETTER(Select, radius, float, radius)
ORVANE_BUILDER_SETTER(Select, should_focus_wrap, bool, should_focus_wrap)
ORVANE_BUILDER_SETTER(Select, indicator, SelectIndicator, indicator)
ORVANE_BUILDER_SETTER(Select, item_leading, SelectItemLeading, item_leading)
ORVANE_BUILDER_SETTER(Select, item_content, SelectItemContent, item_content)
ORVANE_BUILDER_SETTER(Select, trigger_indicator, SelectTriggerIndicator, trigger_indicator)
ORVANE_BUILDER_SETTER(Select, value_content, SelectValueContent, value_content)
ORVANE_BUILDER_SETTER(Select, on_open_change, OnOpenChange, on_open_change)
ORVANE_BUILDER_SETTER(Select, on_selection_change, OnKeyChange, on_selection_change)
ORVANE_BUILDER_SETTER(Select, on_change, OnKeyChange, on_selection_change)
ORVANE_BUILDER_SETTER(Select, on_selection_change_all, OnKeysChange, on_selection_change_all)
ORVANE_BUILDER_SETTER(Select, on_clear, SelectClearCallback, on_clear)
Select&& Select::clear_button(SelectClearButton button) && {
    // The position in this vector is the button's identity: its interaction slot, its element id
    // and its children are all looked up by that index.
    f_.clear_buttons.push_back(std::move(button));
    return std::move(*this);
}

// ------------------------------------------------------------------------------------------ values

namespace select {

// Joins labels the way a sentence would: none gives an empty string, {A} gives "A", {A, B} gives
// "A and B", and {A, B, C} gives "A, B, and C".
ui::SharedString format_selected_names(std::span<const ui::SharedString> labels) {
    if (labels.empty()) return {};
    if (labels.size() == 1) return labels.front();
    std::string out;
    if (labels.size() == 2) {
        out.append(labels[0].view()).append(" and ").append(labels[1].view());
        return ui::SharedString(std::move(out));
    }
    // Runs over all but the last label. With three labels it leaves "A, B, " in the buffer, and
    // the closing step adds "and C".
    for (std::size_t i = 0; i + 1 < labels.size(); ++i) out.append(labels[i].view()).append(", ");
    out.append("and ").append(labels.back().view());
    return ui::SharedString(std::move(out));
}

// Walks the collection and keeps what is selected, so the result follows collection order and
// drops keys the collection lacks: selected {c, x, a} over collection {a, b, c} gives {a, c}.
selection::Keys in_collection_order(std::span<const ui::SharedString> selected,
                                    std::span<const ui::SharedString> collection) {
    selection::Keys out;
    for (const auto& key : collection)
        if (std::find(selected.begin(), selected.end(), key) != selected.end()) out.push_back(key);
    return out;
}

// Accepts both selection channels at once. An empty `single` equals no key and an empty `keys`
// matches nothing, so callers can pass the pair without checking the mode. The result is in item
// order and leaves out keys that have no item.
selection::Keys resolved_keys(std::span<const PickerItem> items, const std::optional<ui::SharedString>& single,
                              std::span<const ui::SharedString> keys) {
    selection::Keys out;
    for (const PickerItem& item : items)
        if (item.key() == single || std::find(keys.begin(), keys.end(), item.key()) != keys.end())
            out.push_back(item.key());
    return out;
}

FormValue select_form_value(std::span<const PickerItem> items, const std::optional<ui::SharedString>& single,
                            std::span<const ui::SharedString> keys) {
    // Keys without an item are filtered out first, so a selection that outlived its item does not
    // reach the form.
    return FormValue::keys(resolved_keys(items, single, keys));
}

// Takes the label of the first item with this key. A key that matches no item reads as the
// placeholder, just like no key at all.
ui::SharedString value_text_single(std::span<const PickerItem> items, const std::optional<ui::SharedString>& key,
                                   const ui::SharedString& placeholder) {
    if (key)
        for (const PickerItem& item : items)
            if (item.key() == *key) return item.label();
    return placeholder;
}

ui::SharedString value_text_multiple(std::span<const PickerItem> items, std::span<const ui::SharedString> keys,
                                     const ui::SharedString& placeholder) {
    // Labels are gathered in item order, not in the order the keys were picked, and the
    // placeholder stands in when no key has an item.
    std::vector<ui::SharedString> labels;
    for (const PickerItem& item : items)
        if (std::find(keys.begin(), keys.end(), item.key()) != keys.end()) labels.push_back(item.label());
    return labels.empty() ? placeholder : format_selected_names(labels);
}

// ------------------------------------------------------------------------------------------ frame writes

bool Frame::is_selected(const ui::SharedString& key) const {
    // In single mode an empty `selected` compares unequal to every key, so nothing counts as
    // selected.
    return multiple ? std::find(selected_keys.begin(), selected_keys.end(), key) != selected_keys.end()
                    : selected == key;
}

std::string Frame::id_debug() const {
    std::string text = f.id.to_string();
    // Strips one pair of surrounding quotes from the printed id. The length check matters for a
    // text that is a lone quote: its front and back are the same character, and size() - 2 would
    // wrap around.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return text;
}

ui::SharedString Frame::list_selector() const { return ui::SharedString("select-list-" + id_debug()); }

std::vector<ui::AnyElement> Frame::take_clear_children(std::size_t index) {
    // Moves the children out of the frame, so each index can be taken once; render does so while
    // it builds the button.
    return std::move(f.clear_buttons[index].children_);
}

SelectClearButton::OnClick Frame::clear_on_click(std::size_t index) const { return f.clear_buttons[index].on_click_; }

// Writes the frame's own slot if there is one, then reports. For a controlled select `open_own` is
// empty, so only the report happens and the panel changes once the owner passes a new is_open.
void Frame::set_open(bool open, ui::Window& window, ui::App& app) const {
    if (open_own)
        open_own->update(app, [&](bool& v, ui::Context<bool>& cx) {
            v = open;
            cx.notify();
        });
    if (f.on_open_change) {
        // Calling through a local copy keeps the callable alive for the whole call, whatever the
        // report does to the state around it. The other writers below follow the same pattern.
        const OnOpenChange report = f.on_open_change;
        report(open, window, app);
    }
}

// Handles a choice in single mode and leaves the panel alone; closing it is a separate set_open
// call.
void Frame::pick_single(const ui::SharedString& key, ui::Window& window, ui::App& app) const {
    if (value_own) {
        // The form value is updated together with the slot, since sync_form would only catch up at
        // the next render and the form could read the old key until then. A controlled select
        // skips this because its owner may refuse the change.
        f.form_state->value = FormValue::keys({key});
        selection::write_key(*value_own, key, app);
    }
    if (f.on_selection_change) {
        const OnKeyChange report = f.on_selection_change;
        report(key, window, app);
    }
}

// `next` is the complete new selection, not a difference, and it replaces the stored one as a
// whole.
void Frame::pick_multiple(const selection::Keys& next, ui::Window& window, ui::App& app) const {
    if (indices_own) {
        f.form_state->value = FormValue::keys(next);
        selection::write_keys(*indices_own, next, app);
    }
    if (f.on_selection_change_all) {
        const OnKeysChange report = f.on_selection_change_all;
        report(next, window, app);
    }
}

void Frame::write_range(const SelectionRange& next, ui::App& app) const {
    // An unchanged range returns early, which spares a notification and the redraw it would ask
    // for.
    if (range.read(app) == next) return;
    range.update(app, [&](SelectionRange& r, ui::Context<SelectionRange>& cx) {
        r = next;
        cx.notify();
    });
}

// Leaves a request that build_frame takes up on the next frame that is open. It does not notify,
// so the caller follows it with set_open to bring that frame about.
void Frame::write_open_focus(OpenFocus strategy, ui::App& app) const {
    open_focus.update(app, [&](std::optional<OpenFocus>& v) { v = strategy; });
}

void Frame::clear(ui::Window& window, ui::App& app) const {
    // The flag was worked out when the frame was built: there is a clear button, the select is
    // enabled and something is selected. Checking it here covers every caller, not just the
    // button.
    if (!clear_enabled) return;
    if (multiple) {
        // In multiple mode clearing is a pick of the empty set, and the panel stays as it is. The
        // single branch below also closes an open panel.
        pick_multiple({}, window, app);
    } else {
        if (value_own) {
            f.form_state->value = FormValue::keys({});
            // The slot is reset directly because pick_single takes a key and cannot express
            // "nothing chosen".
            value_own->update(app, [](std::optional<ui::SharedString>& v, ui::Context<std::optional<ui::SharedString>>& cx) {
                v.reset();
                cx.notify();
            });
        }
        if (f.on_selection_change) {
            const OnKeyChange report = f.on_selection_change;
            // An empty key tells the owner the selection was removed; for a controlled select this
            // report is the only effect on the value.
            report(std::nullopt, window, app);
        }
        if (is_open) set_open(false, window, app);
    }
    // The stored range goes in both modes, so it cannot refer to rows of the selection that was
    // just removed.
    write_range({}, app);
    // Runs last, when the selection has already been written and reported, so the callback sees
    // the outcome rather than the start of the clearing.
    if (f.on_clear) {
        const SelectClearCallback report = f.on_clear;
        report(window, app);
    }
}

namespace {

// ------------------------------------------------------------------------------------------ state

template <class T>
ui::Handle<T> slot(ui::Window& window, const ui::ElementId& id, std::string_view name, T init = {}) {
    // State that outlives the frame, found again by the select's id plus `name`. `init` matters
    // when the slot is first made. The lambda borrows it by reference, so keyed_state has to run
    // it before this function returns.
    return window.keyed_state<T>(element_id::scoped(id, name), [&] { return std::move(init); });
}

// The theme's select style fills what the builder left unset.
void apply_theme(Fields& f, const SelectStyle& style, const ThemeColors& colors) {
    // A value from the builder wins over the theme. Presence is what counts, so an explicit 0 is
    // kept and not treated as unset.
    auto fill = [](auto& field, const auto& from) {
        if (!field && from) field = *from;
    };
    fill(f.variant, style.variant);
    fill(f.field.height, style.height);
    fill(f.field.padding_x, style.padding_x);
    fill(f.padding_y, style.padding_y);
    // This field is a plain bool, so a separate flag tells an explicit false from a value nobody
    // set.
    if (!f.field.is_bare_is_set && style.is_bare) f.field.is_bare = *style.is_bare;
    fill(f.trigger_text_size, style.trigger_text_size);
    fill(f.row_height, style.row_height);
    fill(f.row_padding_x, style.row_padding_x);
    fill(f.row_padding_y, style.row_padding_y);
    fill(f.row_text_size, style.row_text_size);
    fill(f.panel_padding, style.panel_padding);
    fill(f.panel_gap, style.panel_gap);
    fill(f.panel_min_width, style.panel_min_width);
    fill(f.radius, style.radius);
    // The theme's color has to be resolved against the active palette, which is why render reads
    // the colors before it calls this function.
    if (!f.row_hover_bg && style.row_hover_bg) f.row_hover_bg = style.row_hover_bg->resolve(colors);
}

// Open flag, overlay phase and the selection channel of the mode, each with its slot when uncontrolled.
void resolve_controlled(Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    const ui::ElementId& id = f.id;
    fr.placeholder = f.placeholder ? *f.placeholder : i18n::ui_string(UiString::SelectPlaceholder, app);
    // The handle half of the result doubles as the mode flag: where `open_own`, `value_own` or
    // `indices_own` is empty, the owner holds the value and the writers only report.
    std::tie(fr.is_open, fr.open_own) =
        util::controlled<bool>(window, app, element_id::scoped(id, "open"), f.is_open, f.default_open);
    // The phase can outlast the open flag: after is_open turns false the exit runs for
    // OVERLAY_EXIT_MS, and the panel is still drawn until the phase is Closed.
    std::tie(fr.phase, fr.token) = util::overlay_scope_with_exit(window, app, element_id::scoped(id, "overlay"),
                                                                 fr.is_open, true, util::OVERLAY_EXIT_MS);
    // Only the channel of the current mode is filled. The other one keeps its empty default, which
    // lets resolved_keys and sync_form take both without a branch.
    fr.multiple = f.selection_mode == SelectionMode::Multiple;
    if (fr.multiple) {
        std::optional<selection::Keys> controlled;
        if (f.is_multiple_controlled) controlled = selection::normalize_selection(f.selected_keys, true);
        std::tie(fr.selected_keys, fr.indices_own) = util::controlled<selection::Keys>(
            window, app, element_id::scoped(id, "values"), std::move(controlled),
            selection::normalize_selection(f.default_selected_keys, true));
    } else {
        // Two levels of optional keep two cases apart: an empty outer one means uncontrolled,
        // while a filled outer one around an empty inner one means the owner says nothing is
        // selected.
        std::optional<std::optional<ui::SharedString>> controlled;
        if (f.is_controlled) controlled = f.selected;
        std::tie(fr.selected, fr.value_own) = util::controlled<std::optional<ui::SharedString>>(
            window, app, element_id::scoped(id, "value"), std::move(controlled), f.default_value);
    }
}

// Writes the live form state and its restore hook.
void sync_form(const Frame& fr, ui::Window& window, ui::App& app) {
    // Runs on each render, before build_frame asks for a missing required value, because that
    // check is given this same state.
    const Fields& f = fr.f;
    LiveFormFieldState& form = *f.form_state;
    selection::Keys reset_keys;
    // The slot holds the keys from when it was first made, so a reset returns to the starting
    // selection even if the owner has since passed another. A controlled select first rendered
    // with {a} and now showing {a, b} resets to {a}. Single mode has no such slot and goes back to
    // default_value.
    if (fr.multiple)
        reset_keys = slot<selection::Keys>(window, f.id, "form-default",
                                           f.is_multiple_controlled ? f.selected_keys : f.default_selected_keys)
                         .read(app);
    form.value = select::select_form_value(f.items, fr.selected, fr.selected_keys);
    // Carries the caller's own flag. The result of the required check is merged into the frame's
    // flag only afterwards, in build_frame.
    form.is_invalid = f.is_invalid;
    // "Successful" is the HTML term for a control whose value takes part in a submission; a
    // disabled one does not.
    form.is_successful = !f.is_disabled;
    // A reset can reach a controlled select only through its owner, so it needs the change
    // callback of the current mode.
    const bool tells_owner = fr.multiple ? f.is_multiple_controlled && bool(f.on_selection_change_all)
                                         : f.is_controlled && bool(f.on_selection_change);
    // With neither a slot to write nor an owner to tell, a restore could change nothing, so the
    // hook is left empty.
    if (!(fr.multiple ? bool(fr.indices_own) : bool(fr.value_own)) && !tells_owner) {
        form.restore = {};
        return;
    }
    // The form state is held weakly because this closure is stored inside that same state; a
    // shared pointer would form a cycle and neither would be freed. Everything else is captured by
    // value, so the hook does not depend on the frame that made it.
    form.restore = util::shared([weak = std::weak_ptr<LiveFormFieldState>(f.form_state), items = f.items,
                                 multiple = fr.multiple, reset_keys = std::move(reset_keys),
                                 default_value = f.default_value, value_own = fr.value_own,
                                 indices_own = fr.indices_own, on_all = f.on_selection_change_all,
                                 on_one = f.on_selection_change, multiple_controlled = f.is_multiple_controlled,
                                 controlled = f.is_controlled](ui::Window& w, ui::App& app) {
        if (multiple) {
            // The form value is resolved against the items, so reset keys without an item are
            // dropped from it, while the slot and the owner get the full list.
            if (auto state = weak.lock()) state->value = select_form_value(items, std::nullopt, reset_keys);
            if (indices_own) selection::write_keys(*indices_own, reset_keys, app);
            // Only a controlled select reports a reset; an uncontrolled one changes its slot and
            // stays quiet, even if it has a callback.
            if (multiple_controlled && on_all) on_all(reset_keys, w, app);
            return;
        }
        if (auto state = weak.lock()) state->value = select_form_value(items, default_value, {});
        if (value_own)
            value_own->update(app, [&](std::optional<ui::SharedString>& v, ui::Context<std::optional<ui::SharedString>>& cx) {
                v = default_value;
                cx.notify();
            });
        // Without a default this reports an empty key, which asks the owner to clear the
        // selection.
        if (controlled && on_one) on_one(default_value, w, app);
    });
}

// `keys` and `labels` run parallel to the items, while `stops` and `selectable` run parallel to
// each other and skip disabled rows. Items a, b (disabled), c give stops {0, 2} and selectable {a,
// c}. The lists are appended to, so this is meant to run once on a fresh frame.
void derive_rows(Frame& fr) {
    const auto& items = fr.f.items;
    fr.keys.reserve(items.size());
    fr.labels.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        fr.keys.push_back(items[i].key());
        fr.labels.push_back(items[i].label());
        if (fr.is_disabled_key(items[i].key())) continue;
        fr.stops.push_back(i);
        fr.selectable.push_back(items[i].key());
    }
}

// The close-on-blur scope, the clear state, the list core with its repair and seating.
void build_frame(const std::shared_ptr<Frame>& frp, ui::Window& window, ui::App& app) {
    // The order of the steps matters: the form state is synced before it is checked, rows are
    // derived before the core reads them, and the cursor is repaired, then seated, then read.
    Frame& fr = *frp;
    const ui::ElementId& id = fr.f.id;
    sync_form(fr, window, app);
    // A select has no message line: what blocked a submission shows in its chrome and label.
    const Validity missing =
        form::gated_missing_value(id, *fr.f.form_state, fr.f.is_required && !fr.f.is_disabled, window, app);
    // A missing required value turns the select invalid for this frame only; the chrome, the label
    // and the hidden description all follow from this flag. A disabled select is not held to be
    // required.
    fr.f.is_invalid = fr.f.is_invalid || missing.is_invalid;
    std::tie(fr.resolved_placement, fr.entry_placement) =
        popover::field_placement_feedback(window, app, id, fr.f.placement);
    derive_rows(fr);
    fr.focus = util::tab_stop_handle(element_id::scoped(id, "focus"), window, app);
    // The form state gets the trigger's own focus handle, so what it refers to is the element that
    // takes the keys.
    fr.f.form_state->focus = fr.focus;
    // The slots from here on carry what has to survive between frames, since the Frame itself is
    // made anew on each render.
    fr.keyboard_press = slot<std::optional<bool>>(window, id, "keyboard-press");
    fr.open_focus = slot<std::optional<OpenFocus>>(window, id, "open-focus");
    fr.range = slot<SelectionRange>(window, id, "range");
    fr.list_scroll = slot<ui::UniformListScrollHandle>(window, id, "list-scroll").read(app);
    fr.panel_scroll = slot<ui::ScrollHandle>(window, id, "panel-scroll").read(app);
    fr.typed = ListCore::typeahead_state(id, window, app);

    // Does what set_open(false) does, but captures just the slot and the callback instead of the
    // whole frame. A change to how closing works has to be made in both places.
    fr.blur_scope = util::close_on_blur(window, app, element_id::scoped(id, "select"), fr.is_open,
                                        [open_own = fr.open_own, report = fr.f.on_open_change](ui::Window& w, ui::App& app) {
                                            if (open_own)
                                                open_own->update(app, [](bool& v, ui::Context<bool>& cx) {
                                                    v = false;
                                                    cx.notify();
                                                });
                                            if (report) report(false, w, app);
                                        });

    // In single mode this looks at the key, not at whether it has an item. A key whose item is
    // gone shows the placeholder but can still be cleared.
    fr.clear_empty = fr.multiple ? fr.selected_keys.empty() : !fr.selected;
    fr.clear_enabled = !fr.f.clear_buttons.empty() && !fr.f.is_disabled && !fr.clear_empty;
    for (std::size_t i = 0; i < fr.f.clear_buttons.size(); ++i) {
        fr.clear_slots.push_back(util::interaction(element_id::scoped(id, fmt_index("clear-", i)), window, app));
        // Hover counts only while clearing is possible. A disabled button no longer tracks the
        // pointer, so its slot may still hold the hover from when it was live.
        fr.clear_hovered = fr.clear_hovered || (fr.clear_enabled && fr.clear_slots.back().read(app).hovered);
    }
    fr.anchor = util::bounds_cell_slot(window, id, "anchor-bounds").read(app);
    fr.field_panel = popover::field_panel_cells(window, app, id, fr.phase != OverlayPhase::Closed);
    // Shared by the listeners of this frame; trigger_toggle raises it for the length of one mouse
    // press.
    fr.trigger_pressed = std::make_shared<bool>(false);

    // The cursor is revealed in the scroller the panel draws: the virtual list when rows have a fixed height.
    const auto make_core = [&](ListScroll scroll) {
        // The cursor and typeahead state come from slots, so a core built anew each frame carries
        // on where the last one stopped.
        fr.core.emplace(ListCore::cursor_state(id, window, app), fr.typed, fr.f.should_focus_wrap, PageKeys::Ends,
                        std::move(scroll));
    };
    if (fr.f.row_height) {
        // A row's step is its height plus the gap after it: with a height of 32 and a gap of 4,
        // rows start every 36 pixels. Both values may come from the theme, so apply_theme has to
        // run earlier.
        make_core(ListScroll{ListScroll::Uniform{fr.list_scroll, *fr.f.row_height + fr.f.panel_gap.value_or(0)}});
    } else {
        make_core(ListScroll{ListScroll::Panel{fr.panel_scroll}});
    }
    const ListRows rows = fr.rows();
    // Comes before seating and reading, because the items may have changed since the last frame
    // and the cursor may name a row that is gone.
    fr.core->repair_removed(rows, fr.keys, ListCore::rows_state(id, window, app), app);
    if (fr.is_open) {
        // A request is present only after an opening asked for one. It is cleared once used;
        // otherwise each later frame of the open list would seat the cursor again and undo the
        // user's movement.
        if (const std::optional<OpenFocus> strategy = fr.open_focus.read(app)) {
            const selection::Keys chosen =
                fr.multiple ? fr.selected_keys : fr.selected ? selection::Keys{*fr.selected} : selection::Keys{};
            (void)fr.core->seat_on_open(rows, chosen, *strategy, app);
            fr.open_focus.update(app, [](std::optional<OpenFocus>& v) { v.reset(); });
        }
    }
    // Read after both the repair and the seating, so drawing and key handling see the final
    // position of this frame.
    fr.cursor_at = fr.core->cursor_at(rows, app);
}


// ------------------------------------------------------------------------------------------ trigger

ui::Div trigger_field(const Frame& fr, ui::Window& window, ui::App& app) {
    const Fields& f = fr.f;
    const FieldVariant variant = f.variant.value_or(FieldVariant::Primary);
    const bool primary = variant == FieldVariant::Primary;
    const float radius = util::field_radius(app);
    // `px` sets both sides and `pr` then replaces the right one to leave room for the indicator,
    // so their order matters.
    ui::Div trigger = ui::div()
                          .id(element_id::scoped(f.id, "trigger"))
                          .debug_selector(ui::SharedString("select-trigger-" + fr.id_debug()))
                          .flex()
                          .flex_row()
                          .items_center()
                          .justify_between()
                          .gap(ui::px(8))
                          .min_h(ui::px(f.field.resolved_height()))
                          .px(ui::px(f.field.resolved_padding_x()))
                          .pr(ui::px(SELECT_INDICATOR_GUTTER))
                          .relative()
                          .text_size(f.trigger_text_size.value_or(util::FIELD_TEXT))
                          .line_height(ui::LineHeight::pixels(LINE_HEIGHT))
                          .text_color(fr.colors.foreground);
    // Without a set height only the minimum applies, and a value that wraps onto several lines can
    // make the trigger taller.
    if (f.field.height) trigger.h(ui::px(*f.field.height));
    if (f.padding_y) trigger.py(ui::px(*f.padding_y));
    if (f.font_family) trigger.font_family(*f.font_family);
    if (f.full_width) trigger.w_full();
    trigger = util::cursor_interactive(std::move(trigger), app);
    const bool bare = f.field.is_bare;
    const bool focused = fr.focus.is_focused(window);
    if (!bare) trigger = util::apply_field_chrome(std::move(trigger), variant, f.is_invalid, false, std::nullopt, app);
    // A bare trigger draws no box, but a stop shows where the focus is: it keeps the ring unless the
    // caller turns it off.
    if (f.field.focus_ring.value_or(true) && !f.is_disabled)
        trigger = util::ring_overlay_if_focused(std::move(trigger), fr.focus, true, radius, {}, window, app);
    // Focus alone does not fill the trigger; it has to be visible focus, as after keyboard use. A
    // trigger focused by the pointer gets neither this fill nor the hover fade below.
    const bool focus_fill = focused && util::focus_visible(app);
    // An invalid trigger takes the focus color whether or not it has the focus.
    if (!bare && (f.is_invalid || focus_fill)) trigger.bg(primary ? fr.colors.field.focus() : fr.colors.default_.color);
    if (f.is_disabled) {
        trigger.opacity(fr.layout.disabled_opacity).layered();
    } else if (!bare && !f.is_invalid && !focused) {
        const ui::Hsla idle = primary ? fr.colors.field.background : fr.colors.default_.color;
        const ui::Hsla hover =
            f.trigger_hover_bg.value_or(primary ? fr.colors.field.hover() : fr.colors.default_.hover());
        // While the pointer is over a clear button the fade is suppressed and its border color
        // withheld, so only the button looks hovered and not the trigger around it.
        trigger = anim::hover_fade_with_duration_and_easing_suppressed(
            std::move(trigger), element_id::scoped(f.id, "trigger-hover-fade"), idle, hover, std::nullopt, std::nullopt,
            fr.clear_hovered ? std::nullopt : std::optional(fr.colors.field.border_hover()), fr.clear_hovered,
            [radius](ui::Div fill) { return std::move(fill).rounded(radius); }, TRIGGER_MOTION_MS,
            anim::HoverFadeEasing::EaseSmooth, window, app);
    }
    return trigger;
}

// The value slot: the caller's content, or the value text (muted while it is the placeholder).
ui::AnyElement trigger_value(Frame& fr) {
    std::vector<ui::SharedString> labels;
    std::vector<std::size_t> indices;
    // Keys without an item are dropped here, so the placeholder state below agrees with the text
    // that is shown.
    const selection::Keys chosen = resolved_keys(fr.f.items, fr.selected, fr.selected_keys);
    for (std::size_t i = 0; i < fr.f.items.size(); ++i) {
        if (std::find(chosen.begin(), chosen.end(), fr.f.items[i].key()) == chosen.end()) continue;
        labels.push_back(fr.f.items[i].label());
        indices.push_back(i);
    }
    // Decided by the number of labels, not their text: a chosen item with an empty label is still
    // a value.
    const bool placeholder = labels.empty();
    const ui::SharedString text = fr.multiple ? value_text_multiple(fr.f.items, fr.selected_keys, fr.placeholder)
                                              : value_text_single(fr.f.items, fr.selected, fr.placeholder);
    ui::Div standard = ui::div()
                           .flex_1()
                           .min_w(ui::px(0))
                           .whitespace_normal()
                           .break_words()
                           .text_color(placeholder ? fr.colors.muted : fr.colors.foreground)
                           .child(ui::Text(text));
    // The slot measures nothing: the root's width rule sizes the trigger, whatever is chosen.
    if (!fr.f.value_content) return std::move(standard).w(ui::px(0));
    // `labels` is copied because selected_text still reads it two fields on. The standard element
    // goes along as default_children, so the caller's content can wrap it instead of rebuilding
    // it.
    SelectionValue value{.selected_items = labels,
                         .selected_indices = std::move(indices),
                         .selected_keys = chosen,
                         .selected_text = format_selected_names(labels),
                         .is_placeholder = placeholder,
                         .default_children = ui::AnyElement(std::move(standard))};
    // The caller's content sits in a wrapper with the same zero base width, so it cannot widen the
    // trigger either.
    return ui::div().flex_1().w(ui::px(0)).min_w(ui::px(0)).child(fr.f.value_content(std::move(value)));
}

// Clear button `index`: the visual, faded by its tween, inside a larger pointer target.
ui::AnyElement clear_button(const FramePtr& frp, std::size_t index, std::vector<ui::AnyElement> children,
                            ui::Window& window, ui::App& app) {
    const Frame& fr = *frp;
    const util::InteractionHandle& slot = fr.clear_slots[index];
    const util::Interaction bits = slot.read(app);
    // The stored bits count only while clearing is enabled, for the same reason as the hover check
    // in build_frame.
    const bool pressed = fr.clear_enabled && bits.pressed;
    const bool hovered = fr.clear_enabled && bits.hovered;
    const float scale = pressed ? 0.93f : 1.0f;
    const ui::ElementId button_id = element_id::scoped(fr.id(), fmt_index("clear-button-", index));

    ui::Div visual = ui::div()
                         .flex()
                         .items_center()
                         .justify_center()
                         .size(ui::px(20 * scale))
                         .rounded(util::small_radius(app) * scale);
    if (hovered) visual.bg(fr.colors.default_.hover());
    // The icon is drawn only when the caller gave no children; given ones replace it entirely.
    if (children.empty()) {
        visual.child(ui::Svg().path(icons::CLOSE).color(fr.colors.muted).w(ui::px(12 * scale)).h(ui::px(14 * scale)));
    } else {
        for (ui::AnyElement& child : children) visual.child(std::move(child));
    }

    const bool reduced = ActiveTheme::reduce_motion(app);
    // The button stays in the tree with opacity 0 when there is nothing to clear, so that it can
    // fade in once there is.
    anim::Tween<float> fade =
        anim::Tween<float>::keyed(button_id, "opacity", fr.clear_empty ? 0.0f : 1.0f, window, app);
    // Only the appearance is animated: as soon as the selection is empty, or motion is reduced,
    // the button jumps to its target.
    fade.snap_if_reduced(reduced || fr.clear_empty);
    ui::AnyElement faded = [&]() -> ui::AnyElement {
        if (!fade.animates(reduced || fr.clear_empty)) {
            fade.settle();
            return std::move(visual).opacity(fade.target());
        }
        // The animation runs from the starting opacity up to 1: from 0.4, at t = 0.5, it shows 0.4
        // + 0.6 * 0.5 = 0.7. Each step is also stored in the tween's cell. The generation is part
        // of the id, so a new fade runs under an id of its own.
        return ui::animate(std::move(visual), element_id::indexed(button_id, "opacity", fade.generation()),
                           ui::Animation{std::chrono::milliseconds(150), anim::ease_smooth},
                           [cell = fade.value(), from = fade.from()](ui::Div d, float t) {
                               *cell = from + (1 - from) * t;
                               return std::move(d).opacity(*cell);
                           });
    }();

    const float target = 24 * scale;
    // Centers the target on the 20 pixel box at either scale. At rest it is 24 wide and starts at
    // -2. Pressed, it is 22.32 wide and starts at -2 + 0.84 = -1.16, so its center stays at 10.
    const float inset = (20 - 24) / 2.0f + (24 - target) / 2;
    ui::Div hit = ui::div()
                      .id(button_id)
                      .debug_selector(fmt_index("select-clear-", index))
                      .absolute()
                      .left(ui::px(inset))
                      .top(ui::px(inset))
                      .size(ui::px(target))
                      .flex()
                      .items_center()
                      .justify_center()
                      .child(std::move(faded));
    // A button that cannot clear gets no listeners, so a press on its spot is treated as a press
    // on the trigger.
    if (fr.clear_enabled) {
        hit = util::track_interaction(std::move(hit), slot);
        hit = util::cursor_interactive(std::move(hit), app);
        hit.on_mouse_down(ui::MouseButton::Left,
                          [focus = fr.focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
                              // Stopping the event keeps it from the trigger's own mouse-down
                              // handler, which would have taken the focus, so the focus is set
                              // here instead.
                              focus.focus(w);
                              w.stop_propagation();
                          })
            .on_mouse_down(ui::MouseButton::Right, [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.stop_propagation(); })
            .on_mouse_down(ui::MouseButton::Middle, [](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { w.stop_propagation(); })
            .on_click([frp, on_click = fr.clear_on_click(index)](const ui::ClickEvent& event, ui::Window& w, ui::App& app) {
                // Without this the click would go on to the trigger and toggle the panel.
                w.stop_propagation();
                w.prevent_default();
                // The shared clearing comes first, including its reports and on_clear; the
                // button's own callback runs after it.
                frp->clear(w, app);
                if (on_click) on_click(event, w, app);
            });
    }
    // The box keeps its 20 pixels even while the button is invisible, so the value text does not
    // shift when a selection comes or goes.
    return ui::div().relative().size(ui::px(20)).flex_shrink_0().child(std::move(hit));
}

ui::AnyElement indicator_slot(const Frame& fr, ui::Window& window, ui::App& app) {
    // A caller's indicator is told whether the panel is open and handles any motion itself; the
    // default chevron is turned by the animation helper.
    ui::AnyElement icon =
        fr.f.trigger_indicator
            ? fr.f.trigger_indicator(fr.is_open)
            : anim::rotating_indicator_with_duration(
                  element_id::scoped(fr.id(), "trigger-indicator"), fr.is_open,
                  [muted = fr.colors.muted](float angle) -> ui::AnyElement {
                      return ui::Svg().path(icons::CHEVRON_DOWN).color(muted).size(ui::px(16)).flex_shrink_0().rotate(angle);
                  },
                  TRIGGER_MOTION_MS, window, app);
    // Placed absolutely, so it takes no part in the row's layout; the trigger's right padding
    // keeps the value clear of it. It covers the strip from 8 to 24 pixels off the right edge.
    return ui::div()
        .absolute()
        .top(ui::px(0))
        .bottom(ui::px(0))
        .right(ui::px(8))
        .w(ui::px(16))
        .flex()
        .items_center()
        .justify_center()
        .child(std::move(icon));
}

// Pointer and keyboard clicks open and close; Expand and Collapse do the same for assistive technology.
ui::Div trigger_toggle(ui::Div trigger, const FramePtr& frp) {
    const Frame& fr = *frp;
    // A controlled select without an open callback has nothing that could change its state, so it
    // gets no toggle at all.
    if (fr.f.is_disabled || !(fr.f.on_open_change || fr.open_own)) return trigger;
    // Expand and Collapse share this cell, so when both arrive within one frame the second one
    // sees what the first asked for and not the state that was drawn.
    auto pending = std::make_shared<bool>(fr.is_open);
    trigger = a11y_action(std::move(trigger), a11y::Action::Expand,
                          [frp, pending](const auto&, ui::Window& w, ui::App& app) {
                              apply_a11y_action(frp, true, pending, w, app);
                          });
    trigger = a11y_action(std::move(trigger), a11y::Action::Collapse,
                          [frp, pending](const auto&, ui::Window& w, ui::App& app) {
                              apply_a11y_action(frp, false, pending, w, app);
                          });
    return std::move(trigger)
        .capture_any_mouse_down([pressed = fr.trigger_pressed](const ui::MouseDownEvent&, ui::Window& w, ui::App&) {
            *pressed = true;
            // The flag goes up in the capture phase, ahead of the bubbling handlers, and comes
            // down in a deferred call. Code that runs in between can tell that this press landed
            // on the trigger.
            w.defer([pressed](ui::Window&, ui::App&) { *pressed = false; });
        })
        .on_click([frp](const ui::ClickEvent& event, ui::Window& w, ui::App& app) {
            const Frame& fr = *frp;
            std::optional<bool> taken;
            // Taken out on every click, pointer clicks included, so a recorded key press cannot
            // affect a later click.
            fr.keyboard_press.update(app, [&](std::optional<bool>& v) { taken = std::exchange(v, std::nullopt); });
            const bool keyboard = event.is_keyboard();
            // A keyboard click is judged by the state recorded for its key press, if any. Say it
            // began open and the panel has closed since: start is true, next is false, which
            // equals is_open, and the handler returns instead of opening the panel again.
            const bool start = keyboard && taken ? *taken : fr.is_open;
            // In multiple mode a key pressed while the panel is open does not close it through the
            // click, so several rows can be picked in a row.
            if (fr.multiple && keyboard && start) return;
            const bool next = !start;
            if (next == fr.is_open) return;
            // Written before set_open, so the frame that opens finds it. The keyboard asks for the
            // first row, while the pointer asks for no cursor.
            if (next) fr.write_open_focus(keyboard ? OpenFocus::First : OpenFocus::None, app);
            fr.set_open(next, w, app);
            if (!keyboard) w.stop_propagation();
        });
}

ui::Div trigger_keys(ui::Div trigger, const FramePtr& frp) {
    // A disabled trigger does not track the focus handle, so it takes no keys and no focus from a
    // press.
    if (frp->f.is_disabled) return trigger;
    return std::move(trigger)
        .track_focus(frp->focus)
        .key_context("Select")
        .on_mouse_down(ui::MouseButton::Left,
                       [focus = frp->focus](const ui::MouseDownEvent&, ui::Window& w, ui::App&) { focus.focus(w); })
        .on_key_down([frp](const ui::KeyDownEvent& event, ui::Window& w, ui::App& app) {
            on_key_down(frp, event, w, app);
        });
}

ui::Div trigger_a11y(ui::Div trigger, const Frame& fr, const ui::SharedString& value_text) {
    // The aria label wins over the visible one. With neither, the name part stays empty and the
    // value text is what is left to announce.
    const std::optional<ui::SharedString> name = fr.f.aria_label ? fr.f.aria_label : fr.f.label;
    trigger = a11y_named(std::move(trigger), a11y::Role::Button, a11y::Name{name, value_text});
    return a11y_expanded(std::move(trigger), fr.is_open);
}

ui::Div field_root(ui::AnyElement trigger, const Frame& fr) {
    ui::Div root = util::field_width(ui::div().relative(), fr.f.full_width, util::FIELD_WIDTH, ROOT_MAX_WIDTH);
    // With nothing to stack, the trigger goes straight into the root, and the measured column is
    // skipped.
    if (!fr.f.label && !fr.f.description) return std::move(root).child(std::move(trigger));
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(4)).w_full();
    if (fr.f.label)
        column.child(
            Label(*fr.f.label).is_required(fr.f.is_required).is_disabled(fr.f.is_disabled).is_invalid(fr.f.is_invalid));
    column.child(std::move(trigger));
    // An invalid field hides its description, and nothing takes its place.
    if (fr.f.description && !fr.f.is_invalid) column.child(util::field_message(Description(*fr.f.description)));
    // The measurement covers the label and description as well as the trigger, and its cells are
    // shared with the panel through the frame.
    return std::move(root).child(popover::measured_field(std::move(column), fr.field_panel));
}

ui::Div root_dismissals(ui::Div root, const FramePtr& frp) {
    const Frame& fr = *frp;
    // Goes through set_open, so a controlled select reports the wish to close and its owner
    // decides.
    const util::DismissHandler close = [frp](ui::Window& w, ui::App& app) {
        frp->set_open(false, w, app);
        return DismissResult(DismissResult::Handled);
    };
    root = util::dismiss_on_escape_with_token(std::move(root), fr.token, close);
    // An open select without items draws no panel, so the root has to watch for presses outside
    // it; otherwise only Escape, a blur or the trigger would close it.
    if (fr.phase != OverlayPhase::Closed && fr.f.items.empty())
        root = util::dismiss_on_press_outside_with_token(std::move(root), fr.token, close);
    return root;
}

}  // namespace
}  // namespace select

std::optional<FormField> Select::form_field() const {
    // A select without a name takes no part in a form.
    if (!f_.name) return std::nullopt;
    const bool multiple = f_.selection_mode == SelectionMode::Multiple;
    // No window is at hand here, so an uncontrolled select offers its default and not what its
    // slot holds. The next render writes the live value into the same shared state.
    const std::optional<ui::SharedString> single = multiple ? std::nullopt : f_.is_controlled ? f_.selected : f_.default_value;
    const selection::Keys keys =
        multiple ? (f_.is_multiple_controlled ? f_.selected_keys : f_.default_selected_keys) : selection::Keys{};
    f_.form_state->value = select::select_form_value(f_.items, single, keys);
    f_.form_state->is_invalid = f_.is_invalid;
    f_.form_state->is_successful = !f_.is_disabled;
    // Shares the state instead of copying it, so what render and the pick functions write later
    // shows up in the form. Call this before render, which moves the fields out.
    return FormField::live(*f_.name, f_.form_state).is_required(f_.is_required);
}

ui::AnyElement Select::render(ui::Window& window, ui::App& app) && {
    using select::Frame;
    // Taken out first and applied near the end, so the caller's style lands on top of what the
    // root was built with.
    util::Sx sx = std::move(sx_slot());
    auto frp = std::make_shared<Frame>();
    Frame& fr = *frp;
    // Empties the builder: from here on the frame owns the fields, and the listeners keep them
    // alive through their shared pointer.
    fr.f = std::move(f_);
    select::resolve_controlled(fr, window, app);
    // The palette has to be in the frame before apply_theme, which resolves the row hover color
    // against it.
    fr.colors = ActiveTheme::colors(app);
    fr.layout = ActiveTheme::layout(app);
    select::apply_theme(fr.f, ActiveTheme::theme(app).components.select.resolve_named("select", fr.f.recipes),
                        fr.colors);
    select::build_frame(frp, window, app);
    // The theme is already merged into the fields, so an empty style is passed.
    // intrinsic_panel_width works on unmerged fields and passes the real one.
    fr.metrics = select::panel_metrics(fr.f, SelectStyle{}, fr.layout);
    // Depends on the phase and not on is_open, so the panel is still drawn during its exit.
    const bool panel = fr.phase != OverlayPhase::Closed && !fr.f.items.empty();
    if (panel) select::fit_panel(fr, window, app);

    ui::Div trigger = select::trigger_field(fr, window, app);
    trigger = select::trigger_keys(std::move(trigger), frp);
    const ui::SharedString value_text =
        fr.multiple ? select::value_text_multiple(fr.f.items, fr.selected_keys, fr.placeholder)
                    : select::value_text_single(fr.f.items, fr.selected, fr.placeholder);
    trigger = select::trigger_a11y(std::move(trigger), fr, value_text);
    trigger.child(select::trigger_value(fr));
    // Buttons appear in the order they were added, between the value and the indicator.
    for (std::size_t i = 0; i < fr.f.clear_buttons.size(); ++i)
        trigger.child(select::clear_button(frp, i, fr.take_clear_children(i), window, app));
    trigger.child(select::indicator_slot(fr, window, app));
    trigger = select::trigger_toggle(std::move(trigger), frp);
    if (!fr.f.is_disabled) trigger = util::record_focus_bounds(std::move(trigger), fr.focus, window, app);

    // The measuring wrapper records the bounds of the trigger alone, without the label and
    // description, for the panel to anchor to.
    ui::Div root = select::field_root(ui::AnyElement(PopoverTriggerMeasure(std::move(trigger), fr.anchor)), fr);
    root = select::root_dismissals(std::move(root), frp);
    if (panel) root.child(select::popover(frp, window, app));
    root = util::apply_sx(std::move(root), sx);
    // The root tracks the blur scope because it holds both the trigger and the panel; focus moving
    // from one to the other stays inside and does not close the select.
    return std::move(root).track_focus(fr.blur_scope);
}

// Works out the panel's width without rendering, from the same fields and the current selection,
// and leaves the builder untouched.
float Select::intrinsic_panel_width(ui::Window& window, ui::App& app) const {
    const Fields& f = f_;
    const SelectStyle style = ActiveTheme::theme(app).components.select.resolve_named("select", f.recipes);
    std::optional<ui::SharedString> selected;
    selection::Keys keys;
    if (f.selection_mode == SelectionMode::Multiple) {
        // The slot names and defaults have to match those in resolve_controlled. Both then reach
        // the same state, whichever of them runs first.
        keys = f.is_multiple_controlled
                   ? selection::normalize_selection(f.selected_keys, true)
                   : select::slot<selection::Keys>(window, f.id, "values",
                                                   selection::normalize_selection(f.default_selected_keys, true))
                         .read(app);
    } else {
        selected = f.is_controlled ? f.selected
                                   : select::slot<std::optional<ui::SharedString>>(window, f.id, "value", f.default_value)
                                         .read(app);
    }
    const select::PanelMetrics metrics = select::panel_metrics(f, style, ActiveTheme::layout(app));
    return select::intrinsic_panel_width_with_selection(f, metrics, selected, keys, window, app).first;
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
