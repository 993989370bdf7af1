#include <orvane/components/avatar.hpp>  // Avatar
#include <orvane/components/chip.hpp>    // Chip, ChipLabel
#include <orvane/components/switch.hpp>  // Switch
#include <orvane/prelude.hpp>            // Button, Size
#include <ui/text/text_elements.hpp>

namespace o = orvane;

void same_props() {
    // The same three props, on three different components.
    auto b = o::Button("b").size(o::Size::Lg).is_disabled(true);
    auto c = o::Chip().size(o::Size::Lg).child(o::ChipLabel().child(ui::Text("c")));
    auto a = o::Avatar("a").size(o::Size::Lg);

    // And one callback shape everywhere.
    auto s = o::Switch("predictable")
                 .size(o::Size::Lg)
                 .on_change([](bool /*value*/, ui::Window&, ui::App&) { /* feed the value back */ });
}
