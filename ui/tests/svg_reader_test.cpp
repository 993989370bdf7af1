/*
 * Holds a small SVG reader and painter to the results of librsvg, which serves as the reference. A
 * document within the supported subset must be accepted and painted almost identically; one
 * outside it must be refused, and SvgCache then has to give librsvg's own mask or fail as it does.
 * Further tests feed the reader damaged input and check that librsvg stays unopened until a
 * document needs it. That last check reads a flag shared by the whole process, so it depends on
 * what ran earlier.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "drawing/svg_reader.hpp"
#include "fixture_assets.hpp"
#include "svg_mask_difference.hpp"
#include "ui/drawing/svg.hpp"

namespace ui {
namespace {

using detail::librsvg_mask;
using detail::read_simple_svg;
using detail::simple_svg_mask;
using testing::MaskDifference;

// The span does not own the text. Temporaries passed inline below live until the end of the full
// expression, so the call may read them, but the span must not be kept beyond it.
std::span<const std::uint8_t> bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Wraps the children in a 24 by 24 root with no fill and a stroke 2 wide. Extra root attributes
// are appended after these defaults, and the subset refuses a repeated attribute, so documents
// meant to be drawn add only names the defaults lack, such as stroke-linejoin.
std::string icon(std::string_view children, std::string_view root_attributes = "") {
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="24" height="24" )"
                       R"(fill="none" stroke="currentColor" stroke-width="2" )") +
           std::string(root_attributes) + ">" + std::string(children) + "</svg>";
}

// Documents within the subset, each exercising some of its syntax, drawn the same as librsvg draws them.
TEST(SimpleSvg, DrawsLikeLibrsvg) {
    // Path numbers need no separators: "M.5.5.5 23.5" is a move to (.5, .5) and an implied line to
    // (.5, 23.5), because a second dot starts a new number. Arc flags are single digits, so "a1 1
    // 0 10.5e1 2" has flags 1 and 0 and a relative end of x .5e1 = 5, y 2. A rect with only ry
    // takes rx from it, and both are cut to half the sides: ry 9 on 10 by 8 gives rx 5 and ry 4.
    const std::string documents[] = {
        // Every path command, absolute and relative, with implicit repeats and packed numbers.
        icon(R"(<path d="M2 2L6 2 6 6l2 0,2 2H12h2V10v2"/>)"),
        icon(R"(<path d="M2 12C2 4 10 4 10 12S18 20 18 12s4-4 4 0"/>)"),
        icon(R"(<path d="m2 20q5-10 10 0t10 0M2 4Q7 14 12 4T22 4"/>)"),
        icon(R"(<path d="M3 3h6v6h-6zm10 0h6v6h-6Z l4 4"/>)", R"(stroke-linejoin="miter")"),
        icon(R"(<path d="M.5.5.5 23.5M1e1 2E0l-.5e1 1e+1"/>)"),
        icon(R"(<path d="M4 12a8 8 0 1 1 16 0A8 4 30 0 0 4 12m2 6a2 3 0 00 5 0a1 1 0 10.5e1 2"/>)"),
        icon(R"(<path d="M2 12a1 1 0 0 1 20 0"/>)"),  // radii too small are scaled up
        // Shapes, with their own paint and opacities.
        icon(R"(<circle cx="12" cy="12" r="9"/><ellipse cx="12" cy="12" rx="6" ry="3" fill="#000"/>)"),
        icon(R"(<rect x="3" y="5" width="18" height="16" rx="2"/><rect x="7" y="9" width="10" height="8" ry="9"/>)"),
        icon(R"(<rect x="2" y="2" width="20" height="20" rx="6" ry="3" fill="currentColor" stroke="none"/>)"),
        icon(R"(<line x1="2" y1="2" x2="22" y2="22" stroke-linecap="square"/><line x1="12" y1="2" x2="12" y2="2"/>)",
             R"(stroke-linecap="round")"),
        icon(R"(<polyline points="2,20 8 4,14 20 20,4"/><polygon points="4 4 20 4 12 12" fill="currentColor"/>)"),
        icon(R"(<path d="M12 2 4 22 22 8H2l18 14z" fill="currentColor" fill-rule="evenodd" stroke="none"/>)"),
        icon(R"(<circle cx="12" cy="12" r="8" fill="currentColor" fill-opacity="0.5" stroke-opacity=".25"/>)"),
        icon(R"(<circle cx="12" cy="12" r="8" fill="currentColor" opacity="0.5"/><path d="M2 2 22 22"/>)",
             R"(opacity="0.75")"),
        icon(R"(<path d="M2 12 12 11 2 10" stroke-miterlimit="10"/><path d="M14 12 22 11 14 10"/>)",
             R"(stroke-linejoin="miter")"),
        // Comments, a declaration, closing tags and a viewBox of another shape and origin.
        R"(<?xml version="1.0"?>
<!-- a comment --><svg xmlns="http://www.w3.org/2000/svg" viewBox="-4 0 32 16" fill="none"
  stroke="currentColor" stroke-width="1.5" class="icon">
  <path d="M0 8h24" ></path> <!-- between -->
  <circle cx="12" cy="8" r="6"><!-- inside --></circle>
</svg>
)",
    };
    for (const std::string& document : documents) {
        // 30x20 does not match the square viewBox, and none of these sizes has the 2:1 shape of
        // the last document's, so the painters must also agree on how a drawing is fitted into the
        // mask.
        for (auto [w, h] : {std::pair{16, 16}, {24, 24}, {48, 48}, {30, 20}}) {
            const auto ours = simple_svg_mask(bytes_of(document), w, h);
            const auto theirs = librsvg_mask(bytes_of(document), w, h);
            ASSERT_TRUE(ours) << document;
            ASSERT_TRUE(theirs) << document;
            const MaskDifference d = MaskDifference::of(*ours, *theirs);
            // Three limits apply. At 16x16 one pixel off by 3 fails on the maximum although the
            // mean is only 3/256 = 0.012, and six pixels off by 1 the same way fail on bias, 6/256
            // = 0.023. Masks of unequal length count as a difference of 255.
            EXPECT_TRUE(d.within_tolerance()) << document << " at " << w << "x" << h << ": " << d.describe();
        }
    }
}

// Anything outside the subset is refused, so it is drawn by librsvg exactly as before.
TEST(SimpleSvg, RefusesWhatItDoesNotUnderstand) {
    // Some of these are valid SVG, such as the group; others are not even XML. The cut at 40
    // characters falls just after the xmlns attribute and leaves the root tag open. Entries with
    // )" in their text need the d delimiter, as a plain raw string would end there.
    const std::string documents[] = {
        "",
        "not xml",
        "<svg",
        icon("<path d=\"M1 1\"/>").substr(0, 40),
        icon(R"(<path d="M1 1L2 2"/>)") + "trailing",
        "\xEF\xBB\xBF" + icon(""),                                                            // byte order mark
        R"(<svg viewBox="0 0 24 24"><path d="M1 1h2"/></svg>)",                             // no namespace
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="24"><path d="M1 1h2"/></svg>)",  // no viewBox
        icon("", R"(preserveAspectRatio="none")"),
        icon("", R"(width="2em")"),
        icon("", R"(style="fill:red")"),
        icon("", R"d(transform="scale(2)")d"),
        icon("", R"(stroke-dasharray="2 2")"),
        icon("", R"(stroke-width="10%")"),
        icon("", R"(stroke-width="-1")"),
        icon("", R"(stroke-linejoin="arcs")"),
        icon("", R"(fill="red")"),
        icon("", R"d(fill="url(#g)")d"),
        icon("", R"(fill="inherit")"),
        icon("", R"(viewBox="0 0 0 24")"),
        icon("", R"(fill="none" fill="none")"),  // repeated attribute
        icon(R"(<g><path d="M1 1h2"/></g>)"),
        icon(R"(<text>a</text>)"),
        icon(R"(<linearGradient id="g"/>)"),
        icon(R"(<use href="#a"/>)"),
        icon(R"(<style>path{fill:red}</style>)"),
        icon("text"),
        icon("<![CDATA[x]]>"),
        icon("<?pi x?>"),
        "<!DOCTYPE svg [<!ENTITY e \"M1 1\">]>" + icon(R"(<path d="&e;"/>)"),
        icon(R"d(<path d="M1 1h2" transform="rotate(45)"/>)d"),
        icon(R"(<path d="M1 1h2" stroke-dashoffset="1"/>)"),
        icon(R"d(<path d="M1 1h2" marker-end="url(#m)"/>)d"),
        icon(R"(<path d="M1 1h2"><title>x</title></path>)"),
        icon(R"(<path d="M1 1h2"></circle>)"),
        icon(R"(<path d="M1 1h2"/ >)"),
        icon(R"(<path d=M1/>)"),
        icon(R"(<path d="M1 1h2"d="M3 3"/>)"),
        icon("<!-- a -- b -->"),
        icon("<!-- unterminated"),
        icon(R"(<path d="M1 1 &#x4c; 3 3"/>)"),
        icon("<path d=\"M1 1h2\"/>\x01"),
        icon("<path d=\"M1 1h2\"/><!-- \xC3\xA9 -->"),
        // Path data errors: the rest of the path would be dropped, which librsvg does itself.
        icon(R"(<path d=""/>)"),
        icon(R"(<path d="L1 1"/>)"),
        icon(R"(<path d="M1"/>)"),
        icon(R"(<path d="M1 1 2"/>)"),
        icon(R"(<path d="M1 1,"/>)"),
        icon(R"(<path d="M,1 1"/>)"),
        icon(R"(<path d="M1 1 L,2 2"/>)"),
        icon(R"(<path d="M1 1 x2 2"/>)"),
        icon(R"(<path d="M1 1 h"/>)"),
        icon(R"(<path d="M1 1e999"/>)"),
        icon(R"(<path d="M1 1 A1 1 0 2 0 3 3"/>)"),
        icon(R"(<path d="M1 1 A-1 1 0 0 0 3 3"/>)"),
        icon(R"(<path d="M1 1 L2 2 Z 4"/>)"),
        icon(R"(<path d="M1. 1"/>)"),
        icon(R"(<path d="M1 1L2,,2"/>)"),
        icon(R"(<path d="M1px 1"/>)"),
        icon(R"(<path d="M 1 1 nan 2"/>)"),
        // Shape geometry the subset leaves to librsvg.
        icon(R"(<circle cx="12" cy="12"/>)"),
        icon(R"(<circle cx="12" cy="12" r="-1"/>)"),
        icon(R"(<circle cx="50%" cy="12" r="2"/>)"),
        icon(R"(<circle cx="12" cy="12" r="2" pathLength="10"/>)"),
        icon(R"(<ellipse cx="12" cy="12" rx="2"/>)"),
        icon(R"(<rect x="1" y="1" width="4"/>)"),
        icon(R"(<rect x="1" y="1" width="4" height="-4"/>)"),
        icon(R"(<rect x="1" y="1" width="4" height="4" rx="-1"/>)"),
        icon(R"(<line x1="1" y1="1" x2="2in" y2="2"/>)"),
        icon(R"(<polyline points="1 1 2"/>)"),
        icon(R"(<polygon points=""/>)"),
        icon(R"(<polyline points="1 1 2 2,"/>)"),
    };
    Atlas atlas(AtlasKind::Monochrome, 512);
    SvgCache cache(nullptr, atlas);
    // The cache parses the bytes under a key once, so each document needs a key of its own; with a
    // shared one, later documents would get the first one's answer.
    int key = 0;
    for (const std::string& document : documents) {
        EXPECT_FALSE(read_simple_svg(bytes_of(document))) << document;
        // The cache's answer for it is librsvg's, mask or error alike.
        const auto cached = cache.mask_from_bytes(std::to_string(key++), bytes_of(document), {24, 24}, 1);
        const auto theirs = librsvg_mask(bytes_of(document), 24, 24);
        ASSERT_EQ(cached.has_value(), theirs.has_value()) << document;
        if (!cached) continue;
        const auto& page = atlas.pages()[cached->page];
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                // Compared without tolerance, since librsvg draws both. The tile is found through
                // its offset in the page, while the reference mask is packed 24 to a row: its
                // pixel (3, 2) is byte 2 * 24 + 3 = 51.
                ASSERT_EQ(page.pixels[static_cast<std::size_t>(cached->y + y) * page.width + cached->x + x],
                          (*theirs)[static_cast<std::size_t>(y) * 24 + x])
                    << document << " at " << x << "," << y;
            }
        }
    }
}

TEST(SimpleSvg, SurvivesArbitraryBytes) {
    // Mutations of a valid document: every prefix, and every byte replaced by characters that matter
    // to the reader. Each must read or be refused without fault.
    const std::string base = icon(
        R"(<path d="M4 12a8 8 0 1 1 16 0q-2 4-4 0t-4 0s2 4 4 0c1 1 2 2 3 3z"/><rect x="3" y="5" width="18" height="16" rx="2"/>)"
        R"(<polyline points="2,20 8 4"/><!-- c -->)");
    const std::string_view replacements = "<>/\"'=-.e,0 aZ&!?";
    std::size_t read = 0;
    // Prefixes run from the empty string to n == size, the whole document, so at least that one
    // should read.
    for (std::size_t n = 0; n <= base.size(); ++n) read += read_simple_svg(bytes_of(base.substr(0, n))) ? 1 : 0;
    for (std::size_t i = 0; i < base.size(); ++i) {
        for (char c : replacements) {
            std::string mutated = base;
            mutated[i] = c;
            if (const auto svg = read_simple_svg(bytes_of(mutated))) {
                // Painting what the reader still accepts runs the painter on odd geometry too.
                read += simple_svg_mask(bytes_of(mutated), 16, 16) ? 1 : 0;
            }
        }
    }
    // Without this, a reader that refused everything would pass the loops above.
    EXPECT_GT(read, 0u);
    // A large document is refused up front rather than read.
    EXPECT_FALSE(read_simple_svg(bytes_of(icon(std::string(2 << 20, ' ')))));
}

TEST(SvgCache, DrawsSubsetDocumentsWithoutOpeningLibrsvg) {
    // ctest runs each test in a process of its own; in a shared process another test may have opened it.
    if (detail::svg_library_opened()) GTEST_SKIP() << "librsvg was opened earlier in this process";
    Atlas atlas(AtlasKind::Monochrome, 256);
    SvgCache cache(std::make_shared<testing::FixtureAssets>(), atlas);
    ASSERT_TRUE(cache.mask("badge.svg", {16, 16}, 2));
    EXPECT_FALSE(detail::svg_library_opened());
    // This must follow the check above: the subset reader refuses broken.svg, the cache turns to
    // librsvg for it, and that sets the flag.
    EXPECT_FALSE(cache.mask("broken.svg", {16, 16}, 1));
    EXPECT_TRUE(detail::svg_library_opened());
}

}  // namespace
}  // namespace ui
