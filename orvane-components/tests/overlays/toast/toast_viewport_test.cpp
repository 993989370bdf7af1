// The toast region as a user meets it: where the cards stack, when the clocks pause, the keyboard road
// into the region, the close button's reveal and the motions of closing cards.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/element_id.hpp"

namespace {

using namespace std::chrono_literals;
using orvane::Toast;
using orvane::ToastStore;
using orvane::ToastViewport;
namespace element_id = orvane::element_id;

// The viewport gives each card this element id, so a store id is enough to find, hover or measure
// the card.
ui::ElementId card(std::uint64_t id) { return ui::ElementId("toast", id); }
// Names a control inside a card; the tests use "action" and "close".
ui::ElementId part(std::uint64_t id, std::string_view name) { return element_id::scoped(card(id), ui::SharedString(name)); }

// Fixture for the rendered region. The derived fixtures differ in the stage they pass, while the
// default stage gives the 800 by 600 window that the layout numbers below rest on.
struct Viewports : orvane_test::ComponentTest {
    explicit Viewports(orvane_test::Stage stage = {}) : ComponentTest(stage) {}

    const ToastStore& store() { return orvane::toast_store(app).read(app); }
    [[nodiscard]] bool queued(std::uint64_t id) {
        for (const orvane::ToastData& d : store().toasts())
            if (d.id == id) return true;
        return false;
    }
    // A missing element fails the test without ending it, and the zero bounds returned instead
    // keep the caller from reading an empty optional.
    ui::Bounds bounds(const ui::ElementId& id) {
        const auto b = t.bounds_of(id);
        EXPECT_TRUE(b.has_value()) << id.to_string();
        return b.value_or(ui::Bounds{});
    }
    // Lets entry motions and first measurements run out; clocks of persistent toasts do not move.
    void settle() { t.advance(400); }
    // A persistent toast whose card measures 24 px of content plus twice `padding`.
    std::uint64_t push_padded(float padding) { return Toast("A").padding(padding).push(0ms, app); }
    // The alpha of the close button's visual (the quad over the hit target), 0 when nothing is painted.
    // Whether the focused part is the one rendered under `id` (parts record their bounds while focused).
    [[nodiscard]] bool holds_focus(const ui::ElementId& id) {
        // Focus is compared by rectangle, because the focused part is reported through its bounds
        // and not its id. If nothing is focused or the part is not rendered, the answer is false.
        const auto focused = orvane::util::focused_bounds(t.window(), app);
        const auto b = t.bounds_of(id);
        return focused && b && *focused == *b;
    }
    float close_alpha(std::uint64_t id) {
        // A button that paints no quad has no fill, which counts as fully transparent.
        const auto fill = fill_of(part(id, "close"));
        return fill ? fill->a : 0;
    }
};

// At 600 px the window is under the 640 px limit below which a card puts its action beneath the
// text.
struct NarrowViewports : Viewports {
    NarrowViewports() : Viewports({{600, 400}}) {}
};

// Surrounds the content with tab stops, so keyboard tests can enter the stack from an element
// outside it.
struct ViewportsBetweenStops : Viewports {
    ViewportsBetweenStops() : Viewports({{800, 600}, orvane_test::TabStops::Around}) {}
};

// ------------------------------------------------------------------------------------------ layout

TEST_F(Viewports, ACollapsedStackPeeksOutByTheGapAndNarrowsWithDepth) {
    show([] { return ToastViewport(); });
    const std::uint64_t oldest = push_padded(12);  // 48 px
    const std::uint64_t middle = push_padded(24);  // 72 px
    const std::uint64_t front = push_padded(18);   // 60 px
    settle();
    // The stack rests 16 px above the bottom of the 600 px window, and offsets are measured
    // upwards from there.
    const float edge = 600 - 16;
    // The front card's 60 px plus 12 px of peek for each of the two cards behind it.
    EXPECT_FLOAT_EQ(bounds(ui::ElementId("toast-region")).size.height, 84);
    struct Row {
        std::uint64_t id;
        float offset, width;
    };
    // Each step back moves a card 12 px up and takes 5 percent off the full 460 px: 437, then 414.
    // All three take the front card's height of 60, although the middle one measures 72 by itself
    // and the oldest 48.
    for (const Row& r : {Row{front, 0, 460}, Row{middle, 12, 437}, Row{oldest, 24, 414}}) {
        const ui::Bounds b = bounds(card(r.id));
        EXPECT_FLOAT_EQ(edge - b.bottom(), r.offset) << r.id;
        EXPECT_FLOAT_EQ(b.size.height, 60) << r.id;
        EXPECT_FLOAT_EQ(b.size.width, r.width) << r.id;
        EXPECT_FLOAT_EQ(b.center().x, 400) << r.id;
    }
}

TEST_F(Viewports, AnExpandedStackListsEveryCardAtItsOwnHeight) {
    show([] { return ToastViewport().is_expanded(true); });
    const std::uint64_t oldest = push_padded(12);
    const std::uint64_t middle = push_padded(24);
    const std::uint64_t front = push_padded(18);
    settle();
    const float edge = 600 - 16;
    // Here the cards' own heights add up: 60 + 72 + 48, plus two gaps of 12.
    EXPECT_FLOAT_EQ(bounds(ui::ElementId("toast-region")).size.height, 204);
    struct Row {
        std::uint64_t id;
        float offset, height;
    };
    // Each offset is the sum of the cards and gaps nearer the edge: 60 + 12 = 72 for the middle
    // card, then 72 + 72 + 12 = 156 for the oldest.
    for (const Row& r : {Row{front, 0, 60}, Row{middle, 72, 72}, Row{oldest, 156, 48}}) {
        const ui::Bounds b = bounds(card(r.id));
        EXPECT_FLOAT_EQ(edge - b.bottom(), r.offset) << r.id;
        EXPECT_FLOAT_EQ(b.size.height, r.height) << r.id;
        EXPECT_FLOAT_EQ(b.size.width, 460) << r.id;
    }
}

TEST_F(Viewports, TopStartPutsTheStackInTheTopLeftCorner) {
    show([] { return ToastViewport().placement(orvane::ToastPlacement::TopStart); });
    const std::uint64_t id = push_padded(18);
    settle();
    const ui::Bounds b = bounds(card(id));
    // The same 16 px inset applies to both edges of the corner.
    EXPECT_FLOAT_EQ(b.origin.x, 16);
    EXPECT_FLOAT_EQ(b.origin.y, 16);
}

TEST(ViewportWidths, CardsShrinkToTheWindowButKeepOnePixel) {
    // The width is the window less 16 px on each side: 400 gives 368 and 33 gives 1. For 20 the
    // result would be negative, so it is held at 1.
    for (const auto& [window, width] : {std::pair{400.0f, 368.0f}, std::pair{33.0f, 1.0f}, std::pair{20.0f, 1.0f}}) {
        // A harness per width gives each pass its own app and store, so one toast is queued each
        // time.
        orvane_test::Harness h(orvane_test::Stage{.window = {window, 300}});
        h.show([] { return ToastViewport(); });
        (void)Toast("A").push(0ms, h.app);
        h.t.advance(400);
        EXPECT_FLOAT_EQ(h.t.bounds_of(ui::ElementId("toast-region")).value().size.width, width) << window;
    }
}

TEST_F(Viewports, PastTheMaximumTheOldestWaitsHiddenUntilAVisibleOneCloses) {
    show([] { return ToastViewport(); });
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(Toast("Message").push(0ms, app));
    settle();
    // Index 0 is the oldest. With the default maximum of three, the three pushed after it are the
    // painted ones.
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(fill_of(card(ids[i]))) << i;
    EXPECT_FALSE(fill_of(card(ids[0])));  // mounted, but nothing of it is painted
    // Closing the newest frees a place, and the hidden card moves into view.
    orvane::dismiss_toast(ids[3], app);
    settle();
    EXPECT_TRUE(fill_of(card(ids[0])));
}

TEST_F(Viewports, HoveringPausesEveryClockHiddenOnesToo) {
    show([] { return ToastViewport(); });
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(Toast("Message").push(1s, app));
    settle();
    // By now 400 ms of each 1 s timeout have run. The 3000 ms under the pointer must not count,
    // for the fourth, hidden toast as well.
    hover(card(ids.back()));
    t.advance(3000);
    for (std::uint64_t id : ids) EXPECT_TRUE(queued(id)) << id;
    t.mouse_move({1, 1});
    // More than the 600 ms left on each clock, so all four close once the pointer is away.
    t.advance(1000);
    for (std::uint64_t id : ids) EXPECT_FALSE(queued(id)) << id;
}

TEST_F(Viewports, ForcedExpansionOpensTwoOrMoreButPausesNothing) {
    show([] { return ToastViewport().is_expanded(true); });
    const std::uint64_t first = Toast("One").push(1s, app);
    settle();
    EXPECT_FALSE(store().is_expanded());  // one toast never expands
    // Hovering does not expand a single toast either, so the rule of two holds for both ways of
    // opening the stack.
    hover(card(first));
    EXPECT_FALSE(store().is_expanded());
    // The pointer has to leave first: a hover would pause the clocks and expand the stack by
    // itself, which would hide what forced expansion does.
    t.mouse_move({1, 1});
    (void)Toast("Two").push(1s, app);
    // Draws a frame with both toasts queued before the expansion is read from the store.
    t.draw();
    EXPECT_TRUE(store().is_expanded());
    EXPECT_FALSE(store().timers_paused());
    // Covers the full second of the later toast, so both close although the stack stays forced
    // open.
    t.advance(1000);
    EXPECT_TRUE(store().toasts().empty());
}

// Unlike forced expansion, a hover over two toasts both opens the stack and pauses its clocks.
TEST_F(Viewports, HoveringTwoExpandsTheStack) {
    show([] { return ToastViewport(); });
    (void)Toast("One").push(0ms, app);
    const std::uint64_t front = Toast("Two").push(0ms, app);
    settle();
    EXPECT_FALSE(store().is_expanded());
    hover(card(front));
    EXPECT_TRUE(store().is_expanded());
    EXPECT_TRUE(store().is_interaction_paused());
}

TEST_F(Viewports, ANamedViewportIsALandmarkCountingEveryQueuedToast) {
    // Giving the viewport an id is what makes it a landmark; the next test leaves the id out and
    // finds no node.
    show([] { return ToastViewport().id("toasts"); });
    // The landmark is present and named while the queue is still empty, with the plural form for
    // zero.
    EXPECT_EQ(node(ui::ElementId("toasts"))->props.name, ui::SharedString("0 notifications."));
    (void)Toast("One").push(0ms, app);
    t.draw();
    EXPECT_EQ(node(ui::ElementId("toasts"))->props.role, ui::Role::Region);
    EXPECT_EQ(node(ui::ElementId("toasts"))->props.name, ui::SharedString("1 notification."));
    // Five toasts exceed the default maximum of three, so the count must include the hidden ones.
    for (int i = 0; i < 4; ++i) (void)Toast("More").push(0ms, app);
    t.draw();
    EXPECT_EQ(node(ui::ElementId("toasts"))->props.name, ui::SharedString("5 notifications."));
}

TEST_F(Viewports, AnUnnamedViewportIsNoLandmark) {
    show([] { return ToastViewport(); });
    (void)Toast("One").push(0ms, app);
    t.draw();
    EXPECT_EQ(node(ui::ElementId("toast-region")), nullptr);
}

TEST(ViewportBuilder, AMaximumOfZeroShowsOne) {
    orvane_test::Harness h;
    h.show([] { return ToastViewport().max_visible_toasts(0); });
    (void)Toast("One").push(0ms, h.app);
    (void)Toast("Two").push(0ms, h.app);
    h.t.advance(400);
    // Ids start at 1 in a new store, so 2 is the newer toast, the one that keeps the single place.
    EXPECT_TRUE(h.fill_of(ui::ElementId("toast", 2)));
    EXPECT_FALSE(h.fill_of(ui::ElementId("toast", 1)));
}

// ------------------------------------------------------------------------------------------ keyboard

TEST_F(ViewportsBetweenStops, TheHotkeyFocusesTheRegionOnlyWhileAToastIsQueued) {
    std::vector<std::string> reached;
    show([&] {
        // The parent logs the keys that travel up to it. A key the hotkey takes does not arrive,
        // so the length of `reached` tells the two apart.
        return ui::div()
            .on_key_down([&](const ui::KeyDownEvent& e, ui::Window&, ui::App&) { reached.push_back(e.keystroke.key.str()); })
            .child(orvane::Button("probe").label("Probe"))
            .child(ToastViewport());
    });
    // Focus inside the parent is needed for key presses to pass through its handler.
    t.click(ui::ElementId("probe"));
    t.press("alt-t");
    EXPECT_EQ(reached, (std::vector<std::string>{"t"}));  // nothing queued: the key goes on

    (void)Toast("One").push(0ms, app);
    t.draw();
    // The additional Shift makes this another chord, so the key goes on to the parent and the
    // clocks keep running.
    t.press("alt-shift-t");
    EXPECT_EQ(reached.size(), 2u);
    EXPECT_FALSE(store().is_interaction_paused());
    t.press("alt-t");
    EXPECT_EQ(reached.size(), 2u);  // taken by the hotkey
    // Focus inside the region pauses the clocks just as a hover does.
    EXPECT_TRUE(store().is_interaction_paused());
}

TEST_F(ViewportsBetweenStops, TabReachesTheActionThenTheCloseButton) {
    show([] { return ToastViewport(); });
    const std::uint64_t id = Toast("Archived").action("Undo", {}).push(0ms, app);
    settle();
    // The hotkey focuses the region itself, so the first Tab lands on the first control within the
    // card.
    t.press("alt-t");
    t.press("tab");
    EXPECT_TRUE(holds_focus(part(id, "action")));
    t.press("tab");
    EXPECT_TRUE(holds_focus(part(id, "close")));
    // Focused, the close button shows: Enter closes the toast.
    t.advance(200);
    EXPECT_FLOAT_EQ(close_alpha(id), 1);
    // The button is used from the keyboard with no pointer over the card, so focus alone must make
    // it accept the press.
    t.press("enter");
    EXPECT_FALSE(queued(id));
}

TEST_F(ViewportsBetweenStops, EscapeBlursCollapsesAndResumes) {
    show([] { return ToastViewport(); });
    (void)Toast("One").push(0ms, app);
    (void)Toast("Two").push(0ms, app);
    settle();
    // With two toasts queued, focus in the region opens the stack and pauses it, which gives
    // Escape both states to undo.
    t.press("alt-t");
    EXPECT_TRUE(store().is_expanded());
    t.press("escape");
    // Focus is dropped altogether, not moved to another element.
    EXPECT_FALSE(orvane::util::focused_bounds(t.window(), app).has_value());
    EXPECT_FALSE(store().is_expanded());
    EXPECT_FALSE(store().is_interaction_paused());
}

// ------------------------------------------------------------------------------------------ the card

TEST_F(Viewports, TheCloseButtonFadesInOnHoverAndIgnoresClicksWhileHidden) {
    show([] { return ToastViewport(); });
    const std::uint64_t id = Toast("Persistent").push(0ms, app);
    settle();
    // The card is at rest and not hovered, so the button is absent or fully transparent.
    EXPECT_EQ(close_alpha(id), 0);
    // A press on the part of the target outside the card, the card not hovered: nothing happens.
    const ui::Bounds c = bounds(card(id));
    t.click_at({c.right() + 2, c.origin.y - 2});
    EXPECT_TRUE(queued(id));

    hover(card(id));
    // Part way through the fade. The wide limits show that the alpha is moving without fixing the
    // shape of the curve.
    t.advance(75);
    EXPECT_GT(close_alpha(id), 0.1f);
    EXPECT_LT(close_alpha(id), 0.9f);
    // At 175 ms in all the fade has ended and the button is opaque.
    t.advance(100);
    EXPECT_FLOAT_EQ(close_alpha(id), 1);
    // Leaving the card runs the fade the other way, over the same two checkpoints.
    t.mouse_move({1, 1});
    t.advance(75);
    EXPECT_LT(close_alpha(id), 0.9f);
    t.advance(100);
    EXPECT_EQ(close_alpha(id), 0);

    // With the card hovered, the same target that ignored the earlier press now closes the toast.
    hover(card(id));
    t.click(part(id, "close"));
    EXPECT_FALSE(queued(id));
}

TEST_F(Viewports, UnderReducedMotionTheCloseButtonShowsWithoutAFade) {
    // Set before the viewport is shown, so that the whole test runs without motion.
    app.set_reduced_motion(true);
    show([] { return ToastViewport(); });
    const std::uint64_t id = Toast("Persistent").push(0ms, app);
    t.draw();
    hover(card(id));
    // No time is advanced after the hover, so an alpha of 1 means that the fade was skipped.
    EXPECT_FLOAT_EQ(close_alpha(id), 1);
}

TEST_F(ViewportsBetweenStops, OnACollapsedCardTheActionIsDisabledAndTheCloseHidden) {
    show([] { return ToastViewport(); });
    // The action on the card behind would be the first stop after "before" if it could take focus.
    // "Front" has no action, so its close button is the expected stop.
    const std::uint64_t behind = Toast("Behind").action("Undo", {}).push(0ms, app);
    const std::uint64_t front = Toast("Front").push(0ms, app);
    settle();
    EXPECT_EQ(close_alpha(behind), 0);
    // Tab from before the stack passes the card behind (painted first) and lands on the front's close.
    t.click(ui::ElementId("before"));
    t.press("tab");
    EXPECT_TRUE(holds_focus(part(front, "close")));
}

TEST_F(NarrowViewports, BelowSixHundredFortyPixelsTheActionSitsUnderTheText) {
    show([] { return ToastViewport(); });
    const std::uint64_t id = Toast("Archived").action("Undo", {}).push(0ms, app);
    settle();
    const ui::Bounds c = bounds(card(id));
    const ui::Bounds a = bounds(part(id, "action"));
    // The action starts at least 40 px below the card's top, which puts it clear of the title
    // line.
    EXPECT_GE(a.origin.y, c.origin.y + 12 + 20 + 8);  // padding, the title line, the margin
    // Its centre lies in the left half of the card, under the start of the text and not at the far
    // end.
    EXPECT_LT(a.center().x, c.center().x);
}

TEST_F(Viewports, InAWideWindowTheActionSitsBesideTheText) {
    show([] { return ToastViewport(); });
    const std::uint64_t id = Toast("Archived").action("Undo", {}).push(0ms, app);
    settle();
    const ui::Bounds c = bounds(card(id));
    const ui::Bounds a = bounds(part(id, "action"));
    // The action starts at the card's top padding, level with the text, and ends 16 px short of
    // the card's right edge.
    EXPECT_FLOAT_EQ(a.origin.y, c.origin.y + 12);
    EXPECT_FLOAT_EQ(a.right(), c.right() - 16);
}

TEST_F(Viewports, VariantsShowTheirGlyphsInTheirColours) {
    // Expanded, so that the cards do not overlap. Each new toast is the front one, so it is
    // visible whatever is queued behind it.
    show([] { return ToastViewport().max_visible_toasts(5).is_expanded(true); });
    const orvane::ThemeColors c = colors();
    for (const orvane::Color color : orvane::Color::ALL) {
        const std::uint64_t id = Toast("Status").variant(color).push(0ms, app);
        // The glyph is looked up by position, so the card has to be at rest before its bounds are
        // taken.
        settle();
        const ui::Bounds b = bounds(card(id));
        std::optional<ui::MonochromeSprite> glyph;
        // Sprites carry no toast id. A centre inside the card and a width of 16 px pick out the
        // indicator.
        for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites())
            if (b.contains(s.bounds.center()) && s.bounds.size.width == 16) glyph = s;
        ASSERT_TRUE(glyph) << color.name();
        // Default and Accent take the overlay's text colour, while the other variants take the
        // soft foreground of their own role.
        const bool neutral = color == orvane::Color::Default || color == orvane::Color::Accent;
        EXPECT_EQ(glyph->color, neutral ? c.overlay.foreground : c.role(color).soft_foreground(c.foreground))
            << color.name();
    }
    EXPECT_EQ(orvane::toast::default_indicator(orvane::Color::Warning), ui::SharedString(orvane::icons::WARNING_TRIANGLE));
}

