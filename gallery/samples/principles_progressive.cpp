/*
 * Builds three buttons of growing detail: a text label, custom children with a size, then a
 * pending state.
 */
#include <orvane/prelude.hpp>  // Button, Size
#include <ui/text/text_elements.hpp>

namespace o = orvane;

void levels(ui::AnyElement check) {
    // Level 1
    auto l1 = o::Button("go").label("Click me");

    // Level 2
    auto l2 = o::Button("go").size(o::Size::Lg).child(std::move(check)).child(ui::Text("Submit"));

    // Level 3
    auto l3 = o::Button("go").label("Submitting").is_pending(true);
}
