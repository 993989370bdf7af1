// The progress bar, the meter and the progress ring: what they read, fill and announce, and how their
// fills move on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/anim.hpp"
#include "orvane/components/meter.hpp"
#include "orvane/components/progress.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Color;
using orvane::Meter;
using orvane::NumberFormat;
using orvane::ProgressBar;
using orvane::ProgressCircle;
using orvane::Size;

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
constexpr float INF = std::numeric_limits<float>::infinity();

// The fraction is the distance from min over the signed length of the range, which is why an
// inverted range works: (25 - 100) / (0 - 100) = 0.75. An empty range would divide by zero, so it
// has a result of its own, 0.
TEST(FractionOf, ClampsEmptiesAndIgnoresWhatIsNotFinite) {
    const struct {
        float value, min, max, fraction;
    } cases[] = {
        {25, 0, 200, 0.125f},
        {150, 0, 100, 1},     // above the range: full
        {-5, 0, 100, 0},      // below it: empty
        {5, 5, 5, 0},         // an empty range
        {25, 100, 0, 0.75f},  // inverted: runs backwards
        {NaN, 0, 100, 0},     // nothing non-finite comes out
        {INF, 0, 100, 0},
        {50, -INF, INF, 0},
        {50, 0, NaN, 0},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(orvane::fraction_of(c.value, c.min, c.max), c.fraction) << c.value;
}

// Format and label come in the opposite order to progress_value_text, since more cases here set a
// format. The text is copied into a std::string to compare with plain literals.
std::optional<std::string> text_of(float value, float min, float max, std::optional<NumberFormat> format = {},
                                   std::optional<ui::SharedString> label = {}, bool indeterminate = false) {
    // Both forms of the value are passed on because the result may use either: the percentage
    // comes from the fraction, a unit format writes the clamped value.
    const float clamped = orvane::clamp_into_range(value, min, max);
    const auto text =
        orvane::progress_value_text(indeterminate, label, format, orvane::fraction_of(value, min, max), clamped);
    return text ? std::optional(std::string(*text)) : std::nullopt;
}

TEST(ProgressValueText, ReadsThePercentOfTheRangeUnlessTold) {
    EXPECT_EQ(text_of(25, 0, 200), "12.5%");
    // At most three decimals, with trailing zeros dropped: 1 / 3 reads "33.333%" but 3 / 8 reads
    // "37.5%".
    EXPECT_EQ(text_of(1, 0, 3), "33.333%");
    EXPECT_EQ(text_of(3, 0, 8), "37.5%");
    EXPECT_EQ(text_of(7, 7, 7), "0%");     // min = max
    EXPECT_EQ(text_of(180, 0, 100), "100%");
    EXPECT_EQ(text_of(NaN, 0, 100), "0%");  // never "NaN%"
    // A unit format writes the clamped value, not the fraction.
    EXPECT_EQ(text_of(320, 0, 500, NumberFormat::for_unit("MB")), "320 MB");
    EXPECT_EQ(text_of(600, 0, 500, NumberFormat::for_unit("MB")), "500 MB");
    // A label replaces the computed text entirely.
    EXPECT_EQ(text_of(60, 0, 100, std::nullopt, ui::SharedString("Almost")), "Almost");
    // Indeterminate: nothing, whatever the label holds.
    EXPECT_EQ(text_of(60, 0, 100, std::nullopt, ui::SharedString("Almost"), true), std::nullopt);
}

struct ProgressTest : orvane_test::ComponentTest {
    ProgressTest() : ComponentTest({.window = {400, 240}}) {}

    // Shows `make()` in a 200 px box, so the track is 200 px wide.
    template <class F>
    void show_bar(F make) {
        // `make` is captured by value because the builder runs again on a later redraw, after
        // show_bar has returned. Locals that `make` itself refers to must live as long as the test
        // keeps redrawing.
        show([make] { return ui::div().w(ui::px(200)).child(make()); });
    }
    // The track's painted quad (the default role's colour, full width).
    std::optional<ui::Quad> track_quad() {
        std::optional<ui::Quad> found;
        // Quads are told apart by colour alone and the last match wins. A test with something else
        // in the default colour on screen would pick up the wrong quad.
        for (const ui::Quad& q : fills())
            if (q.background.color == colors().default_.color) found = q;
        return found;
    }
    // The painted fill (or segment) in the accent colour.
    std::optional<ui::Quad> fill_quad() {
        std::optional<ui::Quad> found;
        // This finds bars in the accent colour; one given another colour, such as Color::Success,
        // yields nothing.
        for (const ui::Quad& q : fills())
            if (q.background.color == colors().accent.color) found = q;
        return found;
    }
    // The fill's painted width as a fraction of the track; 0 when no fill paints.
    float painted() {
        const auto track = track_quad();
        const auto fill = fill_quad();
        // A missing track fails the test here, and the early return below then avoids reading an
        // empty optional.
        EXPECT_TRUE(track.has_value());
        if (!track || !fill) return 0;
        return fill->bounds.size.width / track->bounds.size.width;
    }
};

TEST_F(ProgressTest, TrackHeightAndCornerFollowTheSizeUnlessARadiusIsGiven) {
    // Each track is a height and a corner radius. The radius is half the height by default, and a
    // given radius replaces it without touching the height: Lg with 1.5 stays 12 px high.
    const struct {
        Size size;
        std::optional<float> radius;
        orvane::ProgressTrack track;
    } cases[] = {{Size::Sm, {}, {4, 2}}, {Size::Md, {}, {8, 4}}, {Size::Lg, {}, {12, 6}}, {Size::Lg, 1.5f, {12, 1.5f}}};
    for (const auto& c : cases) EXPECT_EQ(orvane::progress_track(c.size, c.radius, app), c.track) << c.size.name();

    show_bar([] { return ProgressBar("bar").value(60).size(Size::Lg).radius(3); });
    const auto track = track_quad();
    ASSERT_TRUE(track);
    EXPECT_FLOAT_EQ(track->bounds.size.height, 12);
    EXPECT_FLOAT_EQ(track->corner_radii.top_left, 3);
    // The fill takes the track's radius too, so their ends match.
    EXPECT_FLOAT_EQ(fill_quad()->corner_radii.top_right, 3);
    EXPECT_FLOAT_EQ(painted(), 0.6f);
}

TEST_F(ProgressTest, TheBarAndTheMeterAnnounceTheirRangeAndValueText) {
    // The bar's value and text differ on purpose: 25 of 200 is announced as the value 25 with the
    // text "12.5%". The third bar gets a value and a value label, and neither may be announced
    // while it is indeterminate.
    show([] {
        return ui::div()
            .w(ui::px(200))
            .child(ProgressBar("bar").value(25).max_value(200).label("Loading"))
            .child(Meter("meter", 320)
                       .max_value(500)
                       .label("Storage")
                       .format_options(NumberFormat::for_unit("GB")))
            .child(ProgressBar("busy").value(30).is_indeterminate(true).value_label("never"));
    });
    const struct {
        const char* id;
        ui::Role role;
        const char* name;
        std::optional<double> value;
        std::optional<std::string> text;
    } cases[] = {
        {"bar", ui::Role::ProgressIndicator, "Loading", 25, "12.5%"},
        {"meter", ui::Role::Meter, "Storage", 320, "320 GB"},
        {"busy", ui::Role::ProgressIndicator, nullptr, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const ui::AccessNode* n = node(ui::ElementId(std::string_view(c.id)));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->props.role, c.role);
        EXPECT_EQ(n->props.name ? std::optional(std::string(*n->props.name)) : std::nullopt,
                  c.name ? std::optional(std::string(c.name)) : std::nullopt);
        // The range is there even for the indeterminate bar; it is the value and its text inside
        // it that are absent.
        ASSERT_TRUE(n->props.range);
        EXPECT_EQ(n->props.range->value, c.value);
        EXPECT_EQ(n->props.range->value_text ? std::optional(std::string(*n->props.range->value_text)) : std::nullopt,
                  c.text);
    }
}

TEST_F(ProgressTest, TheLabelRowShowsWhatIsAskedFor) {
    show_bar([] { return ProgressBar("bar").value(60).show_value_label(true); });
    EXPECT_TRUE(t.shows_text("60%"));
    show_bar([] { return ProgressBar("bar").value(60).label("Upload"); });
    EXPECT_TRUE(t.shows_text("Upload"));
    // A label alone opens the row without the percentage.
    EXPECT_FALSE(t.shows_text("60%"));
    show_bar([] { return ProgressBar("bar").value(60).show_value_label(true).value_label("3 of 5"); });
    EXPECT_TRUE(t.shows_text("3 of 5"));
    // The value content gets the percentage and the value text; indeterminate, 0 and nothing.
    std::vector<std::tuple<float, std::string, bool>> seen;
    // Records each call, so the test sees what the bar passed and not merely what the callback
    // drew. `seen` is held by reference and outlives both shows.
    const auto content = [&seen](float pct, ui::SharedString text, bool busy) {
        seen.emplace_back(pct, std::string(text), busy);
        return ui::AnyElement(ui::Text(ui::SharedString("custom")));
    };
    show_bar([&] { return ProgressBar("bar").value(3).max_value(8).show_value_label(true).value_content(content); });
    show_bar([&] { return ProgressBar("bar").is_indeterminate(true).show_value_label(true).value_content(content); });
    EXPECT_TRUE(t.shows_text("custom"));
    // The content may be built more than once per show, so the checks look at the first and last
    // calls and not at an exact count.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(), std::make_tuple(37.5f, std::string("37.5%"), false));
    EXPECT_EQ(seen.back(), std::make_tuple(0.0f, std::string(), true));
    // A meter's content gets the percentage and the text only.
    std::optional<std::pair<float, std::string>> meter_seen;
    show_bar([&] {
        return Meter("m", 3).max_value(8).show_value(true).value_content([&](float pct, ui::SharedString text) {
            // emplace overwrites an earlier call, leaving the arguments of the latest one.
            meter_seen.emplace(pct, std::string(text));
            return ui::AnyElement(ui::Text(ui::SharedString("meter content")));
        });
    });
    EXPECT_EQ(meter_seen, std::make_pair(37.5f, std::string("37.5%")));
}

TEST_F(ProgressTest, AMeterPaintsExactlyWhatItsBarWould) {
    // Collects bounds and colours in paint order, so a difference in order fails the comparison as
    // well. Comparing all fills also covers the Success colour, which fill_quad() does not look
    // for.
    const auto quads = [&] {
        std::vector<std::pair<ui::Bounds, ui::Hsla>> out;
        for (const ui::Quad& q : fills()) out.emplace_back(q.bounds, q.background.color);
        return out;
    };
    show_bar([] {
        return ProgressBar("x").value(30).size(Size::Sm).color(Color::Success).label("Disk").show_value_label(true);
    });
    // Kept before the meter replaces the scene. Both carry the same settings, so the role checked
    // last is what sets them apart.
    const auto bar = quads();
    show_bar([] { return Meter("x", 30).size(Size::Sm).color(Color::Success).label("Disk").show_value(true); });
    EXPECT_EQ(quads(), bar);
    EXPECT_EQ(node("x")->props.role, ui::Role::Meter);
}

// An infinity stands at the end of the range it points past; a value that is not a number makes a bar
// or a ring indeterminate and a meter show its minimum. No text reads "NaN" or "inf".
TEST_F(ProgressTest, ValuesThatAreNotFiniteShowAtTheEndsOfTheRange) {
    const NumberFormat mb = NumberFormat::for_unit("MB");
    // fraction_of gives 0 for an infinity, yet +inf has to paint a full track here, so the raw
    // value cannot simply be handed to it. In the inverted meter +inf stands at max, which is 0:
    // the announced value is 0 while the text reads "100%" and the track is full. The bar with NaN
    // paints 0.4, the width of the indeterminate segment, and the meter with NaN rests on its
    // minimum of 20.
    const struct {
        const char* name;
        std::function<ui::AnyElement()> make;
        std::optional<double> announced;  // none: indeterminate
        const char* text;                 // shown and, for a bar, announced
        float painted;
    } cases[] = {
        {"bar +inf", [] { return ProgressBar("p").value(INF).show_value_label(true); }, 100, "100%", 1},
        {"bar -inf", [] { return ProgressBar("p").value(-INF).show_value_label(true); }, 0, "0%", 0},
        {"bar +inf MB",
         [mb] {
             return ProgressBar("p").value(INF).max_value(500).format_options(mb).show_value_label(true);
         },
         500, "500 MB", 1},
        {"bar NaN", [mb] { return ProgressBar("p").value(NaN).format_options(mb).show_value_label(true); },
         std::nullopt, "", 0.4f},
        {"meter NaN", [mb] { return Meter("p", NaN).min_value(20).format_options(mb).show_value(true); }, 20,
         "20 MB", 0},
        {"meter +inf", [] { return Meter("p", INF).show_value(true); }, 100, "100%", 1},
        {"meter +inf, inverted", [] { return Meter("p", INF).min_value(100).max_value(0).show_value(true); },
         0, "100%", 1},
    };
    orvane::set_reduce_motion(true, app);  // the fill stands at its value at once
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        show_bar(c.make);
        const ui::AccessNode* n = node("p");
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->props.range);
        EXPECT_EQ(n->props.range->value, c.announced);
        // An empty text marks the indeterminate row, where there is no value text to look for.
        if (*c.text) {
            EXPECT_TRUE(t.shows_text(c.text));
        }
        // Looks through the painted texts themselves, since a stray "NaN" could stand beside the
        // expected text.
        for (const auto& p : t.window().painted_texts()) {
            EXPECT_EQ(p.text.view().find("NaN"), std::string_view::npos) << p.text.view();
            EXPECT_EQ(p.text.view().find("inf"), std::string_view::npos) << p.text.view();
        }
        EXPECT_NEAR(painted(), c.painted, 1e-3);
    }
}

