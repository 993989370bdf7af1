// The Skeleton page: a card placeholder, lines of text, a profile row, list rows, a grid, one shimmer
// over a group of still tiles, the three animation kinds side by side and a plain stack of lines.
// Every skeleton keeps the default id, so all of them run on one clock.
#include <ranges>
#include <vector>

#include "catalogue.hpp"
#include "orvane/components/skeleton.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/feedback/feedback_pages.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"

namespace gallery::pages {

namespace {
namespace o = orvane;
}  // namespace

// Builds eight sections of placeholder layouts and hands them to the shared scaffold, which
// returns the page or a single specimen. The layouts are ordinary flex boxes filled with skeletons
// of fixed pixel sizes, so the sizes are worked out by hand to fit the boxes around them. Apart
// from the theme's card shadow nothing is read from outside, and no state is kept. Sections that
// set no animation type show the default one; Single Shimmer and Animation Types choose theirs
// explicitly.
ui::AnyElement skeleton_page(ui::App& app) {
    const Page page(Page::Skeleton);

    std::vector<DemoSection> sections;
    sections.reserve(8);
    // The card is 250px wide with 16px of padding on both sides, which leaves 250 - 2 * 16 =
    // 218px, the width of the large block. The three lines below it are about 60%, 80% and 40% of
    // that: 130, 174 and 87. A change to the card's width or padding means working out all four
    // again. The card sets no background of its own, only rounded corners and the shadow of the
    // active theme.
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(specimen_body("skeleton-main",
                                      col(ui::div()
                                              .w(ui::px(250))
                                              .p(ui::px(16))
                                              .flex()
                                              .flex_col()
                                              .gap(ui::px(20))
                                              .rounded(8)
                                              .shadow(o::ActiveTheme::layout(app).surface_shadow)
                                              .child(o::Skeleton().w(218).h(128).radius(8))
                                              .child(ui::div()
                                                         .flex()
                                                         .flex_col()
                                                         .gap(ui::px(12))
                                                         .child(o::Skeleton().w(130).h(12).radius(8))
                                                         .child(o::Skeleton().w(174).h(12).radius(8))
                                                         .child(o::Skeleton().w(87).h(12).radius(8)))),
                                      app)));
    // Line widths are fractions of the 420px box, multiplied out here because the skeleton is
    // given a width in pixels: 0.83 gives 348.6, 0.66 gives 277.2 and 0.5 gives 210. The 420 is
    // repeated in the box and in every line, so all six must change together. The uneven ends make
    // the block read as a paragraph.
    sections.emplace_back("Text Content", ORVANE_SPECIMEN(specimen_body("skeleton-text",
                                                                        col(ui::div()
                                                                                .w(ui::px(420))
                                                                                .flex()
                                                                                .flex_col()
                                                                                .gap(ui::px(12))
                                                                                .child(o::Skeleton().w(420 * 1.0f).h(16))
                                                                                .child(o::Skeleton().w(420 * 0.83f).h(16))
                                                                                .child(o::Skeleton().w(420 * 0.66f).h(16))
                                                                                .child(o::Skeleton().w(420 * 1.0f).h(16))
                                                                                .child(o::Skeleton().w(420 * 0.5f).h(16))),
                                                                        app)));
    // A radius of 20 is half of the 40px side, which turns the square into a circle; resize one
    // and the other must follow. The wrapper that refuses to shrink keeps the avatar 40px wide
    // when the row is short of space, since a squeezed one would become an oval. The two lines
    // take 12 + 8 + 12 = 32px and are centred against the 40px avatar, with 4px to spare above and
    // below.
    sections.emplace_back(
        "User Profile",
        ORVANE_SPECIMEN(specimen_body("skeleton-profile",
                                      col(ui::div()
                                              .flex()
                                              .flex_row()
                                              .items_center()
                                              .gap(ui::px(12))
                                              .child(ui::div().flex_shrink_0().child(o::Skeleton().w(40).h(40).radius(20)))
                                              .child(ui::div()
                                                         .flex()
                                                         .flex_col()
                                                         .gap(ui::px(8))
                                                         .child(o::Skeleton().w(144).h(12))
                                                         .child(o::Skeleton().w(96).h(12)))),
                                      app)));
    // One key covers the whole list, so the three rows are shown together or not at all.
    sections.emplace_back("List Items", ORVANE_SPECIMEN(specimen_body(
                                            "skeleton-list", col(els(std::views::iota(0, 3) | std::views::transform([](int) {
                                                                         // The range yields 0, 1 and 2 only to repeat the row
                                                                         // three times; the number is ignored and the rows
                                                                         // are identical. Each row needs 40 + 12 + 320 =
                                                                         // 372px to show its longer line in full.
                                                                         return ui::div()
                                                                             .flex()
                                                                             .flex_row()
                                                                             .items_center()
                                                                             .gap(ui::px(12))
                                                                             .child(o::Skeleton().w(40).h(40))
                                                                             .child(ui::div()
                                                                                        .flex()
                                                                                        .flex_col()
                                                                                        .gap(ui::px(8))
                                                                                        .child(o::Skeleton().w(320).h(12))
                                                                                        .child(o::Skeleton().w(256).h(12)));
                                                                     }))),
                                            app)));
    // The grid is a wrapping flex row, so the number of columns follows from the space available:
    // three tiles need 3 * 130 + 2 * 16 = 422px, and a narrower container moves the third tile to
    // the next line. The 16px gap also separates the wrapped lines.
    sections.emplace_back("Grid", ORVANE_SPECIMEN(specimen_body("skeleton-grid",
                                                                col(ui::div()
                                                                        .flex()
                                                                        .flex_row()
                                                                        .flex_wrap()
                                                                        .gap(ui::px(16))
                                                                        .child(o::Skeleton().w(130).h(96))
                                                                        .child(o::Skeleton().w(130).h(96))
                                                                        .child(o::Skeleton().w(130).h(96))
                                                                        .child(o::Skeleton().w(130).h(96))
                                                                        .child(o::Skeleton().w(130).h(96))
                                                                        .child(o::Skeleton().w(130).h(96))),
                                                                app)));
    // The parent is exactly as wide as its children, 3 * 130 + 2 * 16 = 422px, and equally tall at
    // 96px, so the sweep covers the group from edge to edge. Each child has to be set to None
    // explicitly; otherwise it would run the default animation beneath the parent's. Adding a tile
    // means widening the parent by 146px, one tile and one gap.
    sections.emplace_back(
        "Single Shimmer",
        ORVANE_SPECIMEN(specimen_body(
            "skeleton-single-shimmer",
            col(o::Skeleton().w(422).h(96).animation_type(o::SkeletonAnimation::Shimmer).child(
                ui::div()
                    .flex()
                    .flex_row()
                    .gap(ui::px(16))
                    .child(o::Skeleton().w(130).h(96).animation_type(o::SkeletonAnimation::None))
                    .child(o::Skeleton().w(130).h(96).animation_type(o::SkeletonAnimation::None))
                    .child(o::Skeleton().w(130).h(96).animation_type(o::SkeletonAnimation::None)))),
            app)),
        "One shimmer runs across a whole group: the animation sits on the parent and is turned off on each child.");
    // Each kind is a specimen with its own key, not one key around the row, so a single animation
    // can be shown alone. All three tiles are 160 by 80, which leaves the animation as the only
    // difference, and None serves as the still reference.
    sections.emplace_back(
        "Animation Types",
        ORVANE_SPECIMEN(row(
            specimen_body("skeleton-animation-Shimmer",
                          spec("Shimmer", o::Skeleton().w(160).h(80).animation_type(o::SkeletonAnimation::Shimmer), app), app),
            specimen_body("skeleton-animation-Pulse",
                          spec("Pulse", o::Skeleton().w(160).h(80).animation_type(o::SkeletonAnimation::Pulse), app), app),
            specimen_body("skeleton-animation-None",
                          spec("None", o::Skeleton().w(160).h(80).animation_type(o::SkeletonAnimation::None), app), app))));
    // The lines go straight into the column with no sized box around them, so their own widths of
    // 320, 260 and 180 are what shapes the stack.
    sections.emplace_back("Loading", ORVANE_SPECIMEN(specimen_body("skeleton-loading",
                                                                   col(o::Skeleton().w(320).h(16), o::Skeleton().w(260).h(16),
                                                                       o::Skeleton().w(180).h(16)),
                                                                   app)));

    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
