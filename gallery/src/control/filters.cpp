/*
 * Decides which sections and specimens a frame draws, and records which of the requested ones it
 * met. want() writes its marks into shared cells; hand_request_to_frame() clears those cells and
 * puts them in a FrameCheck, from which check_rendered_request() later sets the outcome. The
 * hand-over must therefore precede the frame's first want(), and the check must follow its last.
 */
#include "control/filters.hpp"

#include <algorithm>

#include "text_util.hpp"
#include "ui/text/utf8.hpp"

namespace gallery::control {

SectionFilter::SectionFilter(std::string_view text) {
    while (true) {
        const std::size_t comma = text.find(',');
        // Without a comma the length is npos, so the piece is the whole rest and the last one is
        // handled before the break. "Text,, Icons" yields "text" and "icons".
        const std::string_view piece = ui::text::trim_white_space(text.substr(0, comma));
        if (!piece.empty()) fragments_.push_back(text::to_lower(piece));
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    matched_ = std::make_shared<std::vector<bool>>(fragments_.size(), false);
}

bool SectionFilter::matches(std::string_view title) const {
    if (fragments_.empty()) return true;
    const std::string lowered = text::to_lower(title);
    return std::any_of(fragments_.begin(), fragments_.end(),
                       [&](const std::string& f) { return lowered.find(f) != std::string::npos; });
}

bool SectionFilter::want(std::string_view title) {
    if (fragments_.empty()) return true;
    const std::string lowered = text::to_lower(title);
    bool any = false;
    // Does not stop at the first hit: with fragments "text" and "icons", the title "Text Icons"
    // must mark both, or the frame check would call the request unsatisfied.
    for (std::size_t i = 0; i < fragments_.size(); ++i) {
        if (lowered.find(fragments_[i]) == std::string::npos) continue;
        (*matched_)[i] = true;
        any = true;
    }
    return any;
}

void SectionFilter::begin_frame() {
    // Another owner means a check may still have to read the last frame's marks, so it keeps that
    // vector and this filter gets a new one.
    if (matched_.use_count() > 1) {
        matched_ = std::make_shared<std::vector<bool>>(fragments_.size(), false);
    } else {
        std::fill(matched_->begin(), matched_->end(), false);
    }
}

SpecimenFilter::SpecimenFilter(std::optional<std::string> requested) {
    if (requested && !requested->empty()) requested_ = std::move(requested);
}

bool SpecimenFilter::want(std::string_view id) {
    if (!requested_) return true;
    if (*requested_ != id) return false;
    *found_ = true;
    return true;
}

void SpecimenFilter::begin_frame() {
    if (found_.use_count() > 1) {
        found_ = std::make_shared<bool>(false);
    } else {
        *found_ = false;
    }
}

SectionFilter section_filter_from_env(const EnvLookup& env) {
    return SectionFilter(env_option(env, "ORVANE_SECTION").value_or(std::string()));
}

SpecimenFilter specimen_filter_from_env(const EnvLookup& env) {
    return SpecimenFilter(env_option(env, "ORVANE_SPECIMEN"));
}

FrameCheck hand_request_to_frame(OutcomeCell outcome, SectionFilter& sections, SpecimenFilter* specimen) {
    // The render that follows writes into these cells; the check reads them even if a newer request
    // replaces the filters before it runs.
    sections.begin_frame();
    FrameCheck check;
    // Copied after begin_frame(), which may swap the cell; an earlier copy would miss this frame's
    // marks.
    check.matched = sections.matched();
    check.outcome = std::move(outcome);
    if (specimen != nullptr) {
        check.specimen_requested = specimen->requested().has_value();
        specimen->begin_frame();
        check.found = specimen->found_mark();
    }
    return check;
}

void check_rendered_request(const FrameCheck& check) {
    // With no fragments this is true, so an unfiltered page passes. Marks of {true, false} fail
    // it.
    const bool all_matched = std::all_of(check.matched->begin(), check.matched->end(), [](bool b) { return b; });
    const bool specimen_seen = !check.specimen_requested || (check.found && *check.found);
    check.outcome->state = all_matched && specimen_seen ? OutcomeState::Satisfied : OutcomeState::Unsatisfied;
}

}  // namespace gallery::control
