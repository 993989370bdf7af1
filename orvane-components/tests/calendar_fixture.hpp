#pragma once
// A themed test window showing a calendar bound to one state record, today pinned to a date, between
// two plain tab stops; readers of what a user or an assistive technology sees.

#include <functional>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "calendar_support.hpp"
#include "locale_child.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/accessibility.hpp"
#include "ui/testing.hpp"
#include "ui/window.hpp"

namespace calendar_test {

template <class State>
class CalendarWindow {
public:
    explicit CalendarWindow(orvane::Date today, ui::Size size = {700, 520}) : t(size) {
        orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
        set_today(today);
        state = t.app().make<State>(t.app());
    }

    void set_today(orvane::Date today) {
        t.clock().set_wall_time({orvane::calendar::days_from_civil(today) * 86400 + 12 * 3600, 0});
    }

    template <class Make>
    void show(Make make) {
        t.render([make](ui::Window& w, ui::App& a) -> ui::AnyElement {
            ui::FocusHandle before = orvane::util::tab_stop_handle("before", w, a);
            return orvane::util::app_focus_root(ui::div()
                                                    .size_full()
                                                    .flex_col()
                                                    .p(ui::px(10))
                                                    .child(ui::div().id("before").h(ui::px(10)).track_focus(before))
                                                    .child(make()),
                                                w, a);
        });
        t.draw();
    }

    // Tab from the stop before the calendar: the grid's single tab stop takes the focus.
    void tab_into_grid() {
        t.click("before");
        t.press("tab");
    }

    [[nodiscard]] const State& read() { return state.read(t.app()); }
    [[nodiscard]] const ui::AccessNode* node(const std::string& name) { return t.access_node(ui::ElementId(name)); }
    [[nodiscard]] std::optional<std::string> name_of(const std::string& element) {
        const ui::AccessNode* n = node(element);
        if (!n || !n->props.name) return std::nullopt;
        return n->props.name->str();
    }
    [[nodiscard]] bool focused(const ui::ElementId& slot) {
        return orvane::util::tab_stop_handle(slot, t.window(), t.app()).is_focused(t.window());
    }

    ui::TestWindow t;
    ui::Handle<State> state;
};

}  // namespace calendar_test
