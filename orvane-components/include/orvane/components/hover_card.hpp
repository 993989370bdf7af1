#pragma once
// The hover card: wraps a trigger and shows a floating card of rich content beside it once the pointer
// has rested on the trigger for `open_delay`, or at once when the trigger receives keyboard focus.
// Moving the pointer from the trigger onto the card keeps it open so its content can be read and
// pressed; when the pointer has left both, it closes after `close_delay`. Escape and a press outside
// close it at once while it is the topmost overlay. The card is a group named by its label; it takes
// no part in the tooltips' warm-up. The open flag is the caller's (`is_open`) or its own.

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// The proposed open flag.
using OnOpenChange = ui::Callback<void(bool, ui::Window&, ui::App&)>;

namespace hover_card {
inline constexpr std::uint64_t DEFAULT_OPEN_DELAY_MS = 700;
inline constexpr std::uint64_t DEFAULT_CLOSE_DELAY_MS = 300;
inline constexpr float DEFAULT_OFFSET = 8;
inline constexpr float DEFAULT_WIDTH = 256;
inline constexpr float PADDING = 16;
inline constexpr float GAP = 8;
}  // namespace hover_card

// The card's hover state, in its "hover" slot. Writes never notify.
struct HoverCardState {
    std::uint64_t generation = 0;  // bumped by every request and every event that cancels one
    bool trigger_hovered = false;
    bool card_hovered = false;
    bool was_focused = false;
};

using HoverCardContent = ui::Callback<ui::AnyElement(ui::Window&, ui::App&)>;

class [[nodiscard]] HoverCard : public util::Styled<HoverCard> {
public:
    explicit HoverCard(ui::ElementId id) { f_.id = std::move(id); }
    HoverCard(HoverCard&&) noexcept = default;
    HoverCard& operator=(HoverCard&& other) noexcept;
    ~HoverCard();

    // The card's accessible name.
    HoverCard&& label(ui::SharedString text) &&;
    HoverCard&& content(HoverCardContent content) &&;
    HoverCard&& open_delay(std::uint64_t ms) &&;
    HoverCard&& close_delay(std::uint64_t ms) &&;
    // Every requested change of the open flag, and only those that differ from it.
    HoverCard&& on_open_change(OnOpenChange handler) &&;
    HoverCard&& is_open(bool open) &&;
    HoverCard&& default_open(bool open) &&;
    HoverCard&& is_disabled(bool disabled) &&;
    HoverCard&& placement(Placement placement) &&;
    HoverCard&& offset(float px) &&;
    HoverCard&& width(float px) &&;
    HoverCard&& radius(float px) &&;
    template <class T>
        requires ui::IntoElement<T>
    HoverCard&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    HoverCard&& children(R&& range) && {
        for (auto&& c : range) f_.children.emplace_back(std::move(c));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        std::vector<ui::AnyElement> children;
        std::optional<ui::SharedString> label;
        std::optional<HoverCardContent> content;
        std::uint64_t open_delay = hover_card::DEFAULT_OPEN_DELAY_MS;
        std::uint64_t close_delay = hover_card::DEFAULT_CLOSE_DELAY_MS;
        OnOpenChange on_open_change;
        std::optional<bool> is_open;
        bool default_open = false;
        bool is_disabled = false;
        Placement placement = Placement::Bottom;
        float offset = hover_card::DEFAULT_OFFSET;
        float width = hover_card::DEFAULT_WIDTH;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
