#include "ui/accessibility.hpp"

#include <algorithm>

#include "ui/app.hpp"
#include "ui/window.hpp"

namespace ui {

void AccessProps::set_action(AccessAction action, AccessActionHandler handler) {
    for (auto& [a, h] : actions) {
        if (a == action) {
            h = std::move(handler);
            return;
        }
    }
    actions.emplace_back(action, std::move(handler));
}

bool AccessProps::accepts(AccessAction action) const noexcept {
    return std::any_of(actions.begin(), actions.end(), [&](const auto& entry) { return entry.first == action; });
}

const AccessNode* AccessibilityTree::find(const ElementId& id) const noexcept {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (it->id.last() == id) return &*it;
    return nullptr;
}

const AccessNode* AccessibilityTree::find(const GlobalElementId& id) const noexcept {
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
        if (it->id == id) return &*it;
    return nullptr;
}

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
    nodes_.clear();
    open_.clear();
}

void AccessibilityTree::open(GlobalElementId id, Bounds bounds, AccessProps props) {
    const std::size_t index = nodes_.size();
    std::optional<std::size_t> parent;
    if (!open_.empty()) parent = open_.back();
    nodes_.push_back(AccessNode{std::move(id), bounds, std::move(props), parent, {}});
    if (parent) nodes_[*parent].children.push_back(index);
    open_.push_back(index);
}

void AccessibilityTree::close() noexcept {
    if (!open_.empty()) open_.pop_back();
}

// ------------------------------------------------------------------------------------------ window

void Window::open_access_node(AccessProps props, Bounds bounds) {
    access_tree_.open(GlobalElementId(id_path_), bounds, std::move(props));
}

void Window::close_access_node() { access_tree_.close(); }

bool Window::perform_access_action(const GlobalElementId& id, AccessAction action, std::optional<ActionData> data) {
    const AccessNode* node = access_tree_.find(id);
    if (!node) return false;
    AccessActionHandler handler;
    for (const auto& [a, h] : node->props.actions)
        if (a == action) handler = h;
    if (!handler) return false;
    app_->update([&](App& app) { handler(data, *this, app); });
    return true;
}

}  // namespace ui
