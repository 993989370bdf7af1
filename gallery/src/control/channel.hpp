#pragma once
// The control channel's bookkeeping, apart from the timer loop that drives it: which request text is
// new, which request is in flight, and which reply it gets. A tick of the loop is
//
//   sleep 120 ms; stop if the window is gone
//   if (auto request = channel.poll_file()) {
//       OutcomeCell outcome = channel.begin(*request);
//       if (!request->input_only) apply it on the gallery window with `outcome`
//   }
//   if (channel.settle() == ChannelNext::RunSteps) {
//       for each step of channel.take_steps(): run it on the window; on a message,
//           channel.step_failed(message) and stop; else sleep ControlChannel::delay_after(step)
//       when all ran, hand channel.steps_done() to the gallery as its pending request
//   }
//
// Nothing here throws: file problems become replies or diagnostics lines.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "control/filters.hpp"
#include "environment.hpp"
#include "control/reply.hpp"
#include "control/request.hpp"

namespace gallery::control {

inline constexpr std::chrono::milliseconds POLL_INTERVAL{120};
inline constexpr std::chrono::milliseconds STEP_INTERVAL{48};
inline constexpr std::string_view UNSATISFIED_MESSAGE = "section did not match the requested page";

enum class ChannelNext {
    Idle,      // nothing in flight
    Pending,   // waiting for the frame that shows the request
    Answered,  // a reply was written (or an error reply attempted); nothing in flight now
    Retry,     // the acknowledgement could not be written; the next tick tries again
    RunSteps,  // satisfied with input steps to run
};

// The channel's paths from ORVANE_CONTROL. Unset or not UTF-8: no channel, silently. A request path
// that is one of its own reply paths: no channel, and REFUSAL on `diagnostics`.
std::optional<ChannelPaths> channel_paths_from_env(const EnvLookup& env, const Diagnostics& diagnostics);

class ControlChannel {
public:
    explicit ControlChannel(ChannelPaths paths, Diagnostics diagnostics = stderr_diagnostics());

    [[nodiscard]] const ChannelPaths& paths() const noexcept { return paths_; }
    [[nodiscard]] bool in_flight() const noexcept { return in_flight_.has_value(); }

    // Reads the request file and passes what it held to observe().
    std::optional<ControlRequest> poll_file();
    // The request file's text as read this tick (nullopt: unreadable, so nothing happens). A text that
    // differs from the last one seen drops the in-flight request unanswered; when it parses, the
    // request is returned for begin(), otherwise the error reply is written here.
    std::optional<ControlRequest> observe(const std::optional<std::string>& text);

    // Takes a request from observe() in flight. An input-only request is satisfied at once; any other
    // must be applied with the returned outcome, which the frame check settles.
    OutcomeCell begin(const ControlRequest& request);

    // Acts on the in-flight request's outcome: waits, answers it, or asks for its steps to run.
    ChannelNext settle();

    // The steps to run now; none remain in flight.
    std::vector<InputStep> take_steps();
    // A step failed: the remaining steps are dropped and the error reply written.
    void step_failed(std::string_view message);
    // All steps ran: a fresh pending outcome for the frame after the input.
    OutcomeCell steps_done();

    // The pause after a step: its own milliseconds for a wait, STEP_INTERVAL for the rest.
    static std::chrono::milliseconds delay_after(const InputStep& step);

private:
    struct InFlight {
        std::string seq;
        OutcomeCell outcome;
        std::vector<InputStep> steps;
    };

    void report(std::string_view message);

    ChannelPaths paths_;
    Diagnostics diagnostics_;
    std::string last_text_;
    std::optional<InFlight> in_flight_;
};

}  // namespace gallery::control
