#pragma once
// The checkbox and the checkbox group. A checkbox is a small square control followed by its label:
// an accent fill fades and grows in when it is checked while a check mark strokes itself on a canvas;
// an indeterminate box shows a dash. It toggles on a pointer click and on Space (never on Enter),
// keeps its own value unless the caller controls it, writes a live form field every frame and shows
// validation as its behaviour says. The group lays out a set of boxes controlled by one set of keys
// and submits the checked keys in option order.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvane/components/form.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// What the caller's indicator and content functions are handed.
struct CheckboxState {
    bool is_selected = false;
    bool is_indeterminate = false;
    bool is_disabled = false;
    bool is_read_only = false;
    bool is_invalid = false;  // the displayed validity, not the raw flag
    bool is_required = false;
    friend constexpr bool operator==(const CheckboxState&, const CheckboxState&) = default;
};

// Labels "Small" and "Medium".
ORVANE_ENUM_EXT(CheckboxSize, (Sm, Md),
                [[nodiscard]] constexpr float control_side() const noexcept { return value_ == Sm ? 14.0f : 16.0f; }
                [[nodiscard]] constexpr float indicator_side() const noexcept { return value_ == Sm ? 10.0f : 12.0f; }
                [[nodiscard]] constexpr float text_size() const noexcept { return value_ == Sm ? 12.0f : 14.0f; }
                [[nodiscard]] constexpr float line_height() const noexcept { return value_ == Sm ? 16.0f : 20.0f; });

namespace checkbox {
inline constexpr std::uint64_t FILL_FADE_MS = 200;
inline constexpr std::uint64_t FILL_SCALE_MS = 100;
inline constexpr float FILL_REST_SCALE = 0.7f;
inline constexpr std::uint64_t FILL_BG_MS = 200;
inline constexpr std::uint64_t CHECK_DRAW_DELAY_MS = 15;
inline constexpr std::uint64_t CHECK_DRAW_MS = 150;
inline constexpr std::uint64_t CHECK_UNDRAW_MS = 200;
// Gap from the control to the label; the supporting text is indented by the control side plus it.
inline constexpr float LABEL_GAP = 12.0f;

// The eased fraction of a drawing check at linear progress t: a 15 ms hold, then linear over 150 ms.
[[nodiscard]] float draw_ease(float t) noexcept;
}  // namespace checkbox

using CheckboxRender = ui::Callback<ui::AnyElement(const CheckboxState&)>;
using BoolChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;

class [[nodiscard]] Checkbox : public util::Styled<Checkbox> {
public:
    explicit Checkbox(ui::ElementId id);
    Checkbox(Checkbox&&) noexcept = default;
    Checkbox& operator=(Checkbox&& other) noexcept;
    ~Checkbox();

    Checkbox&& is_selected(bool checked) &&;
    Checkbox&& default_selected(bool checked) &&;
    Checkbox&& is_indeterminate(bool on) &&;
    Checkbox&& is_disabled(bool on) &&;
    Checkbox&& is_read_only(bool on) &&;
    Checkbox&& is_required(bool on) &&;
    Checkbox&& is_invalid(bool on) &&;
    template <class F>
    Checkbox&& validate(F&& check) && {
        f_.validate = make_validator<bool>(std::forward<F>(check));
        return std::move(*this);
    }
    Checkbox&& validation_errors(Messages messages) &&;
    Checkbox&& error_message(ui::SharedString text) &&;
    Checkbox&& validation_behavior(ValidationBehavior behavior) &&;
    Checkbox&& name(ui::SharedString name) &&;
    Checkbox& value(ui::SharedString value) &;
    Checkbox&& value(ui::SharedString value) &&;
    // Appends the label; a plain string also becomes the accessible label text.
    template <class T>
        requires ui::IntoElement<T> || std::is_convertible_v<T, std::string_view>
    Checkbox&& label(T&& label) && {
        if constexpr (std::is_convertible_v<T, std::string_view>) {
            ui::SharedString text{std::string_view(label)};
            f_.label_text = text;
            f_.children.emplace_back(text_element(std::move(text)));
        } else {
            f_.children.emplace_back(std::forward<T>(label));
        }
        return std::move(*this);
    }
    template <class T>
        requires ui::IntoElement<T>
    Checkbox&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    Checkbox&& description(ui::SharedString text) &&;
    Checkbox&& aria_label(ui::SharedString text) &&;
    Checkbox&& indicator(CheckboxRender render) &&;
    Checkbox&& content(CheckboxRender render) &&;
    Checkbox&& is_round(bool on) &&;
    Checkbox&& hover_bg(ui::Hsla color) &&;
    Checkbox&& radius(float px) &&;
    Checkbox&& size(CheckboxSize size) &&;
    Checkbox&& text_size(float px) &&;
    Checkbox&& variant(FieldVariant variant) &&;
    Checkbox& on_change(BoolChange handler) &;
    Checkbox&& on_change(BoolChange handler) &&;
    // Used by the checkbox group: the accessible label text, and a second form state whose focus
    // this box also fills.
    Checkbox&& a11y_label(ui::SharedString text) &&;
    Checkbox& form_focus_target(LiveFormCell target) &;
    Checkbox&& form_focus_target(LiveFormCell target) &&;
    // Used by the table: off, the box answers the pointer but takes no focus and is no tab stop; a
    // press focuses the part around it, whose keys stand in for the box's (the rows the table's
    // keyboard selects).
    Checkbox&& takes_focus(bool on) &&;

