#include "orvane/components/form.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "foundation/builder_setter.hpp"
#include "orvane/components/records.hpp"
#include "ui/window.hpp"

namespace orvane {
namespace {

// Shortest digits that read back as the same number, never in scientific notation.
std::string number_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return "NaN";
    return std::string(buf, end);
}

bool is_blank(std::string_view text) {
    // White space in the Unicode sense is rare in form values; trimming ASCII and the common Unicode
    // spaces covers what a user can type into a field.
    constexpr std::string_view spaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u2028", "\u2029",
                                           "\u3000", "\u2002", "\u2003", "\u2009", "\u200A", "\u1680", "\u2000",
                                           "\u2001", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u202F",
                                           "\u205F", "\u0085"};
    while (!text.empty()) {
        bool trimmed = false;
        for (std::string_view s : spaces) {
            if (text.starts_with(s)) {
                text.remove_prefix(s.size());
                trimmed = true;
                break;
            }
        }
        if (!trimmed) return false;
    }
    return true;
}

}  // namespace

std::string FormValue::as_text() const {
    switch (value_.index()) {
        case 0:
            return std::get<0>(value_).str();
        case 1:
            return number_text(std::get<1>(value_));
        case 2:
            return std::get<2>(value_) ? "on" : "";
        default: {
            std::string joined;
            for (const auto& key : std::get<3>(value_)) {
                if (&key != &std::get<3>(value_).front()) joined += ',';
                joined += key.view();
            }
            return joined;
        }
    }
}

bool FormValue::is_empty() const {
    switch (value_.index()) {
        case 0:
            return is_blank(std::get<0>(value_).view());
        case 1:
            return false;
        case 2:
            return !std::get<2>(value_);
        default:
            return std::get<3>(value_).empty();
    }
}

const FormValue* FormData::get(std::string_view name) const {
    for (const auto& [n, v] : entries_) {
        if (n == name) return &v;
    }
    return nullptr;
}

std::optional<std::string> FormData::text(std::string_view name) const {
    const FormValue* v = get(name);
    return v ? std::optional(v->as_text()) : std::nullopt;
}

std::vector<std::string> FormData::get_all(std::string_view name) const {
    std::vector<std::string> all;
    for (const auto& [n, v] : entries_) {
        if (n != name) continue;
        if (const auto* keys = v.as_keys()) {
            for (const auto& key : *keys) all.push_back(key.str());
        } else {
            all.push_back(v.as_text());
        }
    }
    return all;
}

std::vector<ui::SharedString> FormData::missing_required(const std::vector<ui::SharedString>& names) const {
    std::vector<ui::SharedString> missing;
    for (const auto& name : names) {
        const FormValue* v = get(name);
        if (!v || v->is_empty()) missing.push_back(name);
    }
    return missing;
}

// ------------------------------------------------------------------------------------------ fields

bool RoutedErrors::deliver(const Messages& messages, std::uint64_t revision) {
    if (routed_revision == revision) return false;
    routed_errors = messages;
    routed_revision = revision;
    return true;
}

bool RoutedErrors::clear() {
    if (routed_errors.empty()) return false;
    routed_errors.clear();
    return true;
}

namespace {
FormField constant(ui::SharedString name, FormValue value) {
    return FormField([value = std::move(value)](ui::App&) { return value; }).name(std::move(name));
}
}  // namespace

FormField FormField::text_value(ui::SharedString name, ui::SharedString text) {
    return constant(std::move(name), FormValue::text(std::move(text)));
}
FormField FormField::number_value(ui::SharedString name, double number) {
    return constant(std::move(name), FormValue::number(number));
}
FormField FormField::flag(ui::SharedString name, bool value) { return constant(std::move(name), FormValue::flag(value)); }
FormField FormField::keys(ui::SharedString name, FormValue::Keys keys) {
    return constant(std::move(name), FormValue::keys(std::move(keys)));
}

// Each hook copies what it needs out of the cell before running it, so the callback may write the
// cell again.
FormField FormField::live(ui::SharedString name, LiveFormCell cell) {
    FormField field([cell](ui::App&) { return cell->value; });
    field.name_ = std::move(name);
    field.successful_of = [cell](ui::App&) { return cell->is_successful; };
    field.invalid_of = [cell](ui::App&) { return cell->is_invalid; };
    field.restore = [cell](ui::Window& window, ui::App& app) {
        const auto restore = cell->restore;
        if (restore) restore(window, app);
    };
    field.commit_of = [cell](ui::App& app) {
        const auto commit = cell->commit_validation;
        if (commit) commit(app);
    };
    field.reset_validation_of = [cell](ui::App& app) {
        const auto reset = cell->reset_validation;
        if (reset) reset(app);
    };
    field.focus = [cell](ui::Window& window, ui::App&) {
        const auto focus = cell->focus;
        if (focus) window.focus(*focus);
    };
    return field;
}

