#pragma once
// Accordion: a vertical list of items, each a trigger row (title, optional subtitle, an indicator that
// turns half a turn) over a panel that grows and fades open and closed. The expanded set is the
// caller's (`expanded_keys`) or the accordion's own, kept in a slot under its instance id. A toggle
// computes the next set (`next_expanded`: one open item, or any number with `allows_multiple_expanded`),
// stores it when the accordion owns it, then reports the key, the whole set and the item's own state,
// in that order. Triggers are tab stops activated by Enter and Space like a click.
//
// Slots under the instance id (the `id`, else the item keys joined with "-"): the set itself, and per
// item under scoped(instance, key): "focus", "hover-fade", the indicator turn and "panel".

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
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

using KeySet = std::unordered_set<ui::SharedString>;

// `Default` sits flush with the page, items parted by rules; `Surface` puts them on one rounded card.
// Labels "Default" and "Surface".
ORVANE_ENUM(AccordionVariant, Default, Surface);

// What a custom indicator is handed.
struct AccordionItemState {
    bool is_expanded = false;
    bool is_disabled = false;
    friend constexpr bool operator==(const AccordionItemState&, const AccordionItemState&) = default;
};

using AccordionIndicatorContent = ui::Callback<ui::AnyElement(const AccordionItemState&, ui::Window&, ui::App&)>;
using AccordionItemExpandedChange = ui::Callback<void(const bool&, ui::Window&, ui::App&)>;
using KeySetChange = ui::Callback<void(const KeySet&, ui::Window&, ui::App&)>;
using KeyChange = ui::Callback<void(const ui::SharedString&, ui::Window&, ui::App&)>;

namespace accordion {
inline constexpr std::uint64_t PANEL_MS = 200;
inline constexpr float PADDING = 16;
// The least room between a trigger's title and its indicator, however narrow the accordion.
inline constexpr float TRIGGER_GAP = 12;
}  // namespace accordion

// One entry: its fields are public, the setters read like the accordion's.
struct AccordionItem {
    AccordionItem(ui::SharedString key, ui::SharedString title) : key(std::move(key)), title(std::move(title)) {}

    template <class T>
        requires ui::IntoElement<T>
    AccordionItem&& content(T&& element) && {
        body.emplace(std::forward<T>(element));
        return std::move(*this);
    }
    AccordionItem&& subtitle(ui::SharedString text) && {
        subtitle_text = std::move(text);
        return std::move(*this);
    }
    AccordionItem&& is_disabled(bool on) && {
        disabled = on;
        return std::move(*this);
    }
    AccordionItem&& default_expanded(bool on) && {
        starts_expanded = on;
        return std::move(*this);
    }
    AccordionItem&& indicator(AccordionIndicatorContent render) && {
        indicator_content = std::move(render);
        return std::move(*this);
    }
    AccordionItem&& on_expanded_change(AccordionItemExpandedChange handler) && {
        expanded_change = std::move(handler);
        return std::move(*this);
    }

    ui::SharedString key;
    ui::SharedString title;
    std::optional<ui::SharedString> subtitle_text;
    std::optional<ui::AnyElement> body;  // none: an empty panel
    bool disabled = false;
    bool starts_expanded = false;
    AccordionIndicatorContent indicator_content;  // none: the turning chevron
    AccordionItemExpandedChange expanded_change;
};

class [[nodiscard]] Accordion : public util::Styled<Accordion> {
public:
    explicit Accordion(std::vector<AccordionItem> items);
    Accordion(Accordion&&) noexcept = default;
    Accordion& operator=(Accordion&& other) noexcept;

    Accordion&& id(ui::ElementId id) &&;
    Accordion&& expanded_keys(KeySet keys) &&;
    Accordion&& default_expanded_keys(KeySet keys) &&;
    // Adds one key to the starting set.
    Accordion&& default_expanded(ui::SharedString key) &&;
    Accordion&& is_disabled(bool on) &&;
    template <class R>
    Accordion&& disabled_keys(const R& keys) && {
        f_.disabled_keys = KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    Accordion&& disabled_keys(std::initializer_list<ui::SharedString> keys) && {
        f_.disabled_keys = KeySet(keys);
        return std::move(*this);
    }
    Accordion&& allows_multiple_expanded(bool on) &&;
    Accordion&& on_expanded_change(KeySetChange handler) &&;
    Accordion&& on_toggle(KeyChange handler) &&;
    Accordion&& variant(AccordionVariant variant) &&;
    Accordion&& hide_separator(bool on) &&;
    Accordion&& hover_bg(ui::Hsla color) &&;
    // The corner of the `Surface` card; no effect on `Default`.
    Accordion&& radius(float px) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library
    // The `id`, else the item keys joined with "-".
    [[nodiscard]] ui::ElementId instance_id() const;

private:
    struct Fields {
        std::vector<AccordionItem> items;
        std::optional<ui::ElementId> id;
        std::optional<KeySet> expanded_keys;
        KeySet default_expanded_keys;
        bool is_disabled = false;
        KeySet disabled_keys;
        bool allows_multiple_expanded = false;
        KeySetChange on_expanded_change;
        AccordionVariant variant = AccordionVariant::Default;
        bool hide_separator = false;
        KeyChange on_toggle;
        std::optional<ui::Hsla> hover_bg;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;

    struct Frame;
    [[nodiscard]] ui::Div trigger(AccordionItem& item, std::size_t index, const Frame& frame, ui::Window& window,
                                  ui::App& app) const;
    [[nodiscard]] ui::AnyElement indicator(const AccordionItem& item, bool open, bool disabled,
                                           const ui::ElementId& row_id, const Frame& frame, ui::Window& window,
                                           ui::App& app) const;
    [[nodiscard]] ui::Div section(AccordionItem& item, std::size_t index, const Frame& frame, ui::Window& window,
                                  ui::App& app) const;
};

// The expanded set after toggling `key`: without it when it is open; else with it added when several may
// be open; else it alone.
[[nodiscard]] KeySet next_expanded(const KeySet& current, const ui::SharedString& key, bool allows_multiple);

}  // namespace orvane
