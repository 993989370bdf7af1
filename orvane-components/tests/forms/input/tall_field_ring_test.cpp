// A field taller than the scroll box it sits in still wears its ring on every edge in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/textarea.hpp"

namespace {

using orvane::InputState;
using State = ui::Handle<InputState>;

struct TallFieldRing : orvane_test::ComponentTest {
    TallFieldRing() : ComponentTest({.window = {500, 400}}) {}
    State make(std::size_t lines) {
        std::string text;
        for (std::size_t i = 0; i < lines; ++i) text += "line " + std::to_string(i) + "\n";
        return app.make<InputState>(InputState::with_value(app, text));
    }
    // A scroll box filling the window: a field, the text area, a button.
    void show_notes(const State& title, const State& body) {
        show([title, body] {
            return ui::div()
                .id("box")
                .w(ui::px(500))
                .h(ui::px(400))
                .overflow_y_scroll()
                .flex_col()
                .gap(ui::px(12))
                .p(ui::px(16))
                .child(orvane::TextField(title).aria_label("Title"))
                .child(orvane::TextArea(body).aria_label("Body").full_width())
                .child(orvane::Button("save").label("Save"));
        });
    }
    // Whether a glow in the focus colour paints over `p`, inside its clip.
    bool glow_at(ui::Point p) {
        for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites())
            if (s.color == colors().focus && s.bounds.contains(p) && s.clip.bounds.contains(p)) return true;
        return false;
    }
};

TEST_F(TallFieldRing, EveryEdgeInViewOfATextAreaTallerThanItsBoxShowsTheRing) {
    for (const std::size_t lines : {3u, 120u}) {
        const State title = make(0), body = make(lines);
        show_notes(title, body);
        t.window().blur();
        t.press("tab");
        t.press("tab");
        t.advance(400);
        t.draw();
        ASSERT_TRUE(body.read(app).focus_handle().is_focused(t.window())) << lines;
        const ui::Bounds box = *t.bounds_of("box");
        const ui::Bounds area = *t.bounds_of(ui::ElementId("input", body.entity_id()));
        const float top = std::max(area.top(), box.top()) + 1, bottom = std::min(area.bottom(), box.bottom()) - 1;
        // The ring lies just outside the box of the field, down both sides as far as they show.
        for (float y = top + 12; y < bottom - 12; y += 10) {
            EXPECT_TRUE(glow_at({area.left() - 1, y})) << lines << " left at " << y;
            EXPECT_TRUE(glow_at({area.right() + 1, y})) << lines << " right at " << y;
        }
        if (area.top() > box.top()) {
            EXPECT_TRUE(glow_at({area.center().x, area.top() - 1})) << lines;
        }
    }
}

}  // namespace