    // The field this box submits; none without a name. Writes the builder's value into the live
    // state the render keeps rewriting.
    [[nodiscard]] std::optional<FormField> form_field() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend class CheckboxGroup;  // marks its options as a group's
    static ui::AnyElement text_element(ui::SharedString text);

    struct Fields : FlagFieldSettings {
        bool is_indeterminate = false;
        bool is_option = false;  // a group's option: the group's label says why it blocks, not the option's
        bool is_read_only = false;
        FieldVariant variant = FieldVariant::Primary;
        CheckboxRender indicator;
        CheckboxRender content;
        bool is_round = false;
        std::optional<ui::Hsla> hover_bg;
        std::optional<float> radius;
        CheckboxSize size = CheckboxSize::Md;
        std::optional<float> text_size;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> label_text;
        std::optional<ui::SharedString> aria_label;
        std::optional<ui::SharedString> error_message;
        std::vector<ui::AnyElement> children;
        LiveFormCell form_focus_target;
        bool takes_focus = true;
    };
    util::Record<Fields> f_;

    // Steps of the render.
    [[nodiscard]] ui::Div control(const CheckboxState& state, const ui::FocusHandle& focus, ui::Window& window,
                                  ui::App& app) const;
    [[nodiscard]] ui::Div checkbox_row(ui::Div control, const CheckboxState& state, const ui::FocusHandle& focus,
                                       const Validity& shown, ui::App& app);
    [[nodiscard]] ui::AnyElement with_messages(ui::Div row, const Validity& shown, ui::Window& window, ui::App& app);
};

// One option of a checkbox group.
class CheckboxOption {
public:
    CheckboxOption(ui::SharedString key, ui::SharedString label) : key_(std::move(key)), label_(std::move(label)) {}
    CheckboxOption&& description(ui::SharedString text) && {
        description_ = std::move(text);
        return std::move(*this);
    }
    CheckboxOption&& is_disabled(bool on) && {
        is_disabled_ = on;
        return std::move(*this);
    }
    [[nodiscard]] const ui::SharedString& key() const noexcept { return key_; }
    [[nodiscard]] const ui::SharedString& label() const noexcept { return label_; }
    [[nodiscard]] const std::optional<ui::SharedString>& description() const noexcept { return description_; }
    [[nodiscard]] bool disabled() const noexcept { return is_disabled_; }

private:
    ui::SharedString key_;
    ui::SharedString label_;
    std::optional<ui::SharedString> description_;
    bool is_disabled_ = false;
};

using KeySet = std::unordered_set<ui::SharedString>;
using OnGroupChange = ui::Callback<void(const KeySet&, ui::Window&, ui::App&)>;

class [[nodiscard]] CheckboxGroup : public util::Styled<CheckboxGroup> {
public:
    CheckboxGroup(ui::ElementId id, std::vector<CheckboxOption> options);
    CheckboxGroup(CheckboxGroup&&) noexcept = default;
    CheckboxGroup& operator=(CheckboxGroup&& other) noexcept;
    ~CheckboxGroup();

    CheckboxGroup&& name(ui::SharedString name) &&;
    CheckboxGroup&& label(ui::SharedString text) &&;
    CheckboxGroup&& description(ui::SharedString text) &&;
    CheckboxGroup&& error_message(ui::SharedString text) &&;
    template <class R>
    CheckboxGroup&& value(const R& keys) && {
        f_.value = KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    template <class R>
    CheckboxGroup&& default_value(const R& keys) && {
        f_.default_value = KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    CheckboxGroup&& value(std::initializer_list<ui::SharedString> keys) && {
        f_.value = KeySet(keys);
        return std::move(*this);
    }
    CheckboxGroup&& default_value(std::initializer_list<ui::SharedString> keys) && {
        f_.default_value = KeySet(keys);
        return std::move(*this);
    }
    CheckboxGroup&& orientation(Orientation orientation) &&;
    CheckboxGroup&& variant(FieldVariant variant) &&;
    CheckboxGroup&& is_disabled(bool on) &&;
    CheckboxGroup&& is_invalid(bool on) &&;
    CheckboxGroup&& is_read_only(bool on) &&;
    CheckboxGroup&& is_required(bool on) &&;
    CheckboxGroup&& on_change(OnGroupChange handler) &&;

    [[nodiscard]] std::optional<FormField> form_field() const;
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        std::optional<ui::SharedString> name;
        ui::ElementId id;
        std::vector<CheckboxOption> options;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> description;
        std::optional<ui::SharedString> error_message;
        std::optional<KeySet> value;
        KeySet default_value;
        Orientation orientation = Orientation::Vertical;
        FieldVariant variant = FieldVariant::Primary;
        bool is_disabled = false;
        bool is_read_only = false;
        bool is_invalid = false;
        bool is_required = false;
        OnGroupChange on_change;
        LiveFormCell form_state;
    };
    util::Record<Fields> f_;

    // Steps of the render.
    [[nodiscard]] std::optional<std::size_t> first_enabled() const;
    [[nodiscard]] ui::AnyElement option_box(std::size_t i, const std::shared_ptr<const KeySet>& selection,
                                            const std::optional<ui::Handle<KeySet>>& own, bool invalid,
                                            bool focus_target, const ui::App& app) const;
};

namespace checkbox {
// The keys of the enabled options, in option order, that are in the set (none for a disabled group).
[[nodiscard]] FormValue::Keys submitted_keys(const std::vector<CheckboxOption>& options, const KeySet& selected,
                                             bool group_disabled);
}  // namespace checkbox

}  // namespace orvane
