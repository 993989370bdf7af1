#include "ui/text/input_handler.hpp"

#include <algorithm>

#include "ui/text/unicode.hpp"
#include "ui/window.hpp"

namespace ui {

void deliver_committed_text(InputHandler& handler, std::string_view text, Window& window, App& app) {
    if (!handler.accepts_text_input(window, app)) return;
    const std::string clean = text::sanitize_utf8(text);
    handler.replace_text_in_range(handler.marked_text_range(window, app), clean, window, app);
    if (handler.marked_text_range(window, app)) handler.unmark_text(window, app);
}

void deliver_composing_text(InputHandler& handler, std::string_view text, std::size_t cursor_byte, Window& window,
                            App& app) {
    if (!handler.accepts_text_input(window, app)) return;
    const std::optional<Utf16Range> marked = handler.marked_text_range(window, app);
    if (text.empty()) {
        // A cancelled composition takes its text with it.
        if (marked) {
            handler.replace_text_in_range(marked, "", window, app);
            if (handler.marked_text_range(window, app)) handler.unmark_text(window, app);
        }
        return;
    }
    const std::string clean = text::sanitize_utf8(text);
    // The caret byte may point anywhere; the conversion clamps it and counts each invalid byte as
    // the one unit its replacement takes.
    const std::size_t caret = text::utf16_offset_of_byte(text, cursor_byte);
    handler.replace_and_mark_text_in_range(marked, clean, Utf16Range{caret, caret}, window, app);
}

bool deliver_text_event(InputHandler& handler, const PlatformInput& input, Window& window, App& app) {
    if (const auto* typed = std::get_if<TextInput>(&input)) {
        deliver_committed_text(handler, typed->text, window, app);
        return true;
    }
    if (const auto* editing = std::get_if<TextEditingInput>(&input)) {
        deliver_composing_text(handler, editing->text, static_cast<std::size_t>(std::max(0, editing->cursor)), window,
                               app);
        return true;
    }
    return false;
}

void Window::handle_input(const FocusHandle& focus, std::shared_ptr<InputHandler> handler) {
    if (handler) input_handlers_.emplace_back(focus, std::move(handler));
}

std::shared_ptr<InputHandler> Window::input_handler() const {
    for (const auto& [focus, handler] : input_handlers_) {
        if (focus.is_focused(*this)) return handler;
    }
    return nullptr;
}

void Window::update_input_method_area() {
    if (!platform_) return;
    std::optional<Bounds> area;
    const auto handler = input_handler();
    if (handler) {
        if (const auto selection = handler->selected_text_range(false, *this, *app_)) {
            area = handler->bounds_for_range(selection->range, *this, *app_);
        }
    }
    // The element dropped the marked text itself (or lost focus): the platform must forget it too,
    // or its next commit lands at the caret a second time.
    if (composing_ && (!handler || !handler->marked_text_range(*this, *app_))) {
        composing_ = false;
        platform_->cancel_composition();
    }
    platform_->set_input_method_area(area);
}

}  // namespace ui