TEST_F(Viewports, NoGlyphMeansNoIndicatorBox) {
    show([] { return ToastViewport(); });
    // A success toast brings its own glyph, so passing no indicator has to remove that one and not
    // merely leave a default in place.
    const std::uint64_t id = Toast::success("Saved").indicator(std::nullopt).push(0ms, app);
    settle();
    const ui::Bounds b = bounds(card(id));
    for (const ui::MonochromeSprite& s : t.scene().monochrome_sprites())
        EXPECT_FALSE(b.contains(s.bounds.center()) && s.bounds.size.width == 16);
}

// ------------------------------------------------------------------------------------------ motion

TEST_F(Viewports, AFrontCardClosedLongAfterItsEntryFadesAndSlidesToItsEdge) {
    show([] { return ToastViewport(); });
    (void)Toast("Behind").push(0ms, app);
    const std::uint64_t front = Toast("Front").push(0ms, app);
    // Waits well past the entry motion, so that the changes measured next come from the exit.
    t.advance(1000);
    const ui::Bounds before = bounds(card(front));
    orvane::dismiss_toast(front, app);
    // Looks into the middle of the exit: the card is partly transparent, neither untouched nor
    // gone.
    t.advance(50);
    const auto fill = fill_of(card(front));
    ASSERT_TRUE(fill);
    EXPECT_GT(fill->a, 0.05f);
    EXPECT_LT(fill->a, 0.95f);
    // y grows downwards, so a larger origin means that the card moves towards the bottom edge,
    // where this stack sits.
    EXPECT_GT(bounds(card(front)).origin.y, before.origin.y + 5);
}

TEST_F(Viewports, ACardClosedBehindTheFrontZoomsOut) {
    show([] { return ToastViewport(); });
    const std::uint64_t behind = Toast("Behind").push(0ms, app);
    (void)Toast("Front").push(0ms, app);
    t.advance(1000);
    orvane::dismiss_toast(behind, app);
    t.advance(50);
    const ui::Bounds b = bounds(card(behind));
    // The width is held against the full 460 px. The lower limit, 460 * 0.96 = 441.6, lies above
    // the 437 px of a resting card one step back, so that collapsed width would not pass for a
    // zoom.
    EXPECT_LT(b.size.width, 460);
    EXPECT_GT(b.size.width, 460 * 0.96f);
    const auto fill = fill_of(card(behind));
    ASSERT_TRUE(fill);
    // The card fades while it shrinks, so some of its opacity is already gone after 50 ms.
    EXPECT_LT(fill->a, 0.95f);
}

}  // namespace
