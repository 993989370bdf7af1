/*
 * Checks captured_arguments against the preprocessor itself: the compiler stringizes each argument
 * list at build time, then the test scans this source at run time and compares the two lists.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "scan.hpp"

namespace snippet_format {
namespace {

// What the compiler's `#` makes of each argument list below; the scanner, reading this very file, must
// agree to the byte.
#define CAPTURE(...) std::string_view(#__VA_ARGS__)

// Entries pair with scanned uses by position, so a CAPTURE use elsewhere in this file would break
// the match.
const std::vector<std::string_view> compiled = {
    CAPTURE(o::Button("a").label("b")),
    CAPTURE(  o::row(  a ,
          b )  ),
    CAPTURE(f(/* a comment */ x // a line comment
            , y)),
    CAPTURE(f(a/**/b)),
    CAPTURE(f("  spaced  (  ", ')', '(', '"', "\"quoted\" \\ ")),
    CAPTURE(R"x( raw ) "quoted"
  on two lines )x" + u8"ü" + L"w"),
    CAPTURE(n = 1'000'000 + 0x1'F + 1.5e-3f),
    CAPTURE([&](auto&, auto&) { return a < b && c > d; }),
    CAPTURE(#include <orvane/prelude.hpp>),
};

// Binary mode keeps line endings untranslated for the byte comparison.
std::string this_file() {
    std::ifstream in(ORVANE_SOURCE_DIR "/tools/snippet-format/tests/scan_test.cpp", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The size check must be fatal, since the loop indexes scanned up to compiled's size.
TEST(CapturedArguments, AgreeWithTheCompiler) {
    const std::vector<std::string> scanned = captured_arguments(this_file(), "CAPTURE");
    ASSERT_EQ(scanned.size(), compiled.size());
    for (std::size_t i = 0; i < compiled.size(); ++i) EXPECT_EQ(scanned[i], compiled[i]) << "use " << i;
}

TEST(CapturedArguments, NestedUsesUnclosedUsesAndOtherNames) {
    const std::string_view source =
        "// M(in a comment)\n"
        "auto s = \"M(in a string)\";\n"
        "#define M(...) x\n"
        "MM(not this) M (spaced) M(outer(M(inner))) M(unclosed";
    // Results follow opening order, so the outer use precedes the one nested in it; the #define
    // and the unclosed use yield nothing.
    EXPECT_EQ(captured_arguments(source, "M"), (std::vector<std::string>{"spaced", "outer(M(inner))", "inner"}));
}

}  // namespace
}  // namespace snippet_format
