#pragma once
// The Toast page: buttons that push toasts into the shell's one viewport, move that viewport and hold
// its stack open.
#include <string_view>

#include "orvane/components/toast.hpp"
#include "ui/element.hpp"

namespace ui {
template <class T>
class Context;
}  // namespace ui

namespace gallery {
class Gallery;
}

namespace gallery::pages {

// The setup example the page shows: C++ a test compiles, embedded from toast_setup.inc.
[[nodiscard]] std::string_view toast_setup();

// The work a promise demo waits on: 1.5 s, then `outcome`.
ui::Task<orvane::ToastPromiseResult> toast_promise_work(ui::AsyncApp cx, orvane::ToastPromiseResult outcome);

[[nodiscard]] ui::AnyElement toast_page(const Gallery& gallery, ui::Context<Gallery>& cx);

}  // namespace gallery::pages
