#pragma once
// The caller-owned record behind every range selection: the range calendar draws and writes it, and
// the date range picker binds its two fields and its popover calendar to it. The caller creates it
// once as an entity (`app.make<DateRangeState>(app)`), hands its handle to the components and reads
// `start` and `end` whenever it wants the range. The record enforces nothing: `start` may lie after
// `end` when typed that way, and the constraints belong to the components that edit it.

#include <cstdint>
#include <optional>

#include "orvane/components/calendar_state.hpp"
#include "orvane/components/civil_date.hpp"

namespace ui {
class App;
}

namespace orvane {

struct DateRangeState : ViewAnchor {
    std::optional<Date> start;
    std::optional<Date> end;
    std::optional<Date> hovered;  // the day under the pointer: drives the preview of a half-made range

    // Today's month, no range.
    explicit DateRangeState(const ui::App& app);
    // As `DateRangeState(app)` with the two ends set; the view stays on today.
    [[nodiscard]] static DateRangeState with_range(const ui::App& app, std::optional<Date> start,
                                                   std::optional<Date> end);

    // The moving edge of a range in the making: `end`, else `hovered` while a start is set.
    [[nodiscard]] std::optional<Date> preview_end() const noexcept;
    // The record's own press rule, without constraints: a press after a complete range (or on an empty
    // one) starts a new range; otherwise an earlier day moves the start and any other day ends it.
    void pick(const Date& date) noexcept;
};

}  // namespace orvane
