// The text field's frame: it writes the state's form mirrors, resolves what validity to report and to
// show, resolves its look from the theme, and builds the box (chrome, hover fade, text row with caret,
// selection or placeholder, clear button, listeners, the platform handler) inside the column of label,
// box and message.

#include <cstdint>
#include <string>

#include "field.hpp"
#include "foundation/field_hover.hpp"
#include "row.hpp"
#include "foundation/library_key.hpp"
#include "forms/selection_parts.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/state.hpp"
#include "orvane/color_math.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/editable_text.hpp"
#include "ui/text/utf8.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

using input_field::LINE_HEIGHT;
using input_field::RowLayout;
using input_field::RowScroll;
using input_field::RowSlice;

namespace {

constexpr float COLUMN_GAP = 4;
constexpr float BOX_GAP = 8;
constexpr float MAX_WIDTH = 320;
constexpr float PADDING_X = 12;
constexpr float MULTILINE_MIN_HEIGHT = 38;
constexpr float MULTILINE_PADDING_Y = 8;
constexpr float TEXT_SIZE = 14;
constexpr float SELECTION_ALPHA = 0.24f;

// The theme's text-field style with the recipes, or for a text area the text-field defaults with the
// text-area style laid over them.
TextFieldStyle theme_style(const ui::App& app, const std::vector<ui::SharedString>& recipes, bool textarea) {
    const ComponentThemes& themes = ActiveTheme::theme(app).components;
    if (!textarea) return themes.text_field.resolve_named("text_field", recipes);
    TextFieldStyle style = themes.text_field.defaults;
    const TextAreaStyle area = themes.textarea.resolve_named("textarea", recipes);
    TextFieldStyle over;
    over.variant = area.variant;
    over.padding_x = area.padding_x;
    over.text_size = area.text_size;
    over.radius = area.radius;
    over.is_bare = area.is_bare;
    over.focus_ring = area.focus_ring;
    over.background = area.background;
    over.foreground = area.foreground;
    over.placeholder = area.placeholder;
    style.refine(over);
    return style;
}

template <class T>
void write_if_differs(const ui::Handle<InputState>& state, ui::App& app, const T& now, auto read, auto write) {
    if (read(state.read(app)) == now) return;
    state.update(app, [&](InputState& s) { write(s, now); });
}

// The caret: one element under one id in every branch, so its blink runs on across edits.
ui::AnyElement caret(const ui::ElementId& id, float text_size, ui::Hsla color, ui::App& app) {
    ui::Div bar = ui::div()
                      .id(id)
                      .w(ui::px(input_field::CARET_WIDTH))
                      .h(ui::px(input_field::CARET_SCALE * text_size))
                      .flex_none()
                      .bg(color);
    return anim::caret_blink(std::move(bar), id, app);
}

// Names where the caret stands and what it stands in: the window reveals the caret when it changes.
std::uint64_t caret_position(const InputState& s) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    const auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001b3ull; };
    mix(s.cursor());
    mix(s.anchor() ? *s.anchor() + 1 : 0);
    mix(s.value().size());
    if (const auto marked = s.marked()) {
        mix(marked->start + 1);
        mix(marked->end);
    }
    return h;
}

// The placeholder, one truncated line in its colour.
ui::Div placeholder_line(const ui::SharedString& text, ui::Hsla color) {
    return ui::div().w_full().min_w(ui::px(0)).text_color(color).truncate().child(ui::Text(text));
}

// What the text row shows.
struct RowContent {
    const InputState& state;
    ui::SharedString shown;  // multi-line: the text as drawn (bullets for a masking type)
    const RowSlice* slice = nullptr;  // single-line: the part of it drawn, and where
    bool focused = false;
    bool multiline = false;
    std::optional<ui::SharedString> placeholder;
    ui::Hsla placeholder_color;
    ui::ElementId caret_id;
    float text_size = TEXT_SIZE;
    ui::Hsla accent;
    util::BoundsListCell paragraphs;
    const ui::FocusHandle& focus;
    std::shared_ptr<input_field::ShownBody> shown_body;
};

