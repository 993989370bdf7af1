#pragma once
// Separator: the hairline that divides content, in three strengths that stay visible on the three
// surface levels (`Default` on the page, `Secondary` and `Tertiary` on the matching surfaces). It is
// `border_width` thick and spans its parent along its orientation; a vertical rule is at least 8 px
// tall so it still shows between short inline items. It has no children and no accessibility role:
// an id only names the element.

#include <optional>
#include <utility>

#include "orvane/components/library.hpp"
#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

struct ThemeColors;

ORVANE_ENUM(SeparatorVariant, Default, Secondary, Tertiary);

class [[nodiscard]] Separator : public util::Styled<Separator> {
public:
    Separator() = default;
    Separator(Separator&&) noexcept = default;
    Separator& operator=(Separator&& other) noexcept;

    using ui::StyleSetters<Separator>::my;
    using ui::StyleSetters<Separator>::mx;

    Separator&& orientation(Orientation orientation) && {
        f_.orientation = orientation;
        return std::move(*this);
    }
    Separator&& variant(SeparatorVariant variant) && {
        f_.variant = variant;
        return std::move(*this);
    }
    // The vertical inset: equal margins above and below, in pixels.
    Separator&& my(float px) && {
        f_.inset_y = px;
        return std::move(*this);
    }
    // The horizontal inset: equal margins left and right, in pixels.
    Separator&& mx(float px) && {
        f_.inset_x = px;
        return std::move(*this);
    }
    Separator&& id(ui::ElementId id) && {
        f_.id = std::move(id);
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library
    // The toolbar's rule: half the bar's cross size, centred, drawn as a transparent full-size slot
    // holding an absolutely placed mark (a percentage of a bar sized by its controls resolves against
    // nothing definite otherwise). Only the toolbar's own separators use it.
    Separator&& in_toolbar(bool on, LibraryKey) && {
        f_.in_toolbar = on;
        return std::move(*this);
    }

private:
    struct Fields {
        Orientation orientation = Orientation::Horizontal;
        SeparatorVariant variant = SeparatorVariant::Default;
        float inset_y = 0;
        float inset_x = 0;
        bool in_toolbar = false;
        std::optional<ui::ElementId> id;
    };
    util::Record<Fields> f_;
};

namespace detail {
[[nodiscard]] ui::Hsla separator_color(const ThemeColors& colors, SeparatorVariant variant);
}  // namespace detail

}  // namespace orvane
