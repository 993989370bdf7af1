/*
 * Holds a range while it is being picked: successive picks set the start and then the end, and
 * until there is an end the hovered date stands in for it.
 */
#include "orvane/components/date_picker/range.hpp"

namespace orvane {

DateRangeState::DateRangeState(const ui::App& app) { show(Date::today(app)); }

DateRangeState DateRangeState::with_range(const ui::App& app, std::optional<Date> start, std::optional<Date> end) {
    DateRangeState state(app);
    state.start = start;
    state.end = end;
    return state;
}

std::optional<Date> DateRangeState::preview_end() const noexcept {
    if (end) return end;
    return start ? hovered : std::nullopt;
}

void DateRangeState::pick(const Date& date) noexcept {
    user_navigated = true;
    if (end || !start) {
        start = date;
        end.reset();
    } else if (calendar::days_from_civil(date) < calendar::days_from_civil(*start)) {
        // With a start on the 10th, picking the 7th moves the start; picking the 10th again
        // completes a one-day range.
        start = date;
    } else {
        end = date;
    }
}

}  // namespace orvane
