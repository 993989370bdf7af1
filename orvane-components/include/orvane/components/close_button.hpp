#pragma once
// The small square button with a close glyph that dismisses dialogs, panels, popovers and inline
// content: a 24 px box with a 16 px glyph in the muted colour, a hover fade to the default role's hover
// fill and a press that shrinks the box to 0.93. The press handler does the dismissing.

#include <optional>
#include <utility>

#include "orvane/components/button.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// The close button has one look.
ORVANE_ENUM(CloseButtonVariant, Default);

class [[nodiscard]] CloseButton : public util::Styled<CloseButton> {
public:
    explicit CloseButton(ui::ElementId id);
    CloseButton(CloseButton&&) noexcept = default;
    CloseButton& operator=(CloseButton&& other) noexcept;

    // The accessible name, in place of the localized close label.
    CloseButton&& aria_label(ui::SharedString label) &&;
    CloseButton&& hover_bg(ui::Hsla color) &&;
    CloseButton&& is_disabled(bool disabled) &&;
    // The corner radius; the press scales it with the box.
    CloseButton&& radius(float px) &&;
    // Caller-built content in place of the glyph and of `icon`.
    CloseButton&& content(ContentBuilder builder) &&;
    // Replaces the default glyph.
    template <class T>
    CloseButton& icon(T&& element) & {
        f_.icon.emplace(ui::AnyElement(std::forward<T>(element)));
        return *this;
    }
    template <class T>
    CloseButton&& icon(T&& element) && {
        return std::move(icon(std::forward<T>(element)));
    }
    CloseButton&& on_press(OnPress handler) &&;
    // Runs `next` after the current press handler (a sheet chains its dismissal this way).
    CloseButton&& then_press(OnPress next) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        bool is_disabled = false;
        std::optional<ui::SharedString> aria_label;
        std::optional<ui::AnyElement> icon;
        ContentBuilder content;
        OnPress on_press;
        std::optional<ui::Hsla> hover_bg;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;

    // The render's steps, one per layer; a Frame holds what the frame decided first.
    struct Frame;
    [[nodiscard]] Frame decide(ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div skin(const Frame& frame, ui::Window& window, ui::App& app);
    [[nodiscard]] ui::Div press_slot(ui::Div skin, const Frame& frame, ui::Window& window, ui::App& app) const;
    [[nodiscard]] ui::Div behaviour(ui::Div element, const Frame& frame, ui::Window& window, ui::App& app) const;
};

}  // namespace orvane
