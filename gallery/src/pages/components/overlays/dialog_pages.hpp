#pragma once
// The dialog pages: every specimen is a trigger with the dialog it opens, and whether a dialog is open
// is a flag in the Gallery (a named field for each page's Usage dialog, a keyed demo flag for the
// others), so opening and dismissing one is a flag change the next frame builds from.

#include "app/gallery.hpp"
#include "ui/element.hpp"

namespace gallery::pages {

// The block of a trigger the page builds itself and the dialog it opens: a full-width relative column,
// items centred.
[[nodiscard]] inline ui::Div trigger_block() { return ui::div().relative().flex().flex_col().items_center().w_full(); }

[[nodiscard]] ui::AnyElement modal_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement alert_dialog_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement sheet_page(Gallery& gallery, ui::Context<Gallery>& cx);
[[nodiscard]] ui::AnyElement drawer_page(Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
