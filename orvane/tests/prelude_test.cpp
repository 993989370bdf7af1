#include <gtest/gtest.h>

#include <orvane/orvane.hpp>
#include <orvane/prelude.hpp>  // Button, Size, Variant

#include "ui/testing.hpp"

namespace {

namespace o = orvane;

// The front headers are what the gallery's snippets are written against.
TEST(Prelude, ASnippetBuildsAndRendersThroughTheAlias) {
    ui::TestWindow t;
    o::ThemeProvider::init_with(o::Theme::light(), t.app());
    t.render([](ui::Window&, ui::App&) -> ui::AnyElement {
        return o::Button("save").label("Save").variant(o::Variant::Secondary).size(o::Size::Lg);
    });
    t.draw();
    ASSERT_TRUE(t.bounds_of("save").has_value());
    EXPECT_FLOAT_EQ(t.bounds_of("save")->size.height, 40);
}

}  // namespace
