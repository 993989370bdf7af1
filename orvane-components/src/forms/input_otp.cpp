// The one-time-password state and input: the cells and their code, the row of slots with its chrome,
// caret and value fade, and the editing from keys, the clipboard and the pointer.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/input_otp.hpp"
#include "orvane/components/measure.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/utf8.hpp"
#include "ui/window.hpp"

namespace orvane {

// ------------------------------------------------------------------------------------------ state

std::string_view OtpPattern::label() const noexcept { return name(); }
std::string_view OtpTextAlign::label() const noexcept { return name(); }

// A length of 0 becomes one cell. Much of this code computes `size() - 1` for the last cell, which
// would wrap around on an empty vector.
OtpState::OtpState(std::size_t length, ui::FocusHandle focus)
    : cells_(std::max<std::size_t>(length, 1), OTP_EMPTY), focus_handle_(std::move(focus)) {}

OtpState OtpState::with_length(ui::App& app, std::size_t length) {
    return OtpState(length, app.focus_handle());
}

// Replaces the whole code from the first cell. Neither the pattern nor the upper-casing of a paste
// applies here, so the caller's chars are stored as decoded.
void OtpState::set_code(std::string_view text) {
    std::size_t i = 0, byte = 0;
    for (; byte < text.size() && i < cells_.size(); ++i) {
        const ui::text::Decoded d = ui::text::decode_utf8(text, byte);
        cells_[i] = d.ch;
        byte += d.length;
    }
    // Chars beyond the last cell are counted but not stored. With six cells, "123" fills three and
    // puts the cursor on cell 3, the first empty one; "12345678" fills six, counts eight, and the
    // cursor is held at 5.
    std::size_t count = i;
    while (byte < text.size()) {
        byte += ui::text::decode_utf8(text, byte).length;
        ++count;
    }
    // Cells past the new text are emptied, so a shorter code leaves no tail of the previous one.
    for (std::size_t j = i; j < cells_.size(); ++j) cells_[j] = OTP_EMPTY;
    cursor_ = std::min(count, cells_.size() - 1);
}

// Empty cells are skipped, not marked: cells 1, empty, 3 read as "13". The text alone therefore
// cannot tell where a gap is; `is_complete` looks at the cells instead.
std::string OtpState::code() const {
    std::string out;
    for (const char32_t ch : cells_)
        if (ch != OTP_EMPTY) ui::text::append_utf8(out, ch);
    return out;
}

bool OtpState::is_complete() const noexcept {
    return std::none_of(cells_.begin(), cells_.end(), [](char32_t ch) { return ch == OTP_EMPTY; });
}

// Empties the cells and returns the cursor to the start. Validity and routed messages are not
// touched.
void OtpState::clear() noexcept {
    std::fill(cells_.begin(), cells_.end(), OTP_EMPTY);
    cursor_ = 0;
}

// Adapts the state to a form. The callbacks hold the state handle and read it when called, so the
// form gets the code as it is at that moment, not as it was at registration.
FormField FormField::code(ui::SharedString name, const ui::Handle<OtpState>& state) {
    const LibraryKey key = library_key();
    FormField field([state](ui::App& app) { return FormValue::text(ui::SharedString(state.read(app).code())); });
    field.name(std::move(name));
    // `InputOTP::render` mirrors its disabled flag into this value, so a disabled code does not
    // take part in the form.
    field.successful_of = [state, key](ui::App& app) { return state.read(app).is_successful(key); };
    // What a commit found missing counts too: every submission commits before it looks for errors.
    field.invalid_of = [state, key](ui::App& app) {
        // Two sources are joined: the validity stored by render and edits, and the separate
        // display of a missing required code.
        const OtpState& s = state.read(app);
        return s.validity(key).is_invalid || s.missing_display(key).displayed().is_invalid;
    };
    field.server_errors_of = [state](ui::App& app) { return state.read(app).routed_errors(); };
    // Delivery and clearing notify only when they report true, so a repeated call that changes
    // nothing does not cause another render.
    field.set_server_errors = [state, key](ui::App& app, const Messages& messages, std::uint64_t revision) {
        state.update(app, [&](OtpState& s, ui::Context<OtpState>& cx) {
            if (s.routed(key).deliver(messages, revision)) cx.notify();
        });
    };
    field.clear_server_errors = [state, key](ui::App& app) {
        state.update(app, [&](OtpState& s, ui::Context<OtpState>& cx) {
            if (s.routed(key).clear()) cx.notify();
        });
    };
    // Only the registration knows the code is required, so its commit decides what a missing one shows.
    // A code with an empty cell is not the code: a required one is missing until every cell is filled.
    field.commit_required_of = [state, key](ui::App& app, bool required) {
        state.update(app, [&](OtpState& s, ui::Context<OtpState>& cx) {
            // A required code of six with four filled is missing, so the standard message is
            // resolved. If the code is optional, disabled or complete, the same call resolves to
            // no error, which replaces an earlier missing result.
            ValidationDisplay& d = s.missing_display(key);
            const bool missing = required && s.is_successful(key) && !s.is_complete();
            // `sync` has to come before `commit`, so that the commit works on the result just
            // computed.
            d.sync(validation::resolve(false, {}, missing ? form::missing_value(true, {}) : std::nullopt, std::nullopt));
            if (d.commit()) cx.notify();
        });
    };
    field.reset_validation_of = [state, key](ui::App& app) {
        state.update(app, [&](OtpState& s, ui::Context<OtpState>& cx) {
            if (s.missing_display(key).reset()) cx.notify();
        });
    };
    field.focus = [state](ui::Window& window, ui::App& app) { window.focus(state.read(app).focus_handle()); };
    // Enter submits the form from here while the row itself holds the focus.
    field.submits_on_enter_of = [state](ui::Window& window, ui::App& app) {
        return state.read(app).focus_handle().is_focused(window);
    };
    // Ties the form field to the entity that holds the code, the same id the row's element ids are
    // built from.
    field.state_id = state.entity_id();
    return field;
}

// ------------------------------------------------------------------------------------------ builder

InputOTP::InputOTP(ui::Handle<OtpState> state) { f_.state = std::move(state); }
InputOTP::InputOTP(InputOTP&&) noexcept = default;
InputOTP::~InputOTP() = default;

InputOTP& InputOTP::operator=(InputOTP&&) noexcept = default;

// Setters store into `f_`, and nothing reaches the state until `render` runs. `value` is used
// there as a seed, so passing a new one later does not overwrite what was typed.
ORVANE_BUILDER_SETTER(InputOTP, slot, OtpSlotRender, slot)
ORVANE_BUILDER_SETTER(InputOTP, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(InputOTP, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(InputOTP, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(InputOTP, text_align, OtpTextAlign, text_align)
ORVANE_BUILDER_SETTER(InputOTP, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(InputOTP, paste_transformer, PasteTransformer, paste_transformer)
ORVANE_BUILDER_SETTER(InputOTP, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(InputOTP, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER(InputOTP, pattern, OtpPattern, pattern)
ORVANE_BUILDER_SETTER(InputOTP, on_change, CodeCallback, on_change)
ORVANE_BUILDER_SETTER(InputOTP, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(InputOTP, on_complete, CodeCallback, on_complete)
ORVANE_BUILDER_SETTER(InputOTP, value, ui::SharedString, value)
ORVANE_BUILDER_SETTER(InputOTP, slot_hover_bg, ui::Hsla, slot_hover_bg)
ORVANE_BUILDER_SETTER(InputOTP, radius, float, radius)

InputOTP&& InputOTP::separator() && {
    f_.separator = true;
    return std::move(*this);
}

// The name decides whether the input joins a form; without one it still works but yields no field
// to register.
std::optional<FormField> InputOTP::form_field() const {
    if (!f_.name) return std::nullopt;
    return FormField::code(*f_.name, f_.state);
}

// ------------------------------------------------------------------------------------------ editing

namespace {

// Sizes in pixels. Slot width, gap and bar width are used both to lay out the row and by `slot_at`
// to map a press to a slot, so a layout change that bypasses these constants makes clicks land on
// the wrong slot.
constexpr float SLOT_WIDTH = 38;
constexpr float SLOT_HEIGHT = 40;
constexpr float GAP = 8;
constexpr float BAR_WIDTH = 6;
constexpr float BAR_HEIGHT = 2;
constexpr float INSET = 6;
constexpr float CARET_WIDTH = 2;
constexpr float CARET_HEIGHT = 16;
// Centres the caret vertically: 12 above, 16 of caret and 12 below add up to the slot height of
// 40.
constexpr float CARET_TOP = 12;
constexpr float MESSAGE_GAP = 6;

// Splits the row into groups of three. In a six-slot row a bar precedes slot 3 only; slot 0 is
// excluded by hand because 0 % 3 is 0 too. `render` and `slot_at` both ask here, so bars drawn and
// bars counted agree.
bool separator_before(std::size_t i, bool separator) { return separator && i > 0 && i % 3 == 0; }

// What the listeners of one frame need.
struct Editing {
    // Members are held by value, because the listeners run after the builder that made them is
    // gone. `render` fills this struct by position, so a reordered member must be reordered there
    // as well.
    ui::Handle<OtpState> state;
    OtpPattern pattern;
    bool is_invalid = false;
    Messages validation_errors;
    Validator<std::string_view> validate;
    PasteTransformer paste_transformer;
    CodeCallback on_change;
    CodeCallback on_complete;
    bool separator = false;
    // The left edge of the row as last measured by the probe in `render`; empty until a
    // measurement exists.
    ui::Handle<std::optional<float>> origin;
};

void call(const CodeCallback& callback, const ui::SharedString& code, ui::Window& window, ui::App& app) {
    if (!callback) return;
    // The copy keeps the callable alive while it runs, even if the callback leads to the original
    // being replaced.
    const CodeCallback copy = callback;
    copy(code, window, app);
}

// An accepted edit: the routed messages it answers go, the stored validity is refreshed from the
// field's own sources, then `on_change`; all before `on_complete`, so a completion that submits the
// form sees the field as it now is.
ui::SharedString accept_edit(const Editing& e, ui::Window& window, ui::App& app) {
    // Callers change the cells first, then come here, so the code read below is the new one. Only
    // edits that took effect should arrive, since this drops the server messages and runs
    // `on_change`.
    const LibraryKey key = library_key();
    e.state.update(app, [&](OtpState& s, ui::Context<OtpState>& cx) {
        if (s.routed(key).clear()) cx.notify();
    });
    const ui::SharedString code(e.state.read(app).code());
    const std::optional<ui::SharedString> checked = e.validate ? (*e.validate)(code.view()) : std::nullopt;
    // The routed messages were cleared just above, so only the field's own flag, errors and
    // validator count here.
    const Validity own = validation::resolve(e.is_invalid, e.validation_errors, checked, std::nullopt);
    // Written only on a difference, and without a notify of its own: the callers have already
    // notified for the edit.
    if (e.state.read(app).validity(key) != own) e.state.update(app, [&](OtpState& s) { s.set_validity(own, key); });
    call(e.on_change, code, window, app);
    // Returns the text that `on_change` was given, so `on_complete` reports the same code even if
    // the first callback altered the state.
    return code;
}

// Turns ASCII a to z into capitals and leaves the rest alone: 'b' becomes 'B', while '7' and 'é'
// stay. Only the paste path uses it; a typed char is stored as it came.
char32_t pasted(char32_t ch) { return ch >= U'a' && ch <= U'z' ? ch - U'a' + U'A' : ch; }

void paste(const Editing& e, ui::Window& window, ui::App& app) {
    const LibraryKey key = library_key();
    std::optional<std::string> text = app.read_from_clipboard();
    if (!text) return;
    // The transformer sees the whole clipboard text before the pattern filters it, so it can strip
    // a prefix or rewrite the code.
    if (e.paste_transformer) *text = e.paste_transformer(*text);
    // Must be read before the cells change; it is how a paste that completes the code is told from
    // one over a full code.
    const bool was_complete = e.state.read(app).is_complete();
    // Fills cells from the cursor onwards, not from the start. Refused chars are skipped without
    // using up a cell: "12-34" at cursor 0, under a pattern that refuses the dash, fills cells 0
    // to 3 and stores four. The pattern tests the char before it is capitalised. Text beyond the
    // last cell is dropped.
    const std::size_t stored = e.state.update(app, [&](OtpState& s, ui::Context<OtpState>& cx) {
        const std::size_t len = s.cells().size();
        std::size_t at = s.cursor(), count = 0;
        for (std::size_t byte = 0; byte < text->size() && at < len;) {
            const ui::text::Decoded d = ui::text::decode_utf8(*text, byte);
            byte += d.length;
            if (!e.pattern.accepts(d.ch)) continue;
            s.set_cell(at++, pasted(d.ch), key);
            ++count;
        }
        // After the last cell is filled `at` equals the cell count, so the cursor is held on the
        // last cell.
        s.set_cursor(std::min(at, len - 1), key);
        cx.notify();
        return count;
    });
    // Nothing was accepted, so validity, server messages and callbacks are left alone.
    if (stored == 0) return;
    const ui::SharedString code = accept_edit(e, window, app);
    // Fires on the change from incomplete to complete. Pasting over an already full code reaches
    // `on_change` only, unlike typing, which reports completion again.
    if (!was_complete && e.state.read(app).is_complete()) call(e.on_complete, code, window, app);
}

// The one char a keystroke types: its typed text, else its name.
std::optional<char32_t> typed_char(const ui::Keystroke& k) {
    // A key name longer than one char is a named key: "enter" decodes to a first char of one byte
    // out of five and is turned away.
    const std::string_view key = k.key.view();
    if (key.empty() || ui::text::decode_utf8(key, 0).length != key.size()) return std::nullopt;
    // The typed text wins because it reflects modifiers and layout: key "a" that types "A" yields
    // 'A'. Without typed text the key's own char is used.
    const std::string_view typed = k.key_char ? std::string_view(*k.key_char) : key;
    if (typed.empty()) return std::nullopt;
    const ui::text::Decoded d = ui::text::decode_utf8(typed, 0);
    // Typed text of more than one char is refused whole instead of being cut to its first.
    if (d.length != typed.size()) return std::nullopt;
    return d.ch;
}

void on_key(const Editing& e, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    const LibraryKey key = library_key();
    const ui::Modifiers& m = event.keystroke.modifiers;
    const std::string_view name = event.keystroke.key.view();
    // Paste is caught before the key is read as a char, otherwise the "v" could be typed into a
    // cell.
    if ((m.control || m.platform) && name == "v") return paste(e, window, app);
    // Cursor and last index are copied out before the updates below, so each branch works from the
    // position at the moment of the key press.
    const OtpState& s = e.state.read(app);
    const std::size_t cursor = s.cursor(), last = s.cells().size() - 1;
    // A filled cell is emptied and the cursor stays. On an empty cell the cursor steps back and
    // empties the one before. After typing "12" the cursor is on empty cell 2, so Backspace moves
    // to cell 1 and removes the "2". On an empty first cell nothing changes and no callback runs.
    if (name == "backspace") {
        const bool changed = e.state.update(app, [&](OtpState& st, ui::Context<OtpState>& cx) {
            if (st.cells()[cursor] != OTP_EMPTY) {
                st.set_cell(cursor, OTP_EMPTY, key);
            } else if (cursor > 0) {
                st.set_cursor(cursor - 1, key);
                st.set_cell(cursor - 1, OTP_EMPTY, key);
            } else {
                return false;
            }
            cx.notify();
            return true;
        });
        if (changed) (void)accept_edit(e, window, app);
        return;
    }
    // Arrows move within the row and stop at both ends. The code is unchanged, so `accept_edit` is
    // not called.
    if (name == "left" || name == "right") {
        e.state.update(app, [&](OtpState& st, ui::Context<OtpState>& cx) {
            st.set_cursor(name == "left" ? (cursor == 0 ? 0 : cursor - 1) : std::min(cursor + 1, last), key);
            cx.notify();
        });
        return;
    }
    const std::optional<char32_t> ch = typed_char(event.keystroke);
    if (!ch || !e.pattern.accepts(*ch)) return;
    // Writes over whatever the cell held and advances, staying on the last cell at the end.
    // Completeness is taken here, before `on_change` can alter the state.
    const bool complete = e.state.update(app, [&](OtpState& st, ui::Context<OtpState>& cx) {
        st.set_cell(cursor, *ch, key);
        st.set_cursor(std::min(cursor + 1, last), key);
        cx.notify();
        return st.is_complete();
    });
    const ui::SharedString code = accept_edit(e, window, app);
    // Runs for each accepted char that leaves the code full, so overtyping a cell of a complete
    // code reports completion again.
    if (complete) call(e.on_complete, code, window, app);
}

// The slot under a point `offset` px from the row's left edge: the last whose leading edge lies at or
// before it.
std::size_t slot_at(float offset, std::size_t count, bool separator) {
    // Starting at 0 sends a press left of the row to the first slot. With separators the leading
    // edges are 0, 46, 92 and 152, the last being 138 plus 14 for bar and gap; an offset of 150
    // gives slot 2 and 152 gives slot 3. A press in a gap belongs to the slot before it, and one
    // past the end to the last slot.
    std::size_t found = 0;
    float edge = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (separator_before(i, separator)) edge += BAR_WIDTH + GAP;
        if (edge <= offset) found = i;
        edge += SLOT_WIDTH + GAP;
    }
    return found;
}

void on_press(const Editing& e, const ui::MouseDownEvent& event, ui::Window& window, ui::App& app) {
    const ui::FocusHandle focus = e.state.read(app).focus_handle();
    // Read before the focus is requested, because afterwards it could no longer tell a first click
    // from a later one.
    const bool held = focus.is_focused(window);
    window.focus(focus);
    // The click that grants the focus leaves the caret where it was.
    if (!held) return;
    const std::optional<float> origin = e.origin.read(app);
    // Without a measured left edge the press cannot be mapped to a slot, so the cursor stays.
    if (!origin) return;
    const std::size_t slot = slot_at(event.position.x - *origin, e.state.read(app).cells().size(), e.separator);
    e.state.update(app, [&](OtpState& s, ui::Context<OtpState>& cx) {
        s.set_cursor(slot, library_key());
        cx.notify();
    });
}

// ------------------------------------------------------------------------------------------ slots

struct SlotFrame {
    // Settings common to the slots of one row; what differs between them, such as index, cell and
    // caret, is passed to `slot_element` separately. `render` fills this by position.
    ui::ElementId base;
    bool invalid = false;
    bool disabled = false;
    float radius = 0;
    FieldVariant variant = FieldVariant::Primary;
    OtpTextAlign align = OtpTextAlign::Center;
    std::optional<ui::Hsla> hover_bg;
    std::optional<ui::SharedString> placeholder;
};

// `hovered` is empty for a disabled slot, which leaves the chrome without a state to fade to.
struct SlotLook {
    anim::FieldChrome idle;
    std::optional<anim::FieldChrome> hovered;
};

SlotLook slot_look(const SlotFrame& f, bool caret, bool filled, const ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const bool primary = f.variant == FieldVariant::Primary;
    const ui::Hsla resting = primary ? colors.field.background : colors.default_.color;
    const ui::Hsla active = primary ? colors.field.focus() : colors.default_.color;
    SlotLook look;
    // Invalid outranks the rest, then caret or content, then the resting colour. For the
    // non-primary variant active and resting are the same colour, so filling a slot does not
    // change its background.
    look.idle.bg = f.invalid ? colors.field.focus() : (caret || filled) ? active : resting;
    look.idle.border = f.invalid ? colors.danger.color : colors.field.border;
    // An invalid slot has a border of at least 1 px, so the danger colour shows even if the
    // theme's border width is 0.
    look.idle.border_width = f.invalid ? std::max(layout.border_width, 1.0f) : layout.field_border_width;
    // The ring marks the slot with the caret, but gives way to the danger border when the row is
    // invalid.
    if (caret && !f.invalid) look.idle.ring = anim::focus_ring_endpoint(app);
    if (!f.disabled) {
        // Hover starts as a copy of the idle look, so width and ring carry over. The border
        // changes in any slot; the background changes only where there is neither a caret nor a
        // char.
        anim::FieldChrome hovered = look.idle;
        if (!caret && !filled) {
            hovered.bg = f.hover_bg.value_or(primary ? colors.field.hover() : colors.default_.hover());
        }
        hovered.border = colors.field.border_hover();
        look.hovered = hovered;
    }
    return look;
}

// The char through its fade: a char entering an empty slot fades in over 250 ms; a seeded char and a
// char replacing another show at once.
ui::AnyElement slot_value(const ui::ElementId& slot_value_id, std::optional<char32_t> ch, ui::Window& window,
                          ui::App& app) {
    const float target = ch ? 1.0f : 0.0f;
    // Kept per slot across frames. It is created with the current char and full or zero opacity to
    // match, so a code present on the first render starts at its target and does not fade.
    const auto motion = window.keyed_state<SlotValueMotion>(element_id::scoped(slot_value_id, "value-motion"), [&] {
        SlotValueMotion m;
        m.value = ch;
        m.from = target;
        *m.opacity = target;
        return m;
    });
    if (motion.read(app).value != ch) {
        // A changed char starts a new generation from the opacity now on screen. Filling an empty
        // slot goes from 0 to 1; replacing a char starts at 1, equals its target and skips the
        // fade.
        motion.update(app, [&](SlotValueMotion& m) {
            m.value = ch;
            ++m.generation;
            m.from = *m.opacity;
        });
    }
    // Read again after the update, so the decision below uses the new generation and starting
    // opacity.
    const SlotValueMotion& m = motion.read(app);
    const bool reduced = ActiveTheme::reduce_motion(app);
    std::string text;
    if (ch) ui::text::append_utf8(text, *ch);
    ui::Div glyph = ui::div().text_size(18).line_height(ui::LineHeight::pixels(24)).child(ui::Text(ui::SharedString(text)));
    if (ch && m.generation != 0 && !reduced && std::fabs(m.from - target) > std::numeric_limits<float>::epsilon()) {
        // The generation is part of the animation id, so a new char gets a new run instead of
        // joining the finished one. Each step writes the opacity back to the shared cell, halfway
        // from 0 being 0.5, so a change in mid-fade continues from there.
        return ui::animate(std::move(glyph), element_id::indexed(slot_value_id, "value-in", m.generation),
                           ui::Animation{std::chrono::milliseconds(SLOT_VALUE_IN_MS), anim::easing(Curve::Smooth)},
                           [cell = m.opacity, from = m.from, target](ui::Div d, float t) {
                               *cell = from + (target - from) * t;
                               return std::move(d).opacity(*cell);
                           });
    }
    *m.opacity = target;
    return std::move(glyph).opacity(target);
}

ui::AnyElement caret_bar(const ui::ElementId& id, OtpTextAlign align, ui::App& app) {
    // Offsets for a 38 px slot and a 2 px caret: 18 leaves 18 on both sides, 6 matches the left
    // inset, and 30 leaves 6 on the right.
    const float left = align == OtpTextAlign::Left ? 6.0f : align == OtpTextAlign::Center ? 18.0f : 30.0f;
    ui::Div bar = ui::div()
                      .id(id)
                      .absolute()
                      .top(ui::px(CARET_TOP))
                      .left(ui::px(left))
                      .w(ui::px(CARET_WIDTH))
                      .h(ui::px(CARET_HEIGHT))
                      .rounded(util::hairline_radius(app))
                      .bg(ActiveTheme::colors(app).field.placeholder);
    return anim::caret_blink(std::move(bar), id, app);
}

ui::AnyElement slot_element(const SlotFrame& f, std::size_t i, char32_t cell, bool caret, const OtpSlotRender& custom,
                            ui::Window& window, ui::App& app) {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    // The empty marker becomes a plain flag here, and a custom renderer gets no value instead of
    // the marker itself.
    const bool filled = cell != OTP_EMPTY;
    const ui::ElementId id = element_id::indexed(f.base, "slot", i);
    ui::Div slot = ui::div()
                       .id(id)
                       .flex()
                       .items_center()
                       .relative()
                       .flex_none()
                       .w(ui::px(SLOT_WIDTH))
                       .h(ui::px(SLOT_HEIGHT))
                       .rounded(f.radius)
                       .text_size(14)
                       .line_height(ui::LineHeight::pixels(20))
                       .font_weight(ui::FontWeight::semibold())
                       .text_color(colors.foreground);
    // The side insets match the caret offsets in `caret_bar`, so caret and char start from the
    // same edge.
    switch (f.align) {
    case OtpTextAlign::Left: slot.justify_start().pl(ui::px(INSET)); break;
    case OtpTextAlign::Center: slot.justify_center(); break;
    case OtpTextAlign::Right: slot.justify_end().pr(ui::px(INSET)); break;
    }
    const SlotLook look = slot_look(f, caret, filled, app);
    const ui::BoxShadows shadows =
        f.variant == FieldVariant::Primary ? ui::BoxShadows(layout.field_shadow) : ui::BoxShadows();
    // The idle look is painted on the slot itself; the ramp then receives the same look as the
    // starting point of its hover fade.
    slot.bg(look.idle.bg).border(look.idle.border_width).border_color(look.idle.border);
    if (!shadows.empty()) slot.shadow(shadows);
    // The ramp consumes the slot and hands it back in `group`. Children are added after that, to
    // the returned element.
    anim::ChromeRamp ramp = anim::field_chrome_ramp(std::move(slot), id, look.idle, look.hovered, shadows, f.radius,
                                                    false, window, app);
    slot = std::move(ramp.group);

    // A custom renderer takes over the whole content: value, caret and placeholder are left to it,
    // while size and chrome stay as built above.
    if (custom) {
        slot.child(custom(i, filled ? std::optional(cell) : std::nullopt));
    } else if (filled) {
        // The empty branch below calls this too and drops the element, so the stored motion learns
        // that the cell was emptied. Without that call, typing the same char again would look like
        // no change and would not fade in.
        slot.child(slot_value(element_id::indexed(f.base, "slot-value", i), cell, window, app));
    } else {
        (void)slot_value(element_id::indexed(f.base, "slot-value", i), std::nullopt, window, app);
        // The caret takes precedence, so the placeholder is hidden in the slot about to be typed
        // into.
        if (caret) {
            slot.child(caret_bar(element_id::indexed(f.base, "caret", i), f.align, app));
        } else if (f.placeholder) {
            slot.child(ui::div().text_color(colors.muted).child(ui::Text(*f.placeholder)));
        }
    }
    // Adds the focus ring only if the ramp did not paint it, so it is not drawn twice.
    if (look.idle.ring && !ramp.paints_ring) slot = util::with_focus_ring_overlay(std::move(slot), true, false, f.radius, {}, app);
    return slot;
}

// What the row shows: its own validity, then what a blocked submission found missing, which a
// complete code since settles (only the next submission shows it again).
Validity missing_shown(const ui::Handle<OtpState>& state, const Validity& own, ui::App& app) {
    const LibraryKey key = library_key();
    // With nothing missing on display, the row's own validity stands as it is.
    if (!state.read(app).missing_display(key).displayed().is_invalid) return own;
    if (state.read(app).is_complete()) {
        // Read back just below in this frame: nothing to tell.
        state.update(app, [key](OtpState& s) { (void)s.missing_display(key).reset(); });
        return own;
    }
    // Folded into a copy, so the caller's own validity does not pick up the missing message.
    Validity shown = own;
    validation::fold(shown, state.read(app).missing_display(key).displayed());
    return shown;
}

}  // namespace

// ------------------------------------------------------------------------------------------ frame

ui::AnyElement InputOTP::render(ui::Window& window, ui::App& app) && {
    // State is settled first, in this order: disabled flag, seed, focus, validity. The cells are
    // read after the seed, so the first frame already shows a given value.
    const LibraryKey key = library_key();
    const ui::Handle<OtpState> state = f_.state;
    const ui::ElementId base("otp", state.entity_id());
    auto slot_id = [&](std::string_view name) { return element_id::scoped(base, ui::SharedString(name)); };

    // ---- mirrors, seed, autofocus
    if (state.read(app).is_successful(key) == f_.is_disabled) {
        // The two flags are opposites, so being equal means the stored one is out of date. Writing
        // only then avoids an update on each frame.
        state.update(app, [&](OtpState& s) { s.set_successful(!f_.is_disabled, key); });
    }
    if (f_.value) {
        // Goes straight to `set_code`, so seeding runs neither `on_change` nor `on_complete`, even
        // when the value fills the row.
        util::seed_once_for(app, slot_id("default"), state, [&](ui::App& a) {
            state.update(a, [&](OtpState& s, ui::Context<OtpState>& cx) {
                s.set_code(f_.value->view());
                cx.notify();
            });
        });
    }
    const ui::FocusHandle focus = state.read(app).focus_handle();
    // Once for the state, as its seed: built again (a list row scrolled back into view), the row must
    // not take the focus from where the user has since put it; first built so, it never takes it.
    if (f_.auto_focus) {
        util::seed_once_for(app, slot_id("autofocus"), state, [&](ui::App&) {
            if (!f_.is_disabled && util::may_take_focus(window)) window.focus(focus);
        });
    }
    const auto origin = util::optional_length_slot(window, base, "origin");
    const bool focused = focus.is_focused(window);
    // A copy, since the state is updated further down and while the slots are built from these
    // cells.
    const std::vector<char32_t> cells = state.read(app).cells();
    const std::size_t cursor = state.read(app).cursor();
    const float radius = f_.radius.value_or(util::field_radius(app));

    // ---- validity
    Messages server = state.read(app).routed_errors();
    // Server messages come first, followed by the caller's own errors.
    server.insert(server.end(), f_.validation_errors.begin(), f_.validation_errors.end());
    const std::string code = state.read(app).code();
    const std::optional<ui::SharedString> checked = f_.validate ? (*f_.validate)(code) : std::nullopt;
    const Validity validity = validation::resolve(f_.is_invalid, server, checked, std::nullopt);
    // Stored for the form field to read, and compared first so that an unchanged result writes
    // nothing. The missing-code message is not included: the form reads that from its own display.
    if (state.read(app).validity(key) != validity) state.update(app, [&](OtpState& s) { s.set_validity(validity, key); });
    const Validity shown = missing_shown(state, validity, app);

    // ---- the row
    const LayoutTheme& layout = ActiveTheme::layout(app);
    // The accessible name is the aria label, or the form name if there is none. The row is
    // announced as one text input, not as separate slots.
    ui::Div row = a11y_named(ui::div().id(base), a11y::Role::TextInput,
                             a11y::Name::field(f_.aria_label ? f_.aria_label : f_.name, std::nullopt, shown));
    row = a11y_text(std::move(row), code, f_.placeholder);
    row.flex().flex_row().items_center().gap(ui::px(GAP)).cursor(f_.is_disabled ? ui::CursorStyle::Arrow
                                                                                 : ui::CursorStyle::IBeam);
    // Given by position, in the order the members of `Editing` are declared.
    const Editing editing{state,        f_.pattern,   f_.is_invalid,  f_.validation_errors, f_.validate,
                          f_.paste_transformer, f_.on_change, f_.on_complete, f_.separator,  origin};
    if (!f_.is_disabled) {
        // A disabled row tracks no focus and registers no listeners, so keys and presses do not
        // reach the editing code at all.
        row.track_focus(focus).key_context("InputOTP");
        row.on_mouse_down(ui::MouseButton::Left, [editing](const ui::MouseDownEvent& e, ui::Window& w, ui::App& a) {
            on_press(editing, e, w, a);
        });
        row.on_key_down([editing](const ui::KeyDownEvent& e, ui::Window& w, ui::App& a) { on_key(editing, e, w, a); });
    } else {
        row.opacity(layout.disabled_opacity).layered();
    }
    // Records the left edge of the row into `origin`, which `on_press` subtracts from the pointer
    // position. As the first child it sits where slot 0 begins.
    row.child(util::inline_probe(origin, [](ui::Bounds b) { return std::optional<float>(b.left()); }, false));
    const SlotFrame frame{base, shown.is_invalid, f_.is_disabled, radius, f_.variant, f_.text_align,
                          f_.slot_hover_bg, f_.placeholder};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (separator_before(i, f_.separator)) {
            row.child(ui::div()
                          .w(ui::px(BAR_WIDTH))
                          .h(ui::px(BAR_HEIGHT))
                          .flex_none()
                          .rounded(util::hairline_radius(app))
                          .bg(ActiveTheme::colors(app).separator));
        }
        // At most one slot has the caret, and none while the row is disabled or the focus is
        // elsewhere.
        const bool caret = focused && i == cursor && !f_.is_disabled;
        row.child(slot_element(frame, i, cells[i], caret, f_.slot, window, app));
    }
    // Wraps the finished row, after its slots are in place, and is left out when disabled because
    // such a row cannot be focused.
    if (!f_.is_disabled) row = util::record_focus_bounds(std::move(row), focus, window, app);

    // ---- the message
    std::optional<ui::SharedString> message;
    if (!shown.messages.empty()) message = ui::SharedString(shown.error_row());
    // Asked for with or without a message. When a panel comes back, row and panel share a column
    // and the caller's `sx` moves to that column; otherwise it applies to the row itself.
    if (auto panel = anim::field_error_panel(base, std::move(message), window, app)) {
        ui::Div column = ui::div().flex().flex_col().gap(ui::px(MESSAGE_GAP)).child(std::move(row)).child(std::move(*panel));
        return util::apply_sx(std::move(column), sx_slot());
    }
    return util::apply_sx(std::move(row), sx_slot());
}

}  // namespace orvane

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR
