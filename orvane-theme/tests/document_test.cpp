/*
 * Checks how theme JSON text becomes a document struct, and the exact wording and position of the
 * errors when it does not. The failure tests are tables: `doc` wraps one bad member in a small
 * valid object, `document_error_of` turns the outcome into a string, and a loop compares that with
 * the expected message. The success tests read whole documents, in object and in array form, and
 * inspect the fields. The last test prints error values built by hand, without reading a document.
 */
#include "orvane/theme/theme_registry.hpp"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace {

using orvane::Appearance;
using orvane::DocumentCursor;
using orvane::read_theme_document;

// A minimal valid document with `extra` members appended.
std::string doc(std::string_view extra) {
    // The object is left open, and this prefix is 24 characters long. An appended member therefore
    // starts in column 26, after the comma, and the tables below count from there: the key of
    // `"Radius":8` fills columns 26 to 33 and is reported at 33. Changing the prefix shifts the
    // columns of the cases built with `doc`.
    std::string s = R"({"id":"t","base":"light")";
    // An empty `extra` must not add a comma, because the reader rejects a trailing one. `doc("")`
    // is thus a complete document of 25 characters.
    if (!extra.empty()) {
        s += ',';
        s += extra;
    }
    s += '}';
    return s;
}

// The expected messages begin with "theme document: ", so `<ok>` cannot match one, and a text that
// is wrongly accepted shows up as a plain mismatch.
std::string document_error_of(std::string_view text) {
    auto r = read_theme_document(text);
    if (r) return "<ok>";
    return r.error().to_string();
}

// The order is part of what is tested: unknown-key messages list the keys like this, and the array
// form takes its values in the same order. The 32 names match the "32 elements" in the length
// error. A new key needs its place here and one more entry in the array tests.
const std::string all_keys =
    "one of `id`, `base`, `appearance`, `radius`, `field_radius`, `border_width`, `disabled_opacity`, "
    "`cursor_interactive`, `tabs_hover_opacity`, `tooltip_cooldown_ms`, `long_press_ms`, `hover_fade_ms`, "
    "`tooltip_delay_ms`, `tooltip_close_delay_ms`, `background`, `foreground`, `muted`, `border`, "
    "`separator`, "
    "`focus`, `link`, `backdrop`, `surface`, `surface_levels`, `overlay`, `segment`, `accent`, `roles`, "
    "`field`, "
    "`field_placeholder`, `field_border`, `vibrant_palette`";

struct ErrorCase {
    std::string text;
    std::string message;  // without the "theme document: " prefix
};

