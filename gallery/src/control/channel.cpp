/*
 * Turns changes in the request file into requests, and the outcome of each into a reply file. A
 * poll that finds new text drops whatever was in flight, then parses the text. begin() hands out a
 * shared outcome cell, which settle() reads on later ticks until it leaves Pending. A satisfied
 * request with steps goes round twice: take_steps() empties them, steps_done() installs a fresh
 * cell, and the next satisfied settle() writes the acknowledgement.
 */
#include "control/channel.hpp"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "text_util.hpp"
#include "ui/text/utf8.hpp"

namespace gallery::control {

std::optional<ChannelPaths> channel_paths_from_env(const EnvLookup& env, const Diagnostics& diagnostics) {
    const auto request_path = env_option(env, "ORVANE_CONTROL");
    if (!request_path) return std::nullopt;
    auto paths = channel_paths(*request_path);
    if (!paths) {
        diagnostics(paths.error());
        return std::nullopt;
    }
    return std::move(*paths);
}

ControlChannel::ControlChannel(ChannelPaths paths, Diagnostics diagnostics)
    : paths_(std::move(paths)), diagnostics_(std::move(diagnostics)) {}

std::optional<ControlRequest> ControlChannel::poll_file() {
    ui::FilePoll poll = ui::poll_file(paths_.request, version_ ? &*version_ : nullptr, MAX_REQUEST_BYTES);
    switch (poll.kind) {
        case ui::FilePoll::Kind::Failed: return observe(std::nullopt);
        // A failed poll clears readable_ but leaves version_ alone, so the verdict on this version
        // is restored here. A file that was not UTF-8 therefore stays unread until it changes.
        case ui::FilePoll::Kind::Unchanged: readable_ = version_readable_; return std::nullopt;
        case ui::FilePoll::Kind::TooLarge:
            version_ = poll.version;
            version_readable_ = readable_ = true;
            refuse_too_large();
            return std::nullopt;
        case ui::FilePoll::Kind::Read: break;
    }
    version_ = poll.version;
    version_readable_ = ui::text::is_valid_utf8(poll.bytes);
    if (!version_readable_) return observe(std::nullopt);
    return observe(std::move(poll.bytes));
}

void ControlChannel::refuse_too_large() {
    if (!last_text_) return;  // answered once until a readable text replaces it (a growing file is one refusal)
    last_text_.reset();
    in_flight_.reset();
    // The seq from the complete lines at the start, so the script learns which request failed.
    std::string head = ui::read_file_prefix(paths_.request, 64 * 1024);
    // Keeps whole lines only, so a seq cut off by the prefix limit is never echoed: "seq=7\nab"
    // becomes "seq=7\n", and a head without a newline becomes empty.
    head.resize(head.rfind('\n') == std::string::npos ? 0 : head.rfind('\n') + 1);
    report_error(paths_.error, head, TOO_LARGE_MESSAGE, diagnostics_);
}

std::optional<ControlRequest> ControlChannel::observe(const std::optional<std::string>& text) {
    readable_ = text.has_value();
    // last_text_ starts as an empty string, so an empty file at startup is no request. After an
    // oversized file it is nullopt, which equals no text, so even the earlier text counts as new.
    if (!text || *text == last_text_) return std::nullopt;
    // Stored before parsing, so a malformed text gets one error reply rather than one per tick,
    // and report() can find its seq.
    last_text_ = *text;
    in_flight_.reset();
    auto request = parse_request(*last_text_);
    if (!request) {
        report(request.error());
        return std::nullopt;
    }
    return std::move(*request);
}

OutcomeCell ControlChannel::begin(const ControlRequest& request) {
    auto outcome = std::make_shared<RequestOutcome>();
    if (request.input_only) outcome->state = OutcomeState::Satisfied;
    in_flight_ = InFlight{request.seq, outcome, request.steps};
    return outcome;
}

ChannelNext ControlChannel::settle() {
    if (!in_flight_) return ChannelNext::Idle;
    if (!readable_) return ChannelNext::Unread;
    switch (in_flight_->outcome->state) {
        case OutcomeState::Pending: return ChannelNext::Pending;
        case OutcomeState::Unsatisfied:
            report(UNSATISFIED_MESSAGE);
            in_flight_.reset();
            return ChannelNext::Answered;
        case OutcomeState::Satisfied: break;
    }
    // Steps still present have not run yet. Once take_steps() has emptied them, the same Satisfied
    // state leads on to the acknowledgement.
    if (!in_flight_->steps.empty()) return ChannelNext::RunSteps;
    const auto written = write_reply(paths_.ack, in_flight_->seq);
    if (!written) {
        diagnostics_(fmt::format("gallery control could not acknowledge {}: {}", in_flight_->seq,
                                 written.error().message()));
        // The request stays in flight with its steps already gone, so the next tick repeats only
        // the write and not the input.
        return ChannelNext::Retry;
    }
    in_flight_.reset();
    return ChannelNext::Answered;
}

std::vector<InputStep> ControlChannel::take_steps() {
    if (!in_flight_) return {};
    // Leaving the member empty is what stops settle() from asking for the same steps again.
    return std::exchange(in_flight_->steps, {});
}

void ControlChannel::step_failed(std::string_view message) {
    report(message);
    in_flight_.reset();
}

OutcomeCell ControlChannel::steps_done() {
    auto outcome = std::make_shared<RequestOutcome>();
    // The old cell already says Satisfied, so keeping it would acknowledge before the frame after
    // the input is checked. If nothing is in flight, the returned cell has no link to the channel.
    if (in_flight_) in_flight_->outcome = outcome;
    return outcome;
}

std::chrono::milliseconds ControlChannel::delay_after(const InputStep& step) {
    if (const auto* wait = std::get_if<StepWait>(&step)) {
        // Saturate: a wait past what the clock can count is as good as forever.
        constexpr auto max_ms = static_cast<std::uint64_t>(std::chrono::milliseconds::max().count());
        return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(std::min(wait->ms, max_ms)));
    }
    return STEP_INTERVAL;
}

void ControlChannel::report(std::string_view message) {
    report_error(paths_.error, last_text_.value_or(std::string()), message, diagnostics_);
}

}  // namespace gallery::control
