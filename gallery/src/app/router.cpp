// The page router: one arm per page, calling that page's builder with what it needs from the
// Gallery. The switch names every page, so the compiler reports one that has no arm.
#include "app/gallery.hpp"
#include "pages/components/buttons/button_pages.hpp"
#include "pages/components/collections/collection_pages.hpp"
#include "pages/components/colors/color_pages.hpp"
#include "pages/components/controls/control_pages.hpp"
#include "pages/components/date_and_time/date_and_time_pages.hpp"
#include "pages/components/display/display_pages.hpp"
#include "pages/components/feedback/feedback_pages.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "pages/components/forms/text_input_pages.hpp"
#include "pages/components/layout/layout_pages.hpp"
#include "pages/components/navigation/navigation_pages.hpp"
#include "pages/components/overlays/dialog_pages.hpp"
#include "pages/components/overlays/popover_page.hpp"
#include "pages/components/overlays/toast_page.hpp"
#include "pages/components/overlays/tooltip_page.hpp"
#include "pages/components/pickers/picker_pages.hpp"
#include "pages/components/utilities/utility_pages.hpp"
#include "pages/docs.hpp"
#include "pages/overview/overview_page.hpp"
#include "pages/releases.hpp"
#include "ui/fatal.hpp"
#include "ui/window.hpp"