// One line drawn from one layout, so no glyph moves with the caret or the selection, shifted by the
// row's scroll; the clip reaches one pixel left of the row for the highlight's margin.
ui::Div single_line(const RowContent& r, ui::App& app) {
    const RowSlice& slice = *r.slice;
    const std::size_t last = slice.first + ui::text::char_count(slice.text);
    const auto byte_of = [&](std::size_t index) {
        return input::char_to_byte(slice.text, std::clamp(index, slice.first, last) - slice.first);
    };
    ui::EditableText line = ui::EditableText(ui::SharedString(slice.text)).wrap(false).flex_none().ml(ui::px(slice.left));
    if (const auto selection = r.state.selection()) {
        line.selection(byte_of(selection->start), byte_of(selection->end),
                       ui::SelectionHighlight{with_alpha(r.accent, SELECTION_ALPHA), 4.0f, 1.0f});
    } else if (r.focused) {
        line.caret(byte_of(r.state.cursor()), caret(r.caret_id, r.text_size, r.accent, app));
    }
    if (r.focused) line.report_caret(r.focus, byte_of(r.state.cursor()), caret_position(r.state));
    return ui::div().flex().items_center().flex_1().min_w(ui::px(0)).overflow_hidden().ml(ui::px(-1)).pl(ui::px(1)).child(
        std::move(line));
}

ui::AnyElement row_content(const RowContent& r, ui::App& app) {
    const bool empty_for_display = r.state.is_empty() && !r.state.marked();
    if (empty_for_display && r.placeholder && r.focused) {
        // The caret stands at the placeholder's left edge; the placeholder keeps its x.
        auto reporter = ui::canvas(
            [focus = r.focus, position = caret_position(r.state)](ui::Bounds bounds, ui::Window& w, ui::App&) {
                w.report_caret(focus, bounds, position);
            },
            [](ui::Bounds, ui::Window&, ui::App&) {});
        return placeholder_line(*r.placeholder, r.placeholder_color)
            .relative()
            .child(ui::div()
                       .absolute()
                       .left(ui::px(0))
                       .top(ui::px(0))
                       .bottom(ui::px(0))
                       .flex()
                       .items_center()
                       .child(caret(r.caret_id, r.text_size, r.accent, app))
                       .child(std::move(reporter).absolute().inset(ui::px(0))));
    }
    if (empty_for_display && r.placeholder) return placeholder_line(*r.placeholder, r.placeholder_color);
    if (!r.multiline) return single_line(r, app);
    MultilineBody body{r.shown,
                       r.state.cursor(),
                       r.state.selection(),
                       r.focused,
                       r.caret_id,
                       input_field::CARET_SCALE * r.text_size,
                       r.accent,
                       with_alpha(r.accent, SELECTION_ALPHA),
                       r.paragraphs,
                       r.focused ? r.focus : ui::FocusHandle(),
                       r.focused ? caret_position(r.state) : 0,
                       r.shown_body};
    return input::multiline_body(body, app);
}

// Keeps the single-line row's bounds for the pointer and the input method. Only a new width can change
// what the row draws, so only that asks for another frame (a page scrolling the field along does not).
// A focused row keeps its caret in view, so any width may move it; an unfocused one shows its start,
// laid out again at the new width and compared with what it drew (a field built with a row of no
// width yet asks nothing while its text fits).
ui::AnyElement row_probe(const input_field::Pointer& p, bool focused) {
    return ui::canvas(
               [row = p.row, state = p.state, drawn = p.slice, font = p.font, masks = p.masks, size = p.text_size,
                focused](ui::Bounds bounds, ui::Window&, ui::App& app) {
                   const std::optional<ui::Bounds> last = row.read(app);
                   if (last == bounds) return;
                   const auto redraws = [&](float width) {
                       if (focused) return true;
                       const input_field::RowInput in{state.read(app), masks, 0, std::nullopt, width, font, size};
                       return input_field::lay_out_row(in, ui::text_system(app)).slice != drawn.read(app);
                   };
                   const bool resized = (!last || last->size.width != bounds.size.width) && redraws(bounds.size.width);
                   row.update(app, [&](std::optional<ui::Bounds>& stored, ui::Context<std::optional<ui::Bounds>>& cx) {
                       stored = bounds;
                       if (resized) cx.notify();
                   });
               },
               [](ui::Bounds, ui::Window&, ui::App&) {})
        .absolute()
        .inset(ui::px(0));
}

