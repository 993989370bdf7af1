#include <orvane/prelude.hpp>  // Button, Size, Variant

namespace o = orvane;

o::Button edit_button() {
    // Same prop names, checked at compile time.
    return o::Button("edit")
        .label("Edit")
        .variant(o::Variant::Secondary)
        .size(o::Size::Lg);
}