FormField& FormField::name(ui::SharedString name) & {
    name_ = std::move(name);
    return *this;
}
FormField&& FormField::name(ui::SharedString text) && {
    return std::move(name(std::move(text)));
}

FormField& FormField::is_required(bool required) & {
    is_required_ = required;
    return *this;
}
FormField&& FormField::is_required(bool required) && {
    return std::move(is_required(required));
}

FormField& FormField::validation_behavior(ValidationBehavior behavior) & {
    behavior_ = behavior;
    return *this;
}
FormField&& FormField::validation_behavior(ValidationBehavior behavior) && {
    return std::move(validation_behavior(behavior));
}

bool FormField::blocks_submission(ui::App& app) const {
    return (behavior_of ? behavior_of(app) : behavior_) == ValidationBehavior::Native;
}

std::optional<ui::SharedString> FormField::field_name(ui::App& app) const {
    if (name_) return name_;
    if (name_of) return name_of(app);
    return std::nullopt;
}

bool FormField::is_successful(ui::App& app) const { return successful_of ? successful_of(app) : true; }
bool FormField::is_required(ui::App& app) const { return is_required_ || (required_of && required_of(app)); }
bool FormField::is_invalid(ui::App& app) const { return invalid_of ? invalid_of(app) : false; }
bool FormField::is_read_only(ui::App& app) const { return read_only_of ? read_only_of(app) : false; }

bool FormField::submits_on_enter(ui::Window& window, ui::App& app) const {
    return submits_on_enter_of ? submits_on_enter_of(window, app) : false;
}

void FormField::commit(ui::App& app) const {
    if (commit_of) commit_of(app);
    if (commit_required_of) commit_required_of(app, is_required(app));
}

Messages FormField::server_errors(ui::App& app) const { return server_errors_of ? server_errors_of(app) : Messages{}; }
bool FormField::has_server_errors(ui::App& app) const { return !server_errors(app).empty(); }

// A field that cannot show a routed message is never written (it could never be blocked visibly); an
// unnamed one waits, so the record's revision is not spent on an empty delivery; and an empty entry
// for a field showing nothing changes nothing, so a record built afresh every frame notifies nobody.
void FormField::deliver_server_errors(const ValidationErrors& record, ui::App& app) const {
    if (!set_server_errors) return;
    const auto name = field_name(app);
    if (!name) return;
    const Messages* entry = record.get(name->view());
    const Messages messages = entry ? *entry : Messages{};
    if (messages.empty() && server_errors(app).empty()) return;
    set_server_errors(app, messages, record.revision());
}

// ------------------------------------------------------------------------------------------ form steps

