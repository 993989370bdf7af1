// The text field's key, pointer and clipboard handling. Printable text never arrives here: it comes
// through the platform handler. The listeners edit the state with its own operations, notify it, and
// report accepted edits through the field's edit callback.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "field.hpp"
#include "foundation/library_key.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/measure.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane::input_field {

namespace {

struct Outcome {
    bool text_changed = false;
    bool escape_cleared = false;
    bool submit = false;
};

// Runs `fn(state)` in one update and notifies; answers what `fn` answers.
template <class F>
auto edit_state(const ui::Handle<InputState>& state, ui::App& app, F&& fn) {
    return state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
        cx.notify();
        return fn(s);
    });
}

// Keys the field takes for itself before handling them, so no ancestor sees them.
bool owned(std::string_view key, bool command, bool alt, bool multiline) {
    if (alt) return false;
    if (command) return key == "a" || key == "left" || key == "right" || key == "home" || key == "end";
    if (key == "backspace" || key == "delete" || key == "left" || key == "right") return true;
    return multiline && (key == "up" || key == "down" || key == "home" || key == "end" || key == "enter" ||
                         key == "pageup" || key == "pagedown");
}

// A password's text is one word: its word motion goes to an end.
void move_word(InputState& s, bool forward, bool extend, bool masks) {
    if (!masks) return s.move_word(forward, extend);
    if (forward) return s.move_end(extend);
    s.move_home(extend);
}

void copy_selection(const InputState& s, ui::App& app) {
    if (auto text = input::slice_selection(s.value(), s.selection())) app.write_to_clipboard(*text);
}

// The clipboard's text as the field takes it: line breaks as the field keeps them, other controls
// dropped, then the type's filter and the room under the maximum length.
bool paste(const Keys& k, ui::App& app) {
    const auto clipboard = app.read_from_clipboard();
    if (!clipboard) return false;
    return edit_state(k.state, app, [&](InputState& s) {
        const std::string accepted = input::pasted_text(*clipboard, s, k.input_type, k.max_length, k.multiline);
        if (accepted.empty()) return false;
        s.insert_text(accepted);
        return true;
    });
}

Outcome with_command(const Keys& k, std::string_view key, bool alt, bool shift, ui::App& app) {
    const bool masks = k.input_type.masks();
    if (key == "a") {
        if (!alt) edit_state(k.state, app, [](InputState& s) { s.select_all(); });
        return {};
    }
    if (key == "v") return {.text_changed = !k.is_read_only && paste(k, app)};
    if (key == "c") {
        if (!masks) copy_selection(k.state.read(app), app);
        return {};
    }
    if (key == "x") {
        if (masks || !k.state.read(app).selection()) return {};
        copy_selection(k.state.read(app), app);
        if (k.is_read_only) return {};
        return {.text_changed = edit_state(k.state, app, [](InputState& s) { return s.delete_selection(); })};
    }
    if (key == "left" || key == "right") {
        edit_state(k.state, app, [&](InputState& s) { move_word(s, key == "right", shift, masks); });
    }
    // The start and the end of the whole text, in a text area too.
    if (key == "home" || key == "end") {
        edit_state(k.state, app, [&](InputState& s) { key == "home" ? s.move_home(shift) : s.move_end(shift); });
    }
    return {};
}

// A page up or down: by the height of the text the window shows (the field's, or the part of it a
// scroll box around it shows), at the caret's x.
void move_page(const Keys& k, bool down, bool shift, ui::Window& window, ui::App& app) {
    const Pages& pages = k.pages;
    if (!pages.paragraphs) return;
    const float shown = pages.shown && pages.shown->view ? pages.shown->view->size.height : 0.0f;
    const std::string value = input::displayed_value(k.state.read(app), k.input_type.masks());
    const auto target = page_target(value, k.state.read(app).cursor(), *pages.paragraphs,
                                    std::max(shown, LINE_HEIGHT), down, pages.font, pages.text_size, window);
    if (target) edit_state(k.state, app, [&](InputState& s) { s.move_to(*target, shift); });
}

