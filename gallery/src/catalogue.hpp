#pragma once
// The gallery's pages: one value per documentation page, numbered in sidebar order, with the fixed
// texts every view of a page (sidebar, tabs, command palette, page header) shows.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "orvane/enum.hpp"

namespace gallery {

namespace detail {
// clang-format off
ORVANE_ENUM(PageValue,
    AllComponents, Releases, ReleaseCurrent, Introduction, Installation, Theming, DarkMode, Customization,
    Styling, Icons, DesignPrinciples, Button, ButtonGroup, CloseButton, ToggleButton, Dropdown, ListBox,
    TagGroup, ColorArea, ColorField, ColorPicker, ColorSlider, ColorSwatch, ColorSwatchPicker, Slider,
    Switch, Badge, Chip, Table, Calendar, DateField, DatePicker, DateRangePicker, RangeCalendar, TimeField,
    Alert, Meter, ProgressBar, ProgressCircle, Skeleton, Spinner, Checkbox, CheckboxGroup, Fieldset,
    FieldSlots, Form, Input, InputGroup, InputOtp, NumberField, RadioGroup, SearchField, TextArea,
    TextField, Card, Separator, Surface, Toolbar, Avatar, AvatarGroup, Accordion, Breadcrumbs, Disclosure,
    Link, Pagination, Tabs, AlertDialog, Drawer, Sheet, Modal, Popover, Toast, Tooltip, Autocomplete,
    ComboBox, Select, Kbd, Typography, ScrollShadow);
// clang-format on
}  // namespace detail

// A documentation page. `name()` is the variant name that element ids and command ids are built from
// ("nav-FieldSlots"); `title()` is what the user sees ("Label & Messages").
struct Page : detail::PageValue {
    using PageValue::PageValue;
    constexpr Page(PageValue v) noexcept : PageValue(v) {}  // NOLINT(google-explicit-constructor)

    static constexpr std::size_t PAGE_COUNT = COUNT;

    [[nodiscard]] std::string_view title() const noexcept;
    [[nodiscard]] std::string_view description() const noexcept;
    // The include line a component page shows under its description; empty for the overview, release
    // and guide pages, which is what marks them as documentation rather than component pages.
    [[nodiscard]] std::string_view import_line() const noexcept;
    // The landing page of the documentation tab that lists this page.
    [[nodiscard]] Page docs_tab() const noexcept;

    // Every page in sidebar order: the pages of nav_groups() concatenated.
    static std::span<const Page, PAGE_COUNT> all() noexcept;
    // The first page in sidebar order whose title equals `title` byte for byte.
    static std::optional<Page> from_title(std::string_view title) noexcept;
};

static_assert(sizeof(Page) == 1, "a page is stored as one byte");

// One sidebar group. Names repeat ("Overview" heads one group in two tabs).
struct NavGroup {
    std::string_view name;
    std::span<const Page> pages;
};

inline constexpr std::size_t NAV_GROUP_COUNT = 19;

// The sidebar's groups in order. The data is constant, so this hands out a view of static tables
// rather than building a list on every frame.
std::span<const NavGroup, NAV_GROUP_COUNT> nav_groups() noexcept;

// The three documentation tabs as the shell shows them: label and landing page.
struct DocsTab {
    std::string_view label;
    Page landing;
};
std::span<const DocsTab, 3> docs_tabs() noexcept;

}  // namespace gallery