namespace form {
namespace {

// Whether a field takes part in blocking at all: named, successful, writable and Native.
bool can_block(const FormField& field, ui::App& app) {
    return field.field_name(app) && field.is_successful(app) && !field.is_read_only(app) &&
           field.blocks_submission(app);
}

bool misses_required(const FormField& field, ui::App& app) {
    return field.is_required(app) && field.read(app).is_empty();
}

bool has_error(const FormField& field, ui::App& app) {
    return field.is_invalid(app) || field.has_server_errors(app);
}

template <class Pred>
std::vector<ui::SharedString> names_where(const std::vector<FormField>& fields, ui::App& app, Pred pred) {
    std::vector<ui::SharedString> names;
    for (const FormField& field : fields)
        if (can_block(field, app) && pred(field)) names.push_back(*field.field_name(app));
    return names;
}

}  // namespace

std::optional<ui::SharedString> missing_value(bool required, std::string_view text) {
    if (!required || !FormValue::text(ui::SharedString(text)).is_empty()) return std::nullopt;
    return ui::SharedString::from_static("Fill in this field.");
}

std::optional<ui::SharedString> check_or_missing(const std::optional<ui::SharedString>& checked, bool required,
                                                 std::string_view text) {
    if (checked && !checked->empty()) return checked;
    return missing_value(required, text);
}

Validity gated_missing_value(const ui::ElementId& id, LiveFormFieldState& cell, bool required, ui::Window& window,
                             ui::App& app) {
    // A control that cannot block has nothing to show: no slot, no hooks, nothing to pay each frame.
    if (!required) return {};
    const ui::Handle<ValidationDisplay> display = util::validation_slot(window, id);
    const std::optional<ui::SharedString> missing =
        required && cell.value.is_empty() ? missing_value(true, {}) : std::nullopt;
    display.update(app, [&](ValidationDisplay& d) {
        d.sync(validation::resolve(false, {}, missing, std::nullopt));
        // A value chosen since settles what a blocked submission showed; only a submission shows it again.
        if (d.displayed().is_invalid && !d.pending().is_invalid) d.commit();
    });
    validation::FormHooks hooks = validation::form_hooks(display);
    cell.commit_validation = std::move(hooks.commit);
    cell.reset_validation = std::move(hooks.reset);
    return display.read(app).displayed();
}

FormData collect_data(const std::vector<FormField>& fields, ui::App& app) {
    FormData data;
    for (const FormField& field : fields) {
        if (!field.is_successful(app)) continue;
        auto name = field.field_name(app);
        if (!name) continue;
        FormValue value = field.read(app);
        const auto* keys = value.as_keys();
        if (keys && keys->empty() && field.empty_keys_submits_empty)
            value = FormValue::text(ui::SharedString());
        const auto* flag = value.as_flag();
        keys = value.as_keys();
        if ((flag && !*flag) || (keys && keys->empty())) continue;
        data.push(std::move(*name), std::move(value));
    }
    return data;
}

std::vector<ui::SharedString> missing_required_fields(const std::vector<FormField>& fields, ui::App& app) {
    return names_where(fields, app, [&](const FormField& f) { return misses_required(f, app); });
}

std::vector<ui::SharedString> fields_in_error(const std::vector<FormField>& fields, ui::App& app) {
    return names_where(fields, app, [&](const FormField& f) { return has_error(f, app); });
}

FormField::WindowHook first_invalid_focus(const std::vector<FormField>& fields, ui::App& app) {
    const auto blocker = std::find_if(fields.begin(), fields.end(), [&](const FormField& f) {
        return can_block(f, app) && (has_error(f, app) || misses_required(f, app));
    });
    return blocker == fields.end() ? FormField::WindowHook() : blocker->focus;
}

void Submission::run(const std::optional<ui::Handle<bool>>& latch, ui::Window& window, ui::App& app) const {
    // Every field shows its errors, not only those a blur has committed.
    for (const FormField& field : fields) field.commit(app);
    const FormData data = collect_data(fields, app);
    const bool blocked =
        behavior == ValidationBehavior::Native &&
        (!missing_required_fields(fields, app).empty() || !fields_in_error(fields, app).empty());
    if (!blocked) {
        if (const auto submit = on_submit) submit(data, window, app);
        return;
    }
    if (const auto focus = first_invalid_focus(fields, app)) {
        // Through the Enter door the focus moves on the key's release, which must activate nothing.
        if (latch) {
            latch->update(app, [](bool& armed) { armed = true; });
        } else {
            focus(window, app);
        }
    }
    if (const auto invalid = on_invalid) invalid(data, window, app);
}

}  // namespace form

// ------------------------------------------------------------------------------------------ form

namespace {
constexpr std::size_t FIELDS_AT_ONCE = 3;
}  // namespace

Form::Form() = default;
Form::~Form() = default;

Form& Form::operator=(Form&&) noexcept = default;

