// The Input Group page: twenty-six sections of fields joined with addons behind one field chrome, over
// the Gallery's keyed text states and its own amount and e-mail states. The Password Toggle section
// reads its reveal flag at the start of every build; its button stores the negation of that value.
#include <vector>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/chip.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/input_group.hpp"
#include "orvane/components/kbd.hpp"
#include "orvane/components/spinner.hpp"
#include "orvane/components/surface.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/prelude.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds the whole list of sections anew on each call, while the typed text outlives the build in
// the Gallery. The first argument of `demo_text` is the key of that text and the second its sample
// content. Keys have to differ between fields, or two fields would edit one text. The name given
// to `specimen_body` is a separate string and need not match: the first section uses "ig-main" for
// the specimen and "ig-usage" for the text.
ui::AnyElement input_group_page(Gallery& g, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::InputGroup);
    // Read once, so the input type, icon, accessible label and press handler of the Password
    // Toggle section all agree within a build. Without a stored flag it is false and the password
    // starts out masked.
    const bool reveal = g.demo_flag("ig-reveal", false);
    // Held by reference for this build only. The Usage icon and the Hover Colour fill take their
    // colours from it, so they follow the theme that is active when the page is built.
    const o::ThemeColors& colors = o::ActiveTheme::colors(app);

    std::vector<DemoSection> sections;
    // Matches the number of sections added below, so the vector never reallocates while filling. A
    // section more would still work, at the cost of one reallocation.
    sections.reserve(26);
    // The outer box fixes the width at 280 px and the group is told to fill it. The icon is drawn
    // directly as a 16 by 16 px svg in the muted theme colour, where later sections use the `icon`
    // helper. The last argument of the section is an optional note, which most sections leave out.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body(
            "ig-main",
            ui::div().w(ui::px(280)).child(
                o::InputGroup()
                    .label("Email address")
                    .full_width(true)
                    .prefix(ui::div().child(
                        ui::svg().path(o::icons::MAIL).w(ui::px(16)).h(ui::px(16)).color(colors.muted)))
                    .input(o::Input(g.demo_text("ig-usage", "", app)).placeholder("me@example.com"))),
            app)),
        "Prefix and suffix text uses 14px text with 20px lines alongside the input.");
    // Two specimens share one column, each with its own name and text key, so typing in one leaves
    // the other alone. The first sets no variant and thus shows the group's default, which its
    // label calls Primary.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(field_col(
            specimen_body("ig-variant-Primary",
                          o::InputGroup()
                              .label("Primary")
                              .prefix(o::InputAddon("@"))
                              .input(o::Input(g.demo_text("ig-v-primary", "", app)).placeholder("me@example.com")),
                          app),
            specimen_body("ig-variant-Secondary",
                          o::InputGroup()
                              .label("Secondary")
                              .variant(o::FieldVariant::Secondary)
                              .prefix(o::InputAddon("@"))
                              .input(o::Input(g.demo_text("ig-v-secondary", "", app)).placeholder("me@example.com")),
                          app))));
    // The column wraps the Surface and the Surface wraps the group, so the 24 units of padding lie
    // between the surface's edge and the field. The secondary variant is chosen here to show the
    // field against that background.
    sections.emplace_back(
        "In Surface",
        ORVANE_SPECIMEN(specimen_body(
            "ig-in-surface",
            field_col(o::Surface().padding(24).child(
                o::InputGroup()
                    .label("Handle")
                    .variant(o::FieldVariant::Secondary)
                    .prefix(o::InputAddon("@"))
                    .input(o::Input(g.demo_text("ig-surface", "", app)).placeholder("me@example.com")))),
            app)));
    // The busy state is shown by the spinner alone: neither the group nor the input is disabled.
    // The spinner sits there on every build, as no flag controls it. The input repeats the group's
    // label as its own accessible label.
    sections.emplace_back(
        "Loading State",
        ORVANE_SPECIMEN(specimen_body(
            "ig-loading",
            field_col(o::InputGroup()
                          .label("Checking availability")
                          .input(o::Input(g.demo_text("ig-loading", "example", app)).aria_label("Checking availability"))
                          .suffix(ui::div().pr(ui::px(8)).child(o::Spinner("ig-spinner").size(o::SpinnerSize::Sm)))),
            app)));
    // The flag is set on the group and not on the input it holds. No Form surrounds the group, so
    // this section shows the required look without a submission that would check it.
    sections.emplace_back(
        "Required Field",
        ORVANE_SPECIMEN(specimen_body(
            "ig-required",
            field_col(o::InputGroup()
                          .label("Website")
                          .is_required(true)
                          .prefix(o::InputAddon("https://"))
                          .input(o::Input(g.demo_text("ig-required", "", app)).placeholder("me@example.com"))),
            app)));
    // The group and the input it holds are disabled by two separate calls. Change them together,
    // so that the box and the field inside it stay in the same state.
    sections.emplace_back(
        "Disabled State",
        ORVANE_SPECIMEN(specimen_body(
            "ig-disabled",
            field_col(o::InputGroup()
                          .label("Website")
                          .is_disabled(true)
                          .prefix(o::InputAddon("https://"))
                          .input(o::Input(g.demo_text("ig-disabled", "example.com", app))
                                     .aria_label("Website")
                                     .is_disabled(true))),
            app)));
    // This body uses `stretch_col` where its neighbours use `field_col`, since a group told to
    // fill its parent can show that only in a column that offers the width.
    sections.emplace_back(
        "Full Width",
        ORVANE_SPECIMEN(specimen_body(
            "ig-full-width",
            stretch_col(o::InputGroup()
                            .label("Website")
                            .full_width(true)
                            .prefix(o::InputAddon("https://"))
                            .input(o::Input(g.demo_text("ig-full", "", app)).placeholder("me@example.com"))),
            app)));
    sections.emplace_back(
        "Text Prefix",
        ORVANE_SPECIMEN(specimen_body(
            "ig-text-prefix",
            field_col(o::InputGroup()
                          .prefix(o::InputAddon("https://"))
                          .input(o::Input(g.demo_text("ig-text-prefix", "", app)).placeholder("example.com"))),
            app)));
    // The mirror of the section above: with no prefix set, the field's left edge is exposed, and
    // the ".com" stays outside the stored text in the same way.
    sections.emplace_back(
        "Text Suffix",
        ORVANE_SPECIMEN(specimen_body(
            "ig-text-suffix",
            field_col(o::InputGroup()
                          .input(o::Input(g.demo_text("ig-text-suffix", "", app)).placeholder("example"))
                          .suffix(o::InputAddon(".com"))),
            app)));
    // An icon is a bare element, so it gets a wrapper with 12 px of left padding to hold it off
    // the group's edge. `InputAddon` is passed without one.
    sections.emplace_back(
        "Icon Prefix and Text Suffix",
        ORVANE_SPECIMEN(specimen_body(
            "ig-icon-prefix-text-suffix",
            field_col(o::InputGroup()
                          .prefix(ui::div().pl(ui::px(12)).child(icon(o::icons::MAIL, app)))
                          .input(o::Input(g.demo_text("ig-icon-text", "", app)).placeholder("name"))
                          .suffix(o::InputAddon("@example.com"))),
            app)));
    // A button with only an icon has no visible text, so its accessible label is what names it.
    // Buttons are wrapped with 4 px at the outer edge, less than the 12 px given to plain icons,
    // because the small button has a box of its own around the icon.
    sections.emplace_back(
        "Copy Button Suffix",
        ORVANE_SPECIMEN(specimen_body(
            "ig-copy-suffix",
            field_col(o::InputGroup()
                          .label("Website")
                          .input(o::Input(g.demo_text("ig-copy", "example.com", app)).aria_label("Website"))
                          .suffix(ui::div().pr(ui::px(4)).child(o::Button("ig-copy-btn")
                                                                    .is_icon_only(true)
                                                                    .aria_label("Copy")
                                                                    .variant(o::Variant::Ghost)
                                                                    .size(o::Size::Sm)
                                                                    .child(icon(o::icons::COPY, app))))),
            app)));
    // The group has no label here, so the input's accessible label is the only name the field is
    // given. The prefix and suffix are independent, and each wrapper pads just its outer side.
    sections.emplace_back(
        "Icon Prefix and Copy Button",
        ORVANE_SPECIMEN(specimen_body(
            "ig-icon-copy",
            field_col(o::InputGroup()
                          .prefix(ui::div().pl(ui::px(12)).child(icon(o::icons::KEY, app)))
                          .input(o::Input(g.demo_text("ig-key", "key_4f9a2c7...", app)).aria_label("API key"))
                          .suffix(ui::div().pr(ui::px(4)).child(o::Button("ig-key-copy")
                                                                    .is_icon_only(true)
                                                                    .aria_label("Copy")
                                                                    .variant(o::Variant::Ghost)
                                                                    .size(o::Size::Sm)
                                                                    .child(icon(o::icons::COPY, app))))),
            app)));
    // With the flag false, the input is masked, the button shows EYE and reads "Show password",
    // and a press stores true. The next build then gives plain text, EYE_OFF and "Hide password".
    // The handler captures the flag by value because the local is gone by the time of a press; a
    // second press before a rebuild stores the same value again. The text key does not depend on
    // the flag, so the typed password survives the switch.
    sections.emplace_back(
        "Password Toggle",
        ORVANE_SPECIMEN(specimen_body(
            "ig-password-toggle",
            field_col(
                o::InputGroup()
                    .label("Password")
                    .input(o::Input(g.demo_text("ig-pw", "plaintive elk", app))
                               .aria_label("Password")
                               .input_type(reveal ? o::InputType::Text : o::InputType::Password))
                    .suffix(ui::div().pr(ui::px(4)).child(
                        o::Button("ig-pw-toggle")
                            .is_icon_only(true)
                            .aria_label(reveal ? "Hide password" : "Show password")
                            .variant(o::Variant::Ghost)
                            .size(o::Size::Sm)
                            .child(icon(reveal ? o::icons::EYE_OFF : o::icons::EYE, app))
                            .on_press(change(cx, [reveal](Gallery& g) { g.set_demo_flag("ig-reveal", !reveal); }))))),
            app)));
    // The two key caps are put in one flex row with a 4 px gap, so they reach the group as a
    // single suffix element. They are display only: this section binds no shortcut to them.
    sections.emplace_back(
        "Keyboard Shortcut",
        ORVANE_SPECIMEN(specimen_body(
            "ig-keyboard-shortcut",
            field_col(o::InputGroup()
                          .prefix(ui::div().pl(ui::px(12)).child(icon(o::icons::SEARCH, app)))
                          .input(o::Input(g.demo_text("ig-kbd", "", app)).placeholder("Search"))
                          .suffix(ui::div()
                                      .pr(ui::px(8))
                                      .flex()
                                      .flex_row()
                                      .gap(ui::px(4))
                                      .child(o::Kbd().variant(o::KbdVariant::Light).child(ui::Text("Ctrl")))
                                      .child(o::Kbd().variant(o::KbdVariant::Light).child(ui::Text("K"))))),
            app)));
    // The chip goes in a wrapper with 8 px of right padding, as the spinner does above. "Pro" is
    // the editable text of the field, while "Trial" is fixed and does not follow what is typed.
    sections.emplace_back(
        "Badge Suffix",
        ORVANE_SPECIMEN(specimen_body(
            "ig-badge-suffix",
            field_col(o::InputGroup()
                          .label("Plan")
                          .input(o::Input(g.demo_text("ig-badge", "Pro", app)).aria_label("Plan"))
                          .suffix(ui::div().pr(ui::px(8)).child(o::Chip()
                                                                    .size(o::Size::Sm)
                                                                    .variant(o::ChipVariant::Soft)
                                                                    .color(o::Color::Accent)
                                                                    .child(o::ChipLabel().child(ui::Text("Trial")))))),
            app)));
    // The invalid flag and message are constants, so both remain whatever the user types. This
    // shows the look of a failed field; the Form page is where messages are worked out from the
    // text by validators.
    sections.emplace_back(
        "Validation",
        ORVANE_SPECIMEN(specimen_body(
            "ig-validation",
            field_col(o::InputGroup()
                          .label("Website")
                          .is_required(true)
                          .is_invalid(true)
                          .error_message("Enter a valid URL")
                          .prefix(o::InputAddon("https://"))
                          .input(o::Input(g.demo_text("ig-invalid", "not a url", app)).aria_label("Website"))),
            app)));
    // Only the left side has an addon, and its wrapper pads the left by 12 px. The space between
    // icon and text is left to the group.
    sections.emplace_back(
        "With Prefix Icon",
        ORVANE_SPECIMEN(specimen_body(
            "ig-prefix-icon",
            field_col(o::InputGroup()
                          .prefix(ui::div().pl(ui::px(12)).child(icon(o::icons::GLOBE, app)))
                          .input(o::Input(g.demo_text("ig-prefix-icon", "", app)).placeholder("me@example.com"))),
            app)));
    // The padding changes sides with the icon: a suffix is held off the right edge, so the wrapper
    // uses `pr` where the prefix used `pl`.
    sections.emplace_back(
        "With Suffix Icon",
        ORVANE_SPECIMEN(specimen_body(
            "ig-suffix-icon",
            field_col(o::InputGroup()
                          .input(o::Input(g.demo_text("ig-suffix-icon", "", app)).placeholder("me@example.com"))
                          .suffix(ui::div().pr(ui::px(12)).child(icon(o::icons::CHECK, app)))),
            app)));
    // Both wrappers keep to their outer sides, so the two icons are inset equally. The closing
    // icon is a plain picture and not a button, so it has no press handler to clear the text.
    sections.emplace_back(
        "With Prefix and Suffix",
        ORVANE_SPECIMEN(specimen_body(
            "ig-prefix-suffix",
            field_col(o::InputGroup()
                          .prefix(ui::div().pl(ui::px(12)).child(icon(o::icons::SEARCH, app)))
                          .input(o::Input(g.demo_text("ig-both", "", app)).placeholder("Search..."))
                          .suffix(ui::div().pr(ui::px(12)).child(icon(o::icons::CLOSE, app)))),
            app)));
    // A group holds its multi-line field through `text_area` in place of `input`, while prefix,
    // label and the rest are set the same way. The field still takes its text from a keyed state,
    // and `rows(3)` sets its height in lines.
    sections.emplace_back(
        "With TextArea",
        ORVANE_SPECIMEN(specimen_body(
            "ig-text-area",
            field_col(o::InputGroup()
                          .label("Note")
                          .prefix(ui::div().pl(ui::px(12)).child(icon(o::icons::COPY, app)))
                          .text_area(o::TextArea(g.demo_text("ig-area", "", app))
                                         .placeholder("Assign tasks or ask anything...")
                                         .rows(3))),
            app)));
    // Combines a label, a description and an addon on each side. Typing 12.50 stores "12.50"
    // alone; the currency signs around it are decoration of the group.
    sections.emplace_back(
        "Usage Example",
        ORVANE_SPECIMEN(specimen_body(
            "ig-usage-example",
            field_col(o::InputGroup()
                          .label("Amount")
                          .description("Billed in US dollars.")
                          .prefix(o::InputAddon("$"))
                          .input(o::Input(g.demo_text("ig-example", "", app)).placeholder("0.00"))
                          .suffix(o::InputAddon("USD"))),
            app)));
    // With no addon on either side, the group serves here to join the label, the description and a
    // four-row text area. Its text key differs from that of the earlier text area, which keeps the
    // two notes apart.
    sections.emplace_back(
        "TextArea Usage Example",
        ORVANE_SPECIMEN(specimen_body(
            "ig-text-area-example",
            field_col(o::InputGroup()
                          .label("Changelog")
                          .description("Markdown is supported.")
                          .text_area(o::TextArea(g.demo_text("ig-area-2", "", app))
                                         .placeholder("Share a quick project update...")
                                         .rows(4))),
            app)));
    // The prefix leaves only the right edge exposed, so the 8 of `padding_x` applies there and the
    // left keeps the addon's inset. The height of 28 works because the group holds a single-line
    // input; it would not resize a group around a text area.
    sections.emplace_back(
        "Box Customisation",
        ORVANE_SPECIMEN(specimen_body(
            "ig-box-customisation",
            field_col(o::InputGroup()
                          .label("Compact")
                          .height(28)
                          .padding_x(8)
                          .is_bare(true)
                          .font_family(ui::SharedString(o::util::MONO_FONT))
                          .prefix(o::InputAddon("$"))
                          .input(o::Input(g.demo_text("ig-custom-box", "", app)).placeholder("0.00"))),
            app)),
        "`padding_x` overrides the held field's exposed edges only -- a side with an addon keeps the addon's inset "
        "-- `height` resizes the single-line group, and `is_bare` drops the group's chrome.");
    // The fill is derived from the accent colour of the active theme on each build, so it changes
    // along with the theme. It shows only while the group is hovered and is neither focused,
    // invalid nor disabled.
    sections.emplace_back(
        "Hover Colour",
        ORVANE_SPECIMEN(specimen_body(
            "ig-hover-colour",
            field_col(o::InputGroup()
                          .label("Website")
                          .group_hover_bg(colors.accent.soft())
                          .prefix(o::InputAddon("https://"))
                          .input(o::Input(g.demo_text("ig-hover-colour", "", app)).placeholder("example.com"))),
            app)),
        "`group_hover_bg` names the fill the hovered group box fades to, in place of `--field-hover`; a focused, "
        "invalid or disabled group keeps its own chrome.");
    // Looks like the Usage Example, but the input is bound to a state that is a member of the
    // Gallery instead of one looked up by key. Other code that uses this member sees and edits the
    // same amount.
    sections.emplace_back(
        "Addons",
        ORVANE_SPECIMEN(specimen_body("ig-addons",
                                      field_col(o::InputGroup()
                                                    .label("Amount")
                                                    .description("Charged monthly.")
                                                    .prefix(o::InputAddon("$"))
                                                    .input(o::Input(g.group_amount).placeholder("0.00"))
                                                    .suffix(o::InputAddon("USD"))),
                                      app)));
    // Also bound to a Gallery member, so the address is shared with other users of that state. The
    // button's wrapper adds 8 px on the left to part it from the text, and the usual 4 px on the
    // right.
    sections.emplace_back(
        "With a trailing action",
        ORVANE_SPECIMEN(specimen_body(
            "ig-trailing-action",
            field_col(o::InputGroup()
                          .variant(o::FieldVariant::Secondary)
                          .input(o::Input(g.input_email).placeholder("Email"))
                          .suffix(ui::div().pl(ui::px(8)).pr(ui::px(4)).child(
                              o::Button("ig-send").label("Send").size(o::Size::Sm)))),
            app)));

    // The heading texts come from the `Page` value chosen at the top, so they are not repeated
    // here. The sections are passed complete and in display order, and the helper decides between
    // the full page and a preview.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
