#pragma once
// The one-time-password input. `OtpState` is the caller-owned record: a fixed number of single-char
// cells (a space marks an empty one), the caret cell, the focus handle the whole row shares, and the
// mirrors a form reads. `InputOTP` draws a state as a row of slots with a caret and edits it from the
// keyboard, the clipboard and the pointer; to assistive technology and to a form the row is one text
// input (`FormField::code`), and Enter is left to the form. A form that requires the code and finds it
// empty on a submission has the row say so until the next edit.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/form.hpp"
#include "orvane/components/library.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"

namespace ui {
class Window;
}

namespace orvane {

// The chars a slot accepts. Labels "Digits", "Alphanumeric", "Any".
ORVANE_ENUM_EXT(OtpPattern, (Digits, Alphanumeric, Any),
                // Digits: ASCII digits; Alphanumeric: ASCII letters and digits; Any: everything but
                // the control chars (U+0000 to U+001F, U+007F to U+009F), the space included.
                [[nodiscard]] constexpr bool accepts(char32_t ch) const noexcept {
                    const bool digit = ch >= U'0' && ch <= U'9';
                    const bool letter = (ch >= U'a' && ch <= U'z') || (ch >= U'A' && ch <= U'Z');
                    switch (value_) {
                    case Digits: return digit;
                    case Alphanumeric: return digit || letter;
                    case Any: return !(ch <= 0x1F || (ch >= 0x7F && ch <= 0x9F));
                    }
                    return false;
                });

// Where a char sits in its slot. Labels "Left", "Center", "Right".
ORVANE_ENUM(OtpTextAlign, Left, Center, Right);

class OtpState {
public:
    // max(length, 1) empty cells, the caret on cell 0, a new tab-stop focus handle.
    static OtpState with_length(ui::App& app, std::size_t length);

    [[nodiscard]] const std::vector<char32_t>& cells() const noexcept { return cells_; }
    [[nodiscard]] std::size_t cursor() const noexcept { return cursor_; }
    [[nodiscard]] ui::FocusHandle focus_handle() const { return focus_handle_; }

    // Cell i takes the text's i-th char (a space leaves it empty, chars past the last cell are
    // dropped); the caret goes after the last char, or onto the last cell.
    void set_code(std::string_view text);
    // The chars of the non-empty cells in cell order.
    [[nodiscard]] std::string code() const;
    [[nodiscard]] bool is_complete() const noexcept;
    void clear() noexcept;
    [[nodiscard]] const Messages& routed_errors() const noexcept { return routed_.routed_errors; }

    // ---- for the input and forms of the library
    void set_cell(std::size_t index, char32_t ch, LibraryKey) noexcept { cells_[index] = ch; }
    void set_cursor(std::size_t index, LibraryKey) noexcept { cursor_ = index < cells_.size() ? index : cells_.size() - 1; }
    [[nodiscard]] bool is_successful(LibraryKey) const noexcept { return is_successful_; }
    void set_successful(bool on, LibraryKey) noexcept { is_successful_ = on; }
    [[nodiscard]] const Validity& validity(LibraryKey) const noexcept { return validity_; }
    void set_validity(Validity validity, LibraryKey) { validity_ = std::move(validity); }
    [[nodiscard]] RoutedErrors& routed(LibraryKey) noexcept { return routed_; }
    // What a blocked submission found missing, shown until an edit settles it or a reset hides it.
    [[nodiscard]] ValidationDisplay& missing_display(LibraryKey) noexcept { return missing_; }
    [[nodiscard]] const ValidationDisplay& missing_display(LibraryKey) const noexcept { return missing_; }

private:
    OtpState(std::size_t length, ui::FocusHandle focus);

    std::vector<char32_t> cells_;
    std::size_t cursor_ = 0;
    ui::FocusHandle focus_handle_;
    bool is_successful_ = true;
    Validity validity_;
    RoutedErrors routed_;
    ValidationDisplay missing_;
};

inline constexpr char32_t OTP_EMPTY = U' ';
inline constexpr std::uint64_t SLOT_VALUE_IN_MS = 250;

// The value fade of one slot: the char it showed, a generation per change, where the fade started and
// the opacity last drawn.
struct SlotValueMotion {
    std::optional<char32_t> value;
    std::uint64_t generation = 0;
    float from = 0;
    std::shared_ptr<float> opacity = std::make_shared<float>(0.0f);
};

using CodeCallback = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;
using OtpSlotRender = ui::Callback<ui::AnyElement(std::size_t index, std::optional<char32_t> ch)>;
using PasteTransformer = ui::Callback<std::string(std::string_view)>;

class [[nodiscard]] InputOTP : public util::Styled<InputOTP> {
public:
    explicit InputOTP(ui::Handle<OtpState> state);
    InputOTP(InputOTP&&) noexcept;
    InputOTP& operator=(InputOTP&& other) noexcept;
    ~InputOTP();

    // Replaces the whole content of every slot.
    InputOTP&& slot(OtpSlotRender render) &&;
    InputOTP&& name(ui::SharedString name) &&;
    InputOTP&& aria_label(ui::SharedString label) &&;
    InputOTP&& variant(FieldVariant variant) &&;
    template <class F>
    InputOTP&& validate(F&& check) && {
        f_.validate = make_validator<std::string_view>(std::forward<F>(check));
        return std::move(*this);
    }
    template <class R>
        requires requires(const R& r) { std::begin(r); }
    InputOTP&& validation_errors(const R& messages) && {
        f_.validation_errors.assign(std::begin(messages), std::end(messages));
        return std::move(*this);
    }
    InputOTP&& validation_errors(std::initializer_list<ui::SharedString> messages) && {
        f_.validation_errors.assign(messages.begin(), messages.end());
        return std::move(*this);
    }
    InputOTP&& text_align(OtpTextAlign align) &&;
    InputOTP&& auto_focus(bool on) &&;
    // Rewrites pasted text before the slots take it.
    InputOTP&& paste_transformer(PasteTransformer transform) &&;
    InputOTP&& is_invalid(bool on) &&;
    InputOTP&& placeholder(ui::SharedString text) &&;
    InputOTP&& pattern(OtpPattern pattern) &&;
    // After every accepted edit, with the code.
    InputOTP&& on_change(CodeCallback handler) &&;
    InputOTP&& is_disabled(bool on) &&;
    // A bar between every group of three slots.
    InputOTP&& separator() &&;
    // When an edit completes the code.
    InputOTP&& on_complete(CodeCallback handler) &&;
    // Seeds the cells once, on the first render that carries it.
    InputOTP&& value(ui::SharedString code) &&;
    InputOTP&& slot_hover_bg(ui::Hsla color) &&;
    InputOTP&& radius(float px) &&;

    // The registration of a named input: `FormField::code` over its name and state.
    [[nodiscard]] std::optional<FormField> form_field() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::Handle<OtpState> state;
        OtpSlotRender slot;
        std::optional<ui::SharedString> name;
        std::optional<ui::SharedString> aria_label;
        FieldVariant variant = FieldVariant::Primary;
        Validator<std::string_view> validate;
        Messages validation_errors;
        OtpTextAlign text_align = OtpTextAlign::Center;
        bool auto_focus = false;
        PasteTransformer paste_transformer;
        bool is_invalid = false;
        std::optional<ui::SharedString> placeholder;
        OtpPattern pattern = OtpPattern::Digits;
        CodeCallback on_change;
        bool is_disabled = false;
        bool separator = false;
        CodeCallback on_complete;
        std::optional<ui::SharedString> value;
        std::optional<ui::Hsla> slot_hover_bg;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