// A bound that is not finite stands for its default, 0 below and 100 above: 50 reads "50%" and the
// announced range holds no NaN or infinity.
TEST_F(ProgressTest, BoundsThatAreNotFiniteStandForTheirDefaults) {
    // Each row spoils one or both bounds and keeps the value at 50, so falling back to 0 and 100
    // gives the same answer in all of them.
    const struct {
        const char* name;
        std::function<ui::AnyElement()> make;
    } cases[] = {
        {"bar, NaN max", [] { return ProgressBar("p").value(50).max_value(NaN).show_value_label(true); }},
        {"bar, -inf min", [] { return ProgressBar("p").value(50).min_value(-INF).show_value_label(true); }},
        {"meter, +inf max", [] { return Meter("p", 50).max_value(INF).show_value(true); }},
        {"meter, NaN bounds", [] { return Meter("p", 50).min_value(NaN).max_value(NaN).show_value(true); }},
        {"ring, NaN max", [] { return ProgressCircle().id("p").value(50).max_value(NaN).show_value_label(true); }},
    };
    orvane::set_reduce_motion(true, app);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The ring does not fill the 200 px box, which is fine because this test reads no painted
        // widths.
        show_bar(c.make);
        const ui::AccessNode* n = node("p");
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->props.range);
        EXPECT_EQ(n->props.range->min, 0);
        EXPECT_EQ(n->props.range->max, 100);
        EXPECT_EQ(n->props.range->value, 50);
        EXPECT_TRUE(t.shows_text("50%"));
    }
}

