/*
 * Pins down two small size helpers with tables of inputs and exact expected results.
 */
#include "orvane/theme/metrics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace orvane::util {
namespace {

// Sizes match exactly, with no rounding to a neighbour: 12.001 and the next float above 14 both
// give no leading, and so does NaN.
TEST(Metrics, LeadingForKnowsThreeSizes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float size;
        std::optional<float> leading;
    } cases[] = {
        {12, 16},
        {14, 20},
        {16, 24},
        {13, std::nullopt},
        {12.001f, std::nullopt},
        {0, std::nullopt},
        {std::nextafter(14.0f, 15.0f), std::nullopt},
        {nan, std::nullopt},
        {-14, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(leading_for(c.size), c.leading) << c.size;
}

TEST(Metrics, InnerFillRadiusNeverNegative) {
    // The border is subtracted from the radius and the result stops at zero: 1 - 2 gives 0.
    const struct { float radius, border, inner; } cases[] = {{12, 1, 11}, {8, 0, 8}, {1, 2, 0}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(inner_fill_radius(c.radius, c.border), c.inner);
}

}  // namespace
}  // namespace orvane::util
