// The Checkbox Group page: eleven sections of checkbox groups. Five specimens (Indeterminate,
// Controlled, Validation, Vertical, Horizontal & invalid) show and edit the Gallery's one shared
// selection, `checkbox_group`; every other group and checkbox keeps its own state.
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/checkbox.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;

// The channel options, a new list on every call.
std::vector<o::CheckboxOption> group_options() {
    // The keys in this list are also written out in the "Indeterminate" section, which compares
    // the selection size with 3 and selects "email", "sms" and "push" by name. Adding, removing or
    // renaming an option here means changing that section too.
    std::vector<o::CheckboxOption> options;
    options.push_back(o::CheckboxOption("email", "Email").description("Product news and offers"));
    options.push_back(o::CheckboxOption("sms", "SMS"));
    // Disabled at option level, so it holds in every group built from this list, whatever the
    // group itself sets.
    options.push_back(o::CheckboxOption("push", "Push").is_disabled(true));
    return options;
}

}  // namespace

// Builds the page from the Gallery's current selection. Data goes round in a loop: the selection
// is read once here, passed to the controlled groups through `value`, and replaced in the Gallery
// by their on_change handlers, so a later build shows the new set. The gallery parameter is const,
// which is why the handlers write through the Gallery reference that they receive as an argument.
ui::AnyElement checkbox_group_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::CheckboxGroup);
    // One local value for the whole build: the select-all states, the group values, the validation
    // and the caption all use it and so agree with each other.
    const KeySet selected = gallery.checkbox_group;
    // Built once for the "Vertical" and "Horizontal & invalid" groups, which copy it and then move
    // it. The other groups that show channels call group_options() themselves.
    std::vector<o::CheckboxOption> options = group_options();

    std::vector<DemoSection> sections;
    sections.reserve(11);
    // No `value` is passed, so picking "coding" here leaves the shared selection alone, although
    // "Controlled" uses the same three keys.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-main",
            col(o::CheckboxGroup("cbg-usage",
                                 {o::CheckboxOption("coding", "Coding").description("Love building software"),
                                  o::CheckboxOption("design", "Design").description("Enjoy creating beautiful interfaces"),
                                  o::CheckboxOption("writing", "Writing").description("Passionate about content creation")})
                    .name("interests")
                    .label("Select your interests")
                    .description("Choose all that apply")),
            app)),
        "Option labels use 14px/20px medium text; descriptions use 12px/16px regular text.");
    // The Secondary field variant is chosen to go with the surface the group sits on. The 24px
    // padding belongs to the surface, not to the group.
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body("cbg-surface",
                                      col(o::Surface().padding(24).child(o::CheckboxGroup("cbg-surface", group_options())
                                                                             .label("Notifications")
                                                                             .variant(o::FieldVariant::Secondary))),
                                      app)));
    // Disables the group as a whole, while the "push" option is already disabled by the list
    // itself.
    sections.emplace_back(
        "Disabled",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-disabled",
            col(o::CheckboxGroup("cbg-disabled", group_options()).label("Notifications").is_disabled(true)), app)));
    // The parent checkbox has no state of its own: both of its flags are worked out from the size
    // of the selection. No keys gives neither flag, {"email", "sms"} has size 2 and gives the
    // dash, and all three channels give size 3 and a full check. The two conditions exclude each
    // other, so the checkbox is never told to be selected and indeterminate at once.
    sections.emplace_back(
        "Indeterminate",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-indeterminate",
            col(o::Checkbox("cbg-all")
                    .is_selected(selected.size() == 3)
                    .is_indeterminate(!selected.empty() && selected.size() < 3)
                    .label(ui::div().child(ui::Text("All notifications")))
                    .aria_label("All notifications")
                    .on_change(change(cx,
                                      [](Gallery& g, bool v) {
                                          // Replaces the whole set instead of adding to it. "push"
                                          // has to be included although its option is disabled:
                                          // with only two keys the size would stay below 3 and the
                                          // parent would go back to the dash right after being
                                          // checked. Unchecking stores an empty set.
                                          g.checkbox_group = v ? o::KeySet{"email", "sms", "push"} : o::KeySet{};
                                      })),
                o::CheckboxGroup("cbg-ind", group_options())
                    .value(selected)
                    .on_change(change(cx, [](Gallery& g, const o::KeySet& keys) { g.checkbox_group = keys; }))),
            app)),
        "A \"select all\" checkbox pairs with the group: it is indeterminate while only some children are selected.");
    // The handler stores the set it is given as it stands, so what the group shows next depends on
    // that assignment. Without it, `value` would keep passing the old set.
    sections.emplace_back(
        "Controlled",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-controlled",
            col(o::CheckboxGroup("cbg-controlled",
                                 {o::CheckboxOption("coding", "Coding"), o::CheckboxOption("design", "Design"),
                                  o::CheckboxOption("writing", "Writing")})
                    .label("Your skills")
                    .value(selected)
                    .on_change(change(cx, [](Gallery& g, const o::KeySet& keys) { g.checkbox_group = keys; })),
                para(fmt::format("Selected: {}",
                                 [&] {
                                     // The set is shared with other groups: name this group's keys only.
                                     std::vector<std::string_view> keys;
                                     // The fixed list decides which keys are named and in what
                                     // order, whatever order the set has. With {"writing",
                                     // "email", "coding"} selected, the caption reads "Selected:
                                     // coding, writing". The views in `keys` point at string
                                     // literals, so they stay valid while the text is joined.
                                     for (const char* key : {"coding", "design", "writing"})
                                         if (selected.contains(key)) keys.push_back(key);
                                     // An empty `keys` means that none of this group's three
                                     // options is selected, even if the shared set holds other
                                     // keys. Both branches yield a std::string, as the conditional
                                     // needs one common type.
                                     return keys.empty() ? std::string("None") : fmt::format("{}", fmt::join(keys, ", "));
                                 }()),
                     app)),
            app)),
        "The selected set lives in the caller and is fed back through `value`; the caption prints the live set.");
    // Validity is derived from the selection on each build and not stored. is_invalid and the
    // error message depend on the same test, selected.empty(), so they appear and disappear
    // together; a change to the rule has to be made in both places.
    sections.emplace_back(
        "Validation",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-validation",
            col(o::CheckboxGroup("cbg-validate", group_options())
                    .label("Notifications")
                    .is_required(true)
                    .is_invalid(selected.empty())
                    .when(selected.empty(),
                          [](o::CheckboxGroup g) {
                              // The group comes in by value, is moved through the setter and is
                              // returned, so the calls that follow `when` continue on the same
                              // group with its earlier settings.
                              return std::move(g).error_message("Pick at least one channel");
                          })
                    .value(selected)
                    .on_change(
                        change(cx, [](Gallery& g, const o::KeySet& keys) { g.checkbox_group = keys; }))),
            app)));
    // Has neither `value` nor on_change, so its three keys never enter the shared selection.
    sections.emplace_back(
        "Features and Add-ons Example",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-addons",
            col(o::CheckboxGroup(
                    "cbg-addons",
                    {o::CheckboxOption("analytics", "Analytics").description("Usage dashboards and funnels"),
                     o::CheckboxOption("backups", "Daily backups").description("Restore any of the last 30 days"),
                     o::CheckboxOption("sso", "Single sign-on").description("SAML and OIDC")})
                    .label("Add-ons")
                    .description("Billed monthly, cancel any time.")),
            app)));
    // Two separate checkboxes, not one group: no key set ties them together. The first starts
    // selected and so shows its heart at once, while the second starts without one.
    sections.emplace_back(
        "With Custom Indicator",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-custom-indicator",
            col(o::Checkbox("cbg-ci-1")
                    .default_selected(true)
                    .indicator([](const o::CheckboxState& state) -> ui::AnyElement {
                        // The indicator must return an element in every state, so the unselected
                        // state returns an empty div. The declared ui::AnyElement return type
                        // gives the div and the svg branches one common type.
                        if (!state.is_selected) return ui::div();
                        // The heart is a fixed white and does not follow the theme.
                        return ui::svg().path(o::icons::HEART_FILL).w(ui::px(10)).h(ui::px(10)).color(ui::white());
                    })
                    .label(ui::div().child(ui::Text("Email")))
                    .aria_label("Email"),
                o::Checkbox("cbg-ci-2")
                    .indicator([](const o::CheckboxState& state) -> ui::AnyElement {
                        // Same rule as for the first checkbox: the heart is drawn only for a
                        // selected state, so this one begins with the empty div.
                        if (!state.is_selected) return ui::div();
                        return ui::svg().path(o::icons::HEART_FILL).w(ui::px(10)).h(ui::px(10)).color(ui::white());
                    })
                    .label(ui::div().child(ui::Text("SMS")))
                    .aria_label("SMS")),
            app)),
        "A custom indicator belongs to a standalone Checkbox, not to this port's group options; here two standalone "
        "checkboxes draw hearts.");
    // Passes `options` as an lvalue, which leaves the list intact for the section after this one.
    // No orientation is set, so this shows the group's default layout.
    sections.emplace_back(
        "Vertical",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-vertical",
            col(o::CheckboxGroup("cbg-v", options)
                    .label("Notifications")
                    .description("Pick how we reach you.")
                    .value(selected)
                    .on_change(change(cx, [](Gallery& g, const o::KeySet& keys) { g.checkbox_group = keys; }))),
            app)));
    // The last use of `options`, which is why it can be moved. A section that needs the list must
    // come before this one or call group_options(), because a moved-from vector has unspecified
    // contents. The error message is passed whatever the selection is, unlike in "Validation".
    sections.emplace_back(
        "Horizontal & invalid",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-horizontal-invalid",
            col(o::CheckboxGroup("cbg-h", std::move(options))
                    .label("Channels")
                    .orientation(o::Orientation::Horizontal)
                    .error_message("Choose at least two channels.")
                    .value(selected)
                    .on_change(change(cx, [](Gallery& g, const o::KeySet& keys) { g.checkbox_group = keys; }))),
            app)));
    // default_value gives only the starting selection, {"email"}. With no on_change handler, later
    // changes are not reported to the Gallery, in contrast to the groups that use `value`.
    sections.emplace_back(
        "Uncontrolled",
        ORVANE_SPECIMEN(specimen_body(
            "cbg-uncontrolled",
            col(o::CheckboxGroup("cbg-unc", group_options()).label("Channels").default_value({"email"})), app)));

    // The sections are complete by now, and the page's texts come from the Page object made at the
    // top.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
