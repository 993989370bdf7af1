// The input-method handler: the platform's text services editing an InputState in UTF-16 units.

#include <algorithm>
#include <utility>

#include "foundation/library_key.hpp"
#include "orvane/components/input.hpp"
#include "row.hpp"
#include "ui/text/text_system.hpp"
#include "ui/text/unicode.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

// The line height the field's text rows use, whatever the text size.
constexpr float LINE_HEIGHT = 20;

}  // namespace

// The two ends are converted separately. A character outside the basic plane takes two units, so
// characters 1..2 of "a😀b" become units 1..3.
ui::Utf16Range PlatformTextInput::to_utf16(const InputState& s, CharRange range) {
    return {s.utf16_of(range.start), s.utf16_of(range.end)};
}

// The options are a snapshot: the field's render hands over a new handler at each paint, carrying
// the row slice and bounds of that frame, so the geometry answers below match what was drawn last.
PlatformTextInput::PlatformTextInput(ui::Handle<InputState> state, Options options)
    : state_(std::move(state)), o_(std::move(options)) {}

std::optional<ui::Utf16Selection> PlatformTextInput::selected_text_range(bool, ui::Window&, ui::App& app) {
    const InputState& s = state_.read(app);
    // Without a selection the answer is an empty range at the cursor, so the platform still learns
    // where the caret stands.
    const CharRange range = s.selection().value_or(CharRange{s.cursor(), s.cursor()});
    return ui::Utf16Selection{to_utf16(s, range), s.is_reversed()};
}

std::optional<ui::Utf16Range> PlatformTextInput::marked_text_range(ui::Window&, ui::App& app) {
    const InputState& s = state_.read(app);
    if (!s.marked()) return std::nullopt;
    return to_utf16(s, *s.marked());
}

std::optional<std::string> PlatformTextInput::text_for_range(ui::Utf16Range range,
                                                             std::optional<ui::Utf16Range>& adjusted, ui::Window&,
                                                             ui::App& app) {
    const InputState& s = state_.read(app);
    const CharRange chars{s.char_of_utf16(range.start), s.char_of_utf16(range.end)};
    // Tells the platform which range the text really covers: an offset between the two halves of a
    // surrogate pair has no character index, so the trip through characters can move it.
    adjusted = to_utf16(s, chars);
    if (chars.end <= chars.start) return std::string();
    return input::slice_selection(s.value(), chars);
}

void PlatformTextInput::replace_text_in_range(std::optional<ui::Utf16Range> range, std::string_view text,
                                              ui::Window& window, ui::App& app) {
    replace(range, text, std::nullopt, window, app);
}

void PlatformTextInput::replace_and_mark_text_in_range(std::optional<ui::Utf16Range> range, std::string_view text,
                                                       std::optional<ui::Utf16Range> selected, ui::Window& window,
                                                       ui::App& app) {
    // A Marking is passed even when it holds no selection; its presence alone is what separates
    // composing from committing.
    replace(range, text, Marking{selected}, window, app);
}