Outcome plain(const Keys& k, std::string_view key, bool shift, ui::Window& window, ui::App& app) {
    if (key == "backspace" || key == "delete") {
        if (k.is_read_only) return {};
        const bool back = key == "backspace";
        const bool removed = k.state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            const bool done = back ? s.backspace() : s.delete_();
            if (done) cx.notify();
            return done;
        });
        return {.text_changed = removed};
    }
    if (key == "left" || key == "right") {
        edit_state(k.state, app, [&](InputState& s) { key == "left" ? s.move_left(shift) : s.move_right(shift); });
        return {};
    }
    if (key == "home" || key == "end") {
        const bool home = key == "home";
        edit_state(k.state, app, [&](InputState& s) {
            if (!k.multiline) return home ? s.move_home(shift) : s.move_end(shift);
            const CharRange line = input::line_bounds(s.value(), s.cursor());
            s.move_to(home ? line.start : line.end, shift);
        });
        return {};
    }
    if (key == "up" || key == "down") {
        if (k.multiline) edit_state(k.state, app, [&](InputState& s) { s.move_vertical(key == "down", shift); });
        return {};
    }
    if (key == "pageup" || key == "pagedown") {
        if (k.multiline) move_page(k, key == "pagedown", shift, window, app);
        return {};
    }
    if (key == "enter") {
        if (!k.multiline) return {.submit = true};
        if (k.is_read_only) return {};
        const bool inserted = k.state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
            const std::string newline(1, '\n');
            if (input::accepted_text(newline, s, k.input_type, k.max_length, true).empty()) return false;
            s.insert_char(input::NEWLINE);
            cx.notify();
            return true;
        });
        return {.text_changed = inserted};
    }
    if (key == "escape") {
        const bool clear = k.clear_on_escape && !k.is_read_only && !k.state.read(app).is_empty();
        edit_state(k.state, app, [&](InputState& s) {
            s.before_move(false);
            if (clear) s.set_value("");
        });
        return {.text_changed = clear, .escape_cleared = clear};
    }
    return {};
}

}  // namespace

void on_key_down(const Keys& k, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
    if (k.is_disabled) return;
    const std::string_view key = event.keystroke.key.view();
    const ui::Modifiers& m = event.keystroke.modifiers;
    if (util::key_enables_focus_visible(key)) util::set_focus_visible(true, app);

    // A composition owns the keys; Escape and Tab still act.
    if (k.state.read(app).marked() && key != "escape" && key != "tab") {
        window.stop_propagation();
        return;
    }
    const bool command = m.control || m.platform;
    const bool is_owned = owned(key, command, m.alt, k.multiline);
    if (is_owned) window.stop_propagation();
    if (is_owned || key == "escape") k.state.update(app, [](InputState& s) { s.unmark(); });

    Outcome outcome;
    if (command) {
        outcome = with_command(k, key, m.alt, m.shift, app);
    } else if (!m.alt) {
        outcome = plain(k, key, m.shift, window, app);
    }

    if (outcome.text_changed) {
        if (command) window.stop_propagation();
        k.state.update(app, [](InputState& s) { s.unmark(); });
        if (k.edit) k.edit(k.state.read(app).shared_value(), window, app);
    }
    if (outcome.escape_cleared && k.on_clear) k.on_clear(window, app);
    if (outcome.submit && k.on_submit) {
        k.on_submit(k.state.read(app).shared_value(), window, app);
        window.stop_propagation();
    }
}

// ------------------------------------------------------------------------------------------ pointer

namespace {

// Past an edge, the row scrolls this fast plus this much more per pixel past it (pixels a second).
constexpr float SCROLL_SPEED = 40;
constexpr float SCROLL_SPEED_PER_PIXEL = 10;
constexpr float SCROLL_REACH_CAP = 100;
// The longest time one step makes up for (a frame that came late).
constexpr double SCROLL_STEP_CAP_MS = 50;

// The row's range for the caret: the margins inside its edges.
float caret_lo(const ui::Bounds&) { return SCROLL_MARGIN; }
float caret_hi(const ui::Bounds& row) { return std::max(SCROLL_MARGIN, row.size.width - SCROLL_MARGIN - CARET_WIDTH); }

// The char under a window point in the text as drawn; none before the field was laid out. A
// single-line row answers for a point past its ends with the char at that end of what shows.
std::optional<std::size_t> hit(const Pointer& p, ui::Point at, ui::Window& window, ui::App& app) {
    if (p.multiline) {
        const std::string shown = input::displayed_value(p.state.read(app), p.masks);
        return input::char_at_point(shown, at, *p.paragraphs, p.font, p.text_size, LINE_HEIGHT, window);
    }
    const std::optional<ui::Bounds> row = p.row.read(app);
    if (!row) return std::nullopt;
    const float x = std::clamp(at.x - row->left(), 0.0f, row->size.width);
    return row_char_at(p.slice.read(app), x, p.font, p.text_size, ui::text_system(app));
}

void press(const Pointer& p, const ui::MouseDownEvent& event, ui::Window& window, ui::App& app) {
    window.focus(p.focus);
    const auto at = hit(p, event.position, window, app);
    if (!at) return;
    util::write_if_changed(p.dragging, true, false, app);
    util::write_if_changed(p.drag_point, std::optional<DragPoint>(), false, app);
    edit_state(p.state, app, [&](InputState& s) {
        s.unmark();
        if (event.click_count >= 3 || (event.click_count == 2 && p.masks)) return s.select_all();
        if (event.click_count == 2) {
            return s.select(input::word_target(s.value(), *at, false), input::word_target(s.value(), *at, true));
        }
        s.move_to(*at, false);
    });
}

// Moves the selection's moving end to `at`, keeping its anchor (where the press put the caret).
void extend_to(const Pointer& p, std::size_t at, ui::App& app) {
    p.state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
        const std::size_t anchor = s.anchor().value_or(s.cursor());
        if (s.anchor() == anchor && s.cursor() == at && !s.marked()) return;
        s.unmark();
        s.select(anchor, at);
        cx.notify();
    });
}

