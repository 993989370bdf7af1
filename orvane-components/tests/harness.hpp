#pragma once
// The harness component tests share: a test window on the headless platform with the light theme and
// the library's icons, content shown every frame inside the library's focus root, and readers for
// what a user or assistive technology would find: accessibility nodes, where the focus is, and the
// fills and focus ring painted over and around a part found by its (scoped) element id.
//
//   struct Switches : orvane_test::ComponentTest {};
//   TEST_F(Switches, ClickingTurnsItOn) {
//       show([] { return orvane::Switch("wifi").label("Wi-Fi"); });
//       t.click("wifi");
//       EXPECT_EQ(checked("wifi"), ui::Toggled::True);
//   }

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "orvane/components/focus.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/accessibility.hpp"
#include "ui/testing.hpp"

namespace orvane_test {

// Plain tab stops `show` puts around the content, so a test can Tab into it and out again: "before"
// ahead of it and "after" behind it, reported as buttons named "Before" and "After".
enum class TabStops { None, After, Around };

struct Stage {
    ui::Size window{800, 600};
    TabStops tab_stops = TabStops::None;
};

class Harness {
public:
    explicit Harness(Stage stage = {}) : t(stage.window), app(t.app()), tab_stops_(stage.tab_stops) {
        orvane::ThemeProvider::init_with(orvane::Theme::light(), app);
        app.set_asset_source(std::make_shared<orvane::OrvaneAssets>());
    }
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    ui::TestWindow t;
    ui::App& app;

    // Renders `content` (called with no arguments, or with the window and app) every frame from now
    // on, inside the focus root, then draws. It sits at the window's top-left corner (below the
    // "before" stop when there is one) in a column, keeping its own width.
    template <class F>
    void show(F content) {
        if constexpr (std::is_invocable_v<const F&, ui::Window&, ui::App&>) {
            show_content([content](ui::Window& w, ui::App& app) -> ui::AnyElement { return content(w, app); });
        } else {
            show_content([content](ui::Window&, ui::App&) -> ui::AnyElement { return content(); });
        }
    }

    [[nodiscard]] const orvane::ThemeColors& colors() { return orvane::ActiveTheme::colors(app); }

    // ---- what a user does, beyond the window's own clicks and keys

    // Moves the pointer to the centre of the element.
    void hover(const ui::ElementId& id) {
        const auto bounds = t.bounds_of(id);
        ASSERT_TRUE(bounds) << "nothing rendered with id " << id.to_string();
        t.mouse_move(bounds->center());
    }
    // Drops the focus, then presses Tab until the node named `name` holds it.
    void tab_to(std::string_view name) {
        t.window().blur();
        t.draw();
        for (int i = 0; i < 20 && !focused(name); ++i) t.press("tab");
        ASSERT_TRUE(focused(name)) << name;
    }

    // ---- what assistive technology finds

    [[nodiscard]] const ui::AccessNode* node(const ui::ElementId& id) { return t.access_node(id); }
    // The last node whose accessible name is `name`; null when none is.
    [[nodiscard]] const ui::AccessNode* node_named(std::string_view name) {
        const ui::AccessNode* found = nullptr;
        for (const ui::AccessNode& n : t.accessibility_tree().nodes())
            if (n.props.name && std::string_view(*n.props.name) == name) found = &n;
        return found;
    }
    [[nodiscard]] std::optional<ui::Toggled> checked(const ui::ElementId& id) {
        const ui::AccessNode* n = node(id);
        return n ? n->props.checked : std::nullopt;
    }
    // Whether the node named `name` is where the focused part recorded its bounds.
    [[nodiscard]] bool focused(std::string_view name) {
        const ui::AccessNode* n = node_named(name);
        const auto bounds = orvane::util::focused_bounds(t.window(), app);
        return n && bounds && *bounds == n->bounds;
    }
    // Whether the part's own tab stop, the handle it keeps under `scoped(id, "focus")`, holds the focus.
    [[nodiscard]] bool part_focused(const ui::ElementId& id) {
        return orvane::util::tab_stop_handle(orvane::element_id::scoped(id, "focus"), t.window(), app)
            .is_focused(t.window());
    }