TEST_F(ProgressTest, AValueChangeFillsFromThePaintedWidthOver300Ms) {
    float value = 0;
    // `value` is captured by reference, so a redraw rebuilds the same bar, under the same id, with
    // the new value. The transition depends on that continuity.
    show_bar([&] { return ProgressBar("bar").value(value); });
    EXPECT_FLOAT_EQ(painted(), 0);
    value = 100;
    t.redraw();
    // The redraw sets the new target and the clock then moves; half of the 300 ms has passed here.
    t.advance(150);
    const float halfway = painted();
    EXPECT_GT(halfway, 0.5f);  // ease-out: past half at half time
    EXPECT_LT(halfway, 1.0f);
    // A retarget mid-fill starts from what is on screen, not from 0.
    value = 20;
    t.redraw();
    // No time has passed since the redraw, so the width must not have jumped: a fill restarted
    // from 0, or snapped to 0.2, would fail here.
    EXPECT_NEAR(painted(), halfway, 1e-4);
    // 20 ms more than the transition, so that it has surely ended.
    t.advance(320);
    EXPECT_FLOAT_EQ(painted(), 0.2f);
    // Settled: no further frames.
    const auto frames = t.window().frame_count();
    t.advance(500);
    EXPECT_EQ(t.window().frame_count(), frames);
}

