#pragma once
// What a render should draw and what it did draw: the section filter (title fragments), the specimen
// filter (one specimen id) and preview mode, plus the outcome cell of a control request that the
// frame after it is checked against. The app keeps one of each filter as a global; these records
// hold the logic so it can be tested without an app.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "environment.hpp"
#include "orvane/enum.hpp"

namespace gallery::control {

// Keeps the page sections whose titles contain one of its fragments, and marks which fragments the
// frame being built has met.
class SectionFilter {
public:
    SectionFilter() = default;
    // Splits `text` at every ",", trims and lower-cases each piece, and drops the empty ones.
    explicit SectionFilter(std::string_view text);

    [[nodiscard]] const std::vector<std::string>& fragments() const noexcept { return fragments_; }
    [[nodiscard]] bool empty() const noexcept { return fragments_.empty(); }

    // Whether a section of this title is wanted; marks nothing.
    [[nodiscard]] bool matches(std::string_view title) const;
    // Whether a section of this title is built; when it is, every fragment it contains is marked.
    bool want(std::string_view title);

    // One flag per fragment, shared with a pending frame check.
    using Marks = std::shared_ptr<std::vector<bool>>;
    [[nodiscard]] const Marks& matched() const noexcept { return matched_; }
    // Starts a frame's marks afresh. A check still holding the last frame's cell keeps its values.
    void begin_frame();

private:
    std::vector<std::string> fragments_;
    Marks matched_ = std::make_shared<std::vector<bool>>();
};

// Names the one specimen to draw; every other specimen becomes a placeholder.
class SpecimenFilter {
public:
    SpecimenFilter() = default;
    // An absent or empty id means no filter. Ids compare byte for byte.
    explicit SpecimenFilter(std::optional<std::string> requested);

    [[nodiscard]] const std::optional<std::string>& requested() const noexcept { return requested_; }
    // Whether a specimen of this id is drawn; meeting the requested id marks it found.
    bool want(std::string_view id);
    // Whether the frame being built has met the requested specimen.
    [[nodiscard]] bool found() const noexcept { return *found_; }

    using Mark = std::shared_ptr<bool>;
    [[nodiscard]] const Mark& found_mark() const noexcept { return found_; }
    void begin_frame();

private:
    std::optional<std::string> requested_;
    Mark found_ = std::make_shared<bool>(false);
};

// The filters the launch step starts with: ORVANE_SECTION (absent reads as no filter) and
// ORVANE_SPECIMEN (not trimmed; absent or empty reads as no filter).
SectionFilter section_filter_from_env(const EnvLookup& env);
SpecimenFilter specimen_filter_from_env(const EnvLookup& env);

// Shows the requested specimen alone, without the gallery's shell. Absent reads as off.
struct PreviewMode {
    bool on = false;
};

ORVANE_ENUM(OutcomeState, Pending, Satisfied, Unsatisfied);

// The outcome of one applied control request, shared by the channel and the check of the frame that
// shows the request. Main thread only.
struct RequestOutcome {
    OutcomeState state = OutcomeState::Pending;
};
using OutcomeCell = std::shared_ptr<RequestOutcome>;

// What the check after a request's frame needs: the marks of that frame and the outcome to set.
struct FrameCheck {
    bool specimen_requested = false;
    SpecimenFilter::Mark found;
    SectionFilter::Marks matched;
    OutcomeCell outcome;
};

// Called as the render that takes a request starts, before any page builder: clears the marks and
// notes what the check after the frame must read.
// A null `specimen` (no filter global) counts as no specimen filter.
FrameCheck hand_request_to_frame(OutcomeCell outcome, SectionFilter& sections, SpecimenFilter* specimen);

// Run once the checked frame is built: Satisfied when every fragment was met and the requested
// specimen (if any) was drawn, Unsatisfied otherwise.
void check_rendered_request(const FrameCheck& check);

}  // namespace gallery::control
