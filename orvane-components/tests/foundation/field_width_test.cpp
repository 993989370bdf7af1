// Single-line fields and triggers where their parent sizes to its content (the harness packs its
// content to the start): each takes a width of its own, and nothing a user does to it (text typed,
// focus taken and left, a message shown, values picked) changes that width.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "harness.hpp"
#include "orvane/components/autocomplete.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/components/date_picker.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/select.hpp"

namespace {

using orvane::InputState;
using orvane::PickerItem;
using orvane::SelectionMode;
using orvane::selection::Keys;
using State = ui::Handle<InputState>;
using Build = std::function<ui::AnyElement(const State&)>;

constexpr std::string_view MESSAGE = "A message far longer than any field is wide, so it has to wrap";

std::vector<PickerItem> languages() {
    return {{"rust", "Rust"},
            {"go", "Go"},
            {"long", "A language whose name runs past the widest field there is"}};
}

struct FieldWidths : orvane_test::ComponentTest {
    State state = app.make<InputState>(InputState(app));

    void show_field(Build build) {
        show([this, build] { return ui::div().id("host").child(build(state)); });
    }
    float width() { return t.bounds_of(ui::ElementId("host"))->size.width; }
    void type_focused(std::string_view text) {
        t.window().focus(state.read(app).focus_handle());
        t.draw();
        t.type_text(text);
        t.draw();
    }
    void blur() {
        t.window().blur();
        t.draw();
        t.draw();
    }
};

TEST_F(FieldWidths, ATextFieldKeepsItsOwnWidthWhateverItHoldsOrShows) {
    const std::string long_text(60, 'W');
    const auto long_check = [](std::string_view) {
        return std::optional<ui::SharedString>(ui::SharedString(MESSAGE));
    };
    struct Case {
        const char* name;
        Build build;
        float width;
        bool shows_message = false;
    };
    const std::vector<Case> cases = {
        {"text field", [](const State& s) { return orvane::TextField(s).label("Name"); },
         orvane::util::FIELD_WIDTH},
        // The full width of a parent that measures its content is the field's own.
        {"full-width text field",
         [](const State& s) { return orvane::TextField(s).label("Name").full_width(); },
         orvane::util::FIELD_WIDTH},
        {"text field with a message",
         [&](const State& s) { return orvane::Input(s).label("Name").validate(long_check); },
         orvane::util::FIELD_WIDTH, true},
        {"combo box", [](const State& s) { return orvane::ComboBox(s, languages()).label("Language"); },
         orvane::util::FIELD_WIDTH},
        // A named floor below the default one is the width it takes: a compact filter.
        {"combo box with a 120 px floor",
         [](const State& s) { return orvane::ComboBox(s, languages()).label("Filter").min_width(120); }, 120},
        {"colour channel field",
         [](const State& s) {
             return orvane::ColorField("c", orvane::PickerColor())
                 .state(s)
                 .channel(orvane::ColorChannel::Hue)
                 .label("H");
         },
         200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state = app.make<InputState>(InputState(app));
        show_field(c.build);
        EXPECT_EQ(width(), c.width);
        type_focused(long_text);
        EXPECT_EQ(width(), c.width);
        blur();
        EXPECT_EQ(width(), c.width);
        EXPECT_EQ(t.shows_text(MESSAGE), c.shows_message);
    }
}

TEST_F(FieldWidths, PickerTriggersKeepTheirOwnWidthWhateverIsPicked) {
    const std::vector<Keys> picks = {{}, {"go"}, {"rust", "go", "long"}};
    for (const bool autocomplete : {false, true}) {
        SCOPED_TRACE(autocomplete ? "autocomplete" : "select");
        Keys picked;
        show_field([&](const State& s) -> ui::AnyElement {
            if (autocomplete)
                return orvane::Autocomplete(s, languages())
                    .label("Languages")
                    .selection_mode(SelectionMode::Multiple)
                    .selected_keys(picked);
            return orvane::Select("s", languages())
                .label("Languages")
                .selection_mode(SelectionMode::Multiple)
                .selected_keys(picked);
        });
        for (const Keys& keys : picks) {
            picked = keys;
            t.redraw();
            EXPECT_EQ(width(), orvane::util::FIELD_WIDTH) << keys.size() << " picked";
        }
    }
}

// A date field is its box's width, the widest value of its format, not the fields' 320 px cap.
TEST_F(FieldWidths, ADateFieldIsAsWideAsItsFormatWhateverItHolds) {
    show_field([](const State& s) { return orvane::DateField(s).label("Date"); });
    const ui::ElementId box("datefield", state.entity_id());
    const float empty = width();
    EXPECT_EQ(empty, t.bounds_of(box)->size.width);
    EXPECT_LT(empty, 200);
    t.click(box);
    t.type_text("12252025");
    t.draw();
    blur();
    EXPECT_EQ(width(), empty);
}

}  // namespace
