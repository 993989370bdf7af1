#pragma once
// Disclosure: one collapsible section. A plain button (secondary while open, tertiary while closed)
// shows the title and a chevron that turns half a turn; under it the body opens and closes with an
// animated height and opacity, staying mounted until its closing motion ends. The expansion is the
// caller's (`is_expanded`) or the disclosure's own, kept under scoped(id, "expanded").
//
// DisclosureGroup: a column of disclosures sharing one set of expanded keys (one open at a time unless
// `allows_multiple_expanded`). The group owns the expansion and renders each item controlled; each
// item's slots live under its key inside the group's id, so two groups with the same keys stay apart.

#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

using KeySet = std::unordered_set<ui::SharedString>;

// What a content function is handed.
struct DisclosureRenderState {
    bool is_expanded = false;
    bool is_disabled = false;
    friend constexpr bool operator==(const DisclosureRenderState&, const DisclosureRenderState&) = default;
};

using DisclosureContent = ui::Callback<ui::AnyElement(const DisclosureRenderState&)>;
using ExpandedChange = ui::Callback<void(const bool&, ui::Window&, ui::App&)>;
using ExpandedSetChange = ui::Callback<void(const KeySet&, ui::Window&, ui::App&)>;

namespace disclosure {
inline constexpr std::uint64_t PANEL_MS = 200;
}

class [[nodiscard]] Disclosure : public util::Styled<Disclosure> {
public:
    Disclosure(ui::ElementId id, ui::SharedString title);
    Disclosure(Disclosure&&) noexcept = default;
    Disclosure& operator=(Disclosure&& other) noexcept;

    Disclosure&& is_expanded(bool expanded) &&;
    Disclosure&& default_expanded(bool expanded) &&;
    Disclosure&& is_disabled(bool disabled) &&;
    // Builds the body from the current state every render; replaces the children.
    Disclosure&& content(DisclosureContent render) &&;
    // Told the expansion a press moves to.
    Disclosure&& on_expanded_change(ExpandedChange handler) &&;
    template <class T>
        requires ui::IntoElement<T>
    Disclosure&& child(T&& element) && {
        f_.children.emplace_back(std::forward<T>(element));
        return std::move(*this);
    }
    template <class... T>
    Disclosure&& children(T&&... elements) && {
        (f_.children.emplace_back(std::forward<T>(elements)), ...);
        return std::move(*this);
    }
    Disclosure&& children(std::vector<ui::AnyElement> elements) && {
        for (ui::AnyElement& e : elements) f_.children.push_back(std::move(e));
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        ui::SharedString title;
        std::optional<bool> is_expanded;
        bool default_expanded = false;
        bool is_disabled = false;
        std::vector<ui::AnyElement> children;
        DisclosureContent content;
        ExpandedChange on_toggle;
    };
    util::Record<Fields> f_;
};

class [[nodiscard]] DisclosureGroup : public util::Styled<DisclosureGroup> {
public:
    explicit DisclosureGroup(ui::ElementId id);
    DisclosureGroup(DisclosureGroup&&) noexcept = default;
    DisclosureGroup& operator=(DisclosureGroup&& other) noexcept;

    // Appends an item whose body is the one element given.
    template <class T>
        requires ui::IntoElement<T>
    DisclosureGroup&& item(ui::SharedString key, ui::SharedString title, T&& content) && {
        f_.items.push_back(Item{std::move(key), std::move(title), ui::AnyElement(std::forward<T>(content))});
        return std::move(*this);
    }
    DisclosureGroup&& expanded_keys(KeySet keys) &&;
    DisclosureGroup&& default_expanded_keys(KeySet keys) &&;
    DisclosureGroup&& allows_multiple_expanded(bool on) &&;
    DisclosureGroup&& is_disabled(bool on) &&;
    // Told the whole next set, never a single key.
    DisclosureGroup&& on_expanded_change(ExpandedSetChange handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Item {
        ui::SharedString key;
        ui::SharedString title;
        ui::AnyElement body;
    };
    struct Fields {
        ui::ElementId id;
        std::vector<Item> items;
        std::optional<KeySet> expanded;
        KeySet default_expanded;
        bool allows_multiple_expanded = false;
        bool is_disabled = false;
        ExpandedSetChange on_expanded_change;
    };
    util::Record<Fields> f_;

    // The set this render shows: a single-mode group that owns more than one key keeps the first item's.
    [[nodiscard]] KeySet normalised(KeySet set, const std::optional<ui::Handle<KeySet>>& own, ui::Window& window,
                                    ui::App& app) const;
};

}  // namespace orvane
