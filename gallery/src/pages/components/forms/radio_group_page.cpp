// The Radio Group page: thirteen sections of radio groups. "rg-h", "rg-d" and "rg-v" show the
// Gallery's `radio_sel` and "rg-controlled" its `radio_plan`; every other group keeps its own choice.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/radio_group.hpp"
#include "orvane/components/separator.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// The position of a label here is the number stored in `radio_sel`: 0 is "Free", 1 is "Pro", 2 is
// "Enterprise". The change handlers of "rg-h" and "rg-v" spell out the same mapping in the other
// direction, so reordering or renaming an entry means changing both handlers and `plans()` as
// well.
constexpr std::array<std::string_view, 3> PLAN_LABELS = {"Free", "Pro", "Enterprise"};

// Builds a new list on each call. The options carry a label and no separate value, and the page
// selects and compares them by that label text.
std::vector<o::RadioOption> plans() { return {o::RadioOption("Free"), o::RadioOption("Pro"), o::RadioOption("Enterprise")}; }

// Unlike `plans()`, these options have a value apart from their label, so a default has to name
// "premium" and not "Premium Plan".
std::vector<o::RadioOption> v3_plans() {
    return {o::RadioOption("Basic Plan").value("basic").description("Includes 100 messages per month"),
            o::RadioOption("Premium Plan").value("premium").description("Includes 200 messages per month"),
            o::RadioOption("Business Plan").value("business").description("Unlimited messages")};
}

}  // namespace

// Turns the stored index back into the label that a group takes as its value. With no selection,
// or an index past the last label, it returns an empty view: 1 gives "Pro", 3 gives nothing. The
// view points at string literals, so it stays valid after the call.
std::string_view radio_selected_value(std::optional<std::size_t> radio_sel) {
    // The order matters: the test for an empty optional comes first, so the dereference on its
    // right is reached only when there is an index.
    if (!radio_sel || *radio_sel >= PLAN_LABELS.size()) return {};
    return PLAN_LABELS[*radio_sel];
}