// The part of a single-line value this frame draws and where: the caret kept in view while focused
// (the row scrolling on while a drag is held past an edge), the start otherwise. The row keeps what
// it drew for the pointer and the input method, and where it scrolled to for the next frame.
RowSlice single_line_slice(const input_field::Pointer& p, const ui::ElementId& base, bool focused, ui::Window& window,
                           ui::App& app) {
    const auto scroll_slot = util::state_slot<std::optional<RowScroll>>(window, base, "scroll", std::nullopt);
    std::optional<RowScroll> previous = focused ? scroll_slot.read(app) : std::nullopt;
    if (focused) input_field::auto_scroll(p, previous, window, app);
    const std::optional<ui::Bounds> row = p.row.read(app);
    const InputState& s = p.state.read(app);
    RowLayout laid = input_field::lay_out_row(
        {s, p.masks, focused ? s.cursor() : 0, previous,
         row ? std::optional<float>(row->size.width) : std::nullopt, p.font, p.text_size},
        ui::text_system(app));
    util::write_if_changed(scroll_slot, std::optional<RowScroll>(laid.scroll), false, app);
    util::write_if_changed(p.slice, laid.slice, false, app);
    return std::move(laid.slice);
}

// The column around a standalone box: label row, box, then the message or the description.
struct Column {
    std::optional<ui::SharedString> label;
    bool is_required = false;
    std::optional<ui::SharedString> description;
    const Validity& displayed;
    bool full_width = false;
    bool multiline = false;
    std::optional<float> own_width;
};

ui::Div label_column(ui::AnyElement box, const Column& c, const ui::ElementId& base, ui::Window& window, ui::App& app) {
    ui::Div column = ui::div().flex().flex_col().gap(ui::px(COLUMN_GAP));
    if (c.multiline) {
        column.w_full();
        if (!c.full_width) column.max_w(ui::px(MAX_WIDTH));
    } else {
        column = util::field_width(std::move(column), c.full_width, c.own_width, MAX_WIDTH, COLUMN_GAP);
    }
    // The row every field label draws: a blocked text field's label turns as every other field's does.
    if (c.label) column.child(label_row(*c.label, c.is_required, c.displayed.is_invalid, app));
    column.child(std::move(box));
    std::optional<ui::SharedString> message;
    if (!c.displayed.messages.empty()) message = ui::SharedString(c.displayed.error_row());
    if (auto panel = anim::field_error_panel(base, std::move(message), window, app)) {
        column.child(c.multiline ? std::move(*panel) : util::field_message(std::move(*panel)));
    } else if (c.description) {
        column.child(c.multiline ? ui::AnyElement(Description(*c.description))
                                 : ui::AnyElement(util::field_message(Description(*c.description))));
    }
    return column;
}

}  // namespace

