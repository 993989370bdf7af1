// A name from every component and theme header, reached through the front header alone, compiled
// with the consumer's warnings: a header missing from <orvane/orvane.hpp>, or one that warns, fails it.
#include <orvane/orvane.hpp>

namespace o = orvane;

namespace {

template <class... T>
constexpr bool complete = ((sizeof(T) > 0) && ...);

template <auto...>
constexpr bool declared = true;

}  // namespace

// The types, one per header, in the order of the headers' names.
static_assert(complete<o::Appearance,           // theme/appearance
                       o::ComponentThemes,      // theme/components
                       o::RoleOverride,         // theme/document
                       o::ThemeProvider,        // theme/provider
                       o::Theme,                // theme/theme
                       o::ThemeLoadError,       // theme/theme_registry
                       o::ThemeDirWatch,        // theme/theme_watch
                       o::BoxShadow,            // theme/ui_types
                       o::a11y::Name,           // a11y
                       o::Accordion,            // accordion
                       o::Alert,                // alert
                       o::AlertDialog,          // alert_dialog
                       o::anim::Tween<float>,   // anim
                       o::Autocomplete,         // autocomplete
                       o::Avatar,               // avatar
                       o::AvatarGroup,          // avatar_group
                       o::Badge,                // badge
                       o::Breadcrumbs,          // breadcrumbs
                       o::Button,               // button
                       o::ButtonGroup,          // button_group
                       o::Calendar,             // calendar
                       o::calendar_keys::DayGrid,  // calendar_keys
                       o::calendar::MonthNames,    // calendar_names
                       o::CalendarCommon,       // calendar_settings
                       o::CalendarState,        // calendar_state
                       o::CalendarSystem,       // calendar_system
                       o::VisibleDuration,      // calendar_view
                       o::Card,                 // card
                       o::Checkbox,             // checkbox
                       o::Chip,                 // chip
                       o::Date,                 // civil_date
                       o::CloseButton,          // close_button
                       o::SelectionRange,       // collection
                       o::ColorPicker,          // color_picker
                       o::ComboBox,             // combo_box
                       o::CommandPalette,       // command_palette
                       o::ContextMenu,          // context_menu
                       o::DateConstraints,      // date_constraints
                       o::DateField,            // date_picker
                       o::DatePicker,           // date_picker/picker
                       o::DateRangeState,       // date_picker/range
                       o::DateRangePicker,      // date_picker/range_picker
                       o::ModalCloseTrigger,    // dialog
                       o::Disclosure,           // disclosure
                       o::util::DismissHandler,  // dismiss
                       o::Drawer,               // drawer
                       o::Dropdown,             // dropdown
                       o::Fieldset,             // field
                       o::util::FieldBox,       // field_chrome
                       o::FocusRoot,            // focus
                       o::util::FocusGlowPainter,  // focus_ring
                       o::FocusVisible,         // focus_visible
                       o::Form,                 // form
                       o::GroupPlace,           // group_edge
                       o::HoverCard,            // hover_card
                       o::UiString,             // i18n
                       o::Icon,                 // icons
                       o::TextField,            // input
                       o::InputGroup,           // input_group
                       o::InputOTP,             // input_otp
                       o::util::Interaction,    // interaction
                       o::Kbd,                  // kbd
                       o::LibraryKey,           // library
                       o::Link,                 // link
                       o::ListBox,              // list_box
                       o::ListCore,             // list_core
                       o::list_nav::Typeahead,  // list_nav
                       o::MatchesCache,         // matches
                       o::util::ScrollReach,    // measure
                       o::MenuBar,              // menu_bar
                       o::Meter,                // meter
                       o::Modal,                // modal
                       o::NumberField,          // number_field
                       o::OverlayStack,         // overlay
                       o::Pagination,           // pagination
                       o::util::Arc,            // painters
                       o::util::ChildFields,    // parent
                       o::PickerItem,           // picker_item
                       o::Popover,              // popover
                       o::PopoverPositioner,    // popover_placement
                       o::ProgressBar,          // progress
                       o::RadioGroup,           // radio_group
                       o::RangeCalendar,        // range_calendar
                       o::util::BoundsCell,     // records
                       o::ResizablePanelGroup,  // resizable
                       o::ScrollShadow,         // scroll_shadow
                       o::Scrollbar,            // scrollbar
                       o::Select,               // select
                       o::TabFocusState,        // selection
                       o::Separator,            // separator
                       o::Sheet,                // sheet
                       o::Sidebar,              // sidebar
                       o::Skeleton,             // skeleton
                       o::Slider,               // slider
                       o::Spinner,              // spinner
                       o::Surface,              // surface
                       o::Switch,               // switch
                       o::util::SxPadding,      // sx
                       o::Table,                // table
                       o::TableCell,            // table_values
                       o::Tabs,                 // tabs
                       o::TagGroup,             // tag_group
                       o::TextArea,             // textarea
                       o::TimeField,            // time_field
                       o::TitleBar,             // title_bar
                       o::Toast,                // toast
                       o::ToggleButtonGroup,    // toggle_button
                       o::Toolbar,              // toolbar
                       o::Tooltip,              // tooltip
                       o::TooltipPopupPlacement,  // tooltip_geometry
                       o::TooltipManager,       // tooltip_hover
                       o::TooltipPresenter,     // tooltip_presenter
                       o::TooltipSurfaceSpec,   // tooltip_surface
                       o::TreeView,             // tree_view
                       o::Typography,           // typography
                       o::Validity,             // validation
                       o::VirtualList,          // virtual_list
                       ui::App, ui::Window, ui::Text, ui::Img>);

// Headers that hold functions only.
static_assert(declared<&o::util::control_radius,     // theme/metrics
                       &o::util::focus_ring_gutter,  // scroll_viewport
                       &o::util::seed_once,          // state
                       &ui::create_sdl_platform>);

// A theme switch as an application writes it: the name is a `const char*`, not a literal array.
void use_appearance(bool dark, ui::App& app) { (void)o::use_theme(dark ? "dark" : "light", app); }
