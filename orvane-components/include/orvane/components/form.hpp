#pragma once
// Forms: what a submission holds, and the form that collects it. A form cannot discover the controls
// inside it, so each form-capable control registers a field through which the form reads its value and
// works its hooks.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class Window;
}

namespace orvane {

class InputState;
class NumberState;
class OtpState;

// One field's value in a submission.
class FormValue {
public:
    using Keys = std::vector<ui::SharedString>;

    static FormValue text(ui::SharedString value) { return FormValue(Storage(std::in_place_index<0>, std::move(value))); }
    static FormValue number(double value) { return FormValue(Storage(std::in_place_index<1>, value)); }
    static FormValue flag(bool value) { return FormValue(Storage(std::in_place_index<2>, value)); }
    static FormValue keys(Keys value) { return FormValue(Storage(std::in_place_index<3>, std::move(value))); }

    [[nodiscard]] const ui::SharedString* as_text_value() const { return std::get_if<0>(&value_); }
    [[nodiscard]] const double* as_number() const { return std::get_if<1>(&value_); }
    [[nodiscard]] const bool* as_flag() const { return std::get_if<2>(&value_); }
    [[nodiscard]] const Keys* as_keys() const { return std::get_if<3>(&value_); }

    // The text submitted: the string; the shortest round-trip number; "on" or ""; keys joined with ",".
    [[nodiscard]] std::string as_text() const;
    // Blank text, a false flag or no keys; a number is never empty.
    [[nodiscard]] bool is_empty() const;

    friend bool operator==(const FormValue&, const FormValue&) = default;

private:
    using Storage = std::variant<ui::SharedString, double, bool, Keys>;
    explicit FormValue(Storage value) : value_(std::move(value)) {}
    Storage value_;
};

// A collected submission: (name, value) entries in registration order; names may repeat.
class FormData {
public:
    using Entry = std::pair<ui::SharedString, FormValue>;

    void push(ui::SharedString name, FormValue value) { entries_.emplace_back(std::move(name), std::move(value)); }
    [[nodiscard]] const FormValue* get(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view name) const;
    // Every value under the name as text; a Keys entry gives each key separately.
    [[nodiscard]] std::vector<std::string> get_all(std::string_view name) const;
    // Of `names`, in order, those with no entry or an empty value.
    [[nodiscard]] std::vector<ui::SharedString> missing_required(const std::vector<ui::SharedString>& names) const;

    [[nodiscard]] const std::vector<Entry>& entries() const noexcept { return entries_; }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }
    [[nodiscard]] std::size_t len() const noexcept { return entries_.size(); }
    [[nodiscard]] bool is_empty() const noexcept { return entries_.empty(); }

    friend bool operator==(const FormData&, const FormData&) = default;

private:
    std::vector<Entry> entries_;
};

// What a rendered control without a state entity of its own publishes for its form, rewritten on
// every render. The control creates one cell per instance and keeps it while the instance lives.
struct LiveFormFieldState {
    FormValue value = FormValue::text(ui::SharedString());
    bool is_invalid = false;
    bool is_successful = true;  // false while disabled: neither submitted nor validated
    std::optional<ui::FocusHandle> focus;
    // Puts the control back to its default value and reports the change; empty when absent.
    ui::Callback<void(ui::Window&, ui::App&)> restore;
    // Commit and clear the control's gated validation display; both present or both empty.
    ui::Callback<void(ui::App&)> commit_validation;
    ui::Callback<void(ui::App&)> reset_validation;
};
using LiveFormCell = std::shared_ptr<LiveFormFieldState>;

// Server messages routed to one field, kept in the field's own state beside the revision of the record
// they came from (0 before anything arrived; records start at 1, so 0 never matches one).
struct RoutedErrors {
    Messages routed_errors;
    std::uint64_t routed_revision = 0;

    // Stores messages and receipt together unless this record was already delivered; answers whether
    // it wrote.
    bool deliver(const Messages& messages, std::uint64_t revision);
    // Hides the messages (an accepted edit, a reset), leaving the receipt; answers whether any were shown.
    bool clear();
    friend bool operator==(const RoutedErrors&, const RoutedErrors&) = default;
};

