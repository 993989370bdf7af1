/*
 * Holds form values and the hooks through which a form reads, resets, validates and focuses its
 * fields. A FormField is a set of optional callbacks: constant makes one with a fixed value, and
 * live makes one that reads a cell shared with the control, so later writes to the cell are seen
 * without building the field again. FormData looks up collected entries by name, and a name may
 * occur more than once. Server errors pass from a record through deliver_server_errors to the
 * field's setter, while RoutedErrors remembers which revision it last took.
 */
#include "orvane/components/form.hpp"

#include <charconv>
#include <cmath>

#include "ui/window.hpp"

namespace orvane {
namespace {

// Shortest digits that read back as the same number, never in scientific notation.
std::string number_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    // Without an exponent the largest double needs 309 digits and the smallest about 324 decimals;
    // 400 bytes hold either with its sign and point.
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
    // Each pass strips one space from the front, so a space followed by a tab and "a" takes two
    // passes and then returns false. Text that runs out, or was empty at the start, is blank.
    // Whole sequences are compared because many of these spaces take several bytes.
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
    // The index follows the order of the variant's alternatives: text, number, flag, keys.
    // is_empty relies on the same order, and in both the default branch reads alternative 3, so a
    // new alternative needs its own case in each.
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
                // Comparing addresses finds the first element even if a later key has equal text.
                // Keys a and b give "a,b", and no keys give an empty string.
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
            // A number is never empty, not even 0 or NaN.
            return false;
        case 2:
            // An off flag counts as empty, which is how a required checkbox left unchecked ends up
            // in missing_required.
            return !std::get<2>(value_);
        default:
            return std::get<3>(value_).empty();
    }
}

// The first entry with the name wins. The pointer refers to the stored entry, so it must not be
// kept across changes to the data.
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

// Collects from every entry of that name, in order. Keys are spread out one string each, where
// text would join them with commas; an empty key list adds nothing, but an off flag adds an empty
// string.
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
        // An absent field and an empty one are treated alike, and the result keeps the order of
        // the names asked for.
        if (!v || v->is_empty()) missing.push_back(name);
    }
    return missing;
}

// ------------------------------------------------------------------------------------------ fields

bool RoutedErrors::deliver(const Messages& messages, std::uint64_t revision) {
    // A revision is taken once. Delivering it again after clear does not bring the messages back,
    // since clear leaves routed_revision as it was.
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
    // The reader returns a copy of the captured value, so the form can read it as often as it
    // likes.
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
    // The hooks capture the shared cell itself, so they keep it alive and see whatever the control
    // wrote last.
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

FormField&& FormField::name(ui::SharedString name) && {
    name_ = std::move(name);
    return std::move(*this);
}

FormField&& FormField::is_required(bool required) && {
    is_required_ = required;
    return std::move(*this);
}

FormField&& FormField::validation_behavior(ValidationBehavior behavior) && {
    behavior_ = behavior;
    return std::move(*this);
}

bool FormField::blocks_submission(ui::App& app) const {
    // A behaviour supplied by callback outranks the stored one, and only Native blocks.
    return (behavior_of ? behavior_of(app) : behavior_) == ValidationBehavior::Native;
}

std::optional<ui::SharedString> FormField::field_name(ui::App& app) const {
    // A fixed name outranks name_of; with neither, the field is unnamed.
    if (name_) return name_;
    if (name_of) return name_of(app);
    return std::nullopt;
}

// A field without these hooks counts as successful, valid and editable, so simple fields need to
// set none of them.
bool FormField::is_successful(ui::App& app) const { return successful_of ? successful_of(app) : true; }
bool FormField::is_invalid(ui::App& app) const { return invalid_of ? invalid_of(app) : false; }
bool FormField::is_read_only(ui::App& app) const { return read_only_of ? read_only_of(app) : false; }

bool FormField::submits_on_enter(ui::Window& window, ui::App& app) const {
    return submits_on_enter_of ? submits_on_enter_of(window, app) : false;
}

void FormField::commit(ui::App& app) const {
    if (commit_of) commit_of(app);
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
    // A record without an entry for this field yields empty messages. If the field still shows
    // "Taken" from an earlier record, that empty delivery goes through and replaces it.
    const Messages messages = entry ? *entry : Messages{};
    if (messages.empty() && server_errors(app).empty()) return;
    // The revision travels with the messages so the receiver can tell a repeat from a new
    // delivery, as RoutedErrors::deliver does.
    set_server_errors(app, messages, record.revision());
}

}  // namespace orvane