ui::AnyElement Input::render(ui::Window& window, ui::App& app) && {
    const LibraryKey key = library_key();
    const ui::Handle<InputState> state = f_.state;
    const ui::ElementId base("input", state.entity_id());
    auto slot_id = [&](std::string_view name) { return element_id::scoped(base, ui::SharedString(name)); };

    // ---- the state's mirrors and the seed
    if (f_.validation_behavior) {
        write_if_differs(state, app, *f_.validation_behavior, [](const InputState& s) { return s.validation_behavior(); },
                         [](InputState& s, ValidationBehavior b) { s.set_validation_behavior(b); });
    }
    if (const auto& seed = f_.value ? f_.value : f_.default_value) {
        util::seed_once_for(app, slot_id("default"), state, [&](ui::App& app) {
            state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
                s.seed_value(seed->view(), key);
                cx.notify();
            });
        });
    }
    write_if_differs(state, app, f_.name, [](const InputState& s) { return s.name(); },
                     [](InputState& s, const std::optional<ui::SharedString>& n) { s.set_name(n); });
    write_if_differs(state, app, !f_.is_disabled, [key](const InputState& s) { return s.is_successful(key); },
                     [key](InputState& s, bool on) { s.set_successful(on, key); });
    write_if_differs(state, app, f_.is_read_only, [key](const InputState& s) { return s.is_read_only(key); },
                     [key](InputState& s, bool on) { s.set_read_only(on, key); });
    write_if_differs(state, app, f_.is_required, [key](const InputState& s) { return s.is_required(key); },
                     [key](InputState& s, bool on) { s.set_required(on, key); });

    // ---- validity: the live one a form reads, the pending one a commit shows
    const ui::SharedString text = state.read(app).shared_value();
    Messages server = state.read(app).routed_errors();
    server.insert(server.end(), f_.validation_errors.begin(), f_.validation_errors.end());
    const std::optional<ui::SharedString> checked = f_.validate ? (*f_.validate)(text.view()) : std::nullopt;
    const bool native_valid = validity(text.view()).is_valid();
    Validity live = validation::resolve(f_.is_invalid, server, checked, f_.error_message);
    // A commit (a submission, a blur after an edit) also says why an empty required field blocks.
    const bool writable = !f_.is_read_only && !f_.is_disabled;
    const bool missing = f_.is_required && writable &&
                         (f_.value_empty ? *f_.value_empty : FormValue::text(text).is_empty());
    Validity pending = validation::resolve(false, {}, form::check_or_missing(checked, missing, {}), std::nullopt);
    if (!native_valid) live.is_invalid = pending.is_invalid = true;
    write_if_differs(state, app, live, [key](const InputState& s) { return s.validity(key); },
                     [key](InputState& s, const Validity& v) { s.set_validity(v, key); });
    // A queued commit lands with the pending result, also when that result did not change.
    if (const InputState& s = state.read(app); s.pending(key) != pending || s.commit_queued(key))
        state.update(app, [&](InputState& s) { s.set_pending(pending, key); });

    // ---- focus, the font the listeners measure with, the commit on blur
    const ui::FocusHandle focus = state.read(app).focus_handle();
    if (f_.auto_focus) util::focus_once(window, app, slot_id("autofocus"), focus);
    const util::BoundsListCell paragraphs =
        window.keyed_state<util::BoundsListCell>(slot_id("paragraphs"), [] {
            return std::make_shared<std::vector<ui::Bounds>>();
        }).read(app);
    // What a multi-line body showed last frame: it builds only what shows of a long text.
    std::shared_ptr<input_field::ShownBody> shown_body;
    if (f_.multiline) {
        shown_body = window.keyed_state<std::shared_ptr<input_field::ShownBody>>(slot_id("shown"), [] {
            return std::make_shared<input_field::ShownBody>();
        }).read(app);
    }
    ui::TextStyle text_style = window.text_style();
    if (f_.font_family) text_style.font_family = *f_.font_family;
    const ui::text::Font font = ui::text_font(text_style);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const bool focused = focus.is_focused(window);
    if (const auto held = validation::left_focus<ui::SharedString>(slot_id("left-focus"), focused, text,
                                                                        state.read(app).display_resets(key), window, app);
        held && *held != text) {
        state.update(app, [key](InputState& s) { s.commit_display(key); });
    }
    const Validity displayed =
        f_.display_override ? *f_.display_override
                            : validation::display_validity(state.read(app).validation_behavior(), live, f_.is_invalid,
                                                           server, state.read(app).displayed(key), f_.error_message);
    if (!focused && state.read(app).marked()) state.update(app, [](InputState& s) { s.unmark(); });

    // ---- the look
    const ThemeColors& colors = ActiveTheme::colors(app);
    const TextFieldStyle style = theme_style(app, f_.recipes, f_.use_textarea_theme);
    const FieldVariant variant = f_.variant_is_set ? f_.variant : style.variant.value_or(f_.variant);
    const bool bare = f_.is_bare_is_set ? f_.is_bare : style.is_bare.value_or(false);
    const bool ring_shown = f_.focus_ring ? *f_.focus_ring : style.focus_ring.value_or(true);
    const float box_height = f_.height ? *f_.height : style.height.value_or(util::FIELD_HEIGHT);
    const float padding_x = f_.padding_x ? *f_.padding_x : style.padding_x.value_or(PADDING_X);
    const float text_size = f_.text_size ? *f_.text_size : style.text_size.value_or(TEXT_SIZE);
    const float radius = f_.radius ? *f_.radius : style.radius.value_or(util::field_radius(app));
    const ui::Hsla placeholder_color = style.placeholder ? style.placeholder->resolve(colors) : colors.muted;

    const util::FieldFocus field_focus{focused, focus.contains_focused(window), focused && util::focus_visible(app)};
    if (f_.field_content) {
        return f_.field_content(InputFieldRenderState{field_focus, f_.is_disabled, displayed.is_invalid,
                                                      f_.is_read_only, f_.is_required, text});
    }
    if (f_.content) return f_.content(field_focus);

    // ---- the box
    const bool invalid = displayed.is_invalid;
    const bool enabled = !f_.is_disabled;
    const bool in_group = f_.in_group.has_value();
    const a11y::Name name = a11y::Name::field(f_.a11y_label ? f_.a11y_label : f_.label, f_.description, displayed);
    const a11y::Role role = f_.multiline ? a11y::Role::MultilineTextInput : f_.input_type.a11y_role();
    const bool masks = f_.input_type.masks();

    ui::Div box = a11y_named(ui::div().id(base).relative().flex().flex_row().gap(ui::px(BOX_GAP)), role, name);
    // A password publishes no value.
    if (!masks) {
        box = a11y_text(std::move(box), text, f_.placeholder);
    } else if (f_.placeholder) {
        box.accessibility().placeholder = f_.placeholder;
    }
    if (f_.multiline) {
        box.items_start()
            .min_h(ui::px(f_.min_h.value_or(MULTILINE_MIN_HEIGHT)))
            .py(ui::px(MULTILINE_PADDING_Y))
            .w_full()
            .overflow_hidden();
    } else {
        box.items_center().h(ui::px(box_height));
    }
    if (in_group) {
        const float side = f_.group_padding_x.value_or(PADDING_X);
        // The group's width holds the field: a long value scrolls inside it rather than widening it.
        box.flex_1().min_w(ui::px(0)).pl(ui::px(f_.in_group->first ? 0 : side)).pr(ui::px(f_.in_group->second ? 0 : side));
    } else {
        box.px(ui::px(padding_x)).rounded(radius);
    }
    box.text_size(text_size).line_height(ui::LineHeight::pixels(LINE_HEIGHT));
    if (f_.font_family) box.font_family(*f_.font_family);

    const auto ring = util::field_ring_color(invalid, focused, ring_shown, app);
    if (!in_group && !bare) {
        box = util::apply_field_chrome_ringless(std::move(box), variant, invalid, focused, ring_shown, radius, app);
        if (style.background) {
            box.bg(style.background->resolve(colors));
        } else if (enabled && !invalid && !focused) {
            box = util::field_hover_fade(std::move(box), variant, slot_id("hover-fade"), radius, window, app);
        }
    }
    // The value keeps the field's ink wherever the field sits, as a dialog body's muted text around it.
    box.text_color(style.foreground ? style.foreground->resolve(colors) : colors.field.foreground);
    if (f_.is_disabled && !f_.group_dim) box.opacity(layout.disabled_opacity).layered();

    // The edit callback the key listener, the platform handler and the clear button share.
    TextCallback edit = [state, is_invalid = f_.is_invalid, errors = f_.validation_errors,
                         check = f_.validate, message = f_.error_message, type = f_.input_type,
                         min_length = f_.min_length, min = f_.min, max = f_.max, step = f_.step,
                         pattern = f_.pattern, on_change = f_.on_change](const ui::SharedString& value,
                                                                         ui::Window& w, ui::App& app) {
        const LibraryKey k = library_key();
        state.update(app, [k](InputState& s) { s.clear_routed_errors(k); });
        const bool valid = input::validate_value(value.view(), type, min_length, min, max, step, pattern).is_valid();
        input::refresh_stored_validity(state, is_invalid, errors, check, message, valid, app, k);
        if (on_change) on_change(value, w, app);
    };

    const input_field::Pointer pointer{state,
                                       focus,
                                       util::state_slot<std::optional<ui::Bounds>>(window, base, "row", std::nullopt),
                                       util::state_slot<RowSlice>(window, base, "slice", {}),
                                       paragraphs,
                                       util::flag_slot(window, base, "drag"),
                                       util::state_slot<std::optional<input_field::DragPoint>>(window, base,
                                                                                               "drag-point", std::nullopt),
                                       font,
                                       masks,
                                       f_.multiline,
                                       text_size};
    if (enabled) {
        box.cursor(ui::CursorStyle::IBeam).track_focus(focus).key_context("Input");
        box = input_field::with_pointer(std::move(box), pointer);
    }

    // ---- the text row
    ui::Div row = ui::div().relative().flex().flex_grow().flex_shrink().min_w(ui::px(0));
    // A standalone field's text has no width of its own: the column's width rule decides it.
    if (!f_.multiline && !in_group) row.w(ui::px(0));
    // A multi-line text is drawn as it is shared; only bullets are made.
    ui::SharedString shown;
    std::optional<RowSlice> slice;
    if (f_.multiline) {
        shown = masks ? ui::SharedString(input::displayed_value(state.read(app), true)) : text;
        row.flex_col().items_start().w_full();
    } else {
        slice = single_line_slice(pointer, base, focused, window, app);
        row.flex_row().items_center().child(row_probe(pointer, focused));
        if (focused && pointer.dragging.read(app)) row.child(input_field::drag_listener(pointer));
    }
    row.child(row_content({state.read(app), shown, slice ? &*slice : nullptr, focused, f_.multiline, f_.placeholder,
                           placeholder_color, slot_id("caret"), text_size, colors.accent.color, paragraphs, focus,
                           shown_body},
                          app));
    if (enabled) {
        PlatformTextInput::Options options{edit, f_.input_type, f_.max_length, f_.multiline, {}, font, text_size,
                                           paragraphs};
        if (slice) {
            options.row_first = slice->first;
            options.row_text = slice->text;
            options.row_left = slice->left;
        }
        row.child(
            ui::canvas(
                [](ui::Bounds, ui::Window&, ui::App&) {},
                [state, focus, options = std::move(options)](ui::Bounds bounds, ui::Window& w, ui::App&) {
                    PlatformTextInput::Options o = options;
                    o.bounds = bounds;
                    w.handle_input(focus, std::make_shared<PlatformTextInput>(state, std::move(o)));
                })
                .absolute()
                .inset(ui::px(0)));
    }

    // ---- the box's children, listeners and wrappers
    if (f_.start_content) box.child(std::move(*f_.start_content));
    box.child(std::move(row));
    if (f_.is_clearable && !text.empty() && enabled && !f_.is_read_only) {
        box.child(input_field::clear_button({slot_id("clear"), state, focus, std::move(f_.clear_content),
                                             f_.clear_hover_bg, edit, f_.on_clear},
                                            window, app));
    }
    if (f_.end_content) box.child(std::move(*f_.end_content));
    box.on_key_down(
        [keys = input_field::Keys{state, f_.input_type, f_.max_length, f_.multiline, f_.is_read_only,
                                  f_.is_disabled, f_.clear_on_escape, f_.on_submit, f_.on_clear, edit,
                                  {paragraphs, shown_body, font, text_size}}](
            const ui::KeyDownEvent& event, ui::Window& w, ui::App& app) {
            input_field::on_key_down(keys, event, w, app);
        });
    if (!in_group && !bare && !f_.multiline) box = util::with_field_ring_overlay(std::move(box), ring, radius, app);
    if (in_group) box = util::apply_sx(std::move(box), sx_slot());
    if (enabled) box = util::record_focus_bounds(std::move(box), focus, window, app);
    if (f_.multiline) {
        box = util::field_ring_carrier(std::move(box), in_group || bare ? std::nullopt : ring, radius, app);
        // In a group the field takes the room its addons leave, not the whole group's width.
        if (in_group) {
            box.flex_1().min_w(ui::px(0));
        } else {
            box.w_full();
        }
    }
    ui::AnyElement field;
    if (f_.field_anchor) {
        box.debug_selector(f_.field_anchor->second);
        field = ui::AnyElement(PopoverTriggerMeasure(std::move(box), f_.field_anchor->first));
    } else {
        field = ui::AnyElement(std::move(box));
    }
    if (in_group) return field;

    ui::Div column = label_column(
        std::move(field),
        {f_.label, f_.is_required, f_.description, displayed, f_.full_width, f_.multiline, f_.own_width}, base, window,
        app);
    return util::apply_sx(std::move(column), sx_slot());
}

}  // namespace orvane