// One control's registration with a form: the name it submits under and the readers and hooks through
// which the form reads, validates, commits, resets, focuses and routes server messages into it. Copies
// share the same callbacks. An empty callback is an absent hook, read as its neutral answer.
class FormField {
public:
    template <class T>
    using Reader = ui::Callback<T(ui::App&)>;
    using AppHook = ui::Callback<void(ui::App&)>;
    using WindowHook = ui::Callback<void(ui::Window&, ui::App&)>;
    using ErrorsWriter = ui::Callback<void(ui::App&, const Messages&, std::uint64_t)>;
    using EnterReader = ui::Callback<bool(ui::Window&, ui::App&)>;

    explicit FormField(Reader<FormValue> read) : read(std::move(read)) {}

    // Constructors over constants and live cells.
    static FormField text_value(ui::SharedString name, ui::SharedString text);
    static FormField number_value(ui::SharedString name, double number);
    static FormField flag(ui::SharedString name, bool value);
    static FormField keys(ui::SharedString name, FormValue::Keys keys);
    // Over a live cell: its value, success, validity, focus, restore and validation hooks, each read
    // from the cell when the form asks (the control rewrites them every frame).
    static FormField live(ui::SharedString name, LiveFormCell cell);
    // Over a single-line text field's state: the name, text, behaviour, success, validity, read-only
    // flag and routed messages its render keeps there, its focus, and Enter submits while it is focused.
    // A reset puts back the text the state started with.
    static FormField text(const ui::Handle<InputState>& state);
    // The same over a multi-line field, where Enter is a newline.
    static FormField text_area(const ui::Handle<InputState>& state);
    // A control whose value lives in a cell but whose text, validity and Enter live on the text-field
    // state it renders: name, value, restore and focus from `live`, the rest from `text`; empty keys
    // submit as an empty text.
    static FormField live_text(ui::SharedString name, LiveFormCell cell, const ui::Handle<InputState>& state);
    // Over a number field's state: its value as a number, the rest as `text` reads it from the inner
    // text state, and the commit-gated display the number state keeps. A reset puts back the value
    // the state started with.
    static FormField number(const ui::Handle<NumberState>& state);
    // Over a one-time-password state: its code as text under `name`, its success, validity, routed
    // messages and focus; a commit shows a required code with an empty cell as missing; Enter submits
    // while it is focused.
    static FormField code(ui::SharedString name, const ui::Handle<OtpState>& state);

    // Builders.
    FormField& name(ui::SharedString name) &;
    FormField&& name(ui::SharedString name) &&;
    FormField& is_required(bool required) &;
    FormField&& is_required(bool required) &&;
    FormField& validation_behavior(ValidationBehavior behavior) &;
    FormField&& validation_behavior(ValidationBehavior behavior) &&;
    // A reset puts `text` back into the field's state, in place of the text it started with, and
    // clears its displayed validation.
    FormField&& default_text(const ui::Handle<InputState>& state, ui::SharedString text) &&;
    // A reset sets `value` on the number state (clamped), in place of the value it started with, and
    // clears its displayed validation.
    FormField&& default_number(const ui::Handle<NumberState>& state, double value) &&;

    [[nodiscard]] const std::optional<ui::SharedString>& name() const noexcept { return name_; }
    // The flag this registration was given; `is_required(app)` also asks the control.
    [[nodiscard]] bool is_required() const noexcept { return is_required_; }
    [[nodiscard]] ValidationBehavior validation_behavior() const noexcept { return behavior_; }

    // Queries the form asks.
    // The behaviour the control holds, else the field's own, is Native.
    [[nodiscard]] bool blocks_submission(ui::App& app) const;
    // The explicit name, else the one the control published; unnamed fields are never submitted,
    // never block and never take the focus.
    [[nodiscard]] std::optional<ui::SharedString> field_name(ui::App& app) const;
    [[nodiscard]] bool is_successful(ui::App& app) const;
    // Required by the registration or by the control's own `is_required`, which its render keeps in
    // its state.
    [[nodiscard]] bool is_required(ui::App& app) const;
    [[nodiscard]] bool is_invalid(ui::App& app) const;
    [[nodiscard]] bool is_read_only(ui::App& app) const;
    [[nodiscard]] bool submits_on_enter(ui::Window& window, ui::App& app) const;
    void commit(ui::App& app) const;
    [[nodiscard]] Messages server_errors(ui::App& app) const;
    [[nodiscard]] bool has_server_errors(ui::App& app) const;
    // Routes the record's messages for this field into it (see the rules in form.cpp).
    void deliver_server_errors(const ValidationErrors& record, ui::App& app) const;

