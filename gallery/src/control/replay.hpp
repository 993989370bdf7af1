#pragma once
// The platform input events an input step stands for, in dispatch order. The app's window glue feeds
// them through the framework's ordinary dispatch (no modifiers, primary button, click count 1) and
// parses each keystroke notation with the framework's parser; a parse failure ends the step with
// the message `failure_message` builds.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "control/request.hpp"

namespace gallery::control {

struct PointerMove {
    ui::Point at;
    bool primary_held = false;
};
struct PointerDown { ui::Point at; };
struct PointerUp { ui::Point at; };
// A pixel delta at `at`.
struct Wheel {
    ui::Point at;
    float dx = 0;
    float dy = 0;
};
// The pointer leaves the window at its last known position.
struct PointerExit {};
// A keystroke in the framework's notation, dispatched as typed (key down, then the typed character to
// the focused input handler unless a handler stopped it).
struct KeyPress {
    std::string notation;
    // Set for typed text: the character the keystroke types, whatever the parser made of it.
    std::optional<std::string> typed;
    // Key steps follow the typed dispatch with a key-up of the same keystroke.
    bool then_key_up = false;

    // The step's message when the framework cannot parse `notation`.
    [[nodiscard]] std::string failure_message(std::string_view parser_description) const;
};

using ReplayEvent = std::variant<PointerMove, PointerDown, PointerUp, Wheel, PointerExit, KeyPress>;

// The events of one step; a wait has none.
std::vector<ReplayEvent> replay_events(const InputStep& step);

}  // namespace gallery::control
