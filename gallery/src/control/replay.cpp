/*
 * Expands one input step into the list of events that stand for it, choosing the expansion by the
 * step's type, and words the error for a key the parser rejects. Nothing is dispatched here; the
 * caller gets the events in the order they are to be sent.
 */
#include "control/replay.hpp"

#include <fmt/format.h>

#include "text_util.hpp"

namespace gallery::control {

std::string KeyPress::failure_message(std::string_view parser_description) const {
    if (typed) return fmt::format("bad character {}: {}", *typed, parser_description);
    return fmt::format("bad key {}: {}", notation, parser_description);
}

std::vector<ReplayEvent> replay_events(const InputStep& step) {
    // One overload per step type: std::visit will not compile if a step type has no matching
    // overload.
    struct Plan {
        std::vector<ReplayEvent> operator()(const StepMove& s) const { return {PointerMove{s.at, false}}; }
        std::vector<ReplayEvent> operator()(const StepDrag& s) const { return {PointerMove{s.at, true}}; }
        std::vector<ReplayEvent> operator()(const StepDown& s) const { return {PointerDown{s.at}}; }
        std::vector<ReplayEvent> operator()(const StepUp& s) const { return {PointerUp{s.at}}; }
        std::vector<ReplayEvent> operator()(const StepClick& s) const {
            // The move puts the pointer on the spot with no button held before the press, so a
            // click needs no separate move step.
            return {PointerMove{s.at, false}, PointerDown{s.at}, PointerUp{s.at}};
        }
        std::vector<ReplayEvent> operator()(const StepScroll& s) const { return {Wheel{s.at, 0.0f, s.dy}}; }
        std::vector<ReplayEvent> operator()(const StepKey& s) const {
            return {KeyPress{s.keystroke, std::nullopt, true}};
        }
        std::vector<ReplayEvent> operator()(const StepType& s) const {
            std::vector<ReplayEvent> events;
            for (const text::Scalar& c : text::scalars(s.text)) {
                // A blank is spelled out in the notation while the typed field keeps the real
                // character: "a b" gives the notations "a", "space", "b" and types "a", " ", "b".
                std::string notation = c.value == U' ' ? std::string("space") : std::string(c.bytes);
                events.emplace_back(KeyPress{std::move(notation), std::string(c.bytes), false});
            }
            return events;
        }
        std::vector<ReplayEvent> operator()(const StepExit&) const { return {PointerExit{}}; }
        // The pause itself comes from ControlChannel::delay_after().
        std::vector<ReplayEvent> operator()(const StepWait&) const { return {}; }
    };
    return std::visit(Plan{}, step);
}

}  // namespace gallery::control