// Both replace calls end here: choose the target, filter the text, splice it in, then set the new
// composition. The result of the update says whether the value changed and so whether on_edit
// runs.
void PlatformTextInput::replace(std::optional<ui::Utf16Range> range, std::string_view text,
                                std::optional<Marking> marking, ui::Window& window, ui::App& app) {
    const LibraryKey key = library_key();
    const bool changed = state_.update(app, [&](InputState& s, ui::Context<InputState>& ctx) {
        if (s.is_read_only(key) || !s.is_successful(key)) return false;
        CharRange target{s.cursor(), s.cursor()};
        // An explicit range wins, then the running composition, then the selection, then the bare
        // cursor. A composition growing from "ni" to "nih" without a range thus replaces its own
        // two characters.
        if (range) {
            target = {s.char_of_utf16(range->start), s.char_of_utf16(range->end)};
            if (target.end < target.start) std::swap(target.start, target.end);
        } else if (s.marked()) {
            target = *s.marked();
        } else if (const auto selection = s.selection()) {
            target = *selection;
        }
        const auto old_anchor = s.anchor();
        const std::size_t old_cursor = s.cursor();
        // accepted_text receives the state but not the target, so the target has to be the
        // selection before the text is filtered.
        s.select(target.start, target.end);
        const std::string accepted = input::accepted_text(text, s, o_.input_type, o_.max_length, o_.multiline);
        // An empty text is a deletion and goes on; only a text that the filter emptied backs out.
        if (!text.empty() && accepted.empty()) {
            // Nothing got through: the text, the caret and the composition stay as they were.
            s.anchor_ = old_anchor;
            s.cursor_ = old_cursor;
            return false;
        }
        // Has to be worked out before the splice, while the old text can still be read. Replacing
        // "ab" with "ab" counts as no change, and so does inserting nothing at a caret.
        const bool changed = target.start == target.end ? !accepted.empty()
                                                        : input::slice_selection(s.value(), target).value_or("") != accepted;
        s.splice(target.start, target.end, accepted);
        // The cursor now stands behind the inserted text: "xyz" put over 2..4 gives an end of 5
        // and a composition of 2..5. An empty text leaves nothing to mark, which ends the
        // composition.
        const std::size_t end = s.cursor();
        s.set_marked(std::nullopt);
        if (marking && end > target.start) {
            s.set_marked(CharRange{target.start, end});
            if (marking->selected) {
                // The platform counts this selection from the start of the new text, not of the
                // value: with a target starting at 2, units 1..1 put the caret at 3.
                s.select(target.start + input::utf16_to_char(accepted, marking->selected->start),
                         target.start + input::utf16_to_char(accepted, marking->selected->end));
            }
        }
        // Needed even when the value is the same, since the caret or the composition may have
        // moved.
        ctx.notify();
        return changed;
    });
    // Runs after the update has returned, because the field's callback updates the same state
    // again.
    if (changed && o_.on_edit) o_.on_edit(state_.read(app).shared_value(), window, app);
}

void PlatformTextInput::unmark_text(ui::Window&, ui::App& app) {
    state_.update(app, [](InputState& s, ui::Context<InputState>& ctx) {
        s.unmark();
        ctx.notify();
    });
}

void PlatformTextInput::set_selected_text_range(ui::Utf16Range range, ui::Window&, ui::App& app) {
    state_.update(app, [&](InputState& s, ui::Context<InputState>& ctx) {
        s.select(s.char_of_utf16(range.start), s.char_of_utf16(range.end));
        ctx.notify();
    });
}