ORVANE_BUILDER_SETTER(Form, validation_errors, ValidationErrors, validation_errors)
ORVANE_BUILDER_SETTER(Form, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(Form, on_submit, FormDataHandler, on_submit)
ORVANE_BUILDER_SETTER_PAIR(Form, on_reset, FormHandler, on_reset)
ORVANE_BUILDER_SETTER(Form, on_invalid, FormDataHandler, on_invalid)

Form& Form::field(FormField field) & {
    // A registration is large and a form is built every frame: room for a usual form's fields at once
    // spares the vector growing field by field, while staying a small allocation.
    if (f_.fields.empty()) f_.fields.reserve(FIELDS_AT_ONCE);
    f_.fields.push_back(std::move(field));
    return *this;
}
Form&& Form::field(FormField f) && {
    return std::move(field(std::move(f)));
}

FormData Form::data(ui::App& app) const { return form::collect_data(f_.fields, app); }

FormHandler Form::submit_handler() const {
    return [submission = form::Submission{f_.fields, f_.validation_behavior, f_.on_submit, f_.on_invalid}](
               ui::Window& window, ui::App& app) { submission.run(std::nullopt, window, app); };
}

// Restores first, so a field's restore cannot bring back what the later steps hide. Success, names and
// blocking are not consulted: a disabled field is restored too.
FormHandler Form::reset_handler() const {
    std::vector<FormField::WindowHook> restores;
    std::vector<FormField::AppHook> hides;
    for (const FormField& field : f_.fields) {
        if (field.restore) restores.push_back(field.restore);
        if (field.clear_server_errors) hides.push_back(field.clear_server_errors);
    }
    for (const FormField& field : f_.fields)
        if (field.reset_validation_of) hides.push_back(field.reset_validation_of);
    return [restores = std::move(restores), hides = std::move(hides), on_reset = f_.on_reset](
               ui::Window& window, ui::App& app) {
        for (const auto& restore : restores) restore(window, app);
        for (const auto& hide : hides) hide(app);
        if (on_reset) on_reset(window, app);
    };
}

namespace {

bool is_plain_enter(const ui::Keystroke& k) {
    return k.key == "enter" && !k.modifiers.control && !k.modifiers.alt && !k.modifiers.platform;
}

// The Enter latch, keyed by the first field's state entity (entities outlive frames); none when no
// field has one, since then no field can submit on Enter either.
std::optional<ui::Handle<bool>> enter_latch(const std::vector<FormField>& fields, ui::Window& window) {
    const auto keyed =
        std::find_if(fields.begin(), fields.end(), [](const FormField& f) { return f.state_id; });
    if (keyed == fields.end()) return std::nullopt;
    return window.keyed_state<bool>(ui::ElementId("form-enter-latch", *keyed->state_id),
                                    [] { return false; });
}

void disarm(const std::optional<ui::Handle<bool>>& latch, ui::App& app) {
    if (latch && latch->read(app)) latch->update(app, [](bool& armed) { armed = false; });
}

// Bubble phase, so a focused control that handles Enter itself and stops it keeps it from the form.
ui::Div enter_door(ui::Div root, std::shared_ptr<const form::Submission> submission,
                   std::optional<ui::Handle<bool>> latch) {
    return std::move(root).on_key_down(
        [submission, latch](const ui::KeyDownEvent& event, ui::Window& window, ui::App& app) {
            // A latch still armed belongs to a keystroke whose release never came here.
            disarm(latch, app);
            if (!is_plain_enter(event.keystroke)) return;
            const bool from_field =
                std::any_of(submission->fields.begin(), submission->fields.end(),
                            [&](const FormField& f) { return f.submits_on_enter(window, app); });
            if (from_field) submission->run(latch, window, app);
        });
}

// The release of a blocked Enter moves the focus, after its dispatch, and activates nothing: without
// that, the element the focus lands on would take the release as a keyboard click.
ui::Div enter_release(ui::Div root, std::shared_ptr<const form::Submission> submission,
                      std::optional<ui::Handle<bool>> latch) {
    if (!latch) return root;
    return std::move(root).capture_key_up(
        [submission, latch = *latch](const ui::KeyUpEvent& event, ui::Window& window, ui::App& app) {
            if (!is_plain_enter(event.keystroke) || !latch.read(app)) return;
            latch.update(app, [](bool& armed) { armed = false; });
            window.prevent_default();
            if (auto focus = form::first_invalid_focus(submission->fields, app))
                window.defer([focus = std::move(focus)](ui::Window& w, ui::App& app) { focus(w, app); });
        });
}

// A last child of no size that routes the record while it prepaints: by then every field of the frame
// has rendered and published its name, which the form's own render comes too early to see. The
// per-field receipts make a settled frame write nothing.
ui::AnyElement server_message_delivery(std::shared_ptr<const form::Submission> submission,
                                       ValidationErrors record) {
    return ui::canvas(
               [submission = std::move(submission), record = std::move(record)](ui::Bounds, ui::Window&,
                                                                                ui::App& app) {
                   for (const FormField& field : submission->fields) field.deliver_server_errors(record, app);
               },
               [](ui::Bounds, ui::Window&, ui::App&) {})
        .absolute()
        .size(ui::px(0));
}

}  // namespace

ui::AnyElement Form::render(ui::Window& window, ui::App&) && {
    const bool routes = std::any_of(f_.fields.begin(), f_.fields.end(), [](const FormField& f) {
        return static_cast<bool>(f.set_server_errors);
    });
    auto latch = enter_latch(f_.fields, window);
    auto submission = std::make_shared<const form::Submission>(form::Submission{
        std::move(f_.fields), f_.validation_behavior, std::move(f_.on_submit), std::move(f_.on_invalid)});

    ui::Div root = ui::div().flex().flex_col().gap(ui::px(16)).w_full();
    root = enter_door(std::move(root), submission, latch);
    root = enter_release(std::move(root), submission, latch);
    for (ui::AnyElement& child : f_.children) root.child(std::move(child));
    if (routes) root.child(server_message_delivery(std::move(submission), f_.validation_errors));
    return util::apply_sx(std::move(root), sx_slot());
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
