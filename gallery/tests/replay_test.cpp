#include <gtest/gtest.h>

#include "control/replay.hpp"

namespace {

using namespace gallery::control;

template <class T>
const T& as(const ReplayEvent& e) {
    return std::get<T>(e);
}

TEST(Replay, PointerSteps) {
    const ui::Point p{3, 4};
    auto click = replay_events(StepClick{p});
    ASSERT_EQ(click.size(), 3u);
    EXPECT_EQ(as<PointerMove>(click[0]).at, p);
    EXPECT_FALSE(as<PointerMove>(click[0]).primary_held);
    EXPECT_EQ(as<PointerDown>(click[1]).at, p);
    EXPECT_EQ(as<PointerUp>(click[2]).at, p);

    EXPECT_TRUE(as<PointerMove>(replay_events(StepDrag{p})[0]).primary_held);
    EXPECT_FALSE(as<PointerMove>(replay_events(StepMove{p})[0]).primary_held);
    EXPECT_EQ(as<PointerDown>(replay_events(StepDown{p})[0]).at, p);
    EXPECT_EQ(as<PointerUp>(replay_events(StepUp{p})[0]).at, p);
    const auto wheel = as<Wheel>(replay_events(StepScroll{p, -40})[0]);
    EXPECT_EQ(wheel.dx, 0);
    EXPECT_EQ(wheel.dy, -40);
    EXPECT_TRUE(std::holds_alternative<PointerExit>(replay_events(StepExit{})[0]));
    EXPECT_TRUE(replay_events(StepWait{100}).empty());
}

TEST(Replay, KeyStepsTypeThenRelease) {
    const auto events = replay_events(StepKey{"ctrl-k"});
    ASSERT_EQ(events.size(), 1u);
    const auto& k = as<KeyPress>(events[0]);
    EXPECT_EQ(k.notation, "ctrl-k");
    EXPECT_FALSE(k.typed.has_value());
    EXPECT_TRUE(k.then_key_up);
    EXPECT_EQ(k.failure_message("unknown modifier"), "bad key ctrl-k: unknown modifier");
}

TEST(Replay, TypeStepsSendOneKeystrokePerCharacterWithSpacesNamed) {
    const auto events = replay_events(StepType{"a \xC3\xA9\xF0\x9F\x98\x80"});
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"a", "a"}, {"space", " "}, {"\xC3\xA9", "\xC3\xA9"}, {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}};
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        const auto& k = as<KeyPress>(events[i]);
        EXPECT_EQ(k.notation, expected[i].first);
        EXPECT_EQ(k.typed, expected[i].second);
        EXPECT_FALSE(k.then_key_up);
    }
    EXPECT_EQ(as<KeyPress>(events[2]).failure_message("no such key"), "bad character \xC3\xA9: no such key");
}

}  // namespace
