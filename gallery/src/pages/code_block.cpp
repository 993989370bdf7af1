#include "pages/code_block.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "highlight/code_block_model.hpp"
#include "highlight/text_memo.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/scrollbar.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/types.hpp"
#include "ui/text/font.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace gallery::pages {

namespace style = code_block_style;

namespace {

// The ids inside a block, made once per block id (blocks are fixed parts of the pages): its parts, and
// the slots of its body's sideways scroll and focus.
struct InnerIds {
    ui::ElementId copy, content, toggle, expanded, bar, scroll, focus;
};

const InnerIds& inner_ids(std::string_view block_id) {
    static TextMemo<InnerIds> memo;
    return memo.get(block_id, {}, [&] {
        const CodeBlockIds ids = code_block_ids(block_id);
        const ui::ElementId content(ui::SharedString(ids.content));
        return InnerIds{ui::SharedString(ids.copy),
                        content,
                        ui::SharedString(ids.toggle),
                        ui::SharedString(ids.expanded),
                        orvane::element_id::scoped(content, "bar"),
                        orvane::element_id::scoped(content, "scroll"),
                        orvane::element_id::scoped(content, "focus")};
    });
}

// What a block's body draws: the code reflowed, with its highlights. Blocks show fixed texts, so each
// text is reflowed and highlighted once.
struct ShownCode {
    ui::SharedString text;
    std::vector<ui::Highlight> highlights;
};

const ShownCode& shown_code(std::string_view code) {
    static TextMemo<ShownCode> memo;
    return memo.get(code, {}, [&] {
        CodeBody body = code_body(code);
        ShownCode shown{ui::SharedString(std::move(body.shown)), {}};
        shown.highlights.reserve(body.spans.size());
        for (const auto& span : body.spans) {
            ui::HighlightStyle look{.color = span.style.color};
            if (span.style.oblique) look.font_style = ui::text::FontStyle::Oblique;
            shown.highlights.push_back({span.range.start, span.range.end, look});
        }
        return shown;
    });
}

// What a collapsed body draws: the lines that reach into its clip, and their highlights. The rest
// would be laid out and styled every frame to stay hidden, on pages that show dozens of long snippets.
const ShownCode& collapsed_code(std::string_view code) {
    constexpr auto SHOWN_LINES =
        static_cast<std::size_t>((style::COLLAPSED_MAX_HEIGHT - style::BODY_PADDING_Y) / style::BODY_LINE_HEIGHT) + 1;
    static TextMemo<ShownCode> memo;
    return memo.get(code, {}, [&] {
        const ShownCode& whole = shown_code(code);
        const std::string_view text = whole.text.view();
        std::size_t end = 0;
        for (std::size_t line = 0; line < SHOWN_LINES && end != std::string_view::npos; ++line)
            end = text.find('\n', line == 0 ? 0 : end + 1);
        if (end == std::string_view::npos) return whole;
        ShownCode head{ui::SharedString(std::string(text.substr(0, end))), {}};
        for (const ui::Highlight& h : whole.highlights)
            if (h.start < end) head.highlights.push_back({h.start, std::min(h.end, end), h.style});
        return head;
    });
}

// The block's Copy and expand buttons: the library's small tertiary button.
orvane::Button block_button(const ui::ElementId& id, std::string_view label) {
    return orvane::Button(id)
        .label(ui::SharedString::from_static(label))
        .variant(orvane::Variant::Tertiary)
        .size(orvane::Size::Sm);
}

ui::AnyElement header(const InnerIds& ids, const ui::SharedString& code, ui::App& app) {
    auto copy = [code](const ui::ClickEvent&, ui::Window&, ui::App& app) { app.write_to_clipboard(code); };
    auto copy_icon = orvane::Icon(ui::SharedString::from_static(style::COPY_ICON))
                         .size(style::COPY_ICON_SIZE)
                         .color(orvane::ActiveTheme::colors(app).muted);
    return ui::div()
        .flex()
        .flex_row()
        .items_center()
        .h(ui::px(style::HEADER_HEIGHT))
        .pl(ui::px(style::HEADER_PADDING_LEFT))
        .pr(ui::px(style::HEADER_PADDING_RIGHT))
        .border_b(1)
        .border_color(ui::rgb(style::BORDER))
        .text_size(style::HEADER_TEXT_SIZE)
        .text_color(ui::rgb(style::HEADER_TEXT))
        .child(ui::Text(ui::SharedString::from_static(style::LANGUAGE_LABEL)))
        .child(ui::div().ml(ui::auto_length()).child(
            block_button(ids.copy, style::COPY_LABEL).child(std::move(copy_icon)).on_press(std::move(copy))));
}

// Whether each body scrolled sideways when it was last measured, and at what window size, kept past
// the block's own slots: a block built again (a page row scrolled back into view, or one a Shift+Tab
// step builds to find its last stop) is the same stop in its first frame, before it is measured.
struct SidewaysBodies {
    struct Key {
        std::uint64_t window;
        ui::ElementId body;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept {
            return k.body.hash() ^ static_cast<std::size_t>(k.window * 0x9e3779b97f4a7c15ULL);
        }
    };
    struct Seen {
        bool scrolls = false;
        ui::Size viewport;
    };
    std::unordered_map<Key, Seen, KeyHash> by_body;
};

bool scrolls_sideways(const ui::ScrollHandle& scroll, const ui::ElementId& body, ui::Window& window, ui::App& app) {
    auto& seen = app.default_global<SidewaysBodies>().by_body;
    const SidewaysBodies::Key key{window.id(), body};
    if (scroll.bounds().size.width > 0) {
        const bool scrolls = scroll.max_offset().width >= 1;
        seen.insert_or_assign(key, SidewaysBodies::Seen{scrolls, window.viewport_size()});
        return scrolls;
    }
    const auto it = seen.find(key);
    return it != seen.end() && it->second.scrolls && it->second.viewport == window.viewport_size();
}

// A body wider than the block scrolls sideways, as its bar shows, and is a stop of the tab order
// then, where Left and Right move it by a step and Home and End to its ends: a keyboard reaches every
// line's end. It wears the focus ring inside the block, whose corners clip anything outside.
ui::AnyElement sideways(ui::Div box, const InnerIds& ids, ui::Window& window, ui::App& app) {
    const ui::ScrollHandle scroll =
        window.keyed_state<ui::ScrollHandle>(ids.scroll, [] { return ui::ScrollHandle(); }).read(app);
    bool ringed = false;
    if (scrolls_sideways(scroll, ids.scroll, window, app)) {
        ui::FocusHandle focus =
            window.keyed_state<ui::FocusHandle>(ids.focus, [&] { return window.focus_handle(); }).read(app);
        focus.tab_stop(true);
        box.track_focus(focus).on_key_down(orvane::util::sideways_keys(scroll, focus, true));
        ringed = orvane::util::shows_focus_ring(focus.is_focused(window), app);
    }
    ui::Div holder = ui::div()
                         .relative()
                         .w_full()
                         .child(std::move(box).overflow_x_scroll().track_scroll(scroll))
                         .child(orvane::util::sideways_bar(ids.bar, scroll, ui::rgb(style::SCROLL_THUMB),
                                                           ui::rgb(style::SCROLL_THUMB_HOVER)));
    if (ringed) holder.child(orvane::util::inset_focus_ring(app));
    return holder;
}

ui::AnyElement body(const InnerIds& ids, std::string_view code, bool clipped, ui::Window& window,
                    ui::App& app) {
    const ShownCode& shown = clipped ? collapsed_code(code) : shown_code(code);
    auto text = ui::StyledText(shown.text).with_highlights(shown.highlights);
    auto box = ui::div()
                   .id(ids.content)
                   .w_full()
                   .flex()
                   .px(ui::px(style::BODY_PADDING_X))
                   .py(ui::px(style::BODY_PADDING_Y))
                   .whitespace_nowrap()
                   .bg(ui::rgb(style::BACKGROUND))
                   .font_family(ui::SharedString::from_static(ui::text::MONO_FONT))
                   .text_size(style::BODY_TEXT_SIZE)
                   .line_height(ui::LineHeight::pixels(style::BODY_LINE_HEIGHT))
                   .text_color(ui::rgb(style::BODY_TEXT));
    box.child(ui::div().min_w(ui::relative(1)).flex_shrink(0).child(std::move(text)));
    if (clipped) return std::move(box).max_h(ui::px(style::COLLAPSED_MAX_HEIGHT)).overflow_hidden();
    return sideways(std::move(box), ids, window, app);
}

ui::AnyElement footer(const InnerIds& ids, const ui::Handle<bool>& expanded_flag, bool expanded) {
    auto toggle = [expanded_flag](const ui::ClickEvent&, ui::Window&, ui::App& app) {
        toggle_code_expanded(expanded_flag, app);
    };
    return ui::div()
        .w_full()
        .py(ui::px(style::FOOTER_PADDING_Y))
        .flex()
        .flex_row()
        .justify_center()
        .border_t(1)
        .border_color(ui::rgb(style::BORDER))
        .text_color(ui::rgb(style::HEADER_TEXT))
        .child(block_button(ids.toggle, toggle_label(expanded)).on_press(std::move(toggle)));
}

}  // namespace