    // ---- what is painted in the last frame

    // The quads painted exactly over the element's bounds, back to front; none when it did not render.
    [[nodiscard]] std::vector<ui::Quad> quads_over(const ui::ElementId& id) {
        std::vector<ui::Quad> out;
        const auto bounds = t.bounds_of(id);
        if (!bounds) return out;
        for (const ui::Quad& q : t.scene().quads())
            if (q.bounds == *bounds) out.push_back(q);
        return out;
    }
    // The topmost quad over the element that paints a fill.
    [[nodiscard]] std::optional<ui::Quad> fill_quad(const ui::ElementId& id) {
        std::optional<ui::Quad> found;
        for (const ui::Quad& q : quads_over(id))
            if (!q.background.is_transparent()) found = q;
        return found;
    }
    [[nodiscard]] std::optional<ui::Hsla> fill_of(const ui::ElementId& id) {
        const auto q = fill_quad(id);
        return q ? std::optional(q->background.color) : std::nullopt;
    }
    // Whether some quad over the element is filled with `colour` (a hover or pressed layer may lie on top).
    [[nodiscard]] bool paints(const ui::ElementId& id, ui::Hsla colour) {
        for (const ui::Quad& q : quads_over(id))
            if (!q.background.is_transparent() && q.background.color == colour) return true;
        return false;
    }
    // Every quad of the frame that paints a fill.
    [[nodiscard]] std::vector<ui::Quad> fills() {
        std::vector<ui::Quad> out;
        for (const ui::Quad& q : t.scene().quads())
            if (!q.background.is_transparent()) out.push_back(q);
        return out;
    }

    // A focus ring hung around a part: how far it stands off the part, and whether the band between
    // them is painted in the background colour.
    struct Ring {
        float gap = 0;
        bool band = false;
    };
    // The focus ring whose glow surrounds the element on every side alike; none when no glow does.
    // The glow reaches five pixels beyond the ring's holder, which reaches the gap beyond the part.
    [[nodiscard]] std::optional<Ring> ring_around(const ui::ElementId& id) {
        constexpr float GLOW = 5;
        const auto bounds = t.bounds_of(id);
        if (!bounds) return std::nullopt;
        const auto near = [](const ui::Bounds& a, const ui::Bounds& b) {
            return std::abs(a.left() - b.left()) < 0.01f && std::abs(a.top() - b.top()) < 0.01f &&
                   std::abs(a.right() - b.right()) < 0.01f && std::abs(a.bottom() - b.bottom()) < 0.01f;
        };
        // A long glow is drawn in pieces: its top-left piece says how far it stands off, and the pieces
        // of its colour inside that reach make it up.
        const auto& sprites = t.scene().monochrome_sprites();
        for (const ui::MonochromeSprite& glow : sprites) {
            const float gap = bounds->left() - glow.bounds.left() - GLOW;
            const ui::Bounds reach = bounds->inset(-(GLOW + gap));
            if (gap < -0.01f || std::abs(glow.bounds.top() - reach.top()) > 0.01f) continue;
            ui::Bounds whole = glow.bounds;
            for (const ui::MonochromeSprite& piece : sprites)
                if (piece.color == glow.color && reach.inset(-0.01f).contains(piece.bounds.origin) &&
                    piece.bounds.right() <= reach.right() + 0.01f && piece.bounds.bottom() <= reach.bottom() + 0.01f)
                    whole = ui::Bounds::from_corners({std::min(whole.left(), piece.bounds.left()), std::min(whole.top(), piece.bounds.top())},
                                                     {std::max(whole.right(), piece.bounds.right()),
                                                      std::max(whole.bottom(), piece.bounds.bottom())});
            if (!near(whole, reach)) continue;
            Ring ring{gap < 0.01f ? 0 : gap, false};
            for (const ui::Quad& q : t.scene().quads())
                ring.band = ring.band || (ring.gap > 0 && near(q.bounds, bounds->inset(-ring.gap)) &&
                                          q.border_color == colors().background &&
                                          q.border_widths == ui::Edges<float>::all(ring.gap));
            return ring;
        }
        return std::nullopt;
    }

