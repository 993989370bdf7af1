/*
 * Drives a headless test window with simulated pointer and key events and checks who hears them,
 * in what order, and what the next frame shows. Most tests set a render callback that builds a
 * small element tree, send events, then compare a log, a counter or the colours of the drawn
 * quads. Render callbacks and listeners refer to locals of the test, so these must outlive the
 * frames that use them, and changing one alters behaviour from the next event or frame on. Keys
 * follow the path to the focused element, so tests of element key listeners draw and focus first.
 * Keystroke parsing is tested on its own, without a window.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ui/testing.hpp"
#include "ui/window_keys.hpp"

namespace {

using ui::AnyElement;
using ui::App;
using ui::div;
using ui::px;
using ui::Window;

using Log = std::vector<std::string>;

// Coordinates are cut to whole numbers, so a move to 150, 150 with a button down logs as "150,150
// held".
std::string fmt_point(ui::Point p, bool held) {
    return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) + (held ? " held" : "");
}

TEST(Keystrokes, ParseTheNotationWithReadableErrors) {
    // `key` is in lower case and `typed` is the text the stroke would enter. "A" becomes key "a"
    // with shift and types "A"; control, alt or platform leave nothing typed. In "ctrl--" the last
    // dash is the key itself.
    struct Case {
        const char* text;
        const char* key;
        ui::Modifiers modifiers;
        std::optional<std::string> typed;
    } cases[] = {
        {"a", "a", {}, "a"},
        {"A", "a", {.shift = true}, "A"},
        {"shift-a", "a", {.shift = true}, "A"},
        {"ctrl-k", "k", {.control = true}, std::nullopt},
        {"shift-tab", "tab", {.shift = true}, std::nullopt},
        {"enter", "enter", {}, std::nullopt},
        {"space", "space", {}, " "},
        {"cmd-shift-p", "p", {.shift = true, .platform = true}, std::nullopt},
        {"alt-f4", "f4", {.alt = true}, std::nullopt},
        {"ctrl--", "-", {.control = true}, std::nullopt},
        {"-", "-", {}, "-"},
        {"PageDown", "pagedown", {}, std::nullopt},
        {"é", "é", {}, "é"},
        // The context-menu key under both of its names.
        {"contextmenu", "contextmenu", {}, std::nullopt},
        {"shift-menu", "menu", {.shift = true}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto k = ui::parse_keystroke(c.text);
        // The assertion leaves the test on an error, since the checks after it dereference the
        // result; the error text is read only when the assertion fails.
        ASSERT_TRUE(k.has_value()) << c.text << ": " << k.error();
        EXPECT_EQ(k->key, c.key) << c.text;
        EXPECT_EQ(k->modifiers, c.modifiers) << c.text;
        EXPECT_EQ(k->key_char, c.typed) << c.text;
    }
    // Modifiers print in a fixed order whatever order they were written in, so one stroke has one
    // text form.
    EXPECT_EQ(ui::keystroke_to_string(*ui::parse_keystroke("shift-ctrl-k")), "ctrl-shift-k");

    // The messages quote the part at fault and the whole input. "ctrl-" ends after its separator
    // and so lacks a key, unlike "ctrl--" above.
    struct Bad {
        const char* text;
        const char* message;
    } bad[] = {
        {"", "empty keystroke"},
        {"ctrl-", "missing key after \"ctrl-\""},
        {"hyper-k", "unknown modifier \"hyper\" in \"hyper-k\""},
        {"ctrl-banana", "unknown key \"banana\" in \"ctrl-banana\""},
        {"f99", "unknown key \"f99\" in \"f99\""},
    };
    for (const auto& b : bad) {
        const auto k = ui::parse_keystroke(b.text);
        ASSERT_FALSE(k.has_value()) << b.text;
        EXPECT_EQ(k.error(), b.message);
    }
}

// An outer box with an inner box; both log their listeners.
AnyElement nested(Log& log, bool inner_stops = false, bool outer_prevents = false) {
    // The inner box fills the top left quarter of the outer one: a press at 10, 10 lies in both,
    // one at 80, 80 in the outer box alone.
    return div().id("outer").w(px(100)).h(px(100))
        .capture_any_mouse_down([&log, outer_prevents](const ui::MouseDownEvent&, Window& w, App&) {
            log.push_back("outer capture");
            if (outer_prevents) w.prevent_default();
        })
        .on_any_mouse_down([&log](const ui::MouseDownEvent&, Window&, App&) { log.push_back("outer bubble"); })
        .child(div().id("inner").w(px(50)).h(px(50))
                   .capture_any_mouse_down([&log](const ui::MouseDownEvent&, Window&, App&) { log.push_back("inner capture"); })
                   .on_any_mouse_down([&log, inner_stops](const ui::MouseDownEvent&, Window& w, App&) {
                       log.push_back("inner bubble");
                       if (inner_stops) w.stop_propagation();
                   }));
}

TEST(Dispatch, MouseListenersCaptureDownThenBubbleUpAndStopPropagation) {
    ui::TestWindow t({200, 200});
    Log log;
    t.render([&](Window&, App&) { return nested(log); });
    t.mouse_down({10, 10});
    EXPECT_EQ(log, (Log{"outer capture", "inner capture", "inner bubble", "outer bubble"}));
    log.clear();
    t.mouse_down({80, 80});  // only the outer box is under the pointer
    EXPECT_EQ(log, (Log{"outer capture", "outer bubble"}));
    log.clear();
    // Rendering again replaces the listeners. Stopping in the inner bubble listener comes after
    // both captures, so only "outer bubble" drops out of the log.
    t.render([&](Window&, App&) { return nested(log, true); });
    t.mouse_down({10, 10});
    EXPECT_EQ(log, (Log{"outer capture", "inner capture", "inner bubble"}));
}

TEST(Dispatch, MouseDownOutsideDeferredOrderAndOcclusion) {
    ui::TestWindow t({200, 200});
    Log log;
    // Panel and popover share the top left corner, 50 and 40 wide, so a press at 10, 10 lies
    // inside root, panel and popover at once.
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .size_full()
            .child(div().id("panel").w(px(50)).h(px(50)).on_mouse_down_outside(
                [&](const ui::MouseDownEvent&, Window&, App&) { log.push_back("outside panel"); }))
            .child(ui::deferred(div()
                                    .id("popover")
                                    .absolute()
                                    .top(px(0))
                                    .left(px(0))
                                    .w(px(40))
                                    .h(px(40))
                                    .occlude()
                                    .capture_any_mouse_down([&](const ui::MouseDownEvent&, Window&, App&) {
                                        log.push_back("popover capture");
                                    })))
            .capture_any_mouse_down([&](const ui::MouseDownEvent&, Window&, App&) { log.push_back("root capture"); })
            .on_any_mouse_down([&](const ui::MouseDownEvent&, Window&, App&) { log.push_back("root bubble"); });
    });
    t.mouse_down({10, 10});
    // The popover is drawn on top and occludes everything under it, its parents included.
    EXPECT_EQ(log, (Log{"popover capture"}));
    log.clear();
    // Beyond both small boxes, so the popover stays silent while the panel's outside listener
    // runs. It logs before "root bubble" because it takes part in the capture phase.
    t.mouse_down({150, 150});
    // Capture runs in paint order: the root registered before the panel inside it.
    EXPECT_EQ(log, (Log{"root capture", "outside panel", "root bubble"}));
}

TEST(Dispatch, ClicksNeedPressAndReleaseOnTheSameElement) {
    ui::TestWindow t({200, 200});
    int a = 0, b = 0;
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .child(div().id("a").w(px(50)).h(px(50)).on_click([&](const ui::ClickEvent& e, Window&, App&) {
                EXPECT_FALSE(e.is_keyboard());
                ++a;
            }))
            .child(div().id("b").w(px(50)).h(px(50)).on_click([&](const ui::ClickEvent&, Window&, App&) { ++b; }));
    });
    t.click("a");
    EXPECT_EQ(a, 1);
    // The boxes sit side by side, `a` from 0 to 50 and `b` from 50 to 100. Pressing at 10 and
    // releasing at 60 gives each of them only half a click.
    t.mouse_down({10, 10});
    t.mouse_up({60, 10});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(Dispatch, APressTakenInTheCapturePhaseNeitherClicksNorFocusesWhatIsUnderIt) {
    ui::TestWindow t({200, 200});
    auto handle = t.window().focus_handle();
    int clicks = 0;
    // The listener reads this by reference at each press, so clearing it later changes the outcome
    // without a new render.
    bool take = true;
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .capture_any_mouse_down([&](const ui::MouseDownEvent&, Window& w, App&) {
                // Stopping on the way down keeps the press from the button, so neither the click
                // is armed nor the focus moved.
                if (take) w.stop_propagation();
            })
            .child(div().id("button").w(px(50)).h(px(50)).track_focus(handle).on_click(
                [&](const ui::ClickEvent&, Window&, App&) { ++clicks; }));
    });
    t.click("button");
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(handle.is_focused(t.window()));
    take = false;
    t.click("button");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(handle.is_focused(t.window()));
}

TEST(Dispatch, WheelShiftTurnsVerticalIntoHorizontalAndPassesNonBlockingOcclusion) {
    ui::TestWindow t({200, 200});
    std::vector<ui::Point> deltas;
    t.render([&](Window&, App&) -> AnyElement {
        // The root collects the deltas although the pointer is over the child, which blocks other
        // mouse events but lets the wheel through.
        return div()
            .size_full()
            .on_scroll_wheel([&](const ui::ScrollWheelEvent& e, Window&, App&) { deltas.push_back(e.delta.delta); })
            .child(div().w(px(50)).h(px(50)).block_mouse_except_scroll());
    });
    t.scroll({10, 10}, {0, 3});
    // With shift held, the vertical 3 arrives as horizontal: {0, 3} becomes {3, 0}.
    t.scroll({10, 10}, {0, 3}, ui::ScrollDelta::Unit::Lines, {.shift = true});
    EXPECT_EQ(deltas, (std::vector<ui::Point>{{0, 3}, {3, 0}}));
}

TEST(Hover, RefinementsGroupsListenersAndCursor) {
    ui::TestWindow t({200, 200});
    Log log;
    const ui::Hsla base = ui::rgb(0x111111), hovered = ui::rgb(0x222222), grouped = ui::rgb(0x333333);
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .id("card")
            .group("card")
            .w(px(100))
            .h(px(100))
            .bg(base)
            .cursor(ui::CursorStyle::PointingHand)
            .hover([&](auto s) { return std::move(s).bg(hovered); })
            .on_hover([&](bool h, Window&, App&) { log.push_back(h ? "enter" : "leave"); })
            .child(div().ml(px(60)).w(px(10)).h(px(10)).bg(base).group_hover("card", [&](auto s) {
                return std::move(s).bg(grouped);
            }));
    });
    t.draw();
    // Quads come in paint order, so index 0 is the card and index 1 the small box inside it.
    EXPECT_EQ(t.scene().quads()[0].background.color, base);
    // The small box starts at x = 60, so the pointer at 5 is on the card but not on the box. The
    // box changes colour only through the group it names.
    t.mouse_move({5, 5});
    EXPECT_EQ(t.scene().quads()[0].background.color, hovered);
    EXPECT_EQ(t.scene().quads()[1].background.color, grouped);
    EXPECT_EQ(t.platform_window().cursor(), ui::CursorStyle::PointingHand);
    // Leaving restores both colours and the cursor, and the listener hears a single "leave".
    t.mouse_move({150, 150});
    EXPECT_EQ(t.scene().quads()[0].background.color, base);
    EXPECT_EQ(t.scene().quads()[1].background.color, base);
    EXPECT_EQ(t.platform_window().cursor(), ui::CursorStyle::Arrow);
    EXPECT_EQ(log, (Log{"enter", "leave"}));
}

// A box that appears under a resting pointer hears "enter" with the frame that shows it, as the frame's
// hit test counts it hovered; boxes with indexed ids one apart are told apart.
TEST(Hover, AnElementThatAppearsUnderTheRestingPointerHearsItWithItsFrame) {
    ui::TestWindow t({200, 200});
    Log log;
    int shown = 1;
    t.render([&](Window&, App&) -> AnyElement {
        return div().child(div()
                               .id(ui::ElementId("card", shown))
                               .w(px(100))
                               .h(px(100))
                               .on_hover([&log, shown](bool h, Window&, App&) {
                                   // `shown` is copied into the listener when the frame is built,
                                   // so each listener keeps the number of the card it was made
                                   // for.
                                   log.push_back(std::to_string(shown) + (h ? " enter" : " leave"));
                               }));
    });
    t.draw();
    t.mouse_move({5, 5});
    shown = 2;  // the card under the pointer is replaced by another
    t.window().refresh();
    t.draw();
    // The replaced card is gone from the tree and hears no "leave"; the new one hears "enter"
    // without any pointer event.
    EXPECT_EQ(log, (Log{"1 enter", "2 enter"}));
    // A move within the same card must not repeat the "enter" it already had from the frame.
    t.mouse_move({6, 6});
    EXPECT_EQ(log, (Log{"1 enter", "2 enter"}));
}

// A layout that moves under a pointer at rest (the window resized) moves the hover with it: what the
// pointer left hears "leave" and stops looking hovered, what it now lies on hears "enter".
TEST(Hover, HoverFollowsALayoutThatMovesUnderTheRestingPointer) {
    ui::TestWindow t({400, 100});
    Log log;
    const ui::Hsla base = ui::rgb(0x111111), hovered = ui::rgb(0x222222);
    t.render([&](Window&, App&) -> AnyElement {
        return div().size_full().flex().flex_row().justify_center().child(
            div()
                .w(px(100))
                .h_full()
                .bg(base)
                .hover([&](auto s) { return std::move(s).bg(hovered); })
                .on_hover([&](bool h, Window&, App&) { log.push_back(h ? "enter" : "leave"); }));
    });
    // The box is centred, so its left edge is at (400 - 100) / 2 = 150 and the pointer at 200 is
    // in its middle.
    t.mouse_move({200, 50});  // on the box, 150 to 250 across
    EXPECT_EQ(log, Log{"enter"});
    // No mouse event follows the resize. The pointer stays at 200 while the box now starts at (600
    // - 100) / 2 = 250.
    t.resize({600, 100});  // the box moves to 250 to 350
    t.draw();
    EXPECT_EQ(log, (Log{"enter", "leave"}));
    // The very frame that moved the box must already show it unhovered, not a later one.
    EXPECT_EQ(t.scene().quads()[0].background.color, base);
    t.resize({400, 100});
    t.draw();
    EXPECT_EQ(log, (Log{"enter", "leave", "enter"}));
    EXPECT_EQ(t.scene().quads()[0].background.color, hovered);
}

TEST(Active, StyleHoldsWhileTheButtonIsDownOnTheElement) {
    ui::TestWindow t({200, 200});
    const ui::Hsla base = ui::rgb(0x111111), pressed = ui::rgb(0x444444);
    t.render([&](Window&, App&) -> AnyElement {
        return div().id("button").w(px(50)).h(px(50)).bg(base).active([&](auto s) { return std::move(s).bg(pressed); });
    });
    t.mouse_down({10, 10});
    // The scene is read without a draw() call, so mouse_down() has to have brought the frame up to
    // date itself.
    EXPECT_EQ(t.scene().quads()[0].background.color, pressed);
    // The release happens far from the button and must still end the pressed look.
    t.mouse_up({150, 150});  // released anywhere
    EXPECT_EQ(t.scene().quads()[0].background.color, base);
}

// The order of the members is that of the braced lists that fill them, not the tab order: the form
// draws a, skipped, b, c.
struct Focusables {
    ui::FocusHandle a, b, c, skipped;
};

AnyElement three_fields(const Focusables& f, Log& log) {
    // The listener keeps only the pointer `name`, so callers must pass text that lives as long as
    // the elements, such as the literals used here.
    const auto field = [&](const char* name, const ui::FocusHandle& h) {
        return div()
            .id(std::string_view(name))
            .w(px(40))
            .h(px(20))
            .track_focus(h)
            .key_context("Field")
            .on_key_down([&log, name](const ui::KeyDownEvent& e, Window&, App&) {
                log.push_back(std::string(name) + " " + std::string(e.keystroke.key.view()));
            });
    };
    // The form listens in both phases, so its entries frame those of the focused field: capture
    // before it, bubble after it.
    return div()
        .id("form")
        .flex_row()
        .key_context("Form")
        .capture_key_down([&log](const ui::KeyDownEvent& e, Window&, App&) {
            log.push_back("form capture " + std::string(e.keystroke.key.view()));
        })
        .on_key_down([&log](const ui::KeyDownEvent& e, Window&, App&) {
            log.push_back("form bubble " + std::string(e.keystroke.key.view()));
        })
        .child(field("a", f.a))
        .child(field("skip", f.skipped))
        .child(field("b", f.b))
        .child(field("c", f.c));
}

TEST(Focus, TraversalKeyPathContextsAndMouseDownFocus) {
    ui::TestWindow t({400, 100});
    Log log;
    // The fourth handle is the one taken out of the tab order. It can still be focused directly,
    // which the next test relies on.
    Focusables f{t.window().focus_handle(), t.window().focus_handle(), t.window().focus_handle(),
                 t.window().focus_handle().tab_stop(false)};
    t.render([&](Window&, App&) { return three_fields(f, log); });
    t.draw();
    t.window().focus_next();  // from nothing: the first stop
    EXPECT_TRUE(f.a.is_focused(t.window()));
    t.window().focus_next();
    EXPECT_TRUE(f.b.is_focused(t.window()));  // "skip" is not a tab stop
    // From b to c, then past the end round to a. Going back from a wraps the other way, to c.
    t.window().focus_next();
    t.window().focus_next();  // wraps
    EXPECT_TRUE(f.a.is_focused(t.window()));
    t.window().focus_prev();
    EXPECT_TRUE(f.c.is_focused(t.window()));

    t.press("x");
    // Only the focused field and its ancestors hear the key; a and b stay out of the log.
    EXPECT_EQ(log, (Log{"form capture x", "c x", "form bubble x"}));
    // The contexts run from the outermost element to the focused one.
    EXPECT_EQ(t.window().context_stack(), (std::vector<ui::SharedString>{"Form", "Field"}));

    // The field has no click listener: tracking a focus handle is enough for a press to focus it.
    t.click("a");
    EXPECT_TRUE(f.a.is_focused(t.window()));
    t.window().blur();
    log.clear();
    t.press("y");  // nothing focused: no element path
    EXPECT_TRUE(log.empty());
}

// Focus moved by a shortcut onto an element that is no tab stop: Tab goes on from its place.
TEST(Focus, TabGoesOnFromAFocusedElementThatIsNoStop) {
    ui::TestWindow t({400, 100});
    Log log;
    Focusables f{t.window().focus_handle(), t.window().focus_handle(), t.window().focus_handle(),
                 t.window().focus_handle().tab_stop(false)};
    t.render([&](Window&, App&) { return three_fields(f, log); });
    t.draw();
    // The skipped field lies between a and b in drawing order, so next leads to b and previous to
    // a instead of starting from the ends.
    t.window().focus(f.skipped);
    t.window().focus_next();
    EXPECT_TRUE(f.b.is_focused(t.window()));
    t.window().focus(f.skipped);
    t.window().focus_prev();
    EXPECT_TRUE(f.a.is_focused(t.window()));
}

// Two components given one id keep their focus in one keyed slot, and both elements track it: the
// clash is named once on stderr, and the element drawn last (the overlay over the page) takes the keys.
TEST(Focus, AnIdGivenToTwoElementsIsReportedOnceAndTheLastDrawnTakesTheKeys) {
    ui::TestWindow t({200, 200});
    Log log;
    // Each render fills this from the keyed slot, so it is usable only after the first frame has
    // been drawn.
    ui::FocusHandle shared;
    t.render([&](Window& w, App& app) -> AnyElement {
        // The factory makes the handle when the slot is still empty; later frames read the same
        // one back, so the focus outlasts the rebuilt elements.
        shared = w.keyed_state<ui::FocusHandle>(ui::ElementId::child("add-person", "focus"), [&w] {
                      return w.focus_handle();
                  }).read(app);
        ui::Div button = div().id("add-person").w(px(20)).h(px(20)).track_focus(shared).on_key_down(
            [&log](const ui::KeyDownEvent& e, Window&, App&) { log.push_back("button " + e.keystroke.key.str()); });
        // The role shows up in the report, which speaks of "a button" here and of "an element" for
        // the other one, which has no role.
        button.accessibility().role = ui::Role::Button;
        return div()
            .child(std::move(button))
            .child(div().id(ui::ElementId::child("add-person", "scroll")).w(px(20)).h(px(20)).track_focus(shared).on_key_down(
                [&log](const ui::KeyDownEvent& e, Window&, App&) { log.push_back("dialog " + e.keystroke.key.str()); }));
    });
    // Two frames are drawn under the capture, so a report repeated with each frame would be
    // counted twice.
    testing::internal::CaptureStderr();
    t.draw();
    t.redraw();
    const std::string err = testing::internal::GetCapturedStderr();
    std::size_t reports = 0;
    // Counts the matches by searching again one character after each; find() returns npos when
    // there are no more.
    for (std::size_t at = err.find("ui: two elements"); at != std::string::npos; at = err.find("ui: two elements", at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u) << err;
    EXPECT_NE(err.find("kept under id \"add-person/focus\""), std::string::npos) << err;
    EXPECT_NE(err.find("a button with id \"add-person\" and an element with id \"add-person/scroll\""),
              std::string::npos)
        << err;

    shared.focus(t.window());
    t.press("x");
    EXPECT_EQ(log, (Log{"dialog x"}));
}

TEST(Focus, MouseDownThatPreventsDefaultDoesNotFocus) {
    ui::TestWindow t({200, 200});
    auto handle = t.window().focus_handle();
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .capture_any_mouse_down([](const ui::MouseDownEvent&, Window& w, App&) { w.prevent_default(); })
            .child(div().id("field").w(px(50)).h(px(50)).track_focus(handle));
    });
    // Preventing the default does not stop the event. It only cancels what the press would do by
    // itself, here focusing the field.
    t.click("field");
    EXPECT_FALSE(handle.is_focused(t.window()));
}

TEST(Focus, ContainmentFocusOutAndActivation) {
    ui::TestWindow t({200, 200});
    auto outer = t.window().focus_handle();
    auto inner = t.window().focus_handle();
    auto other = t.window().focus_handle();
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .child(div().track_focus(outer).child(div().w(px(10)).h(px(10)).track_focus(inner)))
            .child(div().w(px(10)).h(px(10)).track_focus(other));
    });
    t.draw();
    int left = 0;
    // The listener concerns the whole subtree of `outer`: it runs when the focus leaves that
    // subtree, not when it moves around within it.
    auto sub = t.window().on_focus_out(outer, [&](Window&, App&) { ++left; });
    std::vector<bool> activation;
    auto act = t.window().on_activation_change([&](bool a, Window&, App&) { activation.push_back(a); });
    inner.focus(t.window());
    EXPECT_TRUE(outer.contains_focused(t.window()));
    EXPECT_TRUE(outer.contains(inner, t.window()));
    EXPECT_FALSE(other.contains_focused(t.window()));
    // The focus moves from the child to the container, which contains itself, so nothing has been
    // left yet.
    outer.focus(t.window());
    t.draw();
    EXPECT_EQ(left, 0);  // still inside
    // `other` is a sibling, outside the subtree, so the count rises once the next frame is drawn.
    other.focus(t.window());
    t.draw();
    EXPECT_EQ(left, 1);
    // Both changes come from the platform side and are heard in order, without a frame in between.
    t.platform_window().set_active(false);
    t.platform_window().set_active(true);
    EXPECT_EQ(activation, (std::vector<bool>{false, true}));
}

// A focused button with click listeners, for the keyboard click rules.
struct KeyboardClickFixture : ::testing::Test {
    ui::TestWindow t{{200, 200}};
    // Made from `t`, which must therefore stay declared above it, as members are initialised in
    // the order of their declaration.
    ui::FocusHandle handle = t.window().focus_handle();
    std::vector<std::string> clicks;
    // The listeners read these flags through `this` at each event, so a test can switch them
    // between two keys without rendering again.
    bool prevent_default = false;
    bool prevent_release = false;
    bool stop = false;

    // Runs before each test on a new fixture, so `clicks` starts empty. The tree is drawn before
    // the focus is set, so that the button tracking the handle exists when keys arrive.
    void SetUp() override {
        t.render([this](Window&, App&) -> AnyElement {
            return div()
                .id("button")
                .w(px(50))
                .h(px(20))
                .track_focus(handle)
                .on_key_down([this](const ui::KeyDownEvent&, Window& w, App&) {
                    if (prevent_default) w.prevent_default();
                    if (stop) w.stop_propagation();
                })
                .capture_key_up([this](const ui::KeyUpEvent&, Window& w, App&) {
                    if (prevent_release) w.prevent_default();
                })
                .on_click([this](const ui::ClickEvent& e, Window&, App&) {
                    // The key is looked at only for keyboard clicks, and its name is logged so
                    // that a test can tell which key caused the click.
                    clicks.push_back(e.is_keyboard() ? std::string(e.keyboard_key->view()) : "mouse");
                });
        });
        t.draw();
        handle.focus(t.window());
    }
};

TEST_F(KeyboardClickFixture, EnterOrSpaceReleasedOnTheFocusedElementClicks) {
    t.press("enter");
    t.press("space");
    EXPECT_EQ(clicks, (std::vector<std::string>{"enter", "space"}));
}

TEST_F(KeyboardClickFixture, OtherReleasesModifiersAndPreventedKeysDropThePendingClick) {
    // A press arms a click and the matching release fires it. Here the release of another key
    // comes first, so the later release of enter finds nothing armed.
    t.key_down("enter");
    t.key_up("a");  // another key's release drops it
    t.key_up("enter");
    t.key_down("space");
    t.key_up("shift-space");  // a release with a modifier drops it
    // Control keeps the press from arming anything, so the plain release that follows has nothing
    // to fire.
    t.key_down("ctrl-enter");  // a press with a modifier records nothing
    t.key_up("enter");
    prevent_release = true;
    // The press arms the click as usual, but the capture listener prevents the release, and with
    // it the click.
    t.press("space");  // a prevented release
    prevent_release = false;
    prevent_default = true;
    t.press("enter");  // a prevented press
    // One check covers the whole sequence, since entries are only ever added: a click from any of
    // the steps would still be here.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(KeyboardClickFixture, AStoppedKeyDownStillClicksButLosingFocusDoesNot) {
    // Stopping ends the event's way through the listeners but leaves the default action in place,
    // so the click is armed all the same.
    stop = true;
    t.press("enter");
    EXPECT_EQ(clicks, std::vector<std::string>{"enter"});
    t.key_down("space");
    // The focus is gone between press and release, so the release of space adds no click to the
    // one from enter.
    t.window().blur();
    t.key_up("space");
    EXPECT_EQ(clicks.size(), 1u);
}

// A key-down that hands the focus to another clickable element (a menu pick giving it back to its
// trigger) clicks neither: the release would otherwise activate the element that never saw the press.
TEST(Dispatch, AKeyDownThatMovesTheFocusArmsNoClick) {
    ui::TestWindow t({200, 200});
    std::vector<std::string> clicks;
    auto from = t.window().focus_handle();
    auto to = t.window().focus_handle();
    t.render([&](Window&, App&) -> AnyElement {
        // The inner listener outlives this helper call, so it copies `name` and refers only to
        // `clicks`, which belongs to the test.
        const auto clickable = [&](const char* name, const ui::FocusHandle& h) {
            return div().w(px(50)).h(px(20)).track_focus(h).on_click(
                [&clicks, name](const ui::ClickEvent&, Window&, App&) { clicks.push_back(name); });
        };
        return div()
            .child(clickable("from", from).on_key_down([&](const ui::KeyDownEvent&, Window& w, App&) { to.focus(w); }))
            .child(clickable("to", to));
    });
    t.draw();
    from.focus(t.window());
    t.draw();
    // Key-down and key-up in one call: the first reaches `from` and moves the focus, so the second
    // arrives with `to` focused.
    t.press("enter");
    EXPECT_TRUE(to.is_focused(t.window()));
    EXPECT_TRUE(clicks.empty());
    t.press("space");  // from `to`, which keeps the focus: its own press clicks it
    EXPECT_EQ(clicks, std::vector<std::string>{"to"});
}

TEST(Dispatch, KeystrokeInterceptorRunsFirstAndCanStop) {
    ui::TestWindow t({200, 200});
    Log log;
    auto handle = t.window().focus_handle();
    t.render([&](Window&, App&) -> AnyElement {
        return div().track_focus(handle).on_key_down(
            [&](const ui::KeyDownEvent&, Window&, App&) { log.push_back("element"); });
    });
    t.draw();
    handle.focus(t.window());
    // The result is kept in a variable for the whole test, as the interceptor has to be in place
    // for both presses.
    auto sub = t.app().intercept_keystrokes([&](const ui::KeyDownEvent& e, Window& w, App&) {
        log.push_back("interceptor");
        if (e.keystroke.modifiers.control) w.stop_propagation();
    });
    t.press("a");
    t.press("ctrl-a");
    // The plain key goes on from the interceptor to the element. The one with control is stopped
    // there, so it adds only "interceptor".
    EXPECT_EQ(log, (Log{"interceptor", "element", "interceptor"}));
}

TEST(Dispatch, MouseDownObserversSeeEveryPressFirstAndCannotStopIt) {
    ui::TestWindow t({200, 200});
    Log log;
    auto handle = t.window().focus_handle();
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .size_full()
            .capture_any_mouse_down([&](const ui::MouseDownEvent&, Window&, App&) { log.push_back("root"); })
            .child(ui::deferred(div()
                                    .id("popover")
                                    .absolute()
                                    .top(px(0))
                                    .left(px(0))
                                    .w(px(40))
                                    .h(px(40))
                                    .occlude()
                                    .track_focus(handle)
                                    .capture_any_mouse_down([&](const ui::MouseDownEvent&, Window&, App&) {
                                        log.push_back("popover");
                                    })));
    });
    // Held in an optional so that the test can end the observation halfway, by destroying what it
    // holds.
    auto sub = std::make_optional(t.app().observe_mouse_downs([&](const ui::MouseDownEvent&, Window& w, App&) {
        log.push_back("observer");
        // Both calls are made on purpose to show that they have no effect here: the popover still
        // hears the press and still takes the focus.
        w.stop_propagation();
        w.prevent_default();
    }));
    t.mouse_down({10, 10});  // over the occluding popover, which the root never hears of
    EXPECT_EQ(log, (Log{"observer", "popover"}));
    EXPECT_TRUE(handle.is_focused(t.window()));
    log.clear();
    t.mouse_down({150, 150});
    EXPECT_EQ(log, (Log{"observer", "root"}));
    log.clear();
    // From here on no observer is registered, so the same press as before logs "root" alone.
    sub.reset();
    t.mouse_down({150, 150});
    EXPECT_EQ(log, (Log{"root"}));
}

}  // namespace

namespace {

TEST(Dispatch, AWindowBubbleKeyListenerHearsKeysAfterTheFocusPathEvenWithNothingFocused) {
    ui::TestWindow t({200, 200});
    Log log;
    auto handle = t.window().focus_handle();
    t.render([&](Window&, App&) -> AnyElement {
        return div().track_focus(handle).child(ui::canvas([](ui::Bounds, Window&, App&) {},
                                                          [&](ui::Bounds, Window& w, App&) {
                                                              // The listener is registered on the window while the
                                                              // canvas paints, so hearing a key does not depend on
                                                              // the focus being inside this tree.
                                                              ui::on_window_key_event<ui::KeyDownEvent>(
                                                                  w, ui::DispatchPhase::Bubble,
                                                                  [&](const ui::KeyDownEvent&, Window&, App&) {
                                                                      log.push_back("window");
                                                                  });
                                                          }))
            .on_key_down([&](const ui::KeyDownEvent& e, Window& w, App&) {
                log.push_back("element");
                // Stopping at the element keeps the key from the window's listener, which comes
                // after the focus path in the bubble phase.
                if (e.keystroke.key == "s") w.stop_propagation();
            });
    });
    t.draw();
    t.press("a");  // nothing focused
    handle.focus(t.window());
    t.press("b");
    t.press("s");
    // "a" gives the first "window", as nothing is focused; "b" gives "element" and "window"; "s"
    // stops after "element".
    EXPECT_EQ(log, (Log{"window", "element", "window", "element"}));
}

TEST(Keystrokes, ArbitraryBytesNeverCrashTheParser) {
    // The fixed start value gives the same 5000 texts in each run, so a failing one turns up
    // again.
    std::uint32_t seed = 12345;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        // Takes the top 8 bits, a value from 0 to 255, as the low bits of such a generator repeat
        // after a short cycle. The unsigned arithmetic wraps by definition.
        return seed >> 24;
    };
    // Dashes and the letters of modifier names make near misses likely. The two bytes of "é" are
    // drawn one by one and, like 0xff, mostly leave text that is not valid UTF-8.
    const std::string alphabet = "-ctrlaltshiftcmdfnABCxyz019 \x01\xc3\xa9\xff";
    for (int i = 0; i < 5000; ++i) {
        std::string text;
        // Lengths run from 0 to 11, so the empty text is among them.
        const std::size_t length = next() % 12;
        for (std::size_t j = 0; j < length; ++j) text += alphabet[next() % alphabet.size()];
        const auto parsed = ui::parse_keystroke(text);
        // Whichever way the parse goes, it must have something to show: a key on success, a
        // message on failure.
        if (parsed) {
            EXPECT_FALSE(parsed->key.empty()) << text;
        } else {
            EXPECT_FALSE(parsed.error().empty()) << text;
        }
    }
}

TEST(Windows, CloseRequestsCloseAfterThePlatformCallback) {
    ui::TestWindow t;
    ui::App& app = t.app();
    // Taken before the request, because the window is on its way out afterwards and only its id
    // can still be used to look it up.
    const auto id = t.window().id();
    EXPECT_TRUE(t.window().on_close_requested());
    EXPECT_EQ(app.window(id), nullptr);  // closing: no longer handed out
    // Runs the work left over from the request, which is when the window is really removed, from
    // the app's list and from the platform's.
    app.run_until_parked();
    EXPECT_TRUE(app.windows().empty());
    EXPECT_TRUE(t.platform().windows().empty());
}

}  // namespace

namespace {

TEST(Dispatch, ATransparentBoxPaintsNothingButStillTakesClicks) {
    ui::TestWindow t({100, 100});
    int clicks = 0;
    t.render([&](Window&, App&) -> AnyElement {
        return div().id("ghost").w(px(50)).h(px(50)).opacity(0).bg(ui::black()).child(
            div().id("inner").size_full().bg(ui::black()).on_click([&](const ui::ClickEvent&, Window&, App&) { ++clicks; }));
    });
    // Both boxes have a black background, yet nothing is drawn: the parent's opacity of 0 covers
    // its child as well.
    EXPECT_TRUE(t.draw().order().empty());
    // Hit testing ignores opacity, so the press still finds the box, unlike one inside an
    // invisible() parent.
    t.click("inner");
    EXPECT_EQ(clicks, 1);
}

}  // namespace

namespace {

TEST(Hover, OnlyElementsThatRestyleOnHoverRedrawWhenThePointerMoves) {
    ui::TestWindow t({200, 200});
    int hovers = 0;
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .child(div().w(px(50)).h(px(50)).on_hover([&](bool, Window&, App&) { ++hovers; }))
            .child(div().w(px(50)).h(px(50)).hover([](auto s) { return std::move(s).opacity(0.5f); }));
    });
    t.draw();
    // Taken after the first draw, so the differences below count only frames caused by pointer
    // moves.
    const auto frames = t.window().frame_count();
    // Over the first box, which has a hover listener but no hover style: the listener runs and no
    // frame is drawn.
    t.mouse_move({10, 10});
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(t.window().frame_count(), frames);  // nothing looks different
    t.mouse_move({60, 10});
    // The second call is the "leave" of the first box; the second has no listener, only the style
    // that causes the one new frame.
    EXPECT_EQ(hovers, 2);
    EXPECT_EQ(t.window().frame_count(), frames + 1);
}

}  // namespace

namespace {

TEST(Dispatch, WindowLevelListenersFollowADragOutsideThePressedElement) {
    ui::TestWindow t({200, 200});
    std::vector<std::string> log;
    // Shared by the render callback and the listeners it hands out, so a press seen by one frame's
    // listener is known when the next frame paints.
    auto dragging = std::make_shared<bool>(false);
    t.render([&, dragging](Window&, App&) -> AnyElement {
        return div().size_full().child(
            div()
                .w(px(20))
                .h(px(20))
                .on_mouse_down(ui::MouseButton::Left,
                               [dragging](const ui::MouseDownEvent&, Window& w, App&) {
                                   *dragging = true;
                                   w.refresh();  // the next frame registers the drag's listeners
                               })
                .child(ui::canvas([](ui::Bounds, Window&, App&) {},
                                  [&, dragging](ui::Bounds, Window& w, App&) {
                                      // Without a drag nothing is registered, so a frame painted
                                      // at rest leaves the window with no move or release
                                      // listeners of this box.
                                      if (!*dragging) return;
                                      // Registered on the window, not the box, so moves are heard
                                      // at 150, 150 although the box ends at 20.
                                      w.on_mouse_event<ui::MouseMoveEvent>(
                                          ui::DispatchPhase::Capture,
                                          [&](const ui::MouseMoveEvent& e, Window&, App&) {
                                              log.push_back(fmt_point(e.position, e.pressed_button.has_value()));
                                          });
                                      w.on_mouse_event<ui::MouseUpEvent>(
                                          ui::DispatchPhase::Capture,
                                          [&, dragging](const ui::MouseUpEvent&, Window& w2, App&) {
                                              *dragging = false;
                                              // The next frame is painted with the flag cleared
                                              // and so registers nothing, which ends the
                                              // listening.
                                              w2.refresh();
                                              log.push_back("released");
                                          });
                                  })));
    });
    t.mouse_down({5, 5});
    t.mouse_move({150, 150});
    t.mouse_up({180, 180});
    // A move after the release must leave no trace, even though it is over the box where the drag
    // began.
    t.mouse_move({10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"150,150 held", "released"}));
}

}  // namespace

namespace {

TEST(Focus, InvisibleSubtreesAreNeitherHitNorTabStops) {
    ui::TestWindow t({200, 200});
    auto hidden = t.window().focus_handle();
    auto shown = t.window().focus_handle();
    int clicks = 0;
    t.render([&](Window&, App&) -> AnyElement {
        return div()
            .flex_row()
            .child(div().invisible().child(div().id("hidden").w(px(20)).h(px(20)).track_focus(hidden).on_click(
                [&](const ui::ClickEvent&, Window&, App&) { ++clicks; })))
            .child(div().w(px(20)).h(px(20)).track_focus(shown));
    });
    t.draw();
    // Nothing is focused yet, so this looks for the first stop. The hidden box comes first in the
    // tree but is passed over.
    t.window().focus_next();
    EXPECT_TRUE(shown.is_focused(t.window()));
    // The click is aimed at the hidden box, whose listener and focus handle must both stay out of
    // it, so the focus stays where it was.
    t.click("hidden");
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(shown.is_focused(t.window()));
}

}  // namespace

namespace {

TEST(Dispatch, ABoxWithoutAnIdClicksAndShowsActiveAcrossTheFramesOfItsPress) {
    ui::TestWindow t({200, 200});
    int clicks = 0;
    const ui::Hsla base = ui::rgb(0x111111), pressed = ui::rgb(0x444444);
    auto focus = t.window().focus_handle();
    t.render([&](Window&, App&) -> AnyElement {
        // The box is given no id, so the pressed state has to find it again in later frames
        // without a name. Tracking the focus makes the press change more than the pressed look
        // alone.
        return div().child(div().w(px(50)).h(px(50)).bg(base).track_focus(focus)
                               .active([&](auto s) { return std::move(s).bg(pressed); })
                               .on_click([&](const ui::ClickEvent&, Window&, App&) { ++clicks; }));
    });
    t.mouse_down({10, 10});  // focuses and presses: frames are drawn before the release
    EXPECT_EQ(t.scene().quads()[0].background.color, pressed);
    t.mouse_up({10, 10});
    // The press was seen by an earlier frame's box and the release by a later one's; they still
    // count as one click on one element.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
