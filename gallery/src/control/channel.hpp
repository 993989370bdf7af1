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
//           channel.step_failed(message) and stop; else sleep ControlChannel::delay_after(step),
//           polling the file at least every 120 ms: a newer request (nothing in flight after the
//           poll) drops the remaining steps unanswered and is taken as above
//       when all ran, hand channel.steps_done() to the gallery as its pending request
//   }
//
// The request file is looked at (identity, size, change times) before it is read, and read only when
// that changed; a file larger than MAX_REQUEST_BYTES is refused unread.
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
#include "ui/file_poll.hpp"

namespace gallery::control {

inline constexpr std::chrono::milliseconds POLL_INTERVAL{120};
inline constexpr std::chrono::milliseconds STEP_INTERVAL{48};
inline constexpr std::string_view UNSATISFIED_MESSAGE = "section did not match the requested page";
// Requests are a few lines; anything this large is a mistake, answered without reading it whole.
inline constexpr std::size_t MAX_REQUEST_BYTES = 1 << 20;
inline constexpr std::string_view TOO_LARGE_MESSAGE = "request file is larger than 1048576 bytes";

enum class ChannelNext {
    Idle,      // nothing in flight
    Unread,    // the request file could not be read this tick: nothing happens, not even a check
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

    // Looks at the request file and, when it changed, passes what it holds to observe(). A file past
    // MAX_REQUEST_BYTES counts as a new text that is refused with TOO_LARGE_MESSAGE (the seq read from
    // its first lines).
    std::optional<ControlRequest> poll_file();
    // The request file's text as read this tick (nullopt: unreadable, so nothing happens this tick). A
    // text that differs from the last one seen drops the in-flight request unanswered; when it parses,
    // the request is returned for begin(), otherwise the error reply is written here.
    std::optional<ControlRequest> observe(const std::optional<std::string>& text);

    // Takes a request from observe() in flight. An input-only request is satisfied at once; any other
    // must be applied with the returned outcome, which the frame check settles.
    OutcomeCell begin(const ControlRequest& request);

    // Acts on the in-flight request's outcome: waits, answers it, or asks for its steps to run. Does
    // nothing in a tick whose read of the request file failed.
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
    void refuse_too_large();

    ChannelPaths paths_;
    Diagnostics diagnostics_;
    // nullopt after a file too large to read: no text equals it.
    std::optional<std::string> last_text_{std::string()};
    std::optional<InFlight> in_flight_;
    // The version of the request file last seen, and whether it could be taken as text.
    std::optional<ui::FileVersion> version_;
    bool version_readable_ = false;
    bool readable_ = true;  // this tick's read
};

}  // namespace gallery::control
