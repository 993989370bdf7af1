/*
 * Feeds small JSON theme documents through reading and then applying, and compares the resulting
 * Theme, or the text of the first error, with what is expected. The tests reach both steps through
 * one shared helper: one wrapper is for documents that must succeed, the other turns the outcome
 * into a string so that failures can sit in a table. Colour strings in the expectations go through
 * parse_theme_color, so the tests show where a colour lands and which write wins, not how a colour
 * is decoded. The last test runs the shipped presets along the same path.
 */
#include <initializer_list>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "orvane/color_math.hpp"
#include "orvane/theme/theme_registry.hpp"

namespace {

using orvane::Appearance;
using orvane::Theme;
using orvane::ThemeDocumentError;

// Both steps fail with the same error type, so a read error is passed on as it is and callers need
// not know which step rejected the text.
std::expected<Theme, ThemeDocumentError> apply(std::string_view text) {
    auto doc = orvane::read_theme_document(text);
    if (!doc) return std::unexpected(doc.error());
    return orvane::apply_theme_document(std::move(*doc));
}

// A failure is recorded with EXPECT_TRUE because the fatal ASSERT form cannot be used in a
// function that returns a value. The light theme then stands in for the result, so the calling
// test runs on and may report further mismatches that stem from this first one.
Theme applied(std::string_view text) {
    auto t = apply(text);
    EXPECT_TRUE(t) << text << ": " << (t ? "" : t.error().to_string());
    return t ? std::move(*t) : Theme::light();
}

// Success becomes the marker "<ok>", which lets one table hold failing rows next to a row that
// must pass.
std::string error_of(std::string_view text) {
    auto t = apply(text);
    return t ? "<ok>" : t.error().to_string();
}

// Dereferences the result without a check, so the text must be a valid colour. The name "x" is
// just the field label an error would carry.
ui::Hsla color(std::string_view text) {
    return *orvane::parse_theme_color("x", text);
}

TEST(ApplyThemeDocument, IdAndBaseCopyTheBuiltInTheme) {
    for (const auto& [base, built_in] :
         {std::pair{"light", Theme::light()}, std::pair{"dark", Theme::dark()}}) {
        const Theme t = applied(std::string(R"t({"id":"copy","base":")t") + base + "\"}");
        EXPECT_EQ(t.name, "copy");
        EXPECT_EQ(t.appearance, built_in.appearance);
        EXPECT_EQ(t.colors, built_in.colors);
        EXPECT_EQ(t.layout, built_in.layout);
    }
    // An explicit appearance overrides the flag from the base but does not switch palettes: the
    // colours are still those of the light theme.
    const Theme mixed = applied(R"t({"id":"m","base":"light","appearance":"dark"})t");
    EXPECT_EQ(mixed.appearance, Appearance::Dark);
    EXPECT_EQ(mixed.colors, Theme::light().colors);
}

TEST(ApplyThemeDocument, LayoutTokens) {
    struct Case {
        std::string members;
        float radius, field_radius, tabs_hover_opacity;
    };
    // Values a row does not set come from the light base: radius 8, field_radius 12,
    // tabs_hover_opacity 0.7. A radius alone also moves field_radius to one and a half times its
    // value, so 6 gives 9, while an explicit field_radius of 10 stays 10 beside a radius of 12.
    // The hover opacity is clamped to 0..1, so 1.5 becomes 1 and -0.2 becomes 0. 1e39 is too large
    // for a float and leaves the base value of 0.7 in place instead of being clamped to 1.
    const Case cases[] = {
        {R"t("radius":6)t", 6, 9, 0.7f},
        {R"t("radius":12,"field_radius":10)t", 12, 10, 0.7f},
        {R"t("field_radius":10,"radius":12)t", 12, 10, 0.7f},  // order of keys in the text does not matter
        {R"t("tabs_hover_opacity":1.5)t", 8, 12, 1},
        {R"t("tabs_hover_opacity":-0.2)t", 8, 12, 0},
        {R"t("tabs_hover_opacity":1e39)t", 8, 12, 0.7f},
        {R"t("tabs_hover_opacity":0.25)t", 8, 12, 0.25f},
    };
    for (const auto& c : cases) {
        // The fixed part ends in a comma, so members must hold at least one key for the text to be
        // valid JSON.
        const Theme t = applied(R"t({"id":"t","base":"light",)t" + c.members + "}");
        EXPECT_EQ(t.layout.radius, c.radius) << c.members;
        EXPECT_EQ(t.layout.field_radius, c.field_radius) << c.members;
        EXPECT_EQ(t.layout.tabs_hover_opacity, c.tabs_hover_opacity) << c.members;
    }
    // The five millisecond keys get five different numbers, so two fields swapped by mistake would
    // show up. The cursor is given here as an object with a null value; the loop further down uses
    // the plain string form, and both must be accepted.
    const Theme t =
        applied(R"t({"id":"t","base":"dark","disabled_opacity":2,"border_width":3,)t"
                R"t("cursor_interactive":{"IBeam":null},"tooltip_cooldown_ms":1,"long_press_ms":2,)t"
                R"t("hover_fade_ms":3,"tooltip_delay_ms":4,"tooltip_close_delay_ms":5})t");
    EXPECT_EQ(t.layout.disabled_opacity, 2);  // not clamped
    EXPECT_EQ(t.layout.border_width, 3);
    // Setting border_width does not carry over to the field border, unlike radius, which does move
    // field_radius.
    EXPECT_EQ(t.layout.field_border_width, Theme::dark().layout.field_border_width);
    EXPECT_EQ(t.layout.cursor_interactive, orvane::CursorStyle::IBeam);
    // Every name a document may give reaches the platform as that very cursor, not a stand-in.
    for (const auto& [name, style] : std::initializer_list<std::pair<std::string, orvane::CursorStyle>>{
             {"ClosedHand", orvane::CursorStyle::ClosedHand},
             {"ResizeUpLeftDownRight", orvane::CursorStyle::ResizeUpLeftDownRight},
             {"DragCopy", orvane::CursorStyle::DragCopy},
             {"ContextualMenu", orvane::CursorStyle::ContextualMenu}}) {
        const Theme c = applied(R"t({"id":"t","base":"light","cursor_interactive":")t" + name + "\"}");
        EXPECT_EQ(c.layout.cursor_interactive, style) << name;
    }
    EXPECT_EQ(t.layout.tooltip_cooldown_ms, 1u);
    EXPECT_EQ(t.layout.long_press_ms, 2u);
    EXPECT_EQ(t.layout.hover_fade_ms, 3u);
    EXPECT_EQ(t.layout.tooltip_delay_ms, 4u);
    EXPECT_EQ(t.layout.tooltip_close_delay_ms, 5u);
}

