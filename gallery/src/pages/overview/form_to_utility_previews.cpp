// The drawings of the forms, layout, media, navigation, overlays, pickers, typography and utilities
// cards. Still to come: each draws an empty box meanwhile.
#include "pages/overview/previews.hpp"

namespace gallery::pages::previews {

ui::AnyElement forms(Page, const Ink&) { return ui::div(); }
ui::AnyElement layout(Page, const Ink&) { return ui::div(); }
ui::AnyElement media(const Ink&) { return ui::div(); }
ui::AnyElement navigation(Page, const Ink&) { return ui::div(); }
ui::AnyElement overlays(Page, const Ink&) { return ui::div(); }
ui::AnyElement pickers(Page, const Ink&) { return ui::div(); }
ui::AnyElement typography(Page, const Ink&) { return ui::div(); }
ui::AnyElement utilities(const Ink&) { return ui::div(); }

}  // namespace gallery::pages::previews
