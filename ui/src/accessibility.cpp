/*
 * Records the accessibility nodes that open and close calls describe, and answers lookups and
 * actions on them. The nodes lie in one pool of which the first count_ are live; they refer to
 * each other by index, and open_ holds the chain of nodes not yet closed, whose top becomes the
 * parent of the next one. Window opens nodes under its current id path and later finds one again
 * by its full id to run an action handler.
 */
#include "ui/accessibility.hpp"

#include <algorithm>
#include <ranges>

#include "ui/app.hpp"
#include "ui/window.hpp"

namespace ui {

// The switch has no default, so a compiler can warn when a new Role lacks a name here.
std::string_view role_name(Role role) noexcept {
    switch (role) {
        case Role::Unknown: return "unknown";
        case Role::Application: return "application";
        case Role::AlertDialog: return "alert dialog";
        case Role::Button: return "button";
        case Role::CheckBox: return "check box";
        case Role::ColumnHeader: return "column header";
        case Role::Dialog: return "dialog";
        case Role::EmailInput: return "email input";
        case Role::Grid: return "grid";
        case Role::GridCell: return "grid cell";
        case Role::Group: return "group";
        case Role::Image: return "image";
        case Role::Link: return "link";
        case Role::List: return "list";
        case Role::ListBox: return "list box";
        case Role::ListBoxOption: return "list box option";
        case Role::ListItem: return "list item";
        case Role::Menu: return "menu";
        case Role::MenuItem: return "menu item";
        case Role::MenuItemCheckBox: return "menu item check box";
        case Role::MenuItemRadio: return "menu item radio";
        case Role::Meter: return "meter";
        case Role::MultilineTextInput: return "multiline text input";
        case Role::Navigation: return "navigation";
        case Role::NumberInput: return "number input";
        case Role::PasswordInput: return "password input";
        case Role::PhoneNumberInput: return "phone number input";
        case Role::ProgressIndicator: return "progress indicator";
        case Role::RadioButton: return "radio button";
        case Role::RadioGroup: return "radio group";
        case Role::Region: return "region";
        case Role::Row: return "row";
        case Role::RowGroup: return "row group";
        case Role::RowHeader: return "row header";
        case Role::SearchInput: return "search input";
        case Role::Slider: return "slider";
        case Role::Splitter: return "splitter";
        case Role::Status: return "status";
        case Role::Switch: return "switch";
        case Role::Tab: return "tab";
        case Role::TabList: return "tab list";
        case Role::TabPanel: return "tab panel";
        case Role::TextInput: return "text input";
        case Role::TitleBar: return "title bar";
        case Role::Toolbar: return "toolbar";
        case Role::Tooltip: return "tooltip";
        case Role::TreeGrid: return "tree grid";
        case Role::UrlInput: return "url input";
        case Role::Tree: return "tree";
        case Role::TreeItem: return "tree item";
    }
    // Reached only by a value that matches no case, such as one cast from an integer.
    return "element";
}

// Keeps one entry per action: setting an action again replaces its handler in place.
void AccessProps::set_action(AccessAction action, AccessActionHandler handler) {
    for (auto& [a, h] : actions) {
        if (a == action) {
            h = std::move(handler);
            return;
        }
    }
    actions.emplace_back(action, std::move(handler));
}

// Tells only whether an entry exists, without looking at its handler.
bool AccessProps::accepts(AccessAction action) const noexcept {
    return std::any_of(actions.begin(), actions.end(), [&](const auto& entry) { return entry.first == action; });
}

// Compares just the last element of each path, so nodes under different parents can match. The
// search runs backwards: of several matches, the one opened last wins.
const AccessNode* AccessibilityTree::find(const ElementId& id) const noexcept {
    for (const AccessNode& node : nodes() | std::views::reverse)
        if (node.id.last() == id) return &node;
    return nullptr;
}

// Compares the whole path; here too the last opened match wins.
const AccessNode* AccessibilityTree::find(const GlobalElementId& id) const noexcept {
    for (const AccessNode& node : nodes() | std::views::reverse)
        if (node.id == id) return &node;
    return nullptr;
}

// Searches below the container in document order, without testing the container itself. Children
// are pushed in reverse so that the first is popped first: with children 4 and 7, and 5 below 4,
// the visit order is 4, 5, 7.
const AccessNode* AccessibilityTree::active_descendant(const AccessNode& container) const noexcept {
    std::vector<std::size_t> stack(container.children.rbegin(), container.children.rend());
    while (!stack.empty()) {
        const AccessNode& node = nodes_[stack.back()];
        stack.pop_back();
        if (node.props.active_descendant) return &node;
        stack.insert(stack.end(), node.children.rbegin(), node.children.rend());
    }
    return nullptr;
}

void AccessibilityTree::clear() noexcept {
    // The props go now (their handlers may hold what the app would free); paths and child lists stay.
    for (std::size_t i = 0; i < count_; ++i) nodes_[i].props = AccessProps{};
    // The slots stay in nodes_, and next_node fills them again from index 0.
    count_ = 0;
    open_.clear();
}

// Takes the next free slot and links it under the innermost open node. With 0 and 1 open, node 2
// gets parent 1 and is added to the children of 1; once 2 and 1 are closed, node 3 goes under 0.
AccessNode& AccessibilityTree::next_node() {
    const std::size_t index = count_;
    if (index == nodes_.size()) nodes_.emplace_back();
    AccessNode& node = nodes_[index];
    // A reused slot still carries the parent and children of its previous use.
    node.parent.reset();
    if (!open_.empty()) node.parent = open_.back();
    node.children.clear();
    if (node.parent) nodes_[*node.parent].children.push_back(index);
    open_.push_back(index);
    ++count_;
    return node;
}

void AccessibilityTree::open(GlobalElementId id, Bounds bounds, AccessProps props) {
    AccessNode& node = next_node();
    node.id = std::move(id);
    node.bounds = bounds;
    node.props = std::move(props);
}

// Assigns the path into the slot's existing id and takes the hash from the caller, which must pass
// the one belonging to this path.
void AccessibilityTree::open(std::span<const ElementId> path, std::size_t path_hash, Bounds bounds, AccessProps props) {
    AccessNode& node = next_node();
    node.id.assign(path, path_hash);
    node.bounds = bounds;
    node.props = std::move(props);
}

// Ends the nesting only; the node stays findable until clear(). Does nothing when no node is open.
void AccessibilityTree::close() noexcept {
    if (!open_.empty()) open_.pop_back();
}

// ------------------------------------------------------------------------------------------ window

void Window::open_access_node(AccessProps props, Bounds bounds) {
    access_tree_.open(id_path_, id_path_hash(), bounds, std::move(props));
}

void Window::close_access_node() { access_tree_.close(); }

bool Window::perform_access_action(const GlobalElementId& id, AccessAction action, std::optional<ActionData> data) {
    const AccessNode* node = access_tree_.find(id);
    if (!node) return false;
    // Copied out of the tree, so the call does not depend on props that clear() may reset
    // meanwhile.
    AccessActionHandler handler;
    for (const auto& [a, h] : node->props.actions)
        if (a == action) handler = h;
    if (!handler) return false;
    // Run as an update, so changes the handler makes take effect together after it returns.
    app_->update([&](App& app) { handler(data, *this, app); });
    return true;
}

}  // namespace ui