TEST_F(ProgressTest, LeavingIndeterminateGrowsTheFillFromFortyPercent) {
    bool busy = true;
    show_bar([&] { return ProgressBar("bar").value(80).is_indeterminate(busy); });
    busy = false;
    t.redraw();
    // The sweeping segment is 40 % of the track wide, and the fill takes over at that width before
    // easing on to 80 %.
    EXPECT_NEAR(painted(), 0.4f, 1e-4);
    t.advance(320);
    EXPECT_FLOAT_EQ(painted(), 0.8f);
}

TEST_F(ProgressTest, UnderReducedMotionTheFillSnapsAndTheSegmentStandsStill) {
    orvane::set_reduce_motion(true, app);
    float value = 10;
    bool busy = false;
    show_bar([&] { return ProgressBar("bar").value(value).is_indeterminate(busy); });
    value = 90;
    t.redraw();
    // Read straight after the redraw, without moving the clock: under reduced motion there is no
    // transition to wait for.
    EXPECT_FLOAT_EQ(painted(), 0.9f);
    busy = true;
    t.redraw();
    // Counted after the redraw, so that the frame for the switch to indeterminate is not taken for
    // animation.
    const auto frames = t.window().frame_count();
    t.advance(700);
    EXPECT_EQ(t.window().frame_count(), frames);
    // At rest the segment stands at the track's start. The sweep's own first position, -0.4 of the
    // track, would leave it out of sight.
    EXPECT_FLOAT_EQ(fill_quad()->bounds.origin.x, track_quad()->bounds.origin.x);
    EXPECT_FLOAT_EQ(painted(), 0.4f);
}

