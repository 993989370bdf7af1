#pragma once
// Alert: the in-page status banner. A status glyph in a 24 px indicator box, then a column with the
// title, an optional muted description and optional rich content, then whatever the caller appends
// (buttons, a close button, links). The status recolours only the glyph and the title; the container
// is always the theme's surface. It keeps no dismissal state: a caller that wants a close button
// appends one and hides the alert itself. No accessibility role of its own.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/types.hpp"
#include "ui/color.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

struct ThemeColors;

class [[nodiscard]] Alert : public util::StyledParent<Alert> {
public:
    explicit Alert(ui::SharedString title) { f_.title = std::move(title); }
    Alert(Alert&&) noexcept = default;
    Alert& operator=(Alert&& other) noexcept;

    Alert&& status(Color status) && {
        f_.status = status;
        return std::move(*this);
    }
    Alert&& description(ui::SharedString text) && {
        f_.description = std::move(text);
        return std::move(*this);
    }
    // Replaces the status glyph; the 24 px indicator box around it stays.
    template <class T>
        requires ui::IntoElement<T>
    Alert&& indicator(T&& element) && {
        f_.indicator.emplace(std::forward<T>(element));
        return std::move(*this);
    }
    // Rich content (a list, a link) after the description, inside the content column.
    template <class T>
        requires ui::IntoElement<T>
    Alert&& description_content(T&& element) && {
        f_.description_content.emplace(std::forward<T>(element));
        return std::move(*this);
    }
    // Replaces the control radius.
    Alert&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Alert>;
    struct Fields {
        std::vector<ui::AnyElement> children;
        ui::SharedString title;
        std::optional<ui::SharedString> description;
        Color status = Color::Default;
        std::optional<ui::AnyElement> indicator;
        std::optional<ui::AnyElement> description_content;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

namespace detail {
// The glyph's asset path and the colour of the glyph and the title for a status.
struct AlertStatus {
    ui::SharedString glyph;
    ui::Hsla color;
};
[[nodiscard]] AlertStatus alert_status(const ThemeColors& colors, Color status);
}  // namespace detail

}  // namespace orvane
