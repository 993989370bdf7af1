#include <orvane/components/button.hpp>  // Button
#include <orvane/components/icons.hpp>   // Icon, IconName
#include <ui/text/text_elements.hpp>

namespace o = orvane;

// A save button, everywhere the same.
o::Button save_button(ui::ElementId id) {
    return o::Button(std::move(id))
        .variant(o::Variant::Primary)
        .child(o::Icon(o::IconName::Check))
        .child(ui::Text("Save"));
}

o::Button saving_button(bool saving) {
    // Still a `Button`, so the caller keeps every other prop.
    return save_button("save").is_pending(saving).full_width(true);
}