std::optional<ui::Bounds> PlatformTextInput::bounds_for_range(ui::Utf16Range range, ui::Window&, ui::App& app) {
    const InputState& s = state_.read(app);
    const std::size_t start = s.char_of_utf16(range.start);
    const std::size_t end = s.char_of_utf16(range.end);
    if (!o_.multiline) {
        // On the row as drawn, scrolled (a range reaching past what shows is cut at its edge), the
        // line centred in it.
        const input_field::RowSlice slice{o_.row_first, o_.row_text, o_.row_left};
        auto& system = ui::text_system(app);
        const float left = input_field::row_x_of(slice, start, o_.font, o_.text_size, system);
        // A reversed range collapses to its start, and the width below never drops under one
        // pixel, so a caret still gets a rectangle.
        const float right = input_field::row_x_of(slice, std::max(start, end), o_.font, o_.text_size, system);
        const float top = o_.bounds.top() + (o_.bounds.size.height - LINE_HEIGHT) / 2;
        return ui::Bounds{{o_.bounds.left() + left, top}, {std::max(right - left, 1.0f), LINE_HEIGHT}};
    }
    // The window asks after every frame: the range's bytes come from the nearer end of the text (the
    // caret usually stands near its end), and an unmasked text is read where it is, not copied.
    const bool masks = o_.input_type.masks();
    const std::string masked = masks ? input::displayed_value(s, true) : std::string();
    const std::string_view shown = masks ? std::string_view(masked) : s.value();
    // Bullets and the characters they hide can differ in byte length, so offsets must be counted
    // in the string that is laid out.
    const auto byte_of = [&](std::size_t index) {
        return masks ? input::char_to_byte(shown, index) : s.byte_of(index, library_key());
    };
    // The paragraph holding the start, and where the range lies in it.
    const std::size_t prefix = byte_of(start);
    std::size_t paragraph = 0, from = 0;
    // For "ab\ncd\nef" and byte 4, the break at 2 is passed, giving paragraph 1 from byte 3, and
    // the one at 5 stops the loop. A break exactly at the start still belongs to the paragraph it
    // ends. When none is left, npos ends the search.
    for (std::size_t at = shown.find('\n'); at < prefix; at = shown.find('\n', at + 1)) {
        ++paragraph;
        from = at + 1;
    }
    const std::size_t to = std::min(shown.find('\n', prefix), shown.size());
    const std::string_view line = shown.substr(from, to - from);
    // Without stored bounds for this paragraph there is no frame to place the range in.
    if (!o_.paragraphs || paragraph >= o_.paragraphs->size()) return std::nullopt;
    const ui::Bounds frame = (*o_.paragraphs)[paragraph];
    ui::text::WrapOptions wrap;
    wrap.line_height = LINE_HEIGHT;
    wrap.width = std::max(frame.size.width, 1.0f);
    wrap.overflow_wrap = input::PARAGRAPH_WRAP;
    const auto laid = ui::text_system(app).layout(line, o_.font, o_.text_size, wrap);
    if (!laid || laid->lines.empty()) return std::nullopt;
    const ui::Point left = laid->position_for_index(prefix - from);
    // A range running into later paragraphs is cut at the end of this one.
    const ui::Point right = laid->position_for_index(std::min(byte_of(std::max(start, end)), to) - from);
    // If the range ends on another wrapped line, only its start is reported, one pixel wide.
    const float width = left.y == right.y ? std::max(right.x - left.x, 1.0f) : 1.0f;
    return ui::Bounds{{frame.left() + left.x, frame.top() + left.y}, {width, LINE_HEIGHT}};
}

std::optional<std::size_t> PlatformTextInput::character_index_for_point(ui::Point point, ui::Window& window,
                                                                        ui::App& app) {
    const InputState& s = state_.read(app);
    std::optional<std::size_t> index;
    if (o_.multiline) {
        if (!o_.paragraphs) return std::nullopt;
        const std::string shown = input::displayed_value(s, o_.input_type.masks());
        index = input::char_at_point(shown, point, *o_.paragraphs, o_.font, o_.text_size, LINE_HEIGHT, window);
    } else {
        const input_field::RowSlice slice{o_.row_first, o_.row_text, o_.row_left};
        index = input_field::row_char_at(slice, point.x - o_.bounds.left(), o_.font, o_.text_size,
                                         ui::text_system(app));
    }
    if (!index) return std::nullopt;
    // The index was found in the displayed text but is converted in the value, which relies on
    // masking keeping one bullet per character.
    return s.utf16_of(*index);
}

std::optional<ui::Bounds> PlatformTextInput::element_bounds(ui::Window&, ui::App&) { return o_.bounds; }

std::size_t PlatformTextInput::text_length_utf16(ui::Window&, ui::App& app) { return state_.read(app).utf16_count_; }

bool PlatformTextInput::accepts_text_input(ui::Window&, ui::App& app) {
    const LibraryKey key = library_key();
    const InputState& s = state_.read(app);
    // The same two conditions guard replace; render keeps the second in step with the field not
    // being disabled.
    return !s.is_read_only(key) && s.is_successful(key);
}

}  // namespace orvane
