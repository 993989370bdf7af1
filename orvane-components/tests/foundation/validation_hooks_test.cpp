/*
 * Checks the parts of validation and translation that need a running app: the hook that reports a
 * finished focus visit, the notifications sent by commits and resets, and text lookups through
 * app-wide state. The focus test changes captured locals between forced frames and compares the
 * whole list of answers. The display tests share a fixture that counts notifications of one stored
 * `ValidationDisplay`, whose validity arrives by `sync` and is shown by a commit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "orvane/components/i18n.hpp"
#include "orvane/components/validation.hpp"
#include "ui/testing.hpp"

namespace {

namespace validation = orvane::validation;
using orvane::ValidationDisplay;
using orvane::Validity;

TEST(LeftFocus, AnswersTheFirstFocusedValueOnceOnTheRenderAfterFocusLeft) {
    ui::TestWindow t;
    bool focused = false;
    std::string value = "a";
    std::uint32_t resets = 0;
    std::vector<std::optional<std::string>> answers;
    t.render([&](ui::Window& w, ui::App& app) -> ui::AnyElement {
        answers.push_back(validation::left_focus<std::string>("left-focus", focused, value, resets, w, app));
        return ui::div();
    });
    const auto frame = [&] { t.redraw(); };
    frame();                       // unfocused, nothing held
    // Restarts the list with a single entry for the first frame, so that each later frame lines up
    // with one entry of `want`.
    answers.assign(1, std::nullopt);
    focused = true;
    frame();                       // focus: holds "a"
    value = "ab";
    frame();                       // edits keep the first value
    focused = false;
    frame();                       // blur: "a" once
    frame();                       // and never again
    focused = true;
    frame();                       // a visit without change
    focused = false;
    // Answers "ab", equal to the current value: the hook does not compare, so a caller can tell
    // from the equality that the visit changed nothing.
    frame();
    // A reset during a visit restarts it: left at once, the visit changed nothing since the reset;
    // edited after it, it changed from what the reset left.
    focused = true;
    value = "abc";
    frame();
    value = "";
    // The reset and the blur reach the hook in the same render. It answers the value the reset
    // left, not the "abc" held since focus.
    ++resets;
    focused = false;
    frame();
    focused = true;
    value = "x";
    frame();
    // Here the field is still focused, so this frame answers nothing but replaces the held "x"
    // with the value after the reset. The blur that follows answers that value rather than "y".
    ++resets;
    value = "";
    frame();
    value = "y";
    focused = false;
    frame();
    const std::vector<std::optional<std::string>> want = {std::nullopt, std::nullopt, std::nullopt, "a",
                                                          std::nullopt, std::nullopt, "ab",         std::nullopt,
                                                          "",           std::nullopt, std::nullopt, ""};
    EXPECT_EQ(answers, want);
}

// Member order matters: `app` refers into `t`, `display` is made through `app`, and `sub` observes
// `display` and counts into `notifications`, so each must follow what it uses.
struct Hooks : ::testing::Test {
    ui::TestWindow t;
    ui::App& app = t.app();
    ui::Handle<ValidationDisplay> display = app.make<ValidationDisplay>(ValidationDisplay{});
    int notifications = 0;
    ui::Subscription sub = app.observe(display, [this](ui::Handle<ValidationDisplay>, ui::App&) { ++notifications; });
    void settle() { t.draw(); }
};

TEST_F(Hooks, QueueCommitNotifiesEveryTimeAndLandsOnTheNextSync) {
    validation::queue_commit(display, app);
    // Notifies again although a commit is already queued. One later `sync` is enough to show the
    // result of both.
    validation::queue_commit(display, app);
    settle();
    EXPECT_EQ(notifications, 2);
    const Validity failing{{"Too short"}, true};
    display.update(app, [&](ValidationDisplay& d) { d.sync(failing); });
    EXPECT_EQ(display.read(app).displayed(), failing);
}

TEST_F(Hooks, FormHooksNotifyOnlyWhenTheyChangeWhatIsShown) {
    const auto hooks = validation::form_hooks(display);
    hooks.commit(app);  // pending equals displayed
    hooks.reset(app);   // nothing shown or queued
    settle();
    EXPECT_EQ(notifications, 0);

    // This update stores a pending result without notifying, so the single notification counted
    // below comes from the commit.
    display.update(app, [](ValidationDisplay& d) { d.sync(Validity{{"Bad"}, true}); });
    hooks.commit(app);
    settle();
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(display.read(app).displayed().is_invalid);
    hooks.reset(app);
    settle();
    EXPECT_EQ(notifications, 2);
    EXPECT_EQ(display.read(app).displayed(), Validity{});
}

TEST(I18nApp, LookupsReadTheAppsStateOrFallBackToEnglish) {
    ui::TestWindow t;
    ui::App& app = t.app();
    EXPECT_EQ(orvane::i18n::locale(app), ui::SharedString("en-US"));
    EXPECT_EQ(orvane::i18n::ui_string(orvane::UiString::NoResults, app), ui::SharedString("No results found"));
    EXPECT_EQ(orvane::i18n::ui_string_with(orvane::UiString::Increase, "volume", app), ui::SharedString("Increase volume"));
    orvane::i18n::I18nState state;
    state.locale = ui::SharedString("de-DE");
    // The override is filed under "de" while the locale is "de-DE", so the lookup has to fall back
    // from the regional tag to the bare language to find it.
    state.overrides[{ui::SharedString("de"), orvane::UiString::NoResults}] = ui::SharedString("Nichts");
    app.set_global(std::move(state));
    EXPECT_EQ(orvane::i18n::locale(app), ui::SharedString("de-DE"));
    EXPECT_EQ(orvane::i18n::ui_string(orvane::UiString::NoResults, app), ui::SharedString("Nichts"));
}

}  // namespace