TEST_F(ProgressTest, TheSweepCrossesTheTrackInsideItsRoundedEnds) {
    show_bar([] { return ProgressBar("bar").is_indeterminate(true); });
    t.advance(750);  // half the cycle on a symmetric easing: 0.5 x 1.8 - 0.4 of the track
    const ui::Quad track = *track_quad();
    const auto segment = fill_quad();
    ASSERT_TRUE(segment);
    // The left edge runs from -0.4 to 1.4 track widths, so a segment 0.4 wide is wholly outside at
    // both ends of the cycle. Half way that gives 0.9 - 0.4 = 0.5, or 100 px.
    EXPECT_NEAR(segment->bounds.origin.x - track.bounds.origin.x, 0.5f * 200, 0.5f);
    EXPECT_FLOAT_EQ(segment->bounds.size.width, 0.4f * 200);
    // Clipped by the track's rounded corners wherever it is.
    const auto clips = segment->clip.rounded_clips();
    // The clips must not be empty before back() is read below.
    ASSERT_FALSE(clips.empty());
    EXPECT_EQ(clips.back().bounds, track.bounds);
    EXPECT_FLOAT_EQ(clips.back().radii.top_left, 4);
    // One cycle on, centred again: the sweep kept asking for frames while the segment was outside.
    t.advance(1500);
    EXPECT_NEAR(fill_quad()->bounds.origin.x - track.bounds.origin.x, 0.5f * 200, 0.5f);
}

// A tick moves the segment in the scene already built, while a frame builds the elements again.
// The sweep has to run on ticks alone, or an indeterminate bar would rebuild the window for as
// long as it shows.
TEST_F(ProgressTest, TheSweepTicksWithoutBuildingFrames) {
    show_bar([] { return ProgressBar("bar").is_indeterminate(true); });
    const ui::Quad track = *track_quad();
    const auto frames = t.window().frame_count();
    const auto ticks = t.window().tick_count();
    // Where the segment's left edge stands, in track widths.
    const struct {
        double at_ms;
        float left;
    } steps[] = {{375, 1.8f * orvane::anim::progress_bar_indeterminate_ease(0.25f) - 0.4f},
                 {750, 0.5f},
                 {1125, 1.8f * orvane::anim::progress_bar_indeterminate_ease(0.75f) - 0.4f}};
    double now = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at_ms);
        // The steps give times since the start but advance() takes a duration, so the difference
        // is passed: 375 ms each time.
        t.advance(s.at_ms - now);
        now = s.at_ms;
        const auto segment = fill_quad();
        ASSERT_TRUE(segment);
        EXPECT_NEAR(segment->bounds.origin.x - track.bounds.origin.x, s.left * 200, 0.5f);
        EXPECT_FLOAT_EQ(segment->bounds.size.width, 0.4f * 200);
        // The clip stays the track's, wherever the segment is painted.
        const auto clips = segment->clip.rounded_clips();
        ASSERT_FALSE(clips.empty());
        EXPECT_EQ(clips.back().bounds, track.bounds);
    }
    EXPECT_EQ(t.window().frame_count(), frames);
    // Proves that the clock did drive the sweep; an unchanged frame count alone would also hold
    // for a bar that stood still.
    EXPECT_GT(t.window().tick_count(), ticks);
}

