#pragma once
// What validity a field reports and when it shows it. The live validity (every source, every render) is
// what a form consults; the painted validity is what the field shows, which under the form's Native
// behaviour waits for a commit (a blur after a change, a toggle or step, a submission attempt).

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"
#include "ui/window.hpp"

namespace orvane {

using Messages = std::vector<ui::SharedString>;

struct Validity {
    Messages messages;
    bool is_invalid = false;

    // The messages joined with one space, as the accessible description reads them.
    [[nodiscard]] std::string joined() const;
    // The text of the field's error row: each message on a line of its own, so that two never read as
    // one sentence.
    [[nodiscard]] std::string error_row() const;
    friend bool operator==(const Validity&, const Validity&) = default;
};

// The caller's check of a value: a message when the value is not acceptable.
template <class T>
using Validator = std::shared_ptr<const std::function<std::optional<ui::SharedString>(const T&)>>;

template <class T, class F>
Validator<T> make_validator(F&& check) {
    return std::make_shared<const std::function<std::optional<ui::SharedString>(const T&)>>(std::forward<F>(check));
}

enum class ValidationBehavior : std::uint8_t { Native, Allow };

// A server response for a whole form: messages per field name, stamped with a process-unique revision.
class ValidationErrors {
public:
    ValidationErrors();
    // The name's entry becomes this one message; the record takes a fresh revision.
    ValidationErrors&& set(ui::SharedString name, ui::SharedString message) &&;
    ValidationErrors& set(ui::SharedString name, ui::SharedString message) &;
    [[nodiscard]] const Messages* get(std::string_view name) const;
    [[nodiscard]] std::uint64_t revision() const noexcept { return revision_; }

private:
    std::uint64_t revision_;
    std::map<std::string, Messages, std::less<>> entries_;
};

// When a field shows its validator's result: the pending half of the last render and the snapshot it
// paints, landed by commits.
class ValidationDisplay {
public:
    // Replaces the pending validity; a queued commit lands now.
    void sync(Validity pending);
    [[nodiscard]] const Validity& pending() const noexcept { return pending_; }
    [[nodiscard]] const Validity& displayed() const noexcept { return displayed_; }
    // Copies pending into displayed; false (nothing changed) when they are equal.
    bool commit();
    // Clears what is shown; true when something was shown or queued.
    bool reset();
    // Takes back a shown message whose fault is mended, without waiting for a commit; true when it was
    // shown. With no message left the display is valid again.
    bool withdraw(const ui::SharedString& message);
    // How many resets the display has had: a focus visit it saw one go by counts from there.
    [[nodiscard]] std::uint32_t resets() const noexcept { return resets_; }
    void queue_commit() noexcept { queued_ = true; }
    [[nodiscard]] bool is_queued() const noexcept { return queued_; }

    friend bool operator==(const ValidationDisplay&, const ValidationDisplay&) = default;

private:
    Validity pending_;
    Validity displayed_;
    bool queued_ = false;
    std::uint32_t resets_ = 0;
};

namespace validation {

// The live validity: the server errors, then the validator's message; an error message alone marks the
// field invalid.
Validity resolve(bool is_invalid, const Messages& server_errors, const std::optional<ui::SharedString>& validate_result,
                 const std::optional<ui::SharedString>& error_message);

// The validity the field paints. Under Native the validator's part is the committed snapshot, and the
// error message only names a result already invalid without a message: alone it paints nothing (the
// form's on_invalid reports a submission such a field blocks).
Validity display_validity(ValidationBehavior behavior, const Validity& live, bool is_invalid,
                          const Messages& server_errors, const Validity& displayed,
                          const std::optional<ui::SharedString>& error_message);

// Folds a second shown validity into one field's: invalid when either is, each message once, in order.
// For a field that paints two displays (its own and its text's) or two ends under one message line.
void fold(Validity& shown, const Validity& other);

// The value the field held when it gained focus, once, on the first render after focus left; nothing
// otherwise. `id` names the latch slot (the field's id scoped with "left-focus"). A caller commits only
// when the answer differs from the current value, so a blur without a change commits nothing.
// `resets` is the count of the field's display (`ValidationDisplay::resets`): a form reset during the
// visit restarts it at the reset, so what was changed before the reset never shows after it, also
// when the focus leaves for the very Reset button.
template <class T>
std::optional<T> left_focus(const ui::ElementId& id, bool focused, const T& value, std::uint32_t resets,
                            ui::Window& window, ui::App& app) {
    struct Visit {
        std::optional<T> held;
        std::uint32_t resets = 0;
    };
    auto latch = window.keyed_state<Visit>(id, [] { return Visit{}; });
    const Visit& visit = latch.read(app);
    if (focused) {
        if (!visit.held || visit.resets != resets) latch.update(app, [&](Visit& v) { v = Visit{value, resets}; });
        return std::nullopt;
    }
    if (!visit.held) return std::nullopt;
    const bool reset_since = visit.resets != resets;
    std::optional<T> held = latch.update(app, [](Visit& v) { return std::exchange(v.held, std::nullopt); });
    return reset_since ? std::optional<T>(value) : held;
}

// Queues a commit that the next render's sync lands, and notifies every time, so the owning view
// renders again even when a controlled parent ignores the change callback.
void queue_commit(const ui::Handle<ValidationDisplay>& display, ui::App& app);

// The hook a form calls on a field (commit or clear its displayed validation).
using FieldHook = ui::Callback<void(ui::App&)>;
struct FormHooks {
    FieldHook commit;
    FieldHook reset;
};
// The commit and reset hooks over a display; each notifies only when it changed what is shown.
FormHooks form_hooks(const ui::Handle<ValidationDisplay>& display);

}  // namespace validation
}  // namespace orvane
