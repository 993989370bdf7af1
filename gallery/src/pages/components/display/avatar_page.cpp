// The Avatar page: pictures and initials, the size steps, colour roles and fill variants, the fallback
// rules, a custom loader whose `on_load` raises a toast, and per-instance corner overrides. The page
// keeps no state: each avatar keeps its image state under its own id.
#include <chrono>
#include <cstddef>
#include <ranges>
#include <string_view>
#include <vector>

#include "app/assets.hpp"
#include "catalogue.hpp"
#include "orvane/components/avatar.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/prelude.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/text/text_elements.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
using namespace std::chrono_literals;

}  // namespace

// Builds seven sections of single avatars and returns them through the shared page function.
// Sizes, Colors and Variants are generated by mapping over an `ALL` list, so they follow those
// lists; the others are written out by hand. Generated avatars take their ids from a fixed name
// plus the value's index, and the rest have literal ids, which must stay distinct because image
// state is kept per id. One avatar also registers a load callback, which receives its own window
// and app when it runs.
ui::AnyElement avatar_page(ui::App& app) {
    // This value supplies the title, description and import line at the end, so their text is not
    // found in this function.
    const Page page(Page::Avatar);

    std::vector<DemoSection> sections;
    sections.reserve(7);
    // The third avatar has neither picture nor name: its "GH" is handed over ready-made as the
    // fallback element, where the first two give a name.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body("avatar-main",
                                      ui::div()
                                          .flex()
                                          .flex_row()
                                          .items_center()
                                          .gap(ui::px(16))
                                          .child(o::Avatar("usage-avatar").src(sample_avatar_source()).name("Ada Lovelace"))
                                          .child(o::Avatar("usage-avatar-2").src(sample_avatar_source()).name("Blue"))
                                          .child(o::Avatar("usage-avatar-3").fallback(ui::Text("GH"))),
                                      app)),
        "Fallback text uses 14px/20px, 12px/16px for small and 16px/24px for large avatars.");
    // One labelled cell for each entry of `Size::ALL`, so a size added there shows up without an
    // edit here.
    sections.emplace_back(
        "Sizes", ORVANE_SPECIMEN(specimen_body("avatar-sizes", spec_row(els(o::Size::ALL | std::views::transform([&](o::Size s) {
                                                   // `spec` needs `app`, which is why this lambda
                                                   // captures by reference. The name is the same in
                                                   // each cell, so only the size differs.
                                                   return spec(ui::SharedString(s.label()),
                                                               o::Avatar(ui::ElementId("size-avatar", s.index())).name("Grace Hopper").size(s),
                                                               app);
                                               }))),
                                               app)));
    sections.emplace_back(
        "Colors", ORVANE_SPECIMEN(specimen_body("avatar-colors", row(els(o::Color::ALL | std::views::transform([](o::Color c) {
                                                    // There is no `spec` caption here, so the lambda
                                                    // needs no `app` and captures nothing. The index
                                                    // completes the id: the colour with index 2 gets
                                                    // "color-avatar" paired with 2.
                                                    return o::Avatar(ui::ElementId("color-avatar", c.index())).name("OQ").color(c);
                                                }))),
                                                app)));
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(specimen_body("avatar-variants", spec_row(els(o::AvatarVariant::ALL | std::views::transform([&](o::AvatarVariant v) {
                                          // The colour is pinned to Accent so that the cells
                                          // differ by variant alone.
                                          return spec(ui::SharedString(v.label()),
                                                      o::Avatar(ui::ElementId("variant-avatar", v.index())).name("OQ").color(o::Color::Accent).variant(v),
                                                      app);
                                      }))),
                                      app)));
    // Each cell isolates one fallback case. "No name" sets nothing beyond the id, so the avatar
    // has no name, picture or fallback to draw from. "Custom fallback" sets a name and a fallback
    // element together, and "Fallback color" sets Accent on the avatar and Warning on the
    // fallback, so the more specific setter can be judged against the general one.
    sections.emplace_back(
        "Fallback Content",
        ORVANE_SPECIMEN(specimen_body(
            "avatar-fallback",
            spec_row(spec("Initials", o::Avatar("initials-avatar").name("Alan Turing"), app),
                     spec("No name", o::Avatar("unnamed-avatar"), app),
                     spec("Broken image", o::Avatar("delay-avatar").name("NA").src("images/avatar-broken.png").delay_ms(600), app),
                     spec("Custom fallback", o::Avatar("icon-avatar").name("OQ").fallback(icon(o::icons::HEART_FILL, app)), app),
                     spec("Fallback color",
                          o::Avatar("fb-color-avatar")
                              .name("OQ")
                              .color(o::Color::Accent)
                              .variant(o::AvatarVariant::Soft)
                              .fallback_color(o::Color::Warning),
                          app)),
            app)));
    // The toast is pushed from the callback and not from the page body, because the page is
    // rebuilt every frame and would push another one each time. The lambda captures nothing: its
    // `app` parameter hides the page's own, so it depends on no local of this function after the
    // return. `3s` needs the chrono literals imported above, and the cast to `void` discards the
    // result of `push` on purpose.
    sections.emplace_back(
        "Custom Image Component",
        ORVANE_SPECIMEN(specimen_body("avatar-custom-image",
                                      col(spec("Custom loader",
                                               o::Avatar("custom-loader-avatar")
                                                   .name("KJ")
                                                   .src(sample_avatar_source())
                                                   .fallback(ui::Text("KJ"))
                                                   .on_load([](ui::Window&, ui::App& app) {
                                                       (void)o::Toast("Avatar image loaded")
                                                           .description("on_load fired once for the custom source.")
                                                           .push(3s, app);
                                                   }),
                                               app)),
                                      app)),
        "A custom image source composes the same way: the loader below supplies the embedded sample image itself, and "
        "`on_load` fires once the image is ready and replaces the fallback.");
    // The radius of 8 applies to all four corners and the `sx` hook then sets one to 0, which
    // leaves 0, 8, 8, 8 clockwise from the top left.
    sections.emplace_back(
        "Styling Overrides",
        ORVANE_SPECIMEN(specimen_body("avatar-styling",
                                      row(o::Avatar("avatar-override").name("Alan Turing").radius(8).sx([](ui::Div d) {
                                          // The hook owns `d`, moves it into the builder call and
                                          // returns the result; `d` must not be read after the
                                          // move.
                                          return std::move(d).rounded_tl(0);
                                      })),
                                      app)),
        "`radius(px)` replaces the default corner and `sx` squares just the top-left corner, on the fallback and the "
        "loaded image.");

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
