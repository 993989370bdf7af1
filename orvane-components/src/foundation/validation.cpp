/*
 * Collects the validation messages of a field and decides when they are shown. ValidationDisplay
 * holds two states: sync stores the latest result as pending, and commit, or a sync while a commit
 * is queued, copies it to the displayed one. The functions in `validation` build a Validity from
 * its sources, choose what to paint for a given behavior, and wrap commit and reset as hooks for a
 * form.
 */
#include "orvane/components/validation.hpp"

#include <algorithm>

namespace orvane {
namespace {

// One counter serves all instances, so separately built or changed error sets get different
// revisions. Relaxed order is enough, as the number has to be unique but publishes no other data.
std::uint64_t next_revision() noexcept {
    static std::atomic<std::uint64_t> counter{1};
    return counter.fetch_add(1, std::memory_order_relaxed);
}

std::string joined_with(const Messages& messages, char separator) {
    std::string text;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        if (i > 0) text += separator;  // between every two, an empty message too
        text += messages[i].view();
    }
    return text;
}

}  // namespace

std::string Validity::joined() const { return joined_with(messages, ' '); }

std::string Validity::error_row() const { return joined_with(messages, '\n'); }

ValidationErrors::ValidationErrors() : revision_(next_revision()) {}

ValidationErrors& ValidationErrors::set(ui::SharedString name, ui::SharedString message) & {
    // Replaces the messages already held under this name; it does not append to them.
    entries_[name.str()] = Messages{std::move(message)};
    revision_ = next_revision();
    return *this;
}

ValidationErrors&& ValidationErrors::set(ui::SharedString name, ui::SharedString message) && {
    // Inside this overload *this is an lvalue, so the call picks the & overload and does not
    // recurse.
    return std::move(set(std::move(name), std::move(message)));
}

// The pointer refers into entries_, so it must not outlive this object; null means the name has no
// entry.
const Messages* ValidationErrors::get(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

void ValidationDisplay::sync(Validity pending) {
    pending_ = std::move(pending);
    // A queued commit waits for the next sync, so that it shows the result handed in there and not
    // an older one. It is used up by that one sync.
    if (queued_) {
        queued_ = false;
        displayed_ = pending_;
    }
}

bool ValidationDisplay::commit() {
    queued_ = false;
    if (pending_ == displayed_) return false;
    displayed_ = pending_;
    return true;
}

// Removes one message without a new validation run. pending_ stays as it is, so a later commit can
// bring the message back.
bool ValidationDisplay::withdraw(const ui::SharedString& message) {
    const auto shown = std::find(displayed_.messages.begin(), displayed_.messages.end(), message);
    if (shown == displayed_.messages.end()) return false;
    displayed_.messages.erase(shown);
    if (displayed_.messages.empty()) displayed_.is_invalid = false;
    return true;
}

bool ValidationDisplay::reset() {
    // A queued commit counts as something to clear, so the caller is told of a change even if
    // nothing was displayed yet.
    const bool shown = queued_ || !displayed_.messages.empty() || displayed_.is_invalid;
    ++resets_;
    queued_ = false;
    if (shown) displayed_ = Validity{};
    return shown;
}

namespace validation {

Validity resolve(bool is_invalid, const Messages& server_errors, const std::optional<ui::SharedString>& validate_result,
                 const std::optional<ui::SharedString>& error_message) {
    Validity validity{server_errors, false};
    // A check that answers with an empty message has nothing to say against the value.
    if (validate_result && !validate_result->empty()) validity.messages.push_back(*validate_result);
    // error_message is a fallback for when no other message exists, and it makes the field invalid
    // even if is_invalid is false.
    if (validity.messages.empty() && error_message) {
        validity.messages.push_back(*error_message);
        validity.is_invalid = true;
        return validity;
    }
    validity.is_invalid = is_invalid || !validity.messages.empty();
    return validity;
}

Validity display_validity(ValidationBehavior behavior, const Validity& live, bool is_invalid,
                          const Messages& server_errors, const Validity& displayed,
                          const std::optional<ui::SharedString>& error_message) {
    if (behavior == ValidationBehavior::Allow) return live;
    Validity painted = resolve(is_invalid, server_errors, std::nullopt, std::nullopt);
    painted.messages.insert(painted.messages.end(), displayed.messages.begin(), displayed.messages.end());
    painted.is_invalid = painted.is_invalid || displayed.is_invalid;
    // Unlike in resolve, the fallback text does not make the field invalid here; it needs an
    // invalid state that has no message of its own.
    if (painted.is_invalid && painted.messages.empty() && error_message) painted.messages.push_back(*error_message);
    return painted;
}

void fold(Validity& shown, const Validity& other) {
    if (!other.is_invalid) return;
    shown.is_invalid = true;
    for (const ui::SharedString& m : other.messages)
        if (std::find(shown.messages.begin(), shown.messages.end(), m) == shown.messages.end()) shown.messages.push_back(m);
}

}  // namespace validation
namespace validation {

void queue_commit(const ui::Handle<ValidationDisplay>& display, ui::App& app) {
    display.update(app, [](ValidationDisplay& d, ui::Context<ValidationDisplay>& ctx) {
        d.queue_commit();
        ctx.notify();
    });
}

// The two hooks differ in the member function they run. Both steps return whether the display
// changed, and the context is notified only then.
FormHooks form_hooks(const ui::Handle<ValidationDisplay>& display) {
    const auto hook = [](ui::Handle<ValidationDisplay> handle, bool (ValidationDisplay::*step)()) {
        return FieldHook([handle = std::move(handle), step](ui::App& app) {
            handle.update(app, [step](ValidationDisplay& d, ui::Context<ValidationDisplay>& ctx) {
                if ((d.*step)()) ctx.notify();
            });
        });
    };
    return {hook(display, &ValidationDisplay::commit), hook(display, &ValidationDisplay::reset)};
}

}  // namespace validation
}  // namespace orvane
