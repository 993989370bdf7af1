#pragma once
// The shared component harness with a calendar's state record and today pinned to a date; the
// calendar sits between the "before" and "after" tab stops.

#include <optional>
#include <string>

#include <fmt/format.h>

#include "calendar_support.hpp"
#include "harness.hpp"
#include "locale_child.hpp"

namespace calendar_test {

template <class State>
class CalendarHarness : public orvane_test::Harness {
public:
    explicit CalendarHarness(orvane::Date today)
        : Harness(orvane_test::Stage{{800, 560}, orvane_test::TabStops::Around}) {
        set_today(today);
        state = app.make<State>(app);
    }

    void set_today(orvane::Date today) {
        t.clock().set_wall_time({orvane::calendar::days_from_civil(today) * 86400 + 12 * 3600, 0});
    }
    // Shift+Tab from the stop after the calendar: the grid's single tab stop, the calendar's last (after
    // its header's buttons), takes the focus.
    void tab_into_grid() {
        t.click("after");
        t.press("shift-tab");
    }

    [[nodiscard]] const State& read() { return state.read(app); }
    [[nodiscard]] const ui::AccessNode* node(const std::string& name) { return t.access_node(ui::ElementId(name)); }
    [[nodiscard]] std::optional<std::string> name_of(const std::string& element) {
        const ui::AccessNode* n = node(element);
        if (!n || !n->props.name) return std::nullopt;
        return n->props.name->str();
    }
    // Whether the handle kept in the slot under `slot` holds the focus.
    [[nodiscard]] bool slot_focused(const ui::ElementId& slot) {
        return orvane::util::tab_stop_handle(slot, t.window(), app).is_focused(t.window());
    }

    ui::Handle<State> state;
};

}  // namespace calendar_test