ui::AnyElement DocsCodeBlock::render(ui::Window& window, ui::App& app) && {
    const InnerIds& ids = inner_ids(id_);
    std::optional<ui::Handle<bool>> flag;
    bool expanded = false;
    if (collapsible_) {
        flag = window.keyed_state<bool>(ids.expanded, [] { return false; });
        expanded = flag->read(app);
    }
    auto block = ui::div()
                     .id(ui::ElementId(id_))
                     .w_full()
                     .flex()
                     .flex_col()
                     .rounded(style::CORNER_RADIUS)
                     .border(1)
                     .border_color(ui::rgb(style::BORDER))
                     .bg(ui::rgb(style::BACKGROUND))
                     .overflow_hidden()
                     .child(header(ids, code_, app))
                     .child(body(ids, code_, collapsible_ && !expanded, window, app));
    if (flag) block.child(footer(ids, *flag, expanded));
    return block;
}

DocsCodeBlock code_block(std::string_view text) {
    // Pages pass fixed texts, built into a block every frame: each is checked and named once.
    struct Named {
        ui::SharedString id, code;
    };
    static TextMemo<Named> memo;
    const Named& named = memo.get(text, {}, [&] {
        CodeBlockModel model = plain_code_block(text);
        return Named{ui::SharedString(std::move(model.id)), ui::SharedString(std::move(model.code))};
    });
    return DocsCodeBlock(named.id, named.code, false);
}

void toggle_code_expanded(const ui::Handle<bool>& expanded, ui::App& app) {
    expanded.update(app, [](bool& value, ui::Context<bool>& cx) {
        value = !value;
        cx.notify();
    });
}

}  // namespace gallery::pages