// An unknown or duplicate key is reported at its closing quote, before its value is read: in
// `{"id":"a","id":"b"}` the second key ends in column 14. A missing field is known once the object
// closes, so `{"id":"x"}` gives column 10, the brace. If both required fields are missing, `id` is
// the one named. Nested structs follow the same rules.
TEST(ThemeDocumentRead, StructuralErrorsNameTheKeyAndPosition) {
    // A short array is reported at its closing bracket, with the number of entries found:
    // `["t","light"]` has 2 of 32 and fails in column 13.
    const ErrorCase cases[] = {
        {"{}", "missing field `id` at line 1 column 2"},
        {R"({"id":"x"})", "missing field `base` at line 1 column 10"},
        {R"({"base":"dark"})", "missing field `id` at line 1 column 15"},
        {doc(R"("Radius":8)"), "unknown field `Radius`, expected " + all_keys + " at line 1 column 33"},
        {doc(R"("colour":"red")"), "unknown field `colour`, expected " + all_keys + " at line 1 column 33"},
        {R"({"id":"a","id":"b"})", "duplicate field `id` at line 1 column 14"},
        {doc(R"("surface":{"background":"#fff"})"), "missing field `foreground` at line 1 column 56"},
        {doc(R"("roles":{"warning":{"color":"#fff"}})"), "missing field `foreground` at line 1 column 60"},
        {doc(R"("surface":{"background":"#fff","shade":"#000"})"),
         "unknown field `shade`, expected `background` or `foreground` at line 1 column 63"},
        {doc(R"("roles":{"primary":null})"),
         "unknown field `primary`, expected one of `default`, `accent`, `success`, `warning`, `danger` at "
         "line 1 "
         "column 43"},
        {doc(R"("roles":{"accent":{"color":"#fff","foreground":"#000","tint":"#111"}})"),
         "unknown field `tint`, expected one of `color`, `foreground`, `hover` at line 1 column 85"},
        {R"(["t","light"])",
         "invalid length 2, expected struct ThemeDocument with 32 elements at line 1 column 13"},
        {doc(R"("surface":["#fff"])"),
         "invalid length 1, expected struct ColorPair with 2 elements at line 1 column 43"},
        {doc(R"("surface_levels":[])"),
         "invalid length 0, expected struct SurfaceLevels with 2 elements at line 1 column 44"},
        {doc(R"("roles":{"danger":["#fff","#000"]})"),
         "invalid length 2, expected struct RoleOverride with 3 elements at line 1 column 58"},
        // Multi-line text: the position counts lines from 1.
        {"{\n  \"id\": \"x\",\n  \"base\": \"Dark\"\n}",
         "unknown variant `Dark`, expected `light` or `dark` at line 3 column 16"},
    };
    for (const auto& c : cases) EXPECT_EQ(document_error_of(c.text), "theme document: " + c.message) << c.text;
}

// A scalar of the wrong type is reported at its last character: `"8"` for `radius` fills columns
// 35 to 37 and gives 37. A misplaced array or object is not entered, so the column stays on the
// colon before it, as in `{"id":["x"]` with column 6. Enum fields differ: a number, `null` or
// array there gives "expected value" at its first character.
TEST(ThemeDocumentRead, ValueErrors) {
    const std::string cursors =
        "one of `Arrow`, `IBeam`, `Crosshair`, `ClosedHand`, `OpenHand`, `PointingHand`, `ResizeLeft`, "
        "`ResizeRight`, `ResizeLeftRight`, `ResizeUp`, `ResizeDown`, `ResizeUpDown`, "
        "`ResizeUpLeftDownRight`, "
        "`ResizeUpRightDownLeft`, `ResizeColumn`, `ResizeRow`, `IBeamCursorForVerticalLayout`, "
        "`OperationNotAllowed`, "
        "`DragLink`, `DragCopy`, `ContextualMenu`";
    // An enum may also be an object with one key and a `null` value. That is why `{"dark":1}`
    // complains about the integer, and why a second key is refused right after the first `null`.
    // For unsigned fields the spelling counts: `150.0` and `1e3` are floating point although
    // whole, and 18446744073709551616, one past the 64-bit maximum, becomes floating point too.
    const ErrorCase cases[] = {
        {R"({"id":"t","base":"Dark"})",
         "unknown variant `Dark`, expected `light` or `dark` at line 1 column 23"},
        {doc(R"("appearance":"DARK")"),
         "unknown variant `DARK`, expected `light` or `dark` at line 1 column 44"},
        {doc(R"("cursor_interactive":"Pointer")"),
         "unknown variant `Pointer`, expected " + cursors + " at line 1 column 55"},
        {R"({"id":"t","base":1})", "expected value at line 1 column 18"},
        {R"({"id":"t","base":null})", "expected value at line 1 column 18"},
        {R"({"id":"t","base":["dark"]})", "expected value at line 1 column 18"},
        {R"({"id":"t","base":{"dark":1}})", "invalid type: integer `1`, expected unit at line 1 column 26"},
        {R"({"id":"t","base":{"dim":null}})",
         "unknown variant `dim`, expected `light` or `dark` at line 1 column 23"},
        {R"({"id":"t","base":{"dark":null,"light":null}})", "expected value at line 1 column 29"},
        {R"({"id":null,"base":"dark"})", "invalid type: null, expected a string at line 1 column 10"},
        {R"({"id":7,"base":"dark"})", "invalid type: integer `7`, expected a string at line 1 column 7"},
        {R"({"id":["x"],"base":"dark"})", "invalid type: sequence, expected a string at line 1 column 6"},
        {doc(R"("radius":"8")"), "invalid type: string \"8\", expected f32 at line 1 column 37"},
        {doc(R"("radius":true)"), "invalid type: boolean `true`, expected f32 at line 1 column 38"},
        {doc(R"("radius":{})"), "invalid type: map, expected f32 at line 1 column 34"},
        {doc(R"("hover_fade_ms":150.0)"),
         "invalid type: floating point `150.0`, expected u64 at line 1 column 46"},
        {doc(R"("hover_fade_ms":1e3)"),
         "invalid type: floating point `1000.0`, expected u64 at line 1 column 44"},
        {doc(R"("hover_fade_ms":-1)"), "invalid value: integer `-1`, expected u64 at line 1 column 43"},
        {doc(R"("hover_fade_ms":18446744073709551616)"),
         "invalid type: floating point `18446744073709552000.0`, expected u64 at line 1 column 61"},
        {doc(R"("long_press_ms":"500")"), "invalid type: string \"500\", expected u64 at line 1 column 46"},
        {doc(R"("vibrant_palette":"yes")"),
         "invalid type: string \"yes\", expected a boolean at line 1 column 48"},
        {doc(R"("vibrant_palette":1)"), "invalid type: integer `1`, expected a boolean at line 1 column 44"},
        {doc(R"("accent":5.5)"), "invalid type: floating point `5.5`, expected a string at line 1 column 37"},
        {doc(R"("roles":"accent")"),
         "invalid type: string \"accent\", expected struct Roles at line 1 column 41"},
        {doc(R"("surface":"#fff")"),
         "invalid type: string \"#fff\", expected struct ColorPair at line 1 column 41"},
        {doc(R"("roles":{"accent":true})"),
         "invalid type: boolean `true`, expected struct RoleOverride at line 1 column 47"},
        {"5", "invalid type: integer `5`, expected struct ThemeDocument at line 1 column 1"},
        {"\"theme\"", "invalid type: string \"theme\", expected struct ThemeDocument at line 1 column 7"},
        {doc(R"("radius":1e400)"), "number out of range at line 1 column 39"},
        {doc(R"("id2":"a\"b\n")"), "unknown field `id2`, expected " + all_keys + " at line 1 column 30"},
    };
    for (const auto& c : cases) EXPECT_EQ(document_error_of(c.text), "theme document: " + c.message) << c.text;
}

// Text that ends early is told apart from text that is wrong. `{"id":nul` ends in column 9 and
// gives an EOF error there, while `{"id":tru}` runs into a brace that does not fit, in column 10.
// An empty text gives column 0.
TEST(ThemeDocumentRead, SyntaxErrors) {
    const ErrorCase cases[] = {
        {"", "EOF while parsing a value at line 1 column 0"},
        {"   \n ", "EOF while parsing a value at line 2 column 1"},
        {"\xEF\xBB\xBF{}", "expected value at line 1 column 1"},
        {"{", "EOF while parsing an object at line 1 column 1"},
        {"[", "EOF while parsing a list at line 1 column 1"},
        {R"({"id")", "EOF while parsing an object at line 1 column 5"},
        {R"({"id":)", "EOF while parsing a value at line 1 column 6"},
        {R"({"id":"a)", "EOF while parsing a string at line 1 column 8"},
        {R"({"id" "x"})", "expected `:` at line 1 column 7"},
        {R"({"id":"x" "base":"dark"})", "expected `,` or `}` at line 1 column 11"},
        {R"(["x" "light"])", "expected `,` or `]` at line 1 column 6"},
        {R"({"id":"x",})", "trailing comma at line 1 column 11"},
        {R"({"id":"x",,})", "key must be a string at line 1 column 11"},
        {R"({1:2})", "key must be a string at line 1 column 2"},
        {R"({"id":"\q"})", "invalid escape at line 1 column 9"},
        {R"({"id":"\u00g0"})", "invalid escape at line 1 column 12"},
        {R"({"id":"\u00)", "EOF while parsing a string at line 1 column 11"},
        {R"({"id":"\uDC00"})", "lone leading surrogate in hex escape at line 1 column 13"},
        {R"({"id":"\uD800x"})", "unexpected end of hex escape at line 1 column 14"},
        {R"({"id":"\uD800\u0041"})", "lone leading surrogate in hex escape at line 1 column 19"},
        {"{\"id\":\"a\tb\"}",
         "control character (\\u0000-\\u001F) found while parsing a string at line 1 column 9"},
        {"{\"id\":\"a\xFF\"}", "invalid unicode code point at line 1 column 9"},
        {R"({"id":tru})", "expected ident at line 1 column 10"},
        {R"({"id":nul)", "EOF while parsing a value at line 1 column 9"},
        {doc(R"("radius":01)"), "invalid number at line 1 column 36"},
        {doc(R"("radius":-x)"), "invalid number at line 1 column 36"},
        {doc(R"("radius":1.x)"), "invalid number at line 1 column 37"},
        {doc(R"("radius":1e+)"), "invalid number at line 1 column 38"},
        {doc(R"("radius":+1)"), "expected value at line 1 column 35"},
        {doc(R"("radius":.5)"), "expected value at line 1 column 35"},
        {doc("") + " x", "trailing characters at line 1 column 27"},
        {doc("") + "}", "trailing characters at line 1 column 26"},
        {R"(["t","light",null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null])",
         "trailing characters at line 1 column 164"},
        {R"(["t","light",null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,null,])",
         "trailing comma at line 1 column 164"},
    };
    for (const auto& c : cases) EXPECT_EQ(document_error_of(c.text), "theme document: " + c.message) << c.text;
}

// The object form uses each of the 32 keys once and mixes in other accepted spellings: an enum as
// `{"light": null}`, whole numbers for floats, and arrays for nested structs, where position
// replaces the key names.
TEST(ThemeDocumentRead, ReadsEveryKeyInBothForms) {
    const std::string object_form = R"({
      "id": "full", "base": "dark", "appearance": {"light": null}, "radius": 8, "field_radius": 8.0,
      "border_width": 1.5e0, "disabled_opacity": -0.25, "cursor_interactive": "IBeam", "tabs_hover_opacity": 1e39,
      "tooltip_cooldown_ms": 0, "long_press_ms": 18446744073709551615, "hover_fade_ms": 100,
      "tooltip_delay_ms": 1, "tooltip_close_delay_ms": 2,
      "background": "#000", "foreground": " #fff ", "muted": "m", "border": "b", "separator": "s",
      "focus": "f", "link": "l", "backdrop": "bd",
      "surface": {"foreground": "sf", "background": "sb"}, "surface_levels": ["s2", "s3"],
      "overlay": {"background": "ob", "foreground": "of"}, "segment": {"background": "gb", "foreground": "gf"},
      "accent": null,
      "roles": {"default": {"color": "dc", "foreground": "df"}, "warning": ["wc", "wf", "wh"], "danger": null},
      "field": {"background": "fb", "foreground": "ff"}, "field_placeholder": "fp", "field_border": "fbd",
      "vibrant_palette": true
    })";
    auto r = read_theme_document(object_form);
    ASSERT_TRUE(r) << r.error().to_string();
    const auto& d = *r;
    EXPECT_EQ(d.id, "full");
    EXPECT_EQ(d.base, Appearance::Dark);
    EXPECT_EQ(d.appearance, Appearance::Light);
    EXPECT_EQ(d.radius, 8.0f);
    EXPECT_EQ(d.field_radius, 8.0f);
    EXPECT_EQ(d.border_width, 1.5f);
    // Reading does not limit opacities to the range 0 to 1; this negative value and the infinite
    // one below are both kept.
    EXPECT_EQ(d.disabled_opacity, -0.25f);
    EXPECT_EQ(d.cursor_interactive, DocumentCursor::IBeam);
    // 1e39 fits a double but exceeds the float maximum of about 3.4e38, so narrowing gives
    // infinity. 1e400 is too large even for a double and is an error.
    ASSERT_TRUE(d.tabs_hover_opacity);
    EXPECT_TRUE(std::isinf(*d.tabs_hover_opacity));  // beyond the float range, not rejected
    EXPECT_EQ(d.tooltip_cooldown_ms, 0u);
    EXPECT_EQ(d.long_press_ms, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(d.foreground, " #fff ");  // kept as written; trimmed when applied
    EXPECT_EQ(d.surface->background, "sb");
    EXPECT_EQ(d.surface_levels->tertiary, "s3");
    EXPECT_FALSE(d.accent);
    ASSERT_TRUE(d.roles);
    EXPECT_EQ(d.roles->default_->foreground, "df");
    EXPECT_FALSE(d.roles->default_->hover);
    EXPECT_EQ(d.roles->warning->hover, "wh");
    EXPECT_FALSE(d.roles->accent);
    EXPECT_FALSE(d.roles->danger);
    EXPECT_EQ(d.field_border, "fbd");
    EXPECT_EQ(d.vibrant_palette, true);

    // The array form: every position present, optional ones as null; `roles` may stop early.
    std::string array_form = R"(["arr", {"dark": null}, "dark", 6)";
    // Counting from 0, the first four entries are positions 0 to 3, and this loop writes 23 nulls
    // for 4 to 26. The closing part then puts `roles` at 27 and `vibrant_palette` at 31, which
    // makes 32 entries. A key added before `roles` moves the loop's bound.
    for (int i = 4; i < 27; ++i) array_form += ",null";
    array_form += R"(, [null, {"color":"ac","foreground":"af","hover":null}], null, null, null, false])";
    auto a = read_theme_document(array_form);
    ASSERT_TRUE(a) << a.error().to_string();
    EXPECT_EQ(a->id, "arr");
    EXPECT_EQ(a->base, Appearance::Dark);
    EXPECT_EQ(a->appearance, Appearance::Dark);
    EXPECT_EQ(a->radius, 6.0f);
    // `roles` gives 2 of its 5 entries and the rest read as absent. `ColorPair`, `SurfaceLevels`
    // and `RoleOverride` refuse short arrays, as the length errors above show.
    EXPECT_FALSE(a->roles->default_);
    EXPECT_EQ(a->roles->accent->color, "ac");
    EXPECT_FALSE(a->roles->danger);
    EXPECT_EQ(a->vibrant_palette, false);
}

TEST(ThemeDocumentRead, StringsAndNumbers) {
    auto r = read_theme_document(
        R"({"\u0069d":"\ud83d\ude00 \"q\" \\ \/ \b\f\n\r\t é","base":"light","radius":-0,)"
        R"("border_width":2.5e-1,"disabled_opacity":1e-400,"id2":1})");
    ASSERT_FALSE(r);  // `id2` is unknown, but only after the escaped key `id` was accepted
    EXPECT_NE(r.error().to_string().find("unknown field `id2`"), std::string::npos);

    auto ok = read_theme_document(
        R"({"\u0069d":"\ud83d\ude00 \"q\" \\ \/ \b\f\n\r\t é","base":"light","radius":-0,)"
        R"("border_width":2.5e-1,"disabled_opacity":1e-400, "id" : null})");
    ASSERT_FALSE(ok);
    EXPECT_NE(ok.error().to_string().find("duplicate field `id`"), std::string::npos);

    auto good = read_theme_document(R"({"\u0069d":"\ud83d\ude00 \"q\" \\ \/ \b\f\n\r\t é","base":"light",)"
                                    R"("radius":-0,"border_width":2.5e-1,"disabled_opacity":1e-400})");
    ASSERT_TRUE(good) << good.error().to_string();
    // The surrogate pair becomes one code point of four UTF-8 bytes and the é stays two. With 15
    // single-byte characters besides, the size checked below is 4 + 15 + 2 = 21.
    EXPECT_EQ(good->id, "\xF0\x9F\x98\x80 \"q\" \\ / \b\f\n\r\t \xC3\xA9");
    EXPECT_EQ(good->border_width, 0.25f);
    EXPECT_EQ(good->disabled_opacity, 0.0f);  // underflow reads as zero
    // Negative zero compares equal to zero, so the sign bit has to be looked at to see that the
    // minus was kept.
    EXPECT_TRUE(std::signbit(*good->radius));
    EXPECT_EQ(good->id.size(), 21u);
}

// `null` for an optional key reads like a key left out, at the top level and inside a role
// override. The required `id` and `base` reject it, as the value errors above show.
TEST(ThemeDocumentRead, NullMeansAbsentAndEmptyIdIsAllowed) {
    auto r = read_theme_document(
        R"({"id":"","base":"light","accent":null,"appearance":null,"surface":null,)"
        R"("roles":{"accent":{"color":"a","foreground":"b","hover":null}},"vibrant_palette":null})");
    ASSERT_TRUE(r) << r.error().to_string();
    EXPECT_EQ(r->id, "");
    EXPECT_FALSE(r->accent);
    EXPECT_FALSE(r->appearance);
    EXPECT_FALSE(r->surface);
    EXPECT_FALSE(r->roles->accent->hover);
    EXPECT_FALSE(r->vibrant_palette);
}

// Each input opens 200000 brackets and closes none. A reader that used a stack frame per bracket
// could exhaust the stack and end the whole test program instead of returning an error. The three
// positions are the document itself, an enum value and a nested struct.
TEST(ThemeDocumentRead, DeepNestingFailsWithoutRecursing) {
    for (const char open : {'[', '{'}) {
        const std::string deep(200000, open);
        EXPECT_FALSE(read_theme_document(deep));
        EXPECT_FALSE(read_theme_document("{\"id\":\"t\",\"base\":" + deep));
        EXPECT_FALSE(read_theme_document("{\"id\":\"t\",\"base\":\"dark\",\"roles\":" + deep));
    }
}

// `to_string` gives a readable sentence, and `debug_string` spells out the variant and its fields.
// Both escape the quoted value, so the newline inside it prints as `\n` and the message stays on
// one line.
TEST(ThemeDocumentError, PrintedAndDebugForms) {
    using E = orvane::ThemeDocumentError;
    const E color =
        E::Color{"roles.warning.hover", "oklch(1 \"2\"\n)", "oklch takes L C H, optionally / alpha"};
    EXPECT_EQ(color.to_string(),
              "theme document: roles.warning.hover value \"oklch(1 \\\"2\\\"\\n)\" is not a colour (oklch "
              "takes L C H, "
              "optionally / alpha)");
    EXPECT_EQ(color.debug_string(),
              "Color { field: \"roles.warning.hover\", value: \"oklch(1 \\\"2\\\"\\n)\", detail: \"oklch "
              "takes L C H, "
              "optionally / alpha\" }");
    const E conflict = E::AccentConflict{};
    EXPECT_EQ(conflict.to_string(), "theme document: `accent` and `roles.accent` cannot both be set");
    EXPECT_EQ(conflict.debug_string(), "AccentConflict");
    const E json = E::Json{"missing field `id`", 1, 2};
    EXPECT_EQ(json.to_string(), "theme document: missing field `id` at line 1 column 2");
    EXPECT_EQ(json.debug_string(), "Json { message: \"missing field `id`\", line: 1, column: 2 }");
    EXPECT_EQ(orvane::quote_text(std::string_view("a\x01\x7f\xc2\x85\\", 6)),
              "\"a\\u{1}\\u{7f}\\u{85}\\\\\"");
}

}  // namespace
