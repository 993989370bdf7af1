#include <gtest/gtest.h>

#include <string_view>

#include "orvane/components/card.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/text/text_elements.hpp"

#include "harness.hpp"

namespace {

using orvane::Card;
using orvane::CardContent;
using orvane::CardDescription;
using orvane::CardFooter;
using orvane::CardHeader;
using orvane::CardTitle;
using orvane::CardVariant;
using ui::px;

struct CardTest : orvane_test::ComponentTest {};

ui::Div block(std::string_view id, float w = 30) { return ui::div().id(ui::ElementId(id)).w(px(w)).h(px(10)); }

TEST_F(CardTest, PartsStackTwelveApartInsideSixteenPixelsOfPadding) {
    show([] {
        const auto line = [](std::string_view id, std::string_view text) {
            return ui::div().id(ui::ElementId(id)).child(ui::Text(ui::SharedString(text)));
        };
        return ui::div().id("card").child(Card()
                                              .child(CardHeader().child(CardTitle().child(line("title", "Title"))).child(
                                                  CardDescription().child(line("description", "Description"))))
                                              .child(CardContent().child(block("a")).child(block("b")))
                                              .child(CardFooter().child(block("left")).child(block("right"))));
    });
    const ui::Bounds title = *t.bounds_of("title"), description = *t.bounds_of("description");
    EXPECT_EQ(title.origin, (ui::Point{16, 16}));
    EXPECT_FLOAT_EQ(description.origin.y, 16 + 24);  // a title line is 24 px, no gap inside the header
    EXPECT_FLOAT_EQ(description.size.height, 20);
    EXPECT_FLOAT_EQ(t.bounds_of("a")->origin.y, 16 + 24 + 20 + 12);
    EXPECT_FLOAT_EQ(t.bounds_of("b")->origin.y, t.bounds_of("a")->bottom() + 4);
    EXPECT_FLOAT_EQ(t.bounds_of("right")->origin.x, t.bounds_of("left")->right());  // a footer has no gap
    EXPECT_FLOAT_EQ(t.bounds_of("card")->size.height, t.bounds_of("left")->bottom() + 16);
}

TEST_F(CardTest, VariantsFillAndLiftExceptTheTransparentOne) {
    for (const orvane::Theme& theme : {orvane::Theme::light(), orvane::Theme::dark()}) {
        orvane::ThemeProvider::init_with(theme, app);
        for (CardVariant variant : CardVariant::ALL) {
            SCOPED_TRACE(theme.name.str() + " " + std::string(variant.name()));
            show([=] { return ui::div().id("card").child(Card().variant(variant)); });
            const orvane::ThemeColors& c = colors();
            std::optional<ui::Hsla> fill;
            switch (variant) {
                case CardVariant::Transparent: break;
                case CardVariant::Default: fill = c.surface.background; break;
                case CardVariant::Secondary: fill = c.surface_secondary; break;
                case CardVariant::Tertiary: fill = c.surface_tertiary; break;
            }
            EXPECT_EQ(fill_of("card"), fill);
            // An empty card is still its padding.
            EXPECT_EQ(t.bounds_of("card")->size.height, 32);
            const std::size_t shadows = variant == CardVariant::Transparent ? 0 : theme.layout.surface_shadow.size();
            EXPECT_EQ(t.scene().shadows().size(), shadows);
        }
    }
    EXPECT_TRUE(orvane::Theme::dark().layout.surface_shadow.empty());
}

TEST_F(CardTest, RadiusAndWidthOverrides) {
    show([] { return ui::div().id("card").child(Card().child(ui::div().size(px(40)))); });
    EXPECT_EQ(fill_quad("card")->corner_radii, ui::Corners<float>::all(24));
    show([] { return ui::div().id("card").child(Card().radius(0).w(300).child(block("x"))); });
    EXPECT_EQ(fill_quad("card")->corner_radii, ui::Corners<float>::all(0));
    EXPECT_FLOAT_EQ(t.bounds_of("card")->size.width, 300);
}

}  // namespace
