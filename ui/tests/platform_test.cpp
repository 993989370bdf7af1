/*
 * Checks two helpers that need no window: the test for URLs that may be opened, and the readable
 * name of a C++ type.
 */
#include <gtest/gtest.h>

#include "ui/fatal.hpp"
#include "ui/headless.hpp"

namespace {

TEST(Platform, OnlyAbsoluteWebAndMailTargetsAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    } cases[] = {
        {"https://example.com/a?b=c", true}, {"HTTP://example.com", true}, {"mailto:someone@example.com", true},
        {"#", false},  {"/relative/path", false}, {"file:///etc/passwd", false}, {"javascript:alert(1)", false},
        {"https://", false}, {"https://a b", false}, {"https://a\nb", false}, {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::is_openable_url(c.url), c.openable) << c.url;
}

TEST(Platform, TypeNamesAreDemangledCppPaths) {
    // The namespace is part of the expected text, so moving or renaming the class breaks this
    // line.
    EXPECT_EQ(ui::type_name<ui::HeadlessPlatform>(), "ui::HeadlessPlatform");
    EXPECT_EQ(ui::type_name<int>(), "int");
}

}  // namespace