TEST(ApplyThemeDocument, ColourWritesAndTheirOrder) {
    const Theme t =
        applied(R"t({"id":"t","base":"light","focus":"#ff0000","accent":"#00ff00","foreground":"#123456",)t"
                R"t("surface":{"background":"#010101","foreground":"#020202"},)t"
                R"t("surface_levels":{"secondary":"#030303","tertiary":"#040404"},)t"
                R"t("segment":["#050505","#060606"],"backdrop":"#00000080"})t");
    EXPECT_EQ(t.colors.focus, color("#00ff00"));  // the accent replaces the focus key
    EXPECT_EQ(t.colors.accent.color, color("#00ff00"));
    // The plain accent key gives no foreground, so one is derived from the accent by contrast. The
    // rest of the role, such as hover_weight, stays as the base had it.
    EXPECT_EQ(t.colors.accent.foreground, orvane::contrast_foreground(color("#00ff00")));
    EXPECT_EQ(t.colors.accent.hover_weight, Theme::light().colors.accent.hover_weight);
    EXPECT_EQ(t.colors.foreground, color("#123456"));
    // The scrollbar has no key in this document: it follows the new foreground at alpha 0.15. The
    // last check of this test shows the other side, where a document without a foreground keeps
    // the scrollbar of its base.
    EXPECT_EQ(t.colors.scrollbar, orvane::with_alpha(color("#123456"), 0.15f));
    EXPECT_EQ(t.colors.surface.background, color("#010101"));
    EXPECT_EQ(t.colors.surface.foreground, color("#020202"));
    EXPECT_EQ(t.colors.surface_secondary, color("#030303"));
    EXPECT_EQ(t.colors.surface_tertiary, color("#040404"));
    // In the array form of a colour pair the second element is the foreground.
    EXPECT_EQ(t.colors.segment.foreground, color("#060606"));
    // The last two hex digits are alpha: 80 is 128, so the result is 128/255, about 0.502, and not
    // exactly one half.
    EXPECT_EQ(t.colors.backdrop.a, 128.0f / 255.0f);
    EXPECT_EQ(applied(R"t({"id":"t","base":"dark"})t").colors.scrollbar, Theme::dark().colors.scrollbar);
}

TEST(ApplyThemeDocument, RolesAndField) {
    const Theme t =
        applied(R"t({"id":"t","base":"light","roles":{"default":{"color":"#111","foreground":"#222"},)t"
                R"t("accent":{"color":"#333","foreground":"#444","hover":"#555"},)t"
                R"t("warning":{"color":"#666","foreground":"#777"}}})t");
    EXPECT_EQ(t.colors.default_.color, color("#111"));
    EXPECT_EQ(t.colors.field.background, color("#111"));  // the default role also fills fields
    EXPECT_EQ(t.colors.accent.foreground, color("#444"));
    // A role's hover colour is optional. When given it is stored and hover() returns it unchanged;
    // warning below gives none, so its hover_color stays empty.
    EXPECT_EQ(t.colors.accent.hover_color, color("#555"));
    EXPECT_EQ(t.colors.accent.hover(), color("#555"));
    // Setting the accent through roles moves the focus colour too, just as the short accent key
    // does.
    EXPECT_EQ(t.colors.focus, color("#333"));
    EXPECT_EQ(t.colors.warning.color, color("#666"));
    EXPECT_FALSE(t.colors.warning.hover_color);
    // Roles the document does not name keep the colours of the base.
    EXPECT_EQ(t.colors.danger, Theme::light().colors.danger);

    const Theme f =
        applied(R"t({"id":"t","base":"light","roles":{"default":{"color":"#111","foreground":"#222"}},)t"
                R"t("field":{"background":"#888","foreground":"#999"},"field_placeholder":"#aaa",)t"
                R"t("field_border":"#bbb"})t");
    EXPECT_EQ(f.colors.field.background, color("#888"));  // the field pair wins over the default role
    EXPECT_EQ(f.colors.field.foreground, color("#999"));
    EXPECT_EQ(f.colors.field.placeholder, color("#aaa"));
    EXPECT_EQ(f.colors.field.border, color("#bbb"));
}

TEST(ApplyThemeDocument, VibrantPaletteTouchesTheFourStatusRoles) {
    // Running both values shows that the key writes its value either way and does not merely
    // switch the flag on. The default role is compared with the base because the key must leave it
    // alone.
    for (const bool on : {true, false}) {
        const Theme t = applied(std::string(R"t({"id":"t","base":"light","vibrant_palette":)t") +
                                (on ? "true" : "false") + "}");
        EXPECT_EQ(t.colors.accent.vibrant, on);
        EXPECT_EQ(t.colors.success.vibrant, on);
        EXPECT_EQ(t.colors.warning.vibrant, on);
        EXPECT_EQ(t.colors.danger.vibrant, on);
        EXPECT_EQ(t.colors.default_.vibrant, Theme::light().colors.default_.vibrant);
    }
}

// Errors come in the order of application, not the order of keys in the text. In the first row
// foreground stands first, yet background is the one reported. Within a pair, background comes
// before foreground and color before foreground.
TEST(ApplyThemeDocument, FirstFailureWins) {
    const std::string head = R"t({"id":"t","base":"light",)t";
    const std::string conflict = "theme document: `accent` and `roles.accent` cannot both be set";
    // This role is valid by itself, so in the rows that add it to an accent key the conflict can
    // come only from having both.
    const std::string role = R"t("roles":{"accent":{"color":"#fff","foreground":"#000"}})t";
    struct Case {
        std::string members;
        std::string error;
    };
    // The accent conflict has a fixed place in the order. It comes after background, so a bad
    // background hides it, but before field, so a bad field does not. It is also found before the
    // accent text is parsed, which is why "not a colour" still yields the conflict. Quoted values
    // are trimmed: " #zzz " is reported as "#zzz". The final row shows that accent may be combined
    // with roles that leave accent out.
    const Case cases[] = {
        {R"t("foreground":"bad","background":"worse")t",
         R"t(theme document: background value "worse" is not a colour (expected oklch(...), oklcha(...) or #hex))t"},
        {R"t("surface":{"background":"#12","foreground":"#zz"})t",
         R"t(theme document: surface.background value "#12" is not a colour (hex is #RGB, #RGBA, #RRGGBB or #RRGGBBAA))t"},
        {R"t("overlay":{"background":"#123","foreground":" #zzz "})t",
         R"t(theme document: overlay.foreground value "#zzz" is not a colour (hex digit is not 0-9A-F))t"},
        {R"t("surface_levels":{"secondary":"#123","tertiary":"x"})t",
         R"t(theme document: surface_levels.tertiary value "x" is not a colour (expected oklch(...), oklcha(...) or #hex))t"},
        {R"t("accent":"#fff",)t" + role, conflict},
        {R"t("accent":"not a colour",)t" + role, conflict},
        {R"t("accent":"#fff","background":"nope",)t" + role,
         R"t(theme document: background value "nope" is not a colour (expected oklch(...), oklcha(...) or #hex))t"},
        {R"t("accent":"#fff","field":{"background":"bad","foreground":"#000"},)t" + role, conflict},
        {R"t("accent":"oklch(1)","roles":{"danger":{"color":"#f00","foreground":"#fff"}})t",
         R"t(theme document: accent value "oklch(1)" is not a colour (oklch takes L C H, optionally / alpha))t"},
        {R"t("roles":{"warning":{"color":"#fff","foreground":"#000","hover":"oklch(1 2 3 4 5)"}})t",
         R"t(theme document: roles.warning.hover value "oklch(1 2 3 4 5)" is not a colour (oklch takes L C H, optionally / alpha))t"},
        {R"t("roles":{"default":{"color":"#fff","foreground":"?"},"success":{"color":"?","foreground":"?"}})t",
         R"t(theme document: roles.default.foreground value "?" is not a colour (expected oklch(...), oklcha(...) or #hex))t"},
        {R"t("roles":{"danger":{"color":"#fff","foreground":"#000"}},"field":{"background":"#1","foreground":"#2"})t",
         R"t(theme document: field.background value "#1" is not a colour (hex is #RGB, #RGBA, #RRGGBB or #RRGGBBAA))t"},
        {R"t("field_placeholder":"#12345","field_border":"?")t",
         R"t(theme document: field_placeholder value "#12345" is not a colour (hex is #RGB, #RGBA, #RRGGBB or #RRGGBBAA))t"},
        {R"t("accent":"#fff","roles":{"default":{"color":"#fff","foreground":"#000"}})t", "<ok>"},
    };
    for (const auto& c : cases) EXPECT_EQ(error_of(head + c.members + "}"), c.error) << c.members;
}

TEST(DocumentPresets, ApplyWithTheirOwnNamesAndRadii) {
    struct Expect {
        std::string_view name;
        Appearance appearance;
        float radius, field_radius;
        std::string_view accent;
    };
    // The rows must follow the order of DOCUMENT_PRESETS, since they are matched by index. Field
    // radii are one and a half times the radius in the first three rows; rose breaks that pattern
    // with 12 and 10.
    const Expect expected[] = {
        {"ocean", Appearance::Light, 10, 15, "oklch(0.58 0.15 230)"},
        {"forest", Appearance::Light, 6, 9, "oklch(0.55 0.13 150)"},
        {"midnight", Appearance::Dark, 8, 12, "oklch(0.68 0.16 280)"},
        {"rose", Appearance::Dark, 12, 10, "oklch(0.66 0.19 10)"},
    };
    // This has to be fatal, because the loop indexes four entries and would read past the end of a
    // shorter list.
    ASSERT_EQ(orvane::DOCUMENT_PRESETS.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& preset = orvane::DOCUMENT_PRESETS[i];
        const auto& e = expected[i];
        EXPECT_EQ(preset.name, e.name);
        const Theme t = applied(preset.text);
        EXPECT_EQ(t.name, e.name);
        EXPECT_EQ(t.appearance, e.appearance);
        EXPECT_EQ(t.layout.radius, e.radius) << e.name;
        EXPECT_EQ(t.layout.field_radius, e.field_radius) << e.name;
        EXPECT_EQ(t.colors.accent.color, color(e.accent));
        EXPECT_EQ(t.colors.focus, color(e.accent));
        // Two-space indentation, one key per line, `id` first.
        EXPECT_TRUE(preset.text.starts_with("{\n  \"id\": \"" + std::string(e.name) + "\",\n  \"base\": "));
    }
    // Indexes 2 and 3 are midnight and rose, in the order checked by the loop. Midnight keeps the
    // link colour of the dark theme, while rose has its own.
    const Theme midnight = applied(orvane::DOCUMENT_PRESETS[2].text);
    EXPECT_EQ(midnight.colors.link, Theme::dark().colors.link);
    EXPECT_EQ(midnight.colors.background, color("oklch(0.16 0.02 265)"));
    EXPECT_EQ(midnight.colors.overlay.background, color("oklch(0.23 0.025 265)"));
    EXPECT_EQ(applied(orvane::DOCUMENT_PRESETS[3].text).colors.link, color("oklch(0.72 0.15 10)"));
}

}  // namespace
