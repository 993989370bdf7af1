/*
 * Drives the slider through a test window with pointer, keys and accessibility actions, and checks
 * the callbacks it fires, the values it reports and what it paints. Most tests build a slider
 * through the fixture, whose recording callbacks append a line to a shared log; each check of the
 * log then empties it, so the order of the checks matters. A slider given default values keeps its
 * own state between frames, while one given plain values stays where its caller holds it. Two
 * plain tests near the middle check form fields and step setters on the builder alone, with no
 * window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/slider.hpp"
#include "orvane/element_id.hpp"
#include "ui/accessibility.hpp"

#include "harness.hpp"

namespace {

using orvane::Slider;
using orvane::SliderMark;
using orvane::element_id::indexed;
using orvane::element_id::scoped;
using ui::App;
using ui::Window;

// The track is 224 px wide, so its 200 px content box runs from 12 to 212.
struct Sliders : orvane_test::ComponentTest {
    Sliders() : ComponentTest({.window = {400, 400}, .tab_stops = orvane_test::TabStops::After}) {}

    // One line for each callback in the order they fire, so the expectations check the sequence as
    // well as the values.
    std::vector<std::string> log;
    const ui::ElementId id{"s"};

    // Shows the slider in a 224 px box; `build` adds options to a slider over 0..100 at `value`.
    void show_slider(std::function<Slider(Slider)> build, float value = 40) {
        // The closure keeps copies of the builder and the value and makes the slider anew on each
        // draw. Unless the builder sets default values, the slider is therefore handed the same
        // value every time and cannot move.
        show([this, build, value] { return ui::div().w(ui::px(224)).child(build(recorded(Slider(id, value)))); });
    }
    // Every callback is attached whatever the number of thumbs. One thumb reports through the
    // single-value pair and several through the "all" pair, so the log also shows that the other
    // pair stayed silent.
    Slider recorded(Slider s) {
        return std::move(s)
            .on_drag_start([this](Window&, App&) { log.push_back("drag_start"); })
            .on_drag_end([this](Window&, App&) { log.push_back("drag_end"); })
            .on_change([this](float v, Window&, App&) { log.push_back(fmt::format("change {}", v)); })
            .on_change_end([this](float v, Window&, App&) { log.push_back(fmt::format("change_end {}", v)); })
            .on_change_all([this](const std::vector<float>& v, Window&, App&) {
                log.push_back(fmt::format("change_all {}", fmt::join(v, ",")));
            })
            .on_change_end_all([this](const std::vector<float>& v, Window&, App&) {
                log.push_back(fmt::format("change_end_all {}", fmt::join(v, ",")));
            });
    }
    ui::Bounds area() { return *t.bounds_of(id); }
    // A point on the pointer area at fraction f of its length (from the left, or from the bottom).
    ui::Point at(float f) {
        // Presses map over the whole 224 px area, not the 200 px content box: a fraction of 0.25
        // lies 56 px in and reads as 25.
        const ui::Bounds b = area();
        return {b.origin.x + f * b.size.width, b.origin.y + b.size.height / 2};
    }
    ui::Point up_at(float f) {
        const ui::Bounds b = area();
        // Window y grows downwards, so the fraction is turned round: in a 160 px track, 0.1 from
        // the bottom is 144 px below the top.
        return {b.origin.x + b.size.width / 2, b.origin.y + b.size.height * (1 - f)};
    }
    ui::Point thumb_centre(std::size_t i) {
        // Looks the thumb up anew on each call, so after a drag this gives its new place, not the
        // one it was pressed at.
        const auto b = t.bounds_of(indexed(id, "thumb", i));
        EXPECT_TRUE(b);
        return b->center();
    }
    std::optional<double> value_of(std::size_t i) {
        const ui::AccessNode* n = node(indexed(id, "thumb", i));
        // A thumb with no node or no range gives an empty value, so comparing it with a number
        // fails the expectation instead of crashing the test.
        return n && n->props.range ? n->props.range->value : std::nullopt;
    }
    void take_log(std::vector<std::string> expected) {
        // The log is cleared even when the comparison fails, so one wrong step does not spill into
        // the next check. An empty list states that nothing fired since the last call.
        EXPECT_EQ(log, expected);
        log.clear();
    }
};

// ------------------------------------------------------------------------------------------ pointer

TEST_F(Sliders, ATrackPressMovesTheNearestThumbAndTheReleaseOutsideEndsTheDrag) {
    show_slider([](Slider s) { return std::move(s).default_value(40); });
    t.mouse_down(at(0.25f));
    take_log({"drag_start", "change 25"});
    t.mouse_move(at(0.5f));
    take_log({"change 50"});
    // A move that leads to the same value reports nothing.
    t.mouse_move(at(0.5f));
    take_log({});
    // The drag keeps hold of the pointer outside the track. The release brings no further change:
    // the end carries the last dragged value, 50, and comes before drag_end.
    t.mouse_up({380, 380});  // far outside the track
    take_log({"change_end 50", "drag_end"});
    EXPECT_EQ(value_of(0), 50);
    t.mouse_move(at(0.9f));
    take_log({});
}

TEST_F(Sliders, AThumbPressWithoutMovementReportsTheEndWithTheSameValue) {
    show_slider([](Slider s) { return std::move(s).default_value(40); });
    // Pressing the thumb itself does not move it, so there is no change line, yet the end is still
    // reported with the unchanged 40.
    t.mouse_down(thumb_centre(0));
    t.mouse_up(thumb_centre(0));
    take_log({"drag_start", "change_end 40", "drag_end"});
}

TEST_F(Sliders, DraggingAThumbMovesItByThePointersTravel) {
    show_slider([](Slider s) { return std::move(s).default_value(40); });
    const ui::Point start = thumb_centre(0);
    t.mouse_down({start.x + 3, start.y});  // off-centre: the thumb does not jump to the pointer
    take_log({"drag_start"});
    // A quarter of the area's width is a quarter of the range, so 40 + 25 = 65. The 3 px by which
    // the press missed the centre cancels out.
    t.mouse_move({start.x + 3 + area().size.width / 4, start.y});
    take_log({"change 65"});
    // Letting go back near the start does not move the thumb back: the end still reports 65.
    t.mouse_up({start.x, start.y});
    take_log({"change_end 65", "drag_end"});
}

TEST_F(Sliders, AControlledSliderReportsButStaysWhereItsCallerKeepsIt) {
    show_slider([](Slider s) { return s; }, 70);
    t.mouse_down(at(0.25f));
    t.mouse_up(at(0.25f));
    // The end carries the value the user asked for, 25, although the slider goes on showing 70.
    // The key below then steps from the shown value, 70 to 71.
    take_log({"drag_start", "change 25", "change_end 25", "drag_end"});
    EXPECT_EQ(value_of(0), 70);
    t.press("right");
    take_log({"change 71", "change_end 71"});
    EXPECT_EQ(value_of(0), 70);
}

TEST_F(Sliders, TiesGoToTheHigherThumbWhichCannotPassTheLowerOne) {
    show_slider([](Slider s) { return std::move(s).default_values({80, 80}); });
    // Both thumbs are equally far from 30 and the higher one is taken. It cannot go below its
    // neighbour at 80, so the press changes nothing. Had the lower one been taken, the log would
    // show a change to 30,80 here.
    t.mouse_down(at(0.3f));
    take_log({"drag_start"});
    t.mouse_move(at(0.95f));
    take_log({"change_all 80,95"});
    t.mouse_up(at(0.95f));
    take_log({"change_end_all 80,95", "drag_end"});
}

TEST_F(Sliders, APressNearestADisabledThumbDoesNothingAtAll) {
    show_slider([](Slider s) { return std::move(s).default_values({20, 80}).disabled_keys({0}); });
    // 25 is 5 away from the disabled thumb and 55 from the other. The press is not passed on to
    // the enabled thumb, so not even a drag starts.
    t.mouse_down(at(0.25f));
    t.mouse_up(at(0.25f));
    take_log({});
    EXPECT_EQ(value_of(0), 20);
}

// The disabled thumb sits on the fill's end: it is dimmed in opaque colours, so no seam shows through.
TEST_F(Sliders, AThumbDisabledAloneIsDimmedWhileTheOtherIsNot) {
    show_slider([](Slider s) { return std::move(s).default_values({20, 80}).disabled_keys({0}); });
    const ui::Hsla accent = colors().accent.color;
    EXPECT_EQ(fill_of(indexed(id, "thumb", 1)), accent);
    const ui::Bounds dimmed = *t.bounds_of(indexed(id, "thumb", 0));
    int painted = 0;
    for (const ui::Quad& q : fills()) {
        // Keeps the quads that lie wholly inside the thumb, which leaves out the track and the
        // fill that run on beyond it.
        if (q.bounds.left() < dimmed.left() || q.bounds.right() > dimmed.right()) continue;
        if (q.bounds.top() < dimmed.top() || q.bounds.bottom() > dimmed.bottom()) continue;
        ++painted;
        EXPECT_FLOAT_EQ(q.background.color.a, 1);
        EXPECT_NE(q.background.color, accent);
    }
    EXPECT_EQ(painted, 2);  // the pill and its centre
}

TEST_F(Sliders, DraggingTheLowerThumbPastTheUpperStopsAtIt) {
    show_slider([](Slider s) { return std::move(s).default_values({20, 60}); });
    t.mouse_down(thumb_centre(0));
    // 150 px of 224 is about 67, which would take the thumb from 20 to 87; it stops at 60, where
    // the upper thumb stands. The upper thumb is not pushed along.
    t.mouse_move({thumb_centre(0).x + 150, thumb_centre(0).y});
    t.mouse_up({0, 0});
    take_log({"drag_start", "change_all 60,60", "change_end_all 60,60", "drag_end"});
}

TEST_F(Sliders, RightToLeftAndVerticalMapPressesAndKeys) {
    App& a = app;
    orvane::i18n::I18nState arabic;
    arabic.locale = ui::SharedString("ar-EG");
    // The locale is set before the first draw, so the slider is laid out from right to left from
    // the start.
    a.set_global(std::move(arabic));
    show_slider([](Slider s) { return std::move(s).default_value(40); });
    // 0.9 from the left is 0.1 from the right, where the range begins, hence 10. The left key
    // raises the value for the same reason.
    t.mouse_down(at(0.9f));
    t.mouse_up(at(0.9f));
    take_log({"drag_start", "change 10", "change_end 10", "drag_end"});
    t.press("left");
    take_log({"change 11", "change_end 11"});
    EXPECT_GT(thumb_centre(0).x, area().center().x);  // low values sit at the right
}

TEST_F(Sliders, VerticalRunsFromTheBottom) {
    show_slider([](Slider s) { return std::move(s).default_value(40).orientation(orvane::Orientation::Vertical); });
    // The box around it sets no height, so this is the length a vertical track takes by itself.
    EXPECT_FLOAT_EQ(area().size.height, 160);
    t.mouse_down(up_at(0.1f));
    t.mouse_up(up_at(0.1f));
    take_log({"drag_start", "change 10", "change_end 10", "drag_end"});
    t.press("up");
    take_log({"change 11", "change_end 11"});
}

// ------------------------------------------------------------------------------------------ keys

TEST_F(Sliders, KeysCommitOneStepAndHomeAtMinStillEnds) {
    show_slider([](Slider s) { return std::move(s).default_value(0); });
    // The click gives the thumb the keyboard. It also logs a drag of its own, which is cleared so
    // that the checks below see the keys alone.
    t.click(indexed(id, "thumb", 0));
    log.clear();
    t.press("home");
    // Already at the minimum, so nothing changes, but the key still counts as a finished action
    // and reports its end.
    take_log({"change_end 0"});
    t.press("pageup");
    // Page up moves ten steps of 1 at once.
    take_log({"change 10", "change_end 10"});
    t.press("end");
    take_log({"change 100", "change_end 100"});
    t.press("a");
    take_log({});
}

TEST_F(Sliders, TabMovesTheKeyboardThumbPastADisabledOneAndFocusLeaves) {
    show_slider([](Slider s) { return std::move(s).default_values({10, 50, 90}).disabled_keys({1}); });
    // Tab also carries focus out of the slider, so focus has to be put back on its one tab stop
    // before the next key. The slider remembers which thumb has the keyboard, and the right key
    // then shows which one that is.
    const auto refocus = [&] {
        t.window().focus(orvane::util::tab_stop_handle(scoped(id, "focus"), t.window(), app));
        t.draw();
    };
    // A press without movement picks the first thumb for the keyboard and leaves its value at 10.
    t.mouse_down(thumb_centre(0));
    t.mouse_up(thumb_centre(0));
    log.clear();
    EXPECT_TRUE(part_focused(id));
    t.press("tab");  // 0 → 2, past the disabled middle thumb; the key goes on to the focus root
    EXPECT_FALSE(part_focused(id));
    refocus();
    t.press("right");
    take_log({"change_all 10,50,91", "change_end_all 10,50,91"});
    t.press("tab");  // 2 → 0
    refocus();
    t.press("right");
    take_log({"change_all 11,50,91", "change_end_all 11,50,91"});
}

// ------------------------------------------------------------------------------------------ accessibility

TEST_F(Sliders, ThumbsReportTheirRangeNameAndActions) {
    show_slider([](Slider s) { return std::move(s).default_values({20, 70}).label("Price").step(5); });
    const ui::AccessNode* first = node(indexed(id, "thumb", 0));
    ASSERT_TRUE(first && first->props.range);
    EXPECT_EQ(first->props.role, ui::Role::Slider);
    EXPECT_EQ(first->props.name, ui::SharedString("Price"));
    EXPECT_EQ(first->props.range->min, 0);
    EXPECT_EQ(first->props.range->max, 70);  // bounded by the next thumb
    EXPECT_EQ(first->props.range->value_text, ui::SharedString("20"));
    EXPECT_EQ(node(scoped(id, "group"))->props.role, ui::Role::Group);
    // The requested value is put on the step grid: 37 / 5 = 7.4 rounds to 7 steps, so 35.
    EXPECT_TRUE(t.perform_action(indexed(id, "thumb", 0), orvane::a11y::Action::SetValue, ui::ActionData::numeric(37)));
    take_log({"change_all 35,70", "change_end_all 35,70"});
    EXPECT_TRUE(t.perform_action(indexed(id, "thumb", 1), orvane::a11y::Action::Decrement));
    take_log({"change_all 35,65", "change_end_all 35,65"});
}

TEST_F(Sliders, TwoIncrementsBeforeAFrameMoveTwoSteps) {
    show_slider([](Slider s) { return s; }, 40);
    const ui::GlobalElementId thumb = node(indexed(id, "thumb", 0))->id;
    // The actions go straight to the window with no draw in between. The second one must count on
    // from 41, the value just reported, although the caller still holds 40; counting from the
    // shown value would report 41 twice.
    t.window().perform_access_action(thumb, orvane::a11y::Action::Increment, std::nullopt);
    t.window().perform_access_action(thumb, orvane::a11y::Action::Increment, std::nullopt);
    take_log({"change 41", "change_end 41", "change 42", "change_end 42"});
}

TEST_F(Sliders, ADisabledSliderAnswersNothingAndIsNoTabStop) {
    show_slider([](Slider s) { return std::move(s).default_value(40).is_disabled(true); });
    t.mouse_down(at(0.2f));
    t.mouse_up(at(0.2f));
    EXPECT_FALSE(t.perform_action(indexed(id, "thumb", 0), orvane::a11y::Action::Increment));
    t.press("tab");
    EXPECT_FALSE(part_focused(id));
    take_log({});
}

// ------------------------------------------------------------------------------------------ forms

TEST_F(Sliders, FormFieldsFollowTheThumbsAndAResetRestoresTheFirstValues) {
    orvane::FormHandler reset;
    std::optional<orvane::FormData> submitted;
    orvane::FormHandler submit;
    show([&] {
        Slider s = recorded(Slider(id, 0)).default_values({20, 70}).start_name("min").end_name("max");
        orvane::Form form;
        // The fields have to be taken from the slider before it is moved into the form as its
        // child.
        for (orvane::FormField& f : s.form_fields()) form.field(std::move(f));
        form = std::move(form).on_submit([&](const orvane::FormData& d, Window&, App&) { submitted = d; });
        // Both handlers are stored again on every draw, so the calls below use those of the form
        // last built.
        reset = form.reset_handler();
        submit = form.submit_handler();
        return ui::div().w(ui::px(224)).child(std::move(form).child(std::move(s)));
    });
    // 90 is nearer to 70 than to 20, so the upper thumb moves there. The submitted pair is then 20
    // and 90.
    t.mouse_down(at(0.9f));
    t.mouse_up(at(0.9f));
    log.clear();
    submit(t.window(), app);
    ASSERT_TRUE(submitted);
    EXPECT_EQ(submitted->text("min"), "20");
    EXPECT_EQ(submitted->text("max"), "90");
    reset(t.window(), app);
    t.draw();
    // A reset reports the restored values as a change, with no end and no drag lines.
    take_log({"change_all 20,70"});
    submit(t.window(), app);
    EXPECT_EQ(submitted->text("max"), "70");
    EXPECT_EQ(value_of(1), 70);
}

TEST(SliderFormFields, NamesDisabledThumbsAndDisabledSliders) {
    EXPECT_FALSE(Slider("a", 1).name("n").disabled_keys({0}).form_field());
    EXPECT_TRUE(Slider("a", 1).name("n").form_field());
    EXPECT_TRUE(Slider("a", 1).default_values({1, 2}).start_name("s").end_name("e").is_disabled(true).form_fields().empty());
    const auto fields = Slider("a", 1).default_values({1, 2, 3}).start_name("s").end_name("e").form_fields();
    // Three thumbs but two names give two fields, with the end name second.
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1].name(), ui::SharedString("e"));
}

TEST(SliderBuilder, StepSettersReplaceEachOther) {
    // Zero, negative and NaN steps are not taken over; the step stays at its default of 1.
    EXPECT_EQ(Slider("a", 1).step(0).step_value(), 1);
    EXPECT_EQ(Slider("a", 1).step(-2).step_value(), 1);
    EXPECT_EQ(Slider("a", 1).step(NAN).step_value(), 1);
    // The points come out sorted, with the NaN and the second 30 dropped. A step of 0 means there
    // is no even grid while points are set.
    const Slider points = Slider("a", 1).steps({30, NAN, 10, 30});
    EXPECT_EQ(points.step_points(), (std::vector<float>{10, 30}));
    EXPECT_EQ(points.step_value(), 0);
    const Slider grid = Slider("a", 1).steps({10, 20}).step(5);
    EXPECT_TRUE(grid.step_points().empty());
    EXPECT_EQ(grid.step_value(), 5);
    EXPECT_EQ(Slider("a", 1).step(5).continuous(true).step_value(), 0);
}

// ------------------------------------------------------------------------------------------ drawing

TEST_F(Sliders, CapsTurnAccentWhereTheFillReachesAnEnd) {
    struct Case {
        std::vector<float> values;
        bool start, end;
    };
    // A single thumb's fill starts at the minimum, so 5 colours the start cap, while at 0 the fill
    // is empty and colours none. With two thumbs the fill lies between them, so it reaches the
    // start when the lower one is at 0.
    const Case cases[] = {
        {{0}, false, false},
        {{5}, true, false},
        {{100}, true, true},
        {{150}, true, true},  // beyond max: drawn at the end
        {{0, 50}, true, false},
        {{10, 50}, false, false},
    };
    for (const Case& c : cases) {
        show([&] {
            Slider s(id, c.values.front());
            if (c.values.size() > 1) s = std::move(s).values(c.values);
            return ui::div().w(ui::px(224)).child(std::move(s));
        });
        const ui::Bounds track = area();
        const ui::Hsla accent = colors().accent.color;
        // A cap is an accent box against the track's outer end (thumbs overhang it, the fill stops short).
        const auto cap = [&](bool start) {
            for (const ui::Quad& q : t.scene().quads())
                if (q.background.color == accent && std::fabs(q.bounds.size.height - 20) < 0.01f &&
                    std::fabs(start ? q.bounds.left() - track.left() : q.bounds.right() - track.right()) < 0.01f)
                    return true;
            return false;
        };
        EXPECT_EQ(cap(true), c.start) << c.values.front();
        EXPECT_EQ(cap(false), c.end) << c.values.front();
    }
}

// The small track is a pill: where a cap rounds the end, the fill meets it square, so the bar does not
// pinch at the cap's inner edge; its other end stays round under the thumb.
TEST_F(Sliders, TheSmallFillMeetsItsCapSquare) {
    for (const std::vector<float>& values : {std::vector<float>{40}, std::vector<float>{0, 60}}) {
        show_slider([&](Slider s) {
            s = std::move(s).size(orvane::SliderSize::Sm);
            return values.size() > 1 ? std::move(s).values(values) : std::move(s).default_value(values[0]);
        });
        const ui::Hsla accent = colors().accent.color;
        std::optional<ui::Quad> fill;
        // Picks out the fill by its shape: 8 px high and starting 8 px in from the track's left
        // end, where the cap stops.
        for (const ui::Quad& q : t.scene().quads())
            if (q.background.color == accent && std::fabs(q.bounds.size.height - 8) < 0.01f &&
                std::fabs(q.bounds.left() - (area().left() + 8)) < 0.01f)
                fill = q;
        ASSERT_TRUE(fill) << values.size();
        EXPECT_EQ(fill->corner_radii.top_left, 0);
        EXPECT_EQ(fill->corner_radii.bottom_left, 0);
        // Half the 8 px height is 4, so a radius of 4 or more makes this end fully round.
        EXPECT_GE(fill->corner_radii.top_right, 4);
        EXPECT_GE(fill->corner_radii.bottom_right, 4);
    }
}

// A vertical slider in a wide box keeps its read-out beside its name over the track, where a horizontal
// one puts the read-out at the far end of the track; the colour slider shares the row.
TEST_F(Sliders, AVerticalSliderKeepsItsReadOutBesideItsName) {
    const auto text_bounds = [&](std::string_view text) {
        for (const ui::Window::PaintedText& p : t.window().painted_texts())
            if (p.text.view() == text) return p.bounds;
        // A missing text is recorded as a failure and gives empty bounds, so the remaining checks
        // still run.
        ADD_FAILURE() << text;
        return ui::Bounds{};
    };
    show([] {
        return ui::div()
            .w(ui::px(320))
            .flex()
            .flex_col()
            .gap(ui::px(16))
            .child(Slider("v", 30).label("Volume").show_value(true).orientation(orvane::Orientation::Vertical))
            .child(orvane::ColorSlider("c", orvane::PickerColor::hsb(0, 1, 1), orvane::ColorChannel::Alpha)
                       .orientation(orvane::Orientation::Vertical))
            .child(Slider("h", 30).label("Level").show_value(true));
    });
    // "30" is painted by two sliders. The lookup returns the first match, which is the vertical
    // slider's, as it comes first in the column.
    EXPECT_FLOAT_EQ(text_bounds("30").left(), text_bounds("Volume").right() + 8);
    EXPECT_FLOAT_EQ(text_bounds("100%").left(), text_bounds("Alpha").right() + 8);
    const ui::Bounds track = *t.bounds_of(ui::ElementId("h"));
    const auto readouts = std::ranges::count_if(t.window().painted_texts(), [&](const ui::Window::PaintedText& p) {
        return p.text.view() == "30" && std::fabs(p.bounds.right() - track.right()) < 0.01f;
    });
    // Exactly one "30" ends at the track's right edge: the horizontal slider's own.
    EXPECT_EQ(readouts, 1);
}

TEST_F(Sliders, MarksLineUpWithTheContentBoxAndSkipValuesOutOfRange) {
    show_slider([](Slider s) {
        std::vector<SliderMark> marks;
        marks.push_back(SliderMark(0));
        // A mark with a child shows that in place of its number, while the mark at 0 shows its
        // value as text.
        marks.push_back(SliderMark(50).child("Half"));
        marks.push_back(SliderMark(NAN));
        marks.push_back(SliderMark(150));
        return std::move(s).default_value(40).marks(std::move(marks));
    });
    EXPECT_TRUE(t.shows_text("0"));
    EXPECT_TRUE(t.shows_text("Half"));
    EXPECT_FALSE(t.shows_text("150"));
    // One shared cell: zero-width items in a line, each moved by its fraction of the 200 px content
    // box; the line is as tall as one label.
    const ui::Bounds track = area();
    const ui::Bounds line = *t.bounds_of(scoped(id, "marks"));
    EXPECT_FLOAT_EQ(line.left(), track.left() + 12);
    EXPECT_FLOAT_EQ(line.size.width, 200);
    EXPECT_FLOAT_EQ(line.size.height, 16);
    EXPECT_FLOAT_EQ(line.top(), track.bottom() + 4);
    const ui::Bounds zero = *t.bounds_of(indexed(id, "mark", 0));
    const ui::Bounds half = *t.bounds_of(indexed(id, "mark", 1));
    EXPECT_FLOAT_EQ(zero.left(), line.left());
    // 50 of 100 is half of the 200 px content box, so 100 px. The item has no width of its own, so
    // its left edge is the exact place of the mark.
    EXPECT_FLOAT_EQ(half.left(), line.left() + 100);
    EXPECT_FLOAT_EQ(half.size.width, 0);
    EXPECT_FALSE(t.bounds_of(indexed(id, "mark", 2)));
    EXPECT_FALSE(t.bounds_of(indexed(id, "mark", 3)));
}

TEST_F(Sliders, ReducedMotionKeepsAPressedThumbAtFullSize) {
    orvane::set_reduce_motion(true, app);
    show_slider([](Slider s) { return std::move(s).default_value(40); });
    // The thumb's centre is found by its colour and by lying inside the thumb. If none is found
    // the width is 0, which fails the checks below.
    const auto centre_width = [&] {
        const auto thumb = *t.bounds_of(indexed(id, "thumb", 0));
        float w = 0;
        for (const ui::Quad& q : t.scene().quads())
            if (q.background.color == colors().accent.foreground && thumb.contains(q.bounds.center()))
                w = q.bounds.size.width;
        return w;
    };
    EXPECT_FLOAT_EQ(centre_width(), 24);
    t.mouse_down(thumb_centre(0));
    EXPECT_FLOAT_EQ(centre_width(), 24);
    orvane::set_reduce_motion(false, app);
    // The thumb is released and pressed again after motion is switched back on, so that this press
    // is animated. Once time has passed the centre has shrunk to 24 * 0.9 = 21.6 px.
    t.mouse_up(thumb_centre(0));
    t.mouse_down(thumb_centre(0));
    t.advance(400);
    EXPECT_NEAR(centre_width(), 24 * 0.9f, 0.01f);
    t.mouse_up(thumb_centre(0));
}

}  // namespace
