/*
 * Keeps the fixed texts and sidebar grouping of the gallery's pages in constant tables, and
 * answers lookups from them without building anything at run time. A page's numeric value ties the
 * tables together: it picks the row in PAGE_TEXTS, the slot in ALL_PAGES and the range that a
 * NavGroup covers. The text getters index straight into the rows, while docs_tab() and
 * from_title() derive their answers from those getters. The group table is checked during
 * compilation to cover the pages in order without a gap or overlap. Inserting a page therefore
 * means adding its enumerator, its text row at the same position, and shifting the group bounds
 * after it.
 */
#include "catalogue.hpp"

namespace gallery {
namespace {

// One row of display texts. The views point at string literals, which live as long as the program,
// so callers may keep what the getters return.
struct PageText {
    std::string_view title;
    std::string_view description;
    // More than display text: docs_tab() reads an empty value as "not a component page". A
    // component row left with "" here would be listed under the Introduction tab.
    std::string_view import_line;
};

// Indexed by page value; the order is the sidebar order.
constexpr std::array<PageText, Page::PAGE_COUNT> PAGE_TEXTS = {{
    {"All Components", "Explore every component in the library, grouped by what it helps you build.", ""},
    {"Releases", "Updates to Orvane, including new components, fixes and documentation changes.", ""},
    {"v0.15.5", "The current workspace release, with its component, documentation and verification highlights.", ""},
    {"Introduction", "A beautiful, fast and modern cross-platform UI library for C++ and the `ui` framework.",
     ""},
    {"Installation", "Get Orvane running in a C++ application on the `ui` framework in minutes.", ""},
    {"Theming", "The OKLCH semantic token system shared by every component.", ""},
    {"Dark Mode", "Switch between the light and dark appearance at runtime.", ""},
    {"Customization", "Build custom themes by overriding tokens and ThemeBuilder::components recipes.", ""},
    {"Styling", "Typed props, theme tokens, slots and render closures — there are no CSS classes.", ""},
    {"Icons", "The embedded Lucide icon set: sizes, stroke width and every name.", ""},
    {"Design Principles", "The ten principles behind every Orvane component.", ""},
    {"Button", "A pressable button with variants and states.",
     "#include <orvane/prelude.hpp> // Button, Size, Variant"},
    {"Button Group", "Group related buttons with a shared variant and merged edges.",
     "#include <orvane/components/button_group.hpp> // ButtonGroup"},
    {"Close Button", "A button for dismissing dialogs, modals and inline content.",
     "#include <orvane/components/close_button.hpp> // CloseButton"},
    {"Toggle Button", "Toggle between a selected and unselected state.",
     "#include <orvane/components/toggle_button.hpp> // ToggleButton, ToggleButtonGroup"},
    {"Dropdown", "Display a menu of actions anchored to a trigger.",
     "#include <orvane/components/dropdown.hpp> // Dropdown, MenuItem"},
    {"List Box", "A list of options, nonselecting until a selection mode is set.",
     "#include <orvane/components/list_box.hpp> // ListBox, ListBoxItem"},
    {"Tag Group", "A focusable list of tags with selection and removal.",
     "#include <orvane/components/tag_group.hpp> // Tag, TagGroup"},
    {"Color Area", "Pick saturation and lightness from a two-dimensional gradient.",
     "#include <orvane/components/color_picker.hpp> // ColorArea"},
    {"Color Field", "Enter a color value as text.", "#include <orvane/components/color_picker.hpp> // ColorField"},
    {"Color Picker", "A complete color picking surface in a popover.",
     "#include <orvane/components/color_picker.hpp> // ColorPicker"},
    {"Color Slider", "Adjust a single channel of a color.",
     "#include <orvane/components/color_picker.hpp> // ColorChannel, ColorSlider"},
    {"Color Swatch", "Preview a single color value.", "#include <orvane/components/color_picker.hpp> // ColorSwatch"},
    {"Color Swatch Picker", "Choose from a predefined set of colors.",
     "#include <orvane/components/color_picker.hpp> // ColorSwatchPicker"},
    {"Slider", "Select a value from a range by dragging.", "#include <orvane/components/slider.hpp> // Slider"},
    {"Switch", "Toggle a single setting on or off.", "#include <orvane/components/switch.hpp> // Switch"},
    {"Badge", "Display a count or status marker on its children.",
     "#include <orvane/components/badge.hpp> // Badge, BadgeAnchor, BadgeLabel"},
    {"Chip", "A compact element for tags and filters.", "#include <orvane/components/chip.hpp> // Chip, ChipLabel"},
    {"Table", "Display rows of data in columns.", "#include <orvane/components/table.hpp> // Table"},
    {"Calendar", "A month grid for picking a single date.",
     "#include <orvane/components/calendar.hpp> // Calendar, CalendarState"},
    {"Date Field", "Enter a date segment by segment.", "#include <orvane/components/date_picker.hpp> // DateField"},
    {"Date Picker", "A date field with a calendar popover.",
     "#include <orvane/components/date_picker.hpp> // DatePicker"},
    {"Date Range Picker", "Pick a start and end date together.",
     "#include <orvane/components/date_picker.hpp> // DateRangePicker, DateRangeState"},
    {"Range Calendar", "A month grid for picking a date range.",
     "#include <orvane/components/range_calendar.hpp> // RangeCalendar"},
    {"Time Field", "Enter a time segment by segment.",
     "#include <orvane/components/time_field.hpp> // TimeField, TimeState"},
    {"Alert", "Display an important inline message.", "#include <orvane/components/alert.hpp> // Alert"},
    {"Meter", "Show a value within a known range.", "#include <orvane/components/meter.hpp> // Meter"},
    {"Progress Bar", "Show determinate or indeterminate progress.",
     "#include <orvane/components/progress.hpp> // ProgressBar"},
    {"Progress Circle", "Show progress along a circular arc.",
     "#include <orvane/components/progress.hpp> // ProgressCircle"},
    {"Skeleton", "A placeholder shimmer shown while content loads.",
     "#include <orvane/components/skeleton.hpp> // Skeleton"},
    {"Spinner", "Indicate a busy state with a rotating arc.", "#include <orvane/components/spinner.hpp> // Spinner"},
    {"Checkbox", "Select one or more values from a set.", "#include <orvane/components/checkbox.hpp> // Checkbox"},
    {"Checkbox Group", "A group of checkboxes with shared state.",
     "#include <orvane/components/checkbox.hpp> // CheckboxGroup"},
    {"Fieldset", "Group related form controls under a legend.",
     "#include <orvane/components/field.hpp> // Fieldset, FieldGroup, FieldsetLegend, FieldsetActions"},
    {"Label & Messages", "The label, description and error slots every field composes.",
     "#include <orvane/components/field.hpp> // Description, ErrorMessage, FieldError, Label"},
    {"Form", "Group fields with validation and submit handling.", "#include <orvane/components/form.hpp> // Form"},
    {"Input", "A single-line text input.", "#include <orvane/components/input.hpp> // Input, InputState"},
    {"Input Group", "Combine an input with adjacent addons and controls.",
     "#include <orvane/components/input_group.hpp> // InputGroup"},
    {"Input OTP", "A segmented one-time-password input.",
     "#include <orvane/components/input_otp.hpp> // InputOTP, OtpState"},
    {"Number Field", "A numeric field with steppers, range and step.",
     "#include <orvane/components/number_field.hpp> // NumberField, NumberState"},
    {"Radio Group", "Select exactly one value from a set.",
     "#include <orvane/components/radio_group.hpp> // RadioGroup"},
    {"Search Field", "A text input specialised for search, with a clear action.",
     "#include <orvane/components/input.hpp> // SearchField"},
    {"Text Area", "A multi-line text input.", "#include <orvane/components/textarea.hpp> // TextArea"},
    {"Text Field", "A composition-friendly field with label and validation.",
     "#include <orvane/components/input.hpp> // TextField"},
    {"Card", "Group related content and actions on a surface.",
     "#include <orvane/components/card.hpp> // Card, CardContent, CardDescription, CardFooter, CardHeader, CardTitle"},
    {"Separator", "Separate content with a horizontal or vertical line.",
     "#include <orvane/components/separator.hpp> // Separator"},
    {"Surface", "A container that applies surface-level styling to its children.",
     "#include <orvane/components/surface.hpp> // Surface"},
    {"Toolbar", "A container for interactive controls with arrow-key navigation.",
     "#include <orvane/components/toolbar.hpp> // Toolbar"},
    {"Avatar", "Display an image or initials representing a user.",
     "#include <orvane/components/avatar.hpp> // Avatar"},
    {"AvatarGroup", "Display a stacked or grid group of avatars with overflow counting.",
     "#include <orvane/components/avatar_group.hpp> // AvatarGroup"},
    {"Accordion", "Vertically collapsing panels.",
     "#include <orvane/components/accordion.hpp> // Accordion, AccordionItem"},
    {"Breadcrumbs", "Show the path to the current resource.",
     "#include <orvane/components/breadcrumbs.hpp> // Breadcrumbs, Crumb"},
    {"Disclosure", "A single collapsible section.",
     "#include <orvane/components/disclosure.hpp> // Disclosure, DisclosureGroup"},
    {"Link", "Navigate or open external resources.", "#include <orvane/components/link.hpp> // Link"},
    {"Pagination", "Navigate between pages of content.",
     "#include <orvane/components/pagination.hpp> // Pagination"},
    {"Tabs", "Organise content into switchable panels.", "#include <orvane/components/tabs.hpp> // TabItem, Tabs"},
    {"Alert Dialog", "A modal for critical confirmations.",
     "#include <orvane/components/alert_dialog.hpp> // AlertDialog, AlertDialogCloseTrigger"},
    {"Drawer", "A slide-over panel anchored to a window edge.",
     "#include <orvane/components/drawer.hpp> // Drawer, DrawerCloseTrigger, DrawerHandle, DrawerPlacement"},
    {"Sheet", "A swipeable overlay with partial snap positions and nested sheets.",
     "#include <orvane/components/sheet.hpp> // Sheet, SheetSnapPoint"},
    {"Modal", "Display a dialog over the page content.",
     "#include <orvane/components/modal.hpp> // Modal, ModalCloseTrigger, ModalSize"},
    {"Popover", "A floating panel anchored to a trigger.",
     "#include <orvane/components/popover.hpp> // Popover, PopoverArrow, PopoverPlacement"},
    {"Toast", "Transient notifications stacked in a corner.",
     "#include <orvane/components/toast.hpp> // Toast, ToastViewport"},
    {"Tooltip", "Contextual information shown on hover or focus.",
     "#include <orvane/components/tooltip.hpp> // Tooltip"},
    {"Autocomplete",
     "An autocomplete combines a select with filtering, allowing users to search and select from a list of "
     "options.",
     "#include <orvane/components/autocomplete.hpp> // Autocomplete"},
    {"Combo Box", "A text input combined with a selectable list.",
     "#include <orvane/components/combo_box.hpp> // ComboBox"},
    {"Select", "Pick one value from a dropdown list.", "#include <orvane/components/select.hpp> // Select"},
    {"Kbd", "Display keyboard key combinations.",
     "#include <orvane/components/kbd.hpp> // Kbd, KbdAbbr, KbdContent, KbdKey"},
    {"Typography", "Semantic typography primitives for headings, body and code.",
     "#include <orvane/components/typography.hpp> // Typography, TypographyType"},
    {"Scroll Shadow", "A scrollable area with soft fading edges.",
     "#include <orvane/components/scroll_shadow.hpp> // ScrollShadow"},
}};

// Every page once, ascending: the groups below slice this array.
constexpr std::array<Page, Page::PAGE_COUNT> ALL_PAGES = [] {
    // The braces give every element a value before the loop assigns the real one.
    std::array<Page, Page::PAGE_COUNT> pages{};
    // Works because the page values run from 0 to PAGE_COUNT - 1 with no holes, so slot i holds
    // the page of value i; slot 11, for example, holds Button. The cast is needed because an
    // integer does not convert to an enum value by itself.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = Page(static_cast<Page::Value>(i));
    return pages;
}();

// Builds a group from page values, with both ends included, hence the + 1: group("Buttons", 11,
// 14) starts at slot 11 and takes 14 - 11 + 1 = 4 pages, Button to ToggleButton. A single page
// repeats its number, as in (78, 78). The arithmetic is unsigned, so first must not be greater
// than last. The group only views ALL_PAGES and owns no pages.
constexpr NavGroup group(std::string_view name, std::size_t first, std::size_t last) {
    return {name, std::span<const Page>(ALL_PAGES).subspan(first, last - first + 1)};
}

// The bounds are plain page values, so adding a page in the middle moves the bounds of every later
// group. A new page after ToggleButton, say, would make Buttons 11 to 15 and Collections 16 to 18,
// and so on down to Utilities at 79. The number of rows must match NAV_GROUP_COUNT in the header:
// too many do not compile, and too few leave an empty, unnamed group at the end. Since "Overview"
// appears twice, a name alone does not identify a group.
constexpr std::array<NavGroup, NAV_GROUP_COUNT> NAV_GROUPS = {{
    group("Overview", 0, 0),
    group("Overview", 1, 1),
    group("Versions", 2, 2),
    group("Getting Started", 3, 10),
    group("Buttons", 11, 14),
    group("Collections", 15, 17),
    group("Colors", 18, 23),
    group("Controls", 24, 25),
    group("Data Display", 26, 28),
    group("Date and Time", 29, 34),
    group("Feedback", 35, 40),
    group("Forms", 41, 53),
    group("Layout", 54, 57),
    group("Media", 58, 59),
    group("Navigation", 60, 65),
    group("Overlays", 66, 72),
    group("Pickers", 73, 75),
    group("Typography", 76, 77),
    group("Utilities", 78, 78),
}};

// The groups tile ALL_PAGES front to back, so the concatenation of their pages is the sidebar order.
constexpr bool groups_tile_all_pages() {
    // The page value expected next; it carries over from one group to the following one.
    std::size_t next = 0;
    for (const NavGroup& g : NAV_GROUPS) {
        for (Page p : g.pages) {
            // Compares with the current value of next and then advances it. If Buttons began at
            // 12, next would still be 11 after DesignPrinciples (10), and the mismatch would end
            // the check. An overlap fails the same way, because the repeated page is lower than
            // next.
            if (p.index() != next++) return false;
        }
    }
    // Catches pages missing at the end, which the loop cannot see: without the Utilities group
    // every comparison passes, but next stops at 78 instead of 79.
    return next == Page::PAGE_COUNT;
}
// Turns a wrong bound into a compile error. It covers only the numbering; group names and the
// order of the rows in PAGE_TEXTS are not checked, so two swapped text rows would still compile.
static_assert(groups_tile_all_pages());

// Display order, which differs from page order: the landing pages have the values 3, 0 and 1.
// These are also the three pages docs_tab() can return, so a page's tab can be found by comparing
// its result with landing. Keep both in step when a tab changes.
constexpr std::array<DocsTab, 3> DOCS_TABS = {{
    {"Getting Started", Page::Introduction},
    {"Components", Page::AllComponents},
    {"Releases", Page::Releases},
}};

}  // namespace

// This getter and the two below index without a bounds check, so the page must hold a value under
// PAGE_COUNT.
std::string_view Page::title() const noexcept { return PAGE_TEXTS[index()].title; }
std::string_view Page::description() const noexcept { return PAGE_TEXTS[index()].description; }
std::string_view Page::import_line() const noexcept { return PAGE_TEXTS[index()].import_line; }

// The two tests come first because the overview and release pages also have an empty import line
// and would otherwise fall through to Introduction. After them the import line decides: Theming
// has none and gives Introduction, while Button has one and gives AllComponents. A landing page
// returns itself.
Page Page::docs_tab() const noexcept {
    if (*this == AllComponents) return AllComponents;
    if (*this == Releases || *this == ReleaseCurrent) return Releases;
    return import_line().empty() ? Page(Introduction) : Page(AllComponents);
}

// The span refers to a constant array with static storage, so it stays valid for the whole program
// and costs no copy.
std::span<const Page, Page::PAGE_COUNT> Page::all() noexcept { return ALL_PAGES; }

// A linear scan over the titles, at most 79 comparisons. It expects the displayed title, not the
// variant name: "Input OTP" finds InputOtp, but "InputOtp" finds nothing. Case and spaces count
// too.
std::optional<Page> Page::from_title(std::string_view title) noexcept {
    for (Page page : all()) {
        if (page.title() == title) return page;
    }
    // Reached for unknown text and also for an empty title, since no row has an empty one.
    return std::nullopt;
}

// The group count is part of the return type, so the table and the header's NAV_GROUP_COUNT cannot
// drift apart without a compile error.
std::span<const NavGroup, NAV_GROUP_COUNT> nav_groups() noexcept { return NAV_GROUPS; }

// The extent 3 is written out here, in the header and on DOCS_TABS; adding a tab means changing
// all of them together.
std::span<const DocsTab, 3> docs_tabs() noexcept { return DOCS_TABS; }

}  // namespace gallery
