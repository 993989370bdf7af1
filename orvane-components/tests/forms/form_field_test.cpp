/*
 * Checks how a form field carries server messages, a value, a name and validation hooks between a
 * form and its control. The routing tests build a new field for each call, so whatever lasts
 * between calls lives in the shared control state: the messages and the revision of the last
 * record taken. The remaining tests cover fields built from constants, the builder methods, and
 * fields that read a shared cell at the moment they are asked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "orvane/components/form.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::FormField;
using orvane::FormValue;
using orvane::LiveFormFieldState;
using orvane::Messages;
using orvane::RoutedErrors;
using orvane::ValidationBehavior;
using orvane::ValidationErrors;
using ui::SharedString;

// A control state with a routed-message channel, as text inputs keep one.
struct FieldState {
    std::optional<SharedString> name;
    RoutedErrors routed;
};

struct Routing : ::testing::Test {
    // Members initialise in this order and are destroyed in reverse: the app comes from the
    // window, the state from the app, and the subscription, whose callback uses this fixture, goes
    // first.
    ui::TestWindow t;
    ui::App& app = t.app();
    // The name "email" is the key under which a record must hold messages for this field to show
    // them.
    ui::Handle<FieldState> state = app.make<FieldState>(FieldState{SharedString("email"), {}});
    int notifications = 0;
    ui::Subscription sub = app.observe(state, [this](ui::Handle<FieldState>, ui::App&) { ++notifications; });

    FormField field() {
        FormField f([](ui::App&) { return FormValue::text("a@b"); });
        // The handle is captured by copy and the name is read on each call, so a name set or reset
        // in the state later is seen without changing the field.
        f.name_of = [s = state](ui::App& app) { return s.read(app).name; };
        orvane::attach_routed_errors(f, state, &FieldState::routed);
        return f;
    }
    // Reading through yet another new field shows that the messages are kept in the state and not
    // in the field that delivered them.
    Messages shown() { return field().server_errors(app); }
    // The user edits the field: the messages hide, the receipt stays.
    void edit() { field().clear_server_errors(app); }
    void settle() { t.draw(); }
};

// A copy keeps the revision of its source. The first delivery notifies once and the edit once
// more; the three later copies match the stored receipt, so they neither notify nor bring "Taken"
// back.
TEST_F(Routing, ACopyOfTheSameRecordDeliversOnceAndAnEditedAwayMessageStaysHidden) {
    const ValidationErrors record = ValidationErrors().set("email", "Taken");
    field().deliver_server_errors(record, app);
    settle();
    EXPECT_EQ(shown(), Messages{"Taken"});
    EXPECT_EQ(notifications, 1);
    edit();
    for (int frame = 0; frame < 3; ++frame) {
        const ValidationErrors copy = record;
        field().deliver_server_errors(copy, app);  // registrations rebuilt every frame
    }
    settle();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(notifications, 2);  // the edit only
}

TEST_F(Routing, ANewRecordReArmsNamedFieldsAndClearsFieldsItNoLongerMentions) {
    field().deliver_server_errors(ValidationErrors().set("email", "Taken"), app);
    edit();
    // Delivery compares revisions, not content. A record built anew therefore shows its message
    // again even though the edit had hidden the same text.
    field().deliver_server_errors(ValidationErrors().set("email", "Taken"), app);  // equal content, new revision
    EXPECT_EQ(shown(), Messages{"Taken"});
    // This record has no entry for "email", so taking it removes the message the previous one
    // left.
    field().deliver_server_errors(ValidationErrors().set("other", "x"), app);
    EXPECT_TRUE(shown().empty());
    const auto receipt = state.read(app).routed.routed_revision;
    field().deliver_server_errors(ValidationErrors(), app);  // empty and nothing shown: no write
    EXPECT_EQ(state.read(app).routed.routed_revision, receipt);
}

// If a nameless field stored the revision, the same record would count as delivered once the name
// arrived and its message would never show. The receipt therefore stays at 0, its value before any
// delivery, until the name is known.
TEST_F(Routing, AFieldWithoutANameWaitsWithoutSpendingTheRecord) {
    state.update(app, [](FieldState& s) { s.name.reset(); });
    const ValidationErrors record = ValidationErrors().set("email", "Taken");
    field().deliver_server_errors(record, app);
    EXPECT_EQ(state.read(app).routed.routed_revision, 0u);
    state.update(app, [](FieldState& s) { s.name = SharedString("email"); });  // the control rendered
    field().deliver_server_errors(record, app);
    EXPECT_EQ(shown(), Messages{"Taken"});
    EXPECT_EQ(state.read(app).routed.routed_revision, record.revision());
}

// A live field has no setter for server messages, so a delivery has nowhere to go. Its invalid
// flag comes from the cell and is still false after the delivery.
TEST_F(Routing, AFieldThatCannotShowRoutedMessagesIsNeverWritten) {
    auto cell = std::make_shared<LiveFormFieldState>();
    const FormField live = FormField::live("email", cell);
    live.deliver_server_errors(ValidationErrors().set("email", "Taken"), app);
    EXPECT_FALSE(live.has_server_errors(app));
    EXPECT_FALSE(live.is_invalid(app));
}

// With no hooks attached, a field answers with defaults: successful, valid, editable and not
// required.
TEST(FormField, ConstantConstructorsAndNeutralAnswers) {
    ui::TestWindow t;
    ui::App& app = t.app();
    struct Case {
        FormField field;
        FormValue want;
    };
    std::vector<Case> cases;
    cases.push_back({FormField::text_value("t", "x"), FormValue::text("x")});
    cases.push_back({FormField::number_value("n", 41), FormValue::number(41)});
    cases.push_back({FormField::flag("f", true), FormValue::flag(true)});
    cases.push_back({FormField::keys("k", {"a", "b"}), FormValue::keys({"a", "b"})});
    for (const Case& c : cases) {
        EXPECT_EQ(c.field.read(app), c.want);
        EXPECT_TRUE(c.field.field_name(app).has_value());
        EXPECT_TRUE(c.field.is_successful(app));
        EXPECT_FALSE(c.field.is_invalid(app));
        EXPECT_FALSE(c.field.is_read_only(app));
        EXPECT_FALSE(c.field.submits_on_enter(t.window(), app));
        EXPECT_FALSE(c.field.has_server_errors(app));
        // Blocking is a policy and not a verdict: it is true here although the field is valid.
        EXPECT_TRUE(c.field.blocks_submission(app));
        EXPECT_FALSE(c.field.is_required());
        EXPECT_FALSE(c.field.restore);
        c.field.commit(app);  // no hook: nothing happens
    }
}

TEST(FormField, BuildersAndTheControlsBehaviourWinning) {
    ui::TestWindow t;
    ui::App& app = t.app();
    // The later name replaces the "a" given to the constructor, and Allow turns off the default
    // blocking.
    FormField f = FormField::text_value("a", "x").name("b").is_required(true).validation_behavior(ValidationBehavior::Allow);
    EXPECT_EQ(f.field_name(app), SharedString("b"));
    EXPECT_TRUE(f.is_required());
    EXPECT_FALSE(f.blocks_submission(app));
    // The hook's answer takes precedence over the behaviour set through the builder, so blocking
    // returns while Allow is still stored.
    f.behavior_of = [](ui::App&) { return ValidationBehavior::Native; };
    EXPECT_TRUE(f.blocks_submission(app));

    FormField unnamed([](ui::App&) { return FormValue::flag(false); });
    EXPECT_EQ(unnamed.field_name(app), std::nullopt);
    unnamed.name_of = [](ui::App&) { return std::optional<SharedString>("published"); };
    EXPECT_EQ(unnamed.field_name(app), SharedString("published"));
}

TEST(FormField, LiveReadsTheCellWhenAskedAndHooksMayRewriteIt) {
    ui::TestWindow t;
    ui::App& app = t.app();
    auto cell = std::make_shared<LiveFormFieldState>();
    const FormField field = FormField::live("agree", cell);
    int restores = 0, commits = 0, resets = 0;
    // The cell is still in its default state, so both calls must tolerate empty hooks.
    field.restore(t.window(), app);  // no restore yet: nothing
    field.focus(t.window(), app);    // no focus yet: nothing

    // The cell is filled after the field was built from it, so the expectations below hold only if
    // the field looks into the cell on each call.
    cell->value = FormValue::flag(true);
    cell->is_invalid = true;
    cell->is_successful = false;
    // Capturing the cell by value makes the cell own a function that owns the cell. Clearing the
    // hook at its end breaks that cycle, and it comes last because the assignment may destroy the
    // running closure with its captures.
    cell->restore = [&, cell](ui::Window&, ui::App&) {
        ++restores;
        cell->value = FormValue::flag(false);  // writing the cell from inside its own hook
        cell->restore = nullptr;
    };
    cell->commit_validation = [&](ui::App&) { ++commits; };
    cell->reset_validation = [&](ui::App&) { ++resets; };
    EXPECT_EQ(field.read(app), FormValue::flag(true));
    EXPECT_TRUE(field.is_invalid(app));
    EXPECT_FALSE(field.is_successful(app));
    field.restore(t.window(), app);
    field.commit(app);
    field.reset_validation_of(app);
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(resets, 1);
    // The value written by the restore hook is what the next read returns.
    EXPECT_EQ(field.read(app), FormValue::flag(false));
    EXPECT_FALSE(field.set_server_errors);
    EXPECT_FALSE(field.submits_on_enter_of);

    // Focus goes to the cell's handle once the control published one.
    ui::FocusHandle handle = t.window().focus_handle();
    // The handle is tracked by a drawn element before it is published, so the focus request has an
    // element to land on.
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement { return ui::div().id("box").track_focus(handle).size(ui::px(10)); });
    t.draw();
    cell->focus = handle;
    field.focus(t.window(), app);
    t.draw();
    EXPECT_TRUE(handle.is_focused(t.window()));
}

}  // namespace