// ------------------------------------------------------------------------------------------ ring

struct RingTest : orvane_test::ComponentTest {
    RingTest() : ComponentTest({.window = {300, 200}}) {}

    struct Arc {
        float fraction = 0;     // swept, clockwise from twelve o'clock
        ui::Point start, end;   // the round caps' centres, in logical px
        bool painted = false;
    };
    // The arc painted inside the box `id` (the ring's root fills it).
    Arc arc(const ui::ElementId& id) {
        // Takes the ring apart from its painted paths. Boxes are in logical pixels and paths in
        // device pixels, so path coordinates are divided by the scale factor before the two are
        // compared.
        Arc out;
        const auto box = t.bounds_of(id);
        EXPECT_TRUE(box.has_value());
        if (!box) return out;
        const float s = t.window().scale_factor();
        const ui::Point c = box->center();
        std::vector<ui::Point> caps;
        for (const ui::Path& p : t.scene().paths()) {
            const ui::Point pc{(p.bounds.origin.x + p.bounds.size.width / 2) / s,
                               (p.bounds.origin.y + p.bounds.size.height / 2) / s};
            // A path belongs to the box that holds the centre of its bounds, which keeps apart
            // several rings on screen.
            if (!box->contains(pc)) continue;
            // The round caps are filled paths, without a stroke; the arc itself is stroked.
            if (p.stroke_width == 0) {
                caps.push_back(pc);
                continue;
            }
            out.painted = true;
            const ui::Point last{p.points.back().x / s, p.points.back().y / s};
            // With the arguments in this order the angle is 0 at twelve o'clock and grows
            // clockwise: an end at three o'clock gives atan2(r, 0), a quarter of a turn.
            float turn = std::atan2(last.x - c.x, c.y - last.y);
            // The left half comes out negative, so a turn is added: nine o'clock goes from -1/4 to
            // 3/4. A closed ring ends at twelve, where the angle is about 0, and the small margin
            // makes that read as a full turn and not as empty.
            if (turn <= 1e-3f) turn += 2 * std::numbers::pi_v<float>;
            out.fraction = turn / (2 * std::numbers::pi_v<float>);
        }
        // The caps are taken in paint order, start first. With any other number of them both
        // points keep their defaults.
        if (caps.size() == 2) out.start = caps[0], out.end = caps[1];
        return out;
    }
};

TEST_F(RingTest, AtZeroOnlyTheTrackPaintsAndAtFullTheCapsMeetAtTwelve) {
    float value = 0;
    show([&] { return ui::div().id("box").child(ProgressCircle().value(value).size(Size::Lg)); });
    EXPECT_FALSE(arc("box").painted);
    bool track = false;
    // The track is a quad with a 4 px border, not a path, so arc() does not see it and it is
    // looked for here.
    for (const ui::Quad& q : t.scene().quads()) track = track || (q.border_widths.top == 4 && q.bounds.size.width == 36);
    EXPECT_TRUE(track);

    // Lets the ring reach its full value on the next redraw, without moving the clock.
    orvane::set_reduce_motion(true, app);
    value = 150;  // clamped: the closed ring
    t.redraw();
    const Arc full = arc("box");
    EXPECT_TRUE(full.painted);
    const ui::Point twelve{18, 2};  // the stroke's middle line at the top: r = 18 - 4 / 2
    for (const ui::Point p : {full.start, full.end}) {
        // The expected point is in window coordinates, so it holds for a ring at the window's
        // origin.
        EXPECT_NEAR(p.x, twelve.x, 1e-3);
        EXPECT_NEAR(p.y, twelve.y, 1e-3);
    }
}