    // Hooks; empty when absent.
    Reader<std::optional<ui::SharedString>> name_of;
    Reader<FormValue> read;
    WindowHook restore;
    Reader<ValidationBehavior> behavior_of;
    Reader<bool> successful_of;
    Reader<bool> invalid_of;
    Reader<Messages> server_errors_of;
    ErrorsWriter set_server_errors;  // present exactly where clear_server_errors is
    AppHook clear_server_errors;
    AppHook commit_of;  // present exactly where reset_validation_of is, unless commit_required_of is
    AppHook reset_validation_of;
    // A commit told whether the field is required, for a control that learns it only from its
    // registration (the one-time-password input): what an empty required field shows waits on it.
    ui::Callback<void(ui::App&, bool required)> commit_required_of;
    WindowHook focus;
    EnterReader submits_on_enter_of;
    Reader<bool> read_only_of;
    Reader<bool> required_of;
    std::optional<ui::EntityId> state_id;  // the entity carrying the value, stable across frames
    bool empty_keys_submits_empty = false;

private:
    std::optional<ui::SharedString> name_;
    bool is_required_ = false;
    ValidationBehavior behavior_ = ValidationBehavior::Native;
};

// The settings the two-state form controls (checkbox, switch) share: what they submit, whether they
// are on, how they validate and whom they tell. Each control's settings record embeds it, and the
// controls' common form-field and validation code reads only this part.
struct FlagFieldSettings {
    ui::ElementId id;
    std::optional<ui::SharedString> name;
    std::optional<ui::SharedString> value;  // submitted when on; without it the flag itself
    std::optional<bool> checked;            // set: controlled
    bool default_checked = false;
    bool is_disabled = false;
    bool is_required = false;
    bool is_invalid = false;
    Validator<bool> validate;
    Messages validation_errors;
    ValidationBehavior validation_behavior = ValidationBehavior::Native;
    ui::Callback<void(bool, ui::Window&, ui::App&)> on_change;
    LiveFormCell form_state;
};

// Gives a field the routed-message channel of a state entity that keeps a RoutedErrors member: the
// writer skips a record already delivered, else stores and notifies; the clearer hides non-empty
// messages and notifies, never touching the receipt.
template <class S>
void attach_routed_errors(FormField& field, ui::Handle<S> state, RoutedErrors S::*member) {
    field.server_errors_of = [state, member](ui::App& app) { return (state.read(app).*member).routed_errors; };
    field.set_server_errors = [state, member](ui::App& app, const Messages& messages, std::uint64_t revision) {
        if ((state.read(app).*member).routed_revision == revision) return;
        state.update(app, [&](S& s, ui::Context<S>& ctx) {
            if ((s.*member).deliver(messages, revision)) ctx.notify();
        });
    };
    field.clear_server_errors = [state, member](ui::App& app) {
        if ((state.read(app).*member).routed_errors.empty()) return;
        state.update(app, [&](S& s, ui::Context<S>& ctx) {
            if ((s.*member).clear()) ctx.notify();
        });
    };
}

using FormDataHandler = ui::Callback<void(const FormData&, ui::Window&, ui::App&)>;
using FormHandler = ui::Callback<void(ui::Window&, ui::App&)>;

// A vertical stack of the caller's elements that collects a named submission from the fields registered
// with it, validates it and reports it, and routes a server-error record into the named fields. It
// never looks at its children: the caller registers each control's field and wires `submit_handler` and
// `reset_handler` to its own buttons. Enter in a focused single-line field is the other door to the
// same submission. Render-once: build it every frame.
class [[nodiscard]] Form : public util::Styled<Form> {
public:
    Form();
    Form(Form&&) noexcept = default;
    Form& operator=(Form&& other) noexcept;
    ~Form();