namespace gallery {

// Both layouts of render call this once while building a frame. The arguments show what a builder
// can reach: with *this it gets the Gallery's state, with cx it can also make handlers that change
// the Gallery, and with cx.app() alone it gets just the app. Each arm returns, so no case runs
// into the next.
ui::AnyElement Gallery::render_page(ui::Window& window, ui::Context<Gallery>& cx) {
    // Keep this without a default arm: one would silence the compiler's report about a page that
    // was added to the catalogue but not here.
    switch (current_page) {
        // Handed two single fields in place of the whole Gallery. CloseButton, Alert, Meter and
        // Pagination are called in the same way, so a demo on one of them that needs another field
        // needs a wider signature as well.
        case Page::Button: return pages::button_page(button_clicks, button_upload_pending, cx);
        case Page::ButtonGroup: return pages::button_group_page(cx.app());
        case Page::CloseButton: return pages::close_button_page(close_button_presses, cx);
        case Page::ToggleButton: return pages::toggle_button_page(*this, cx);
        // Gets the Gallery but only the app beside it, as TextArea and TextField do. A handler
        // built with change(cx, ...) needs the Gallery's context, which SearchField in the next
        // arm receives.
        case Page::Input: return pages::input_page(*this, cx.app());
        case Page::SearchField: return pages::search_field_page(*this, cx);
        case Page::TextArea: return pages::text_area_page(*this, cx.app());
        case Page::TextField: return pages::text_field_page(*this, cx.app());
        case Page::Badge: return pages::badge_page(cx.app());
        case Page::Chip: return pages::chip_page(cx.app());
        case Page::Alert: return pages::alert_page(alert_visible, cx);
        case Page::Link: return pages::link_page(cx.app());
        case Page::Kbd: return pages::kbd_page(cx.app());
        case Page::AvatarGroup: return pages::avatar_group_page(cx.app());
        case Page::Avatar: return pages::avatar_page(cx.app());
        case Page::Typography: return pages::typography_page(cx.app());
        case Page::Checkbox: return pages::checkbox_page(*this, cx);
        // Toasts raised here do not depend on this page staying open: render adds the shell's
        // toast region to the root whichever page is current.
        case Page::Toast: return pages::toast_page(*this, cx);
        case Page::Popover: return pages::popover_page(*this, cx);
        case Page::Modal: return pages::modal_page(*this, cx);
        case Page::AlertDialog: return pages::alert_dialog_page(*this, cx);
        case Page::Sheet: return pages::sheet_page(*this, cx);
        case Page::Tooltip: return pages::tooltip_page(cx.app());
        case Page::Calendar: return pages::calendar_page(*this, cx);
        case Page::RangeCalendar: return pages::range_calendar_page(*this, cx);
        case Page::DateField: return pages::date_field_page(*this, cx);
        case Page::TimeField: return pages::time_field_page(*this, cx);
        case Page::DatePicker: return pages::date_picker_page(*this, cx);
        case Page::DateRangePicker: return pages::date_range_picker_page(*this, cx);
        case Page::CheckboxGroup: return pages::checkbox_group_page(*this, cx);
        case Page::RadioGroup: return pages::radio_group_page(*this, cx);
        // The page value and its builder go by different names here, so a search for one does not
        // find the other.
        case Page::FieldSlots: return pages::label_and_messages_page(*this, cx);
        case Page::ColorArea: return pages::color_area_page(*this, cx);
        case Page::ColorSlider: return pages::color_slider_page(*this, cx);
        case Page::ColorSwatch: return pages::color_swatch_page(*this, cx.app());
        case Page::ColorSwatchPicker: return pages::color_swatch_picker_page(*this, cx);
        // Takes the context without *this, so the signature alone does not show whether it uses
        // Gallery state; cx still leads to it.
        case Page::ScrollShadow: return pages::scroll_shadow_page(cx);
        case Page::Fieldset: return pages::fieldset_page(*this, cx);
        case Page::Switch: return pages::switch_page(*this, cx);
        case Page::Form: return pages::form_page(*this, cx);
        case Page::Card: return pages::card_page(*this, cx.app());
        case Page::Surface: return pages::surface_page(*this, cx.app());
        case Page::Separator: return pages::separator_page(*this, cx);
        case Page::Toolbar: return pages::toolbar_page(*this, cx);
        case Page::Meter: return pages::meter_page(meter_value, cx.app());
        case Page::ProgressBar: return pages::progress_bar_page(cx.app());
        case Page::ProgressCircle: return pages::progress_circle_page(*this, cx);
        case Page::Skeleton: return pages::skeleton_page(cx.app());
        case Page::Spinner: return pages::spinner_page(cx.app());
        case Page::Dropdown: return pages::dropdown_page(*this, cx);
        case Page::TagGroup: return pages::tag_group_page(*this, cx);
        case Page::ListBox: return pages::list_box_page(*this, cx);
        case Page::Accordion: return pages::accordion_page(*this, cx);
        // The page about the component. The documentation tabs above the content are drawn by
        // tabs_row in the shell and have nothing to do with this arm.
        case Page::Tabs: return pages::tabs_page(*this, cx);
        case Page::Breadcrumbs: return pages::breadcrumbs_page(cx.app());
        case Page::Disclosure: return pages::disclosure_page(*this, cx);
        case Page::Pagination: return pages::pagination_docs_page(pagination_page, cx);
        case Page::Slider: return pages::slider_page(*this, cx);
        case Page::Table: return pages::table_docs_page(*this, cx);
        case Page::NumberField: return pages::number_field_page(*this, cx);
        case Page::InputOtp: return pages::input_otp_page(*this, cx);
        case Page::InputGroup: return pages::input_group_page(*this, cx);
        // From here to DesignPrinciples the builders are given the app alone. These documentation
        // pages may come back as a list element, which render recognises by its kind and leaves to
        // scroll itself.
        case Page::Introduction: return pages::introduction_page(cx.app());
        case Page::Installation: return pages::installation_page(cx.app());
        case Page::Theming: return pages::theming_page(cx.app());
        case Page::DarkMode: return pages::dark_mode_page(cx.app());
        case Page::Customization: return pages::customization_page(cx.app());
        case Page::Styling: return pages::styling_page(cx.app());
        case Page::DesignPrinciples: return pages::design_principles_page(cx.app());
        case Page::Icons: return pages::icons_page(*this, cx);
        // One builder serves this page and ReleaseCurrent. It is told which of the two it draws
        // through current_page, which equals the case label here, and the two calls differ further
        // in the heading and the flag: true for this page, false for the other.
        case Page::Releases: return pages::releases_page(current_page, "Current Development", true, cx.app());
        case Page::ReleaseCurrent: return pages::releases_page(current_page, "Highlights", false, cx.app());
        case Page::Select: return pages::select_page(*this, cx);
        // The one arm that passes the window on, and so the reason render_page takes it as a
        // parameter.
        case Page::AllComponents: return pages::overview_page(window, cx);
        case Page::ColorField: return pages::color_field_page(*this, cx);
        case Page::ColorPicker: return pages::color_picker_page(*this, cx);
        case Page::ComboBox: return pages::combo_box_page(*this, cx);
        case Page::Autocomplete: return pages::autocomplete_page(*this, cx);
        case Page::Drawer: return pages::drawer_page(*this, cx);
    }
    // Reached only by a value that matched no arm. If the compiler's report about a missing arm is
    // ignored, opening that page stops the program here, where otherwise the function would run
    // off its end without a return value.
    ui::fatal("a page value is always one of the catalogue's pages");
}

}  // namespace gallery
