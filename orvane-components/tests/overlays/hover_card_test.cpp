// The hover card: opening after a rest, staying open while the pointer crosses onto the card, and
// closing by Escape or a press outside only while it is the topmost overlay.
#include <memory>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/hover_card.hpp"
#include "orvane/components/popover.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::HoverCard;

struct HoverCards : orvane_test::ComponentTest {
    // Shared with the press handler, which copies the pointer into the element tree, so a test can
    // read the count after the presses without reaching into the button.
    std::shared_ptr<int> trigger_clicks = std::make_shared<int>(0);

    void show_card(std::uint64_t close_delay = 300) {
        show([clicks = trigger_clicks, close_delay] {
            return ui::div().p(ui::px(60)).child(
                HoverCard("card")
                    .label("Profile")
                    .close_delay(close_delay)
                    .content([](ui::Window&, ui::App&) { return ui::AnyElement(ui::Text("card body")); })
                    .child(orvane::Button("trigger").label("@ada").on_press(
                        [clicks](const ui::ClickEvent&, ui::Window&, ui::App&) { ++*clicks; })));
        });
    }
    // Looks for the card by its accessible name and asks for the Group role as well, so another
    // node named "Profile" would not pass for it. With no node of that name the result is false
    // and nothing is dereferenced.
    [[nodiscard]] bool card_shown() {
        const ui::AccessNode* n = node_named("Profile");
        return n && n->props.role == ui::Role::Group;
    }
    // Rests the pointer on the trigger for the full 700 ms opening delay. The assertion is fatal
    // to this helper alone: after a failure the calling test still runs on, with no card open.
    void open_card() {
        hover("trigger");
        t.advance(700);
        ASSERT_TRUE(card_shown());
    }
};

TEST_F(HoverCards, OpensAfterTheDelayNotBefore) {
    show_card();
    hover("trigger");
    // Pins the default delay to the millisecond: still closed at 699, open at 699 + 1 = 700.
    t.advance(699);
    EXPECT_FALSE(card_shown());
    t.advance(1);
    EXPECT_TRUE(card_shown());
}

TEST_F(HoverCards, CrossingOntoTheCardKeepsItOpen) {
    show_card();
    open_card();
    const auto card = t.bounds_of(orvane::element_id::scoped("card", "card"));
    ASSERT_TRUE(card);
    // The 1000 ms that follow are more than three times the 300 ms close delay, so a close left
    // pending when the pointer quit the trigger would have shown by then.
    t.mouse_move(card->center());
    t.advance(1000);
    EXPECT_TRUE(card_shown());
    // A point off both the trigger and the card. The close delay has to run out first, and the
    // exit animation starts after it, hence the two separate advances.
    t.mouse_move({790, 590});
    t.advance(300);
    t.advance(200);  // the 100 ms exit
    EXPECT_FALSE(card_shown());
}

TEST_F(HoverCards, ACardOverTheTriggerStaysOpenWhenThePointerEntersIt) {
    // The card overlaps the trigger, so one move brings the card's enter and the trigger's leave together.
    show([] {
        return ui::div().p(ui::px(60)).child(
            HoverCard("card").label("Profile").offset(-12).child(orvane::Button("trigger").label("@ada")));
    });
    open_card();
    const auto trigger = t.bounds_of("trigger");
    ASSERT_TRUE(trigger);
    // Lies 4 px above the trigger's bottom edge, inside the strip that the offset of -12 makes the
    // two share. The assertion on the card's bounds confirms the overlap before the pointer moves,
    // since without it the test would check an ordinary crossing.
    const ui::Point over_both{trigger->center().x, trigger->bottom() - 4};
    const auto card = t.bounds_of(orvane::element_id::scoped("card", "card"));
    ASSERT_TRUE(card && card->contains(over_both));
    t.mouse_move(over_both);
    t.advance(1000);
    EXPECT_TRUE(card_shown());
}

TEST_F(HoverCards, EscapeActsOnlyWhenTopmost) {
    show([] {
        return ui::div().p(ui::px(60)).gap(ui::px(20)).flex().child(
            HoverCard("card").label("Profile").open_delay(0).child(orvane::Button("trigger").label("@ada")));
    });
    // With an opening delay of 0 the hover shows the card without the clock being advanced.
    hover("trigger");
    ASSERT_TRUE(card_shown());
    t.press("escape");
    t.advance(200);
    EXPECT_FALSE(card_shown());
}

TEST_F(HoverCards, AnotherOverlayAboveKeepsEscapeAway) {
    show([] {
        return ui::div().p(ui::px(60)).flex().gap(ui::px(200)).child(
            HoverCard("card").label("Profile").default_open(true).child(orvane::Button("trigger").label("@ada")))
            .child(orvane::Popover(orvane::Button("open").label("Open")).id("pop").default_open(true).child(ui::Text("p")));
    });
    // Both overlays start open and the popover is the later child, so it is the one expected to
    // take Escape. The card must outlast the 200 ms after the key, twice the length of its exit.
    t.advance(200);
    ASSERT_TRUE(card_shown());
    t.press("escape");
    t.advance(200);
    EXPECT_TRUE(card_shown());
}

TEST_F(HoverCards, APressOnTheTriggerClosesItAndGoesNoFurther) {
    show_card();
    open_card();
    t.click("trigger");
    t.advance(200);
    EXPECT_FALSE(card_shown());
    // The button's own handler would have raised this to 1, so 0 shows that the press was used up
    // by closing the card.
    EXPECT_EQ(*trigger_clicks, 0);
}

TEST_F(HoverCards, KeyboardFocusOpensAtOnce) {
    show_card();
    // The clock is not advanced after the focus arrives, so the 700 ms delay of the pointer path
    // cannot have passed.
    tab_to("@ada");
    EXPECT_TRUE(card_shown());
}

// A card opened from the keyboard stays open while its trigger scrolls out of the box it scrolls in,
// but is drawn there only while the trigger shows.
TEST_F(HoverCards, ACardWhoseTriggerScrollsOutOfItsBoxIsNotDrawn) {
    const ui::ScrollHandle scroll;
    show([&] {
        return ui::div()
            .mt(ui::px(200))
            .h(ui::px(200))
            .w(ui::px(400))
            .flex_col()
            .overflow_y_scroll()
            .track_scroll(scroll)
            .child(HoverCard("card").label("Profile").child(orvane::Button("trigger").label("@ada")))
            .child(ui::div().h(ui::px(800)).flex_shrink_0());
    });
    tab_to("@ada");
    ASSERT_TRUE(card_shown());
    // Moves the content up by 300 px in a box 200 px high, which takes the trigger at its top out
    // of view. The 800 px filler must not shrink, or the box would have nothing to scroll.
    scroll.set_offset({0, -300});
    t.redraw();
    EXPECT_FALSE(card_shown());
    // Scrolling back is enough to bring the card back, with no new focus or hover: it stayed open
    // all the while and was merely not drawn.
    scroll.set_offset({0, 0});
    t.redraw();
    EXPECT_TRUE(card_shown());
}

}  // namespace