    // Pass a copy of one kept record while the response is current: every newly built record re-arms
    // every field it names.
    Form&& validation_errors(ValidationErrors record) &&;
    Form&& validation_behavior(ValidationBehavior behavior) &&;
    Form& field(FormField field) &;
    Form&& field(FormField field) &&;
    Form&& on_submit(FormDataHandler handler) &&;
    Form& on_reset(FormHandler handler) &;
    Form&& on_reset(FormHandler handler) &&;
    // Runs instead of on_submit when validation blocks the submission.
    Form&& on_invalid(FormDataHandler handler) &&;
    template <class T>
    Form& child(T&& element) & {
        f_.children.emplace_back(ui::AnyElement(std::forward<T>(element)));
        return *this;
    }
    template <class T>
    Form&& child(T&& element) && {
        return std::move(child(std::forward<T>(element)));
    }
    template <class... T>
    Form&& children(T&&... elements) && {
        (f_.children.emplace_back(ui::AnyElement(std::forward<T>(elements))), ...);
        return std::move(*this);
    }

    // The submission the registered fields make now.
    [[nodiscard]] FormData data(ui::App& app) const;
    // For the caller's submit button: runs a submission over the fields registered so far.
    [[nodiscard]] FormHandler submit_handler() const;
    // For the caller's reset button: restores every field that can be, hides routed messages and
    // displayed validation, then runs on_reset.
    [[nodiscard]] FormHandler reset_handler() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ValidationErrors validation_errors;
        ValidationBehavior validation_behavior = ValidationBehavior::Native;
        std::vector<FormField> fields;
        FormDataHandler on_submit;
        FormHandler on_reset;
        FormDataHandler on_invalid;
        std::vector<ui::AnyElement> children;
    };
    util::Record<Fields> f_;
};

// ---- for groups and other components of the library: the form's steps over a list of registrations

namespace form {

// What a required field that holds nothing shows once a submission (or a blur after an edit) commits
// its validation: the message when `required` and `text` is blank, none otherwise.
[[nodiscard]] std::optional<ui::SharedString> missing_value(bool required, std::string_view text);
// The field's own check wins over the missing-value message; a check's empty message counts as none.
[[nodiscard]] std::optional<ui::SharedString> check_or_missing(const std::optional<ui::SharedString>& checked,
                                                               bool required, std::string_view text);

// The commit-gated validation of a control that publishes through a live cell and has no check of
// its own, so a missing required value is all a commit can find. Syncs the control's "validation"
// slot under `id`, gives the cell the slot's commit and reset hooks and answers what is shown: what
// the last commit landed, until a value is chosen. `required` is false for a control that cannot
// block (disabled), which then keeps no slot and gets no hooks.
[[nodiscard]] Validity gated_missing_value(const ui::ElementId& id, LiveFormFieldState& cell, bool required,
                                          ui::Window& window, ui::App& app);

// Successful, named fields in registration order; an unchecked flag and an empty key list are left
// out (unless the field submits empty keys as an empty text).
[[nodiscard]] FormData collect_data(const std::vector<FormField>& fields, ui::App& app);
// Names of the successful, required, writable, blocking fields whose own value is empty.
[[nodiscard]] std::vector<ui::SharedString> missing_required_fields(const std::vector<FormField>& fields,
                                                                    ui::App& app);
// Names of the successful, writable, blocking fields that are invalid or carry routed messages.
[[nodiscard]] std::vector<ui::SharedString> fields_in_error(const std::vector<FormField>& fields,
                                                            ui::App& app);
// The focus hook of the first field that blocks a submission; empty when there is none or that field
// cannot take the focus (the search stops there).
[[nodiscard]] FormField::WindowHook first_invalid_focus(const std::vector<FormField>& fields, ui::App& app);

// What one submission runs over, as the form's handlers keep it.
struct Submission {
    std::vector<FormField> fields;
    ValidationBehavior behavior = ValidationBehavior::Native;
    FormDataHandler on_submit;
    FormDataHandler on_invalid;

    // Commits every field's display, collects, and submits unless a Native form finds a missing
    // required field or a field in error. Blocked, it moves the focus to the first blocking field (or,
    // given the Enter latch, arms it for the key's release instead) and runs on_invalid.
    void run(const std::optional<ui::Handle<bool>>& latch, ui::Window& window, ui::App& app) const;
};

}  // namespace form

}  // namespace orvane
