#pragma once
// The tree view: a hierarchy of items shown as an indented column of rows. Parents expand and
// collapse; the tree is one tab stop with a keyboard cursor over the visible enabled rows (kept as a
// key, so it stays on its node while rows above it come and go); letters run type-ahead; selection
// follows the list box (a press toggles, Shift extends in multiple mode, Escape clears). Only the rows
// in view are built, so trees with thousands of open rows stay cheap.

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/selection.hpp"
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

namespace tree_view {
struct Frame;
}

class TreeItem {
public:
    TreeItem(ui::SharedString key, ui::SharedString label) : key_(std::move(key)), label_(std::move(label)) {}

    // Appends after the children already there.
    template <class Items>
    TreeItem&& children(Items&& items) && {
        for (auto&& item : items) children_.push_back(std::forward<decltype(item)>(item));
        return std::move(*this);
    }
    TreeItem&& is_disabled(bool disabled) && {
        is_disabled_ = disabled;
        return std::move(*this);
    }
    TreeItem&& icon(ui::SharedString path) && {
        icon_ = std::move(path);
        return std::move(*this);
    }

    [[nodiscard]] const ui::SharedString& key() const noexcept { return key_; }
    [[nodiscard]] const ui::SharedString& label() const noexcept { return label_; }
    [[nodiscard]] const std::vector<TreeItem>& child_items() const noexcept { return children_; }
    [[nodiscard]] const std::optional<ui::SharedString>& icon_path() const noexcept { return icon_; }
    [[nodiscard]] bool disabled() const noexcept { return is_disabled_; }

private:
    ui::SharedString key_;
    ui::SharedString label_;
    std::vector<TreeItem> children_;
    std::optional<ui::SharedString> icon_;
    bool is_disabled_ = false;
};

// One visible row of a frame: the rows form one list in display order.
struct TreeRow {
    std::optional<std::size_t> parent;  // the parent's row; none at the top level
    ui::SharedString key;
    ui::SharedString label;
    std::optional<ui::SharedString> icon;
    std::size_t depth = 0;
    std::size_t index = 0;  // among its siblings
    std::size_t sibling_count = 0;
    bool has_children = false;
    bool is_expanded = false;
    bool is_disabled = false;  // the item's own flag or `disabled_keys`; the tree-wide flag is apart
};

// The visible rows of `items` under the expanded set: a collapsed node's descendants give none.
[[nodiscard]] std::vector<TreeRow> flatten_tree(const std::vector<TreeItem>& items, const selection::KeySet& expanded,
                                                const selection::KeySet& disabled_keys);
// The keys of the ancestors of the first node with `key`, nearest first; empty at the top level or
// when no node has it. Collapsed branches are searched too.
[[nodiscard]] std::vector<ui::SharedString> tree_ancestors(const std::vector<TreeItem>& items,
                                                           const ui::SharedString& key);

using TreeKeysHandler = ui::Callback<void(const selection::KeySet&, ui::Window&, ui::App&)>;

class [[nodiscard]] TreeView {
public:
    static constexpr float ROW_HEIGHT = 32;
    static constexpr float ROW_SLOT = 34;

    TreeView(ui::ElementId id, std::vector<TreeItem> items);
    TreeView(TreeView&&) noexcept = default;
    TreeView& operator=(TreeView&&) noexcept = default;
    ~TreeView();

    TreeView&& selection_mode(SelectionMode mode) &&;
    template <class Keys>
    TreeView&& selected_keys(const Keys& keys) && {
        f_.selected_keys = selection::KeySet(std::begin(keys), std::end(keys));
        f_.is_selection_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    TreeView&& default_selected_keys(const Keys& keys) && {
        f_.default_selected_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    TreeView&& disallow_empty_selection(bool on) &&;
    template <class Keys>
    TreeView&& expanded_keys(const Keys& keys) && {
        f_.expanded_keys = selection::KeySet(std::begin(keys), std::end(keys));
        f_.is_expansion_controlled = true;
        return std::move(*this);
    }
    template <class Keys>
    TreeView&& default_expanded_keys(const Keys& keys) && {
        f_.default_expanded_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    template <class Keys>
    TreeView&& disabled_keys(const Keys& keys) && {
        f_.disabled_keys = selection::KeySet(std::begin(keys), std::end(keys));
        return std::move(*this);
    }
    TreeView&& is_disabled(bool on) &&;
    TreeView&& max_h(float px) &&;
    TreeView&& on_selection_change(TreeKeysHandler handler) &&;
    TreeView&& on_expanded_change(TreeKeysHandler handler) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend struct tree_view::Frame;
    struct Fields {
        ui::ElementId id;
        std::vector<TreeItem> items;
        SelectionMode selection_mode = SelectionMode::None;
        selection::KeySet selected_keys;
        bool is_selection_controlled = false;
        selection::KeySet default_selected_keys;
        bool disallow_empty_selection = false;
        selection::KeySet expanded_keys;
        bool is_expansion_controlled = false;
        selection::KeySet default_expanded_keys;
        selection::KeySet disabled_keys;
        bool is_disabled = false;
        std::optional<float> max_h;
        TreeKeysHandler on_selection_change;
        TreeKeysHandler on_expanded_change;
    };
    Fields f_;
};

}  // namespace orvane
