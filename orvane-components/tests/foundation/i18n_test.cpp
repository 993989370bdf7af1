/*
 * Checks the text lookup of the components: the built-in catalogues are complete, loose locale
 * tags settle on a supported one, app overrides win over the catalogue, and placeholders are
 * filled. A lookup takes the locale from an I18nState, or en-US when the state is null or has no
 * locale. Reading direction is tested apart, on tags that need not be supported.
 */
#include <gtest/gtest.h>

#include "orvane/components/i18n.hpp"

namespace {

using orvane::UiString;
namespace i18n = orvane::i18n;

TEST(I18n, EveryCatalogueHasEveryText) {
    for (std::string_view tag : i18n::SUPPORTED_LOCALES) {
        // A supported tag must map to itself, or its own catalogue could not be reached through
        // the lookup.
        EXPECT_EQ(i18n::canonical_locale(tag), tag);
        for (UiString key : UiString::ALL) {
            EXPECT_FALSE(i18n::builtin_string(tag, key).empty()) << tag << " " << key.name();
        }
        // Placeholders stay where each language wants them, but they are always there.
        for (UiString key : {UiString::Increase, UiString::Decrease}) {
            // Without the placeholder the filled text would silently lose the field's name.
            EXPECT_NE(i18n::builtin_string(tag, key).find("{fieldLabel}"), std::string_view::npos) << tag;
        }
        EXPECT_NE(i18n::builtin_string(tag, UiString::DateSelected).find("{date}"), std::string_view::npos) << tag;
        EXPECT_TRUE(i18n::builtin_string(tag, UiString::LoadingMore).ends_with("\u2026")) << tag;
    }
    // The spaces are non-breaking ones, so a plain space typed into the catalogue fails here.
    EXPECT_EQ(i18n::builtin_string("es-ES", UiString::DayPeriod), "a.\u00A0m./p.\u00A0m.");
    EXPECT_EQ(i18n::builtin_string("en-US", UiString::Pagination), "pagination");
}

TEST(I18n, CanonicalLocaleMatchesByTagThenLanguage) {
    // A full tag is tried first, ignoring case, underscores and an encoding suffix, then the
    // language alone. So zh-TW lands on zh-CN, while nb-NO has no language to match and takes
    // en-US.
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE.UTF-8", "de-DE"}, {"de-AT", "de-DE"}, {"de", "de-DE"},       {"DE-de", "de-DE"},
        {"pt-PT", "pt-BR"},       {"zh-TW", "zh-CN"}, {"zh-Hant-TW", "zh-CN"}, {"en-GB", "en-US"},
        {"C", "en-US"},           {"POSIX", "en-US"}, {"nb-NO", "en-US"},    {"", "en-US"},
    };
    for (auto [tag, expected] : cases) EXPECT_EQ(i18n::canonical_locale(tag), expected) << tag;
}

TEST(I18n, LookupGoesThroughOverridesThenTheCatalogue) {
    EXPECT_EQ(i18n::ui_string(UiString::Close, nullptr), "Close");
    EXPECT_EQ(i18n::locale(nullptr), "en-US");

    i18n::I18nState state;
    for (const char* tag : {"DE-de", "de_DE"}) {
        state.locale = ui::SharedString(std::string_view(tag));
        EXPECT_EQ(i18n::ui_string(UiString::Close, &state), "Schließen") << tag;
    }
    // The key holds the bare language, yet it serves both fr-CA and fr_FR below.
    state.overrides[{"fr", UiString::Close}] = "Fermer!";
    state.overrides[{"fr-CA", UiString::Remove}] = "Enlever";
    for (const char* tag : {"fr-CA", "fr_FR"}) {
        state.locale = ui::SharedString(std::string_view(tag));
        EXPECT_EQ(i18n::ui_string(UiString::Close, &state), "Fermer!") << tag;
    }
    // With the underscore the fr-CA override is missed and no fr override exists for Remove, so
    // the French catalogue answers.
    state.locale = ui::SharedString("fr_CA");
    EXPECT_EQ(i18n::ui_string(UiString::Remove, &state), "Supprimer");  // tags compare byte for byte
    state.locale = ui::SharedString("fr-CA");
    EXPECT_EQ(i18n::ui_string(UiString::Remove, &state), "Enlever");

    // With no locale set, overrides are still searched, under en-US.
    state.locale.reset();
    state.overrides[{"en-US", UiString::Search}] = "Find";
    EXPECT_EQ(i18n::ui_string(UiString::Search, &state), "Find");
    EXPECT_EQ(i18n::locale(&state), "en-US");
}

TEST(I18n, FillsTheFirstPlaceholder) {
    i18n::I18nState polish;
    polish.locale = ui::SharedString("pl-PL");
    i18n::I18nState german;
    german.locale = ui::SharedString("de-DE");
    EXPECT_EQ(i18n::ui_string_with(UiString::DateSelected, "May 3, 2024", nullptr), "May 3, 2024 selected");
    EXPECT_EQ(i18n::ui_string_with(UiString::DateSelected, "3 maja 2024", &polish), "Wybrano 3 maja 2024");
    // An empty value removes only the placeholder; the space beside it stays.
    EXPECT_EQ(i18n::ui_string_with(UiString::Increase, "", nullptr), "Increase ");
    EXPECT_EQ(i18n::ui_string_with(UiString::Increase, "", &german), " erhöhen");
    // A placeholder is an opening brace with a closing one somewhere after it. Text without that
    // pair comes back unchanged, and a second pair is left alone.
    EXPECT_EQ(i18n::fill_placeholder("open { without close", "x"), "open { without close");
    EXPECT_EQ(i18n::fill_placeholder("close } before {open", "x"), "close } before {open");
    EXPECT_EQ(i18n::fill_placeholder("{a} and {b}", "x"), "x and {b}");
}

TEST(I18n, RightToLeftThroughLikelySubtags) {
    // An undetermined language takes its likely language from the script or the region.
    for (const char* tag :
         {"ar", "he_IL", "fa-IR", "en-Arab", "az-IR", "ur", "dv", "und-Arab", "und-IR", "und_Hebr"}) {
        EXPECT_TRUE(i18n::is_rtl(tag)) << tag;
    }
    // A script in the tag wins over the language and the region: ur and und-IR are right-to-left
    // above, ur-Latn and und-Latn-IR are not. Malformed and empty tags give false.
    for (const char* tag :
         {"en-US", "az", "ur-Latn", "", "not a tag!", "--", "de_DE", "und", "und-Latn-IR"}) {
        EXPECT_FALSE(i18n::is_rtl(tag)) << tag;
    }
}

}  // namespace