void drag(const Pointer& p, const ui::MouseMoveEvent& event, ui::Window& window, ui::App& app) {
    if (event.pressed_button != ui::MouseButton::Left || !p.dragging.read(app)) return;
    const auto at = hit(p, event.position, window, app);
    if (!at) return;
    if (!p.multiline) {
        // A point past an edge starts the row scrolling that way (see auto_scroll) from now on.
        const auto last = p.drag_point.read(app);
        util::write_if_changed(p.drag_point, std::optional<DragPoint>(DragPoint{event.position.x,
                                                                               last ? last->stepped_at : app.now_ms()}),
                               true, app);
    }
    extend_to(p, *at, app);
}

}  // namespace

ui::Div with_pointer(ui::Div box, const Pointer& pointer) {
    auto release = [dragging = pointer.dragging, point = pointer.drag_point](const ui::MouseUpEvent&, ui::Window&,
                                                                             ui::App& app) {
        util::write_if_changed(dragging, false, false, app);
        util::write_if_changed(point, std::optional<DragPoint>(), true, app);
    };
    box.on_mouse_down(ui::MouseButton::Left,
                      [pointer](const ui::MouseDownEvent& e, ui::Window& w, ui::App& app) { press(pointer, e, w, app); });
    if (pointer.multiline) {
        box.on_mouse_move([pointer](const ui::MouseMoveEvent& e, ui::Window& w, ui::App& app) { drag(pointer, e, w, app); });
    }
    return std::move(box).capture_any_mouse_up(release).on_mouse_up_out(ui::MouseButton::Left, release);
}

ui::AnyElement drag_listener(const Pointer& pointer) {
    return util::window_pointer_listeners(
        [pointer](const ui::MouseMoveEvent& e, ui::Window& w, ui::App& app) { drag(pointer, e, w, app); }, {});
}

void auto_scroll(const Pointer& p, std::optional<RowScroll>& scroll, ui::Window& window, ui::App& app) {
    const std::optional<DragPoint> point = p.drag_point.read(app);
    const std::optional<ui::Bounds> row = p.row.read(app);
    if (!point || !row || !scroll || !p.dragging.read(app)) return;
    const float past = point->x < row->left() ? point->x - row->left() : std::max(0.0f, point->x - row->right());
    if (past == 0) return;
    window.request_animation_frame();
    const double now = app.now_ms();
    const double elapsed = std::clamp(now - point->stepped_at, 0.0, SCROLL_STEP_CAP_MS);
    // A frame drawn again at the same instant (the caret moved) scrolls no further.
    if (elapsed <= 0) return;
    const float speed = SCROLL_SPEED + SCROLL_SPEED_PER_PIXEL * std::min(std::fabs(past), SCROLL_REACH_CAP);
    const float step = (past > 0 ? -1.0f : 1.0f) * speed * static_cast<float>(elapsed / 1000);
    // The text moves by the step; the caret goes to the char at that edge whose stop still lies
    // inside the margins (the nearest one may lie just past them, and the row would then scroll to it
    // at once, and from there to the next).
    RowSlice moved = p.slice.read(app);
    moved.left += step;
    scroll->x += step;
    auto& text = ui::text_system(app);
    const float lo = caret_lo(*row), hi = caret_hi(*row);
    const float edge = past > 0 ? hi : lo;
    std::size_t caret = row_char_at(moved, edge, p.font, p.text_size, text);
    const auto inside = [&](std::size_t index) {
        const float x = row_x_of(moved, index, p.font, p.text_size, text);
        return x >= lo - 0.5f && x <= hi + 0.5f;
    };
    if (!inside(caret)) {
        if (caret > 0 && inside(caret - 1)) {
            --caret;
        } else if (caret < p.state.read(app).char_count() && inside(caret + 1)) {
            ++caret;
        }
    }
    extend_to(p, caret, app);
    util::write_if_changed(p.drag_point, std::optional<DragPoint>(DragPoint{point->x, now}), false, app);
}

}  // namespace orvane::input_field
