#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "orvane/components/button.hpp"
#include "orvane/components/checkbox.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/radio_group.hpp"
#include "orvane/components/select.hpp"
#include "orvane/components/switch.hpp"
#include "ui/accessibility.hpp"

#include "harness.hpp"

namespace {

using orvane::Button;
using orvane::Checkbox;
using orvane::Form;
using orvane::FormData;
using orvane::FormField;
using orvane::FormValue;
using orvane::Messages;
using orvane::RadioGroup;
using orvane::RoutedErrors;
using orvane::Switch;
using orvane::ValidationBehavior;
using orvane::ValidationErrors;
using ui::AnyElement;
using ui::App;
using ui::SharedString;
using ui::Window;
using Log = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// A submission as (name, text) pairs, in order.
Entries entries_of(const FormData& data) {
    Entries entries;
    for (const auto& [name, value] : data) entries.emplace_back(name.str(), value.as_text());
    return entries;
}

// ---- the form's steps over registrations with plain readers

// One registration, described by what the form asks of it. A null name is an unnamed field; the focus
// hook, when there is one, logs "focus <name>".
struct Spec {
    const char* name;
    FormValue value = FormValue::text("x");
    bool required = false;
    bool successful = true;
    bool invalid = false;
    bool read_only = false;
    ValidationBehavior behavior = ValidationBehavior::Native;
    Messages routed = {};
    bool focusable = true;
    bool empty_keys_text = false;
};

std::vector<FormField> fields_of(const std::vector<Spec>& specs, Log& log) {
    std::vector<FormField> fields;
    for (const Spec& s : specs) {
        FormField f([v = s.value](App&) { return v; });
        if (s.name) f.name(SharedString(std::string_view(s.name)));
        f.is_required(s.required).validation_behavior(s.behavior);
        f.successful_of = [ok = s.successful](App&) { return ok; };
        f.invalid_of = [bad = s.invalid](App&) { return bad; };
        f.read_only_of = [ro = s.read_only](App&) { return ro; };
        f.server_errors_of = [m = s.routed](App&) { return m; };
        const std::string label = s.name ? s.name : "unnamed";
        if (s.focusable) f.focus = [&log, label](Window&, App&) { log.push_back("focus " + label); };
        f.commit_of = [&log, label](App&) { log.push_back("commit " + label); };
        f.empty_keys_submits_empty = s.empty_keys_text;
        fields.push_back(std::move(f));
    }
    return fields;
}

struct FormSteps : ::testing::Test {
    ui::TestWindow t;
    App& app = t.app();
    Log log;
    FormData submitted, rejected;
    orvane::FormDataHandler on(FormData& into, const char* entry) {
        return [this, &into, entry](const FormData& data, Window&, App&) {
            into = data;
            log.push_back(entry);
        };
    }
};

TEST_F(FormSteps, CollectingKeepsNamedSuccessfulFieldsInRegistrationOrder) {
    const auto fields = fields_of(
        {
            {.name = "name", .value = FormValue::text("Ada")},
            {.name = nullptr, .value = FormValue::text("anonymous")},  // no name: never submitted
            {.name = "agree", .value = FormValue::flag(false)},        // an unchecked box is absent
            {.name = "email", .value = FormValue::text("a@b"), .successful = false},   // disabled
            {.name = "tags", .value = FormValue::keys({})},                            // nothing chosen
            {.name = "combo", .value = FormValue::keys({}), .empty_keys_text = true},  // one empty text
            {.name = "name", .value = FormValue::text("Bob")},  // a repeated name stays
            {.name = "count", .value = FormValue::number(0)},
            {.name = "picks", .value = FormValue::keys({"a", "b"})},
        },
        log);
    const FormData data = orvane::form::collect_data(fields, app);
    EXPECT_EQ(entries_of(data),
              (Entries{{"name", "Ada"}, {"combo", ""}, {"name", "Bob"}, {"count", "0"}, {"picks", "a,b"}}));
    EXPECT_EQ(data.text("name"), "Ada");
}

TEST_F(FormSteps, OnlyWritableSuccessfulBlockingNamedFieldsAreMissingOrInError) {
    const auto fields = fields_of(
        {
            {.name = "blank", .value = FormValue::text("  "), .required = true},
            {.name = "read-only", .value = FormValue::text(""), .required = true, .read_only = true},
            {.name = "disabled", .value = FormValue::text(""), .required = true, .successful = false},
            {.name = "allowed",
             .value = FormValue::text(""),
             .required = true,
             .behavior = ValidationBehavior::Allow},
            {.name = nullptr, .value = FormValue::text(""), .required = true},
            {.name = "unchecked", .value = FormValue::flag(false), .required = true},
            {.name = "filled", .value = FormValue::text("x"), .required = true},
            {.name = "invalid", .invalid = true},
            {.name = "taken", .routed = {"Taken"}},
            {.name = "invalid-read-only", .invalid = true, .read_only = true},
            {.name = "invalid-allowed", .invalid = true, .behavior = ValidationBehavior::Allow},
            {.name = nullptr, .invalid = true},
        },
        log);
    EXPECT_EQ(orvane::form::missing_required_fields(fields, app),
              (std::vector<SharedString>{"blank", "unchecked"}));
    EXPECT_EQ(orvane::form::fields_in_error(fields, app), (std::vector<SharedString>{"invalid", "taken"}));
}

TEST_F(FormSteps, TheFirstBlockingFieldTakesTheFocusOrNobodyDoes) {
    const struct {
        std::vector<Spec> fields;
        Log focused;
    } cases[] = {
        // An unnamed required field ahead of a named blocker does not take the focus from it.
        {{{.name = nullptr, .value = FormValue::text(""), .required = true},
          {.name = "second", .invalid = true}},
         {"focus second"}},
        // Fields that cannot block are passed over.
        {{{.name = "ro", .invalid = true, .read_only = true},
          {.name = "off", .successful = false, .invalid = true},
          {.name = "allow", .invalid = true, .behavior = ValidationBehavior::Allow},
          {.name = "fine"},
          {.name = "routed", .routed = {"Taken"}},
          {.name = "later", .invalid = true}},
         {"focus routed"}},
        // The first blocker without a focus hook ends the search.
        {{{.name = "first", .invalid = true, .focusable = false}, {.name = "second", .invalid = true}}, {}},
        {{{.name = "fine"}, {.name = "also fine", .value = FormValue::text(""), .required = false}}, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        const auto fields = fields_of(c.fields, log);
        if (const auto focus = orvane::form::first_invalid_focus(fields, app)) focus(t.window(), app);
        EXPECT_EQ(log, c.focused);
    }
}

TEST_F(FormSteps, ASubmissionCommitsEveryFieldThenSubmitsOrBlocks) {
    const std::vector<Spec> blocked = {{.name = "ok"},
                                       {.name = "needed", .value = FormValue::text(""), .required = true},
                                       {.name = "late", .invalid = true}};
    const struct {
        std::vector<Spec> fields;
        ValidationBehavior behavior;
        Log want;
    } cases[] = {
        {blocked,
         ValidationBehavior::Native,
         {"commit ok", "commit needed", "commit late", "focus needed", "invalid"}},
        {blocked, ValidationBehavior::Allow, {"commit ok", "commit needed", "commit late", "submit"}},
        {{{.name = "ok"}, {.name = "allowed", .invalid = true, .behavior = ValidationBehavior::Allow}},
         ValidationBehavior::Native,
         {"commit ok", "commit allowed", "submit"}},
    };
    for (const auto& c : cases) {
        log.clear();
        const orvane::form::Submission submission{fields_of(c.fields, log), c.behavior,
                                                  on(submitted, "submit"), on(rejected, "invalid")};
        submission.run(std::nullopt, t.window(), app);
        EXPECT_EQ(log, c.want);
    }
    // Blocked or not, the handler is given what the fields submit now.
    EXPECT_EQ(rejected.text("late"), "x");
    EXPECT_EQ(rejected.len(), 3u);  // the empty "needed" text is submitted as it is
}

TEST_F(FormSteps, ThroughTheEnterDoorABlockedSubmissionArmsTheLatchInsteadOfFocusing) {
    const auto latch = app.make<bool>(false);
    const orvane::form::Submission submission{fields_of({{.name = "bad", .invalid = true}}, log),
                                              ValidationBehavior::Native,
                                              {},
                                              on(rejected, "invalid")};
    submission.run(latch, t.window(), app);
    EXPECT_TRUE(latch.read(app));
    EXPECT_EQ(log, (Log{"commit bad", "invalid"}));
    // Without a focus target nothing waits for the release.
    const auto idle = app.make<bool>(false);
    const orvane::form::Submission unfocusable{
        fields_of({{.name = "bad", .invalid = true, .focusable = false}}, log),
        ValidationBehavior::Native,
        {},
        {}};
    unfocusable.run(idle, t.window(), app);
    EXPECT_FALSE(idle.read(app));
}

TEST_F(FormSteps, AResetRestoresThenHidesMessagesThenDisplaysThenReports) {
    Form form;
    for (const char* name : {"a", "disabled"}) {
        FormField f = FormField::text_value(SharedString(std::string_view(name)), "x");
        f.successful_of = [](App&) { return false; };  // success is not consulted
        f.restore = [this, name](Window&, App&) { log.push_back(std::string("restore ") + name); };
        f.set_server_errors = [](App&, const Messages&, std::uint64_t) {};
        f.clear_server_errors = [this, name](App&) { log.push_back(std::string("clear ") + name); };
        f.commit_of = [](App&) {};
        f.reset_validation_of = [this, name](App&) { log.push_back(std::string("reset ") + name); };
        form.field(std::move(f));
    }
    form.field(FormField::text_value("hookless", "x")).on_reset([this](Window&, App&) {
        log.push_back("on_reset");
    });
    form.reset_handler()(t.window(), app);
    EXPECT_EQ(log, (Log{"restore a", "restore disabled", "clear a", "clear disabled", "reset a",
                        "reset disabled", "on_reset"}));
}

// ---- like a user, with the library's controls and a small text field

// A single-line text field reduced to what a form reads, kept as text inputs keep theirs: a state entity
// holding the name its render publishes, the text and the routed messages. It shows
// the routed messages as its accessible description and counts the clicks it receives.
struct TextFieldState {
    ui::FocusHandle focus;
    SharedString text;
    std::optional<SharedString> name;
    RoutedErrors routed;
    int clicks = 0;
};
using TextState = ui::Handle<TextFieldState>;

// Rendered, like any component, when the frame lays it out: after the form that holds it.
struct TextField {
    TextState state;
    SharedString name;

    AnyElement render(Window&, App& app) && {
        if (state.read(app).name != name) state.update(app, [&](TextFieldState& s) { s.name = name; });
        const TextFieldState& s = state.read(app);
        ui::Div box = ui::div()
                          .id(ui::ElementId(name))
                          .w(ui::px(120))
                          .h(ui::px(20))
                          .track_focus(s.focus)
                          .on_click([state = state](const ui::ClickEvent&, Window&, App& app) {
                              state.update(app, [](TextFieldState& st) { ++st.clicks; });
                          });
        ui::AccessProps& access = box.accessibility();
        access.role = ui::Role::TextInput;
        access.name = name;
        if (!s.routed.routed_errors.empty())
            access.description = SharedString(orvane::Validity{s.routed.routed_errors, true}.joined());
        return box;
    }
};

// Its registration; a multi-line field has no Enter reader.
FormField text_registration(const TextState& state, bool single_line = true) {
    FormField f([state](App& app) { return FormValue::text(state.read(app).text); });
    f.name_of = [state](App& app) { return state.read(app).name; };
    orvane::attach_routed_errors(f, state, &TextFieldState::routed);
    f.focus = [state](Window& w, App& app) { w.focus(state.read(app).focus); };
    if (single_line)
        f.submits_on_enter_of = [state](Window& w, App& app) { return state.read(app).focus.is_focused(w); };
    f.state_id = state.entity_id();
    return f;
}

struct Forms : orvane_test::ComponentTest {
    Forms() : ComponentTest({.window = {500, 700}}) {}

    Log log;
    std::vector<FormData> submitted, rejected;
    int resets = 0;

    TextState text_state(const char* text = "") {
        return app.make<TextFieldState>(
            TextFieldState{t.window().focus_handle(), SharedString(std::string_view(text))});
    }
    // The user types: the routed messages hide (the receipt stays) before anything else sees the text.
    void edit(const TextState& state, const char* text) {
        state.update(app, [&](TextFieldState& s, ui::Context<TextFieldState>& cx) {
            s.text = SharedString(std::string_view(text));
            s.routed.clear();
            cx.notify();
        });
        t.draw();
    }
    Form reporting(Form form) {
        return std::move(form)
            .on_submit([this](const FormData& d, Window&, App&) { submitted.push_back(d); })
            .on_invalid([this](const FormData& d, Window&, App&) { rejected.push_back(d); })
            .on_reset([this](Window&, App&) { ++resets; });
    }
    // Submit and Reset buttons wired to the form's handlers, appended to it.
    static Form with_buttons(Form form) {
        auto submit = form.submit_handler();
        auto reset = form.reset_handler();
        return std::move(form).children(
            Button("submit").label("Submit").on_press(
                [submit](const ui::ClickEvent&, Window& w, App& app) { submit(w, app); }),
            Button("reset").label("Reset").on_press(
                [reset](const ui::ClickEvent&, Window& w, App& app) { reset(w, app); }));
    }
    std::optional<SharedString> description(const ui::ElementId& id) {
        const ui::AccessNode* n = node(id);
        return n ? n->props.description : std::nullopt;
    }
};

TEST_F(Forms, StacksItsChildrenSixteenPixelsApartAtFullWidth) {
    const TextState email = text_state();
    show([&]() -> AnyElement {
        // The routing child that a field with a message channel adds takes no room and no gap.
        Form form = Form()
                        .field(text_registration(email))
                        .children(ui::div().id("a").h(ui::px(20)), ui::div().id("b").h(ui::px(20)));
        return ui::div().id("box").w(ui::px(300)).child(std::move(form));
    });
    EXPECT_EQ(t.bounds_of("b")->origin.y - t.bounds_of("a")->origin.y, 36);
    EXPECT_EQ(t.bounds_of("box")->size.height, 56);
    EXPECT_EQ(t.bounds_of("a")->size.width, 300);
}

TEST_F(Forms, EnterInAFocusedSingleLineFieldSubmitsEveryNamedSuccessfulField) {
    const TextState email = text_state("a@b");
    const TextState notes = text_state("hi");
    show([&]() -> AnyElement {
        Checkbox news = Checkbox("news").name("news").default_selected(true).label("News");
        Switch beta = Switch("beta").name("beta").default_selected(true).is_disabled(true).label("Beta");
        RadioGroup plan = RadioGroup("plan", {"Basic", "Pro"}).name("plan").default_value("Pro");
        return reporting(Form()
                             .field(text_registration(email))
                             .field(text_registration(notes, false))
                             .field(*news.form_field())
                             .field(*beta.form_field())
                             .field(*plan.form_field()))
            .children(TextField{email, "email"}, TextField{notes, "notes"}, std::move(news), std::move(beta),
                      std::move(plan));
    });
    email.read(app).focus.focus(t.window());
    for (const char* key : {"enter", "ctrl-enter", "alt-enter", "platform-enter", "shift-enter"})
        t.press(key);
    ASSERT_EQ(submitted.size(), 2u);  // plain and shift
    EXPECT_EQ(entries_of(submitted[0]),
              (Entries{{"email", "a@b"}, {"notes", "hi"}, {"news", "on"}, {"plan", "Pro"}}));

    notes.read(app).focus.focus(t.window());  // Enter in a multi-line field is a newline
    t.press("enter");
    EXPECT_EQ(submitted.size(), 2u);
    EXPECT_TRUE(rejected.empty());
}

TEST_F(Forms, ABlockedEnterMovesTheFocusOnItsReleaseAndTheReleaseActivatesNothing) {
    const TextState email = text_state("a@b");
    show([&]() -> AnyElement {
        Switch terms = Switch("terms").name("terms").is_required(true).label("Terms");
        return reporting(Form().field(text_registration(email)).field(*terms.form_field()))
            .children(TextField{email, "email"}, std::move(terms));
    });
    email.read(app).focus.focus(t.window());
    t.key_down("enter");
    EXPECT_EQ(rejected.size(), 1u);                             // reported during the press
    EXPECT_TRUE(email.read(app).focus.is_focused(t.window()));  // the focus waits for the release
    t.key_up("enter");
    EXPECT_TRUE(part_focused("terms"));
    EXPECT_EQ(checked("terms"), ui::Toggled::False);  // the switch did not flip
    EXPECT_EQ(email.read(app).clicks, 0);             // nor was the field clicked by the release
    EXPECT_TRUE(submitted.empty());

    // A press that reaches the form while the latch is armed drops it: the later release moves nothing.
    email.read(app).focus.focus(t.window());
    t.key_down("enter");
    t.key_down("a");
    t.key_up("enter");
    EXPECT_TRUE(email.read(app).focus.is_focused(t.window()));
}

TEST_F(Forms, TheWiredButtonsSubmitBlockAndReset) {
    show([&]() -> AnyElement {
        Checkbox terms = Checkbox("terms").name("terms").is_required(true).label("Terms");
        Switch news = Switch("news").name("news").default_selected(true).label("News");
        RadioGroup plan = RadioGroup("plan", {"Basic", "Pro"}).name("plan").default_value("Basic");
        return with_buttons(
                   reporting(
                       Form().field(*terms.form_field()).field(*news.form_field()).field(*plan.form_field())))
            .children(std::move(terms), std::move(news), std::move(plan));
    });
    t.click("submit");
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_TRUE(part_focused("terms"));  // a blocked submission from a button focuses at once
    EXPECT_FALSE(rejected[0].get("terms"));

    t.click("terms");
    t.click("news");
    t.click(orvane::element_id::indexed("plan", "opt", 1));
    t.click("submit");
    ASSERT_EQ(submitted.size(), 1u);
    EXPECT_EQ(submitted[0].text("terms"), "on");
    EXPECT_FALSE(submitted[0].get("news"));
    EXPECT_EQ(submitted[0].text("plan"), "Pro");

    // A focused Submit button activated by keyboard submits through its own press only.
    tab_to("Submit");
    t.press("enter");
    EXPECT_EQ(submitted.size(), 2u);

    t.click("reset");
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(checked("terms"), ui::Toggled::False);
    EXPECT_EQ(checked("news"), ui::Toggled::True);
    EXPECT_EQ(checked(orvane::element_id::indexed("plan", "opt", 0)), ui::Toggled::True);
}

// An empty required select, checkbox group or radio group, or a required checkbox or switch left off,
// blocks a submission and shows why: each in its message line (the select, which has none, only in
// its danger border; the checkbox and the switch also in their box's). A pick settles it.
TEST_F(Forms, AnEmptyRequiredChoiceBlocksTheSubmissionAndShowsWhy) {
    using orvane::element_id::indexed;
    using orvane::element_id::scoped;
    const ui::ElementId trigger = scoped("size", "trigger");
    const auto danger_border = [&](const std::optional<ui::ElementId>& part) {
        if (!part) return false;
        for (const ui::Quad& q : quads_over(*part))
            if (q.border_widths.top > 0 && q.border_color == colors().danger.color) return true;
        return false;
    };
    struct Case {
        std::string_view name;
        std::vector<ui::ElementId> picks;  // what the user clicks to choose
        std::optional<ui::ElementId> border;  // the part drawn with a danger border while it blocks
        bool message;
    } cases[] = {
        {"size", {trigger, indexed(scoped("size", "list"), "opt", 1)}, trigger, false},
        {"toppings", {indexed("toppings", "opt", 0)}, std::nullopt, true},
        {"crust", {indexed("crust", "opt", 0)}, std::nullopt, true},
        {"terms", {"terms"}, scoped("terms", "control"), true},
        {"alerts", {"alerts"}, scoped("alerts", "control"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        submitted.clear();
        rejected.clear();
        show([&]() -> AnyElement {
            if (c.name == "size") {
                orvane::Select size =
                    orvane::Select("size", {{"s", "Small"}, {"l", "Large"}}).name("size").label("Size").is_required(true);
                return with_buttons(reporting(Form().field(*size.form_field())).child(std::move(size)));
            }
            if (c.name == "toppings") {
                orvane::CheckboxGroup toppings =
                    orvane::CheckboxGroup("toppings", {{"ham", "Ham"}, {"olives", "Olives"}}).name("toppings").is_required(true);
                return with_buttons(reporting(Form().field(*toppings.form_field())).child(std::move(toppings)));
            }
            if (c.name == "terms") {
                Checkbox terms = Checkbox("terms").name("terms").is_required(true).label("Accept the terms");
                return with_buttons(reporting(Form().field(*terms.form_field())).child(std::move(terms)));
            }
            if (c.name == "alerts") {
                Switch alerts = Switch("alerts").name("alerts").is_required(true).label("Alerts");
                return with_buttons(reporting(Form().field(*alerts.form_field())).child(std::move(alerts)));
            }
            RadioGroup crust = RadioGroup("crust", {"Thin", "Deep"}).name("crust").is_required(true);
            return with_buttons(reporting(Form().field(*crust.form_field())).child(std::move(crust)));
        });
        EXPECT_FALSE(danger_border(c.border));
        EXPECT_FALSE(description(ui::ElementId(c.name)));
        t.click("submit");
        t.advance(500);  // the message line has opened
        ASSERT_EQ(rejected.size(), 1u);
        EXPECT_EQ(danger_border(c.border), c.border.has_value());
        EXPECT_EQ(t.shows_text("Fill in this field."), c.message);
        if (c.message) {
            EXPECT_EQ(description(ui::ElementId(c.name)), SharedString("Fill in this field."));
        }
        for (const ui::ElementId& id : c.picks) t.click(id);
        t.advance(500);
        EXPECT_FALSE(danger_border(c.border));
        EXPECT_FALSE(t.shows_text("Fill in this field."));
        t.click("submit");
        EXPECT_EQ(submitted.size(), 1u);
    }
}

TEST_F(Forms, ASubmissionAttemptShowsFailingValidatorsButAnErrorMessageAlonePaintsNothing) {
    show([&]() -> AnyElement {
        Switch news =
            Switch("news").name("news").label("News").validate([](bool on) -> std::optional<SharedString> {
                if (!on) return SharedString("Turn it on");
                return std::nullopt;
            });
        Checkbox pick = Checkbox("pick").name("pick").error_message("Pick one").label("Pick");
        return with_buttons(reporting(Form().field(*news.form_field()).field(*pick.form_field())))
            .children(std::move(news), std::move(pick));
    });
    EXPECT_FALSE(description("news"));  // nothing committed yet
    t.click("submit");
    ASSERT_EQ(rejected.size(), 1u);
    EXPECT_EQ(description("news"), SharedString("Turn it on"));
    EXPECT_FALSE(description("pick"));  // blocks and is reported through on_invalid, but never painted
    t.click("reset");
    EXPECT_FALSE(description("news"));
}

TEST_F(Forms, ServerMessagesShowInTheirFieldsUntilEditedAndOnlyANewRecordReArmsThem) {
    const TextState email = text_state("a@b");
    const TextState user = text_state("al");
    bool with_user = false;
    ValidationErrors record =
        ValidationErrors().set("email", "Taken").set("user", "Too short").set("terms", "No");
    show([&]() -> AnyElement {
        Checkbox terms = Checkbox("terms").name("terms").default_selected(true).label("Terms");
        Form form = Form()
                        .validation_errors(record)  // a copy of the kept record, every frame
                        .field(text_registration(email))
                        .field(text_registration(user))
                        .field(*terms.form_field())
                        .children(TextField{email, "email"}, std::move(terms));
        if (with_user) form.child(TextField{user, "user"});
        return with_buttons(reporting(std::move(form)));
    });
    EXPECT_EQ(description("email"), SharedString("Taken"));
    EXPECT_FALSE(description("terms"));                    // a checkbox has no channel for routed messages
    EXPECT_EQ(user.read(app).routed.routed_revision, 0u);  // no name published yet: nothing spent

    // The user field renders for the first time in this one frame, and its message arrives in that
    // frame's delivery, which runs after the field has published its name.
    with_user = true;
    t.window().refresh();
    t.window().draw();
    EXPECT_EQ(user.read(app).routed.routed_revision, record.revision());
    t.draw();
    EXPECT_EQ(description("user"), SharedString("Too short"));
    const auto frames = t.window().frame_count();
    t.redraw();
    EXPECT_EQ(t.window().frame_count(), frames + 1);  // a settled frame writes nothing

    edit(email, "b@c");
    for (int frame = 0; frame < 3; ++frame) t.redraw();
    EXPECT_FALSE(description("email"));
    EXPECT_EQ(description("user"), SharedString("Too short"));

    t.click("submit");  // the user field's message still blocks
    EXPECT_TRUE(submitted.empty());
    EXPECT_TRUE(user.read(app).focus.is_focused(t.window()));

    t.click("reset");
    EXPECT_FALSE(description("user"));
    t.click("submit");  // the receipts keep the copy from re-arming
    EXPECT_EQ(submitted.size(), 1u);

    record = ValidationErrors().set("email", "Taken").set("user", "Too short").set("terms", "No");
    t.redraw();
    EXPECT_EQ(description("email"), SharedString("Taken"));
    EXPECT_EQ(description("user"), SharedString("Too short"));
}

}  // namespace
