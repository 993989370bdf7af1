#pragma once
// The accessibility tree of a window. Elements carry annotations (role, name, states, actions); while
// a frame is painted, every annotated element that has an element id reports one node, nested under
// the nearest reporting ancestor. Tests read the tree of the last frame and perform node actions as
// assistive technology would. Elements without an id report nothing.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/callback.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"
#include "ui/shared_string.hpp"

namespace ui {

class Window;
class App;

enum class Role : std::uint8_t {
    Unknown,
    Application,
    AlertDialog,
    Button,
    CheckBox,
    ColumnHeader,
    Dialog,
    EmailInput,
    Grid,
    GridCell,
    Group,
    Image,
    Link,
    List,
    ListBox,
    ListBoxOption,
    ListItem,
    Menu,
    MenuItem,
    MenuItemCheckBox,
    MenuItemRadio,
    Meter,
    MultilineTextInput,
    Navigation,
    NumberInput,
    PasswordInput,
    PhoneNumberInput,
    ProgressIndicator,
    RadioButton,
    RadioGroup,
    Region,
    Row,
    RowGroup,
    RowHeader,
    SearchInput,
    Slider,
    // A handle that resizes the panes on either side of it.
    Splitter,
    Status,
    Switch,
    Tab,
    TabList,
    TabPanel,
    TextInput,
    // The chrome across the top of a frameless window.
    TitleBar,
    Toolbar,
    Tooltip,
    TreeGrid,
    UrlInput,
    Tree,
    TreeItem,
};

// The role in words, for messages: "button", "check box", "dialog".
[[nodiscard]] std::string_view role_name(Role role) noexcept;

enum class Toggled : std::uint8_t { False, True, Mixed };
enum class AccessOrientation : std::uint8_t { Horizontal, Vertical };
enum class AccessAction : std::uint8_t { SetValue, Increment, Decrement, Expand, Collapse };
// The current-item marker of a node in a set (a page of a pager, the last crumb of a trail).
enum class AccessCurrent : std::uint8_t { Page, Step, Location, Date, Time, True };

// The data of an action request.
struct ActionData {
    enum class Kind : std::uint8_t { NumericValue };
    Kind kind = Kind::NumericValue;
    double numeric_value = 0;
    static ActionData numeric(double value) noexcept { return {Kind::NumericValue, value}; }
    friend bool operator==(const ActionData&, const ActionData&) = default;
};

using AccessActionHandler = Callback<void(const std::optional<ActionData>&, Window&, App&)>;

struct AccessRange {
    double min = 0;
    double max = 0;
    std::optional<double> value;  // absent: indeterminate
    std::optional<double> step;
    std::optional<SharedString> value_text;
    friend bool operator==(const AccessRange&, const AccessRange&) = default;
};

// What an element says about itself; every property is optional.
struct AccessProps {
    std::optional<Role> role;
    std::optional<SharedString> name;
    std::optional<SharedString> description;
    std::optional<SharedString> value;
    std::optional<SharedString> placeholder;
    std::optional<Toggled> checked;
    std::optional<bool> selected;
    std::optional<bool> expanded;
    std::optional<bool> pressed;
    std::optional<AccessOrientation> orientation;
    std::optional<AccessRange> range;
    std::optional<AccessCurrent> current;
    bool active_descendant = false;
    std::optional<std::pair<std::size_t, std::size_t>> set_position;  // (index, set size)
    std::optional<std::size_t> row_index;
    std::optional<std::size_t> column_index;
    std::optional<std::size_t> level;
    std::optional<std::pair<std::size_t, std::size_t>> grid_size;  // (rows, columns)
    std::vector<std::pair<AccessAction, AccessActionHandler>> actions;

    // Registers `handler` for `action`, replacing an earlier one.
    void set_action(AccessAction action, AccessActionHandler handler);
    [[nodiscard]] bool accepts(AccessAction action) const noexcept;
};

struct AccessNode {
    GlobalElementId id;
    Bounds bounds;
    AccessProps props;
    std::optional<std::size_t> parent;  // index into the tree's nodes
    std::vector<std::size_t> children;
};

// The nodes of one frame, in paint order (a parent before its children).
class AccessibilityTree {
public:
    [[nodiscard]] std::span<const AccessNode> nodes() const noexcept { return {nodes_.data(), count_}; }
    [[nodiscard]] std::size_t size() const noexcept { return count_; }
    // The last node whose own id is `id`.
    [[nodiscard]] const AccessNode* find(const ElementId& id) const noexcept;
    [[nodiscard]] const AccessNode* find(const GlobalElementId& id) const noexcept;
    // The node marked as active descendant inside the subtree of `container`, if any.
    [[nodiscard]] const AccessNode* active_descendant(const AccessNode& container) const noexcept;

    // Building, during paint.
    void clear() noexcept;
    void open(GlobalElementId id, Bounds bounds, AccessProps props);
    // The same for the element at `path` (hash_path `path_hash`).
    void open(std::span<const ElementId> path, std::size_t path_hash, Bounds bounds, AccessProps props);
    void close() noexcept;
    // Deferred layers are painted outside the tree's nesting: they start at the top level.
    void reset_nesting() noexcept { open_.clear(); }

private:
    // The frame's nodes are the first count_; those past it are last frames', emptied of their props,
    // kept so a node's path and child list are rebuilt in storage they already have.
    AccessNode& next_node();
    std::vector<AccessNode> nodes_;
    std::size_t count_ = 0;
    std::vector<std::size_t> open_;
};

}  // namespace ui