// Builds the page from the Gallery's current state, which it only reads. Writes happen later, in
// the `change` handlers, which receive a mutable Gallery of their own.
ui::AnyElement radio_group_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::RadioGroup);
    // Looked up here, while the app is at hand, because the indicator callback further down is
    // given only a string and the option state.
    const ui::Hsla indicator_color = o::ActiveTheme::role(app, o::Color::Accent).foreground;
    // One list serves "rg-h", "rg-d", "rg-unc" and "rg-v"; the other plan groups call `plans()`
    // for their own.
    const std::vector<o::RadioOption> options = plans();
    // Worked out once per build and handed to "rg-h", "rg-d" and "rg-v", so the three agree on the
    // selection within a build.
    const ui::SharedString selected_value(radio_selected_value(gallery.radio_sel));

    std::vector<DemoSection> sections;
    // Matches the number of sections added below; a wrong number would cost a reallocation or some
    // spare room, not correctness.
    sections.reserve(13);
    sections.emplace_back("Usage",
                          ORVANE_SPECIMEN(specimen_body("rg-main",
                                                        col(o::RadioGroup("rg-usage", v3_plans())
                                                                .name("plan")
                                                                .default_value("premium")
                                                                .label("Plan selection")
                                                                .description("Choose the plan that suits you best")),
                                                        app)),
                          "Option content uses 14px medium text with 20px lines, independent of surrounding line "
                          "height.");
    // The selection makes a round trip: picking "Pro" stores 1 in `radio_sel`, and the next build
    // turns 1 back into "Pro" through `radio_selected_value`. "rg-v" and the disabled "rg-d" then
    // show "Pro" too.
    sections.emplace_back(
        "Horizontal Orientation",
        ORVANE_SPECIMEN(specimen_body("rg-horizontal",
                                      col(o::RadioGroup("rg-h", options)
                                              .value(selected_value)
                                              .orientation(o::Orientation::Horizontal)
                                              .on_change(change(cx,
                                                                [](Gallery& g, const ui::SharedString& v) {
                                                                    // Text that matches none of the three labels clears
                                                                    // the selection. The arms are written as full
                                                                    // optionals because a plain number and
                                                                    // `std::nullopt` have no common type in a
                                                                    // conditional expression.
                                                                    g.radio_sel = v == "Free"         ? std::optional<std::size_t>(0)
                                                                                  : v == "Pro"        ? std::optional<std::size_t>(1)
                                                                                  : v == "Enterprise" ? std::optional<std::size_t>(2)
                                                                                                      : std::nullopt;
                                                                }))),
                                      app)));
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(col(specimen_body("rg-variant-Primary",
                                          o::RadioGroup("rg-v-primary", plans()).default_value("Free").radius(4), app),
                            specimen_body("rg-variant-Secondary",
                                          o::RadioGroup("rg-v-secondary", plans())
                                              .default_value("Pro")
                                              .variant(o::FieldVariant::Secondary),
                                          app))),
        "`radius(px)` rounds the control circle in place of `key_radius`; the pressed box scales the same value and "
        "the selected dot keeps its own.");
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body("rg-surface",
                                      col(o::Surface().padding(24).child(o::RadioGroup("rg-surface", plans())
                                                                             .default_value("Free")
                                                                             .variant(o::FieldVariant::Secondary))),
                                      app)));
    // Shows two reaches of disabling. "rg-d" is disabled as a whole and has no handler, yet its
    // selection still follows `radio_sel`; "rg-d-opt" disables only "Free" and starts on
    // "Enterprise".
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body(
            "rg-disabled",
            col(o::RadioGroup("rg-d", options).value(selected_value).is_disabled(true),
                o::RadioGroup("rg-d-opt", {o::RadioOption("Free").is_disabled(true), o::RadioOption("Pro"),
                                           o::RadioOption("Enterprise")})
                    .default_value("Enterprise")),
            app)));
    // `radio_plan` holds the chosen text itself, not an index, so no mapping is needed and a new
    // option needs no change to the handler. The group and the caption read the same member in the
    // same build, which keeps them in step.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "rg-controlled",
            col(o::RadioGroup("rg-controlled", {o::RadioOption("Starter"), o::RadioOption("Pro"), o::RadioOption("Teams")})
                    .label("Subscription plan")
                    .value(gallery.radio_plan)
                    .on_change(change(cx, [](Gallery& g, const ui::SharedString& v) { g.radio_plan = v; })),
                para(fmt::format("Selected plan: {}", gallery.radio_plan.view()), app)),
            app)),
        "The selected plan lives in the caller: the group reads `value` and the caption prints the selected plan.");
    // Given a starting value but neither `value` nor a handler, so a choice made here leaves
    // `radio_sel` alone even though the options are the same list.
    sections.emplace_back("Uncontrolled",
                          ORVANE_SPECIMEN(specimen_body(
                              "rg-uncontrolled", col(o::RadioGroup("rg-unc", options).default_value("Pro")), app)));
    // Error text can sit at two levels: the first group sets it for the whole group, the second
    // only on "Express delivery".
    sections.emplace_back(
        "Validation",
        ORVANE_SPECIMEN(specimen_body(
            "rg-validation",
            col(o::RadioGroup("rg-validate", plans())
                    .default_value("")
                    .label("Plan")
                    .is_required(true)
                    .error_message("Choose a plan to continue"),
                o::RadioGroup("rg-option-error",
                              {o::RadioOption("Standard delivery"),
                               o::RadioOption("Express delivery").error_message("Unavailable for this address")})
                    .label("Delivery speed")),
            app)));
    // These options are plain strings, so the default has to repeat the whole text, dash included;
    // "Standard" alone is not one of the options.
    sections.emplace_back(
        "Delivery & Payment",
        ORVANE_SPECIMEN(specimen_body(
            "rg-delivery-payment",
            col(o::RadioGroup("rg-delivery", {"Standard — 5 to 7 days", "Express — 2 days", "Overnight"})
                    .default_value("Standard — 5 to 7 days"),
                o::Separator(),
                o::RadioGroup("rg-payment", {"Card", "Bank transfer", "Invoice"})
                    .default_value("Card")
                    .orientation(o::Orientation::Horizontal)),
            app)));
    // The callback captures the colour by value, since it may be run after this function has
    // returned and its locals are gone.
    sections.emplace_back(
        "Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "rg-custom-indicator",
            col(o::RadioGroup("rg-indicator", plans())
                    .default_value("Enterprise")
                    .indicator([indicator_color](const ui::SharedString&,
                                                 const o::RadioOptionState& state) -> ui::AnyElement {
                        // The callback also answers for options that are not selected. The empty
                        // element keeps the checkmark off them; without this branch each option
                        // would be drawn as checked.
                        if (!state.is_selected) return ui::div();
                        return ui::svg().path(o::icons::CHECK).w(ui::px(12)).h(ui::px(12)).color(indicator_color);
                    })),
            app)),
        "The checkmark replaces `Radio.Indicator` while the control, selection and focus behavior stay owned by the "
        "radio.");
    sections.emplace_back(
        "Label Size",
        ORVANE_SPECIMEN(specimen_body("rg-label-size",
                                      o::RadioGroup("rg-label-size", plans()).text_size(16).default_value("Free"), app)),
        "`text_size` replaces the option labels' `text-sm`; a 12/14/16px size takes v3's 16/20/24 leading. The "
        "circles, gap and descriptions keep their size step.");
    // The descriptions are listed in the order of `plans()`: "100 messages" for "Free", "200
    // messages" for "Pro", and `std::nullopt` holds the place of "Enterprise", which has none.
    // Adding a plan calls for another entry in both lists.
    sections.emplace_back(
        "Sizes",
        ORVANE_SPECIMEN(col(specimen_body("rg-size-Sm",
                                          o::RadioGroup("rg-sz-sm", plans())
                                              .size(o::RadioSize::Sm)
                                              .descriptions({"100 messages", "200 messages", std::nullopt})
                                              .default_value("Free"),
                                          app),
                            specimen_body("rg-size-Md",
                                          o::RadioGroup("rg-sz-md", plans())
                                              .size(o::RadioSize::Md)
                                              .descriptions({"100 messages", "200 messages", std::nullopt})
                                              .default_value("Free"),
                                          app))),
        "`size` is additive, not a v3 prop: `Md` is the pinned 16px control; `Sm` is a 14px control with a 5px dot, "
        "12px label text and a 10px row gap.");
    // No orientation is set here, in contrast to "rg-h". Both groups write `radio_sel`, so a
    // choice in either one shows in the other after the next build.
    sections.emplace_back(
        "Vertical",
        ORVANE_SPECIMEN(specimen_body("rg-vertical",
                                      col(o::RadioGroup("rg-v", options)
                                              .value(selected_value)
                                              .on_change(change(cx,
                                                                [](Gallery& g, const ui::SharedString& v) {
                                                                    // Has to stay the same mapping as in the "rg-h"
                                                                    // handler; if the two differed, one label would
                                                                    // store different indexes depending on the group
                                                                    // used.
                                                                    g.radio_sel = v == "Free"         ? std::optional<std::size_t>(0)
                                                                                  : v == "Pro"        ? std::optional<std::size_t>(1)
                                                                                  : v == "Enterprise" ? std::optional<std::size_t>(2)
                                                                                                      : std::nullopt;
                                                                }))),
                                      app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