TEST_F(RingTest, AnIdlessRingEasesOnFromTheArcItShowed) {
    float value = 30;
    show([&] { return ui::div().id("box").child(ProgressCircle().value(value)); });
    // The first showing paints the value at once; easing begins with a later change.
    EXPECT_NEAR(arc("box").fraction, 0.3f, 1e-3);
    value = 70;
    t.redraw();
    EXPECT_NEAR(arc("box").fraction, 0.3f, 1e-3);  // from 30, not from zero
    t.advance(150);
    const float between = arc("box").fraction;
    // Past the midpoint between 0.3 and 0.7 after 150 ms, as the motion eases out.
    EXPECT_GT(between, 0.5f);
    EXPECT_LT(between, 0.7f);
    t.advance(200);
    EXPECT_NEAR(arc("box").fraction, 0.7f, 1e-3);
}

TEST_F(RingTest, TwoIdlessRingsKeepSeparateTimelines) {
    float first = 30;
    // Neither ring has an id of its own, so what they animate from has to be kept apart by their
    // place in the tree. If they shared it, changing the first would move the second.
    show([&] {
        return ui::div()
            .child(ui::div().id("a").child(ProgressCircle().value(first)))
            .child(ui::div().id("b").child(ProgressCircle().value(50)));
    });
    first = 90;
    t.redraw();
    t.advance(100);
    EXPECT_NEAR(arc("b").fraction, 0.5f, 1e-3);  // the other ring does not move
    // Still on its way after 100 ms, which shows that the first ring really is animating while the
    // second stands at 0.5.
    EXPECT_LT(arc("a").fraction, 0.9f - 1e-3);
    t.advance(250);
    EXPECT_NEAR(arc("a").fraction, 0.9f, 1e-3);
    EXPECT_NEAR(arc("b").fraction, 0.5f, 1e-3);
}

TEST_F(RingTest, AnIndeterminateRingTurnsItsQuarterClockwiseUnlessMotionIsReduced) {
    show([] { return ui::div().id("box").child(ProgressCircle().is_indeterminate(true)); });
    const Arc at_rest = arc("box");
    EXPECT_NEAR(at_rest.fraction, 0.25f, 1e-3);
    // The default ring is 28 px wide, so x = 14 is its middle and the starting cap stands at the
    // top.
    EXPECT_NEAR(at_rest.start.x, 14, 1e-3);  // twelve o'clock
    const auto turning = t.window().frame_count();
    t.advance(250);                          // a quarter turn
    const Arc turned = arc("box");
    // The caps are checked and not the fraction: arc() measures the end from twelve o'clock, which
    // equals the sweep only while the arc starts there.
    EXPECT_GT(turned.start.x, 14 + 8);  // near three o'clock
    EXPECT_NEAR(turned.start.y, 14, 1);
    EXPECT_EQ(t.window().frame_count(), turning);  // turned by ticks, no frame built

    orvane::set_reduce_motion(true, app);
    // Gives the ring a moment to take up the new setting before frames are counted.
    t.advance(16);
    const auto frames = t.window().frame_count();
    t.advance(500);
    EXPECT_EQ(t.window().frame_count(), frames);
    // Motion was reduced in mid-turn, and the quarter goes back to twelve o'clock instead of
    // stopping where it was.
    EXPECT_NEAR(arc("box").start.x, 14, 1e-3);
    EXPECT_NEAR(arc("box").fraction, 0.25f, 1e-3);
}

TEST_F(RingTest, OnlyARingWithAnIdIsAnnouncedWithItsClampedValue) {
    show([] {
        return ui::div()
            .child(ProgressCircle().id("ring").value(150).show_value_label(true))
            .child(ProgressCircle().value(40));
    });
    EXPECT_TRUE(t.shows_text("100%"));
    const ui::AccessNode* n = node("ring");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->props.role, ui::Role::ProgressIndicator);
    ASSERT_TRUE(n->props.range);
    EXPECT_EQ(n->props.range->value, 100);
    // The ring shows "100%" but announces just the number, unlike the bar, which announces its
    // text as well.
    EXPECT_EQ(n->props.range->value_text, std::nullopt);
    int indicators = 0;
    // Counts over the whole tree, because the second ring has no id by which its absence could be
    // looked up.
    for (const ui::AccessNode& node : t.accessibility_tree().nodes())
        indicators += node.props.role == ui::Role::ProgressIndicator;
    EXPECT_EQ(indicators, 1);
}

}  // namespace
