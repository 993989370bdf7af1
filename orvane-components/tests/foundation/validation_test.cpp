#include <gtest/gtest.h>

#include "orvane/components/validation.hpp"

namespace {

using orvane::Messages;
using orvane::ValidationBehavior;
using orvane::ValidationDisplay;
using orvane::ValidationErrors;
using orvane::Validity;
namespace validation = orvane::validation;
using Opt = std::optional<ui::SharedString>;

TEST(Validation, ResolveComposesSourcesInOrder) {
    const struct {
        bool flag;
        Messages server;
        Opt validate, error;
        Validity expected;
    } cases[] = {
        {false, {}, {}, {}, {{}, false}},
        {true, {}, {}, {}, {{}, true}},
        {false, {}, {}, "m", {{"m"}, true}},
        {true, {"a", "b"}, "v", "m", {{"a", "b", "v"}, true}},
        {false, {}, "v", "m", {{"v"}, true}},
        {false, {}, "", {}, {{}, false}},  // a check's empty message is no message
    };
    for (const auto& c : cases) EXPECT_EQ(validation::resolve(c.flag, c.server, c.validate, c.error), c.expected);
    EXPECT_EQ((Validity{{"Too", "short."}, true}).joined(), "Too short.");
    EXPECT_EQ((Validity{{"", "M2"}, true}).joined(), " M2");  // an empty message still takes its place
}

TEST(Validation, NativeShowsTheValidatorOnlyAfterACommit) {
    ValidationDisplay display;
    auto painted = [&](ValidationBehavior behavior, const Opt& validate) {
        const Validity live = validation::resolve(false, {}, validate, std::nullopt);
        display.sync(validation::resolve(false, {}, validate, std::nullopt));
        return validation::display_validity(behavior, live, false, {}, display.displayed(), std::nullopt);
    };
    EXPECT_FALSE(painted(ValidationBehavior::Native, "Required").is_invalid);  // typing: nothing shown yet
    EXPECT_TRUE(display.commit());                                            // blur after the change
    EXPECT_EQ(painted(ValidationBehavior::Native, "Required").messages, Messages{"Required"});
    // Fixed without leaving the field: the message stays until the next commit; Allow drops it at once.
    EXPECT_TRUE(painted(ValidationBehavior::Native, std::nullopt).is_invalid);
    EXPECT_FALSE(painted(ValidationBehavior::Allow, std::nullopt).is_invalid);
    EXPECT_TRUE(display.commit());
    EXPECT_FALSE(painted(ValidationBehavior::Native, std::nullopt).is_invalid);
    EXPECT_FALSE(display.commit());  // nothing new to show
}

TEST(Validation, NativeErrorMessageRules) {
    const Validity live = validation::resolve(false, {}, std::nullopt, "Pick one");
    EXPECT_TRUE(live.is_invalid);
    // The error message alone paints nothing, however often the field was committed: the snapshot of a
    // passing validator is valid.
    EXPECT_EQ(validation::display_validity(ValidationBehavior::Native, live, false, {}, {}, "Pick one"), Validity{});
    // It names a result that is invalid without a message: the controlled flag, or a committed snapshot
    // that is only flagged (a broken built-in constraint); server errors take its place.
    EXPECT_EQ(validation::display_validity(ValidationBehavior::Native, live, true, {}, {}, "Pick one"),
              (Validity{{"Pick one"}, true}));
    EXPECT_EQ(
        validation::display_validity(ValidationBehavior::Native, live, false, {}, {{}, true}, "Pick one"),
        (Validity{{"Pick one"}, true}));
    EXPECT_EQ(validation::display_validity(ValidationBehavior::Native, live, true, {"Taken"}, {}, "Pick one"),
              (Validity{{"Taken"}, true}));
}

TEST(Validation, DisplayQueueAndReset) {
    ValidationDisplay display;
    EXPECT_FALSE(display.reset());
    display.queue_commit();
    EXPECT_TRUE(display.reset());  // only a queued commit: cleared
    display.sync({{"x"}, true});
    EXPECT_TRUE(display.displayed().messages.empty());  // the queue was cleared by reset
    display.queue_commit();
    display.sync({{"y"}, true});  // a queued commit lands with this render's pending validity
    EXPECT_EQ(display.displayed(), (Validity{{"y"}, true}));
    EXPECT_TRUE(display.reset());
    EXPECT_EQ(display.displayed(), Validity{});
    EXPECT_EQ(display.pending(), (Validity{{"y"}, true}));
}

TEST(Validation, ErrorRecordsCarryUniqueRevisions) {
    ValidationErrors a = ValidationErrors().set("email", "Taken");
    ValidationErrors b = ValidationErrors().set("email", "Taken");
    EXPECT_NE(a.revision(), b.revision());
    EXPECT_NE(a.revision(), 0u);
    const ValidationErrors copy = a;
    EXPECT_EQ(copy.revision(), a.revision());
    const auto before = a.revision();
    a.set("email", "Invalid");
    EXPECT_NE(a.revision(), before);
    EXPECT_EQ(*a.get("email"), Messages{"Invalid"});
    EXPECT_EQ(a.get("name"), nullptr);
}

}  // namespace