    // The frame with the focus-visible flag off and the same frame with it on, each `settle_ms` after
    // the flag changes (ring fades run to their end); the flag is put back as it was.
    [[nodiscard]] std::pair<ui::Scene, ui::Scene> scenes_without_and_with_focus_visible(std::uint64_t settle_ms = 0) {
        const bool was = orvane::util::focus_visible(app);
        const auto frame_with = [&](bool visible) {
            orvane::util::set_focus_visible(visible, app);
            if (settle_ms) t.advance(settle_ms);
            (void)t.redraw();
            return t.scene();
        };
        ui::Scene without = frame_with(false);
        ui::Scene with = frame_with(true);
        orvane::util::set_focus_visible(was, app);
        (void)t.redraw();
        return {std::move(without), std::move(with)};
    }

    // Whether the focused stop wears a ring: the frame with the focus-visible flag on paints something
    // on or around the stop that the same frame with the flag off does not (ring fades run to their
    // end first), or a glow in the focus colour there. False when nothing rendered holds the focus.
    [[nodiscard]] bool ring_at_focus() {
        constexpr std::uint64_t SETTLE_MS = 400;
        constexpr float REACH = 12;  // a glow and the gap before it
        const auto at = t.window().focused_bounds();
        if (!at) return false;
        const auto [without, with] = scenes_without_and_with_focus_visible(SETTLE_MS);
        const ui::Bounds near = at->inset(-REACH);
        for (const ui::Bounds& changed : ui::changed_areas(without, with))
            if (changed.intersects(near)) return true;
        // A field's ring shows on any focus, the pointer's too: its glow in the focus colour.
        for (const ui::MonochromeSprite& glow : with.monochrome_sprites())
            if (glow.color == colors().focus && glow.bounds.intersects(near)) return true;
        return false;
    }

private:
    using Content = std::function<ui::AnyElement(ui::Window&, ui::App&)>;

    void show_content(Content content) {
        t.render([this, content = std::move(content)](ui::Window& w, ui::App& app) -> ui::AnyElement {
            return orvane::util::app_focus_root(ui::div()
                                                    .size_full()
                                                    .flex_col()
                                                    .items_start()
                                                    .gap(ui::px(10))
                                                    .when(tab_stops_ == TabStops::Around,
                                                          [&](ui::Div d) { return std::move(d).child(stop("before", "Before", w, app)); })
                                                    .child(content(w, app))
                                                    .when(tab_stops_ != TabStops::None,
                                                          [&](ui::Div d) { return std::move(d).child(stop("after", "After", w, app)); }),
                                                w, app);
        });
        t.draw();
    }

    // A small box that takes the focus by click or Tab and records its bounds while focused.
    static ui::Div stop(std::string_view key, std::string_view name, ui::Window& w, ui::App& app) {
        const ui::ElementId id(key);
        const ui::FocusHandle focus = orvane::util::tab_stop_handle(orvane::element_id::scoped(id, "focus"), w, app);
        ui::Div box = ui::div().id(id).w(ui::px(40)).h(ui::px(10)).track_focus(focus);
        ui::AccessProps& access = box.accessibility();
        access.role = ui::Role::Button;
        access.name = ui::SharedString(name);
        return orvane::util::record_focus_bounds(std::move(box), focus, w, app);
    }

    TabStops tab_stops_;
};

// The fixture base: `struct Suite : orvane_test::ComponentTest {}` then TEST_F(Suite, ...).
struct ComponentTest : ::testing::Test, Harness {
    explicit ComponentTest(Stage stage = {}) : Harness(stage) {}
};

}  // namespace orvane_test
