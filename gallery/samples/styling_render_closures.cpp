#include <fmt/format.h>

#include <orvane/components/slider.hpp>  // Slider
#include <ui/text/text_elements.hpp>

namespace o = orvane;

o::Slider volume_slider() {
    // The closure is handed the value the component computed.
    return o::Slider("volume", 50).thumb([](std::size_t index, float value) {
        return ui::AnyElement(ui::div().child(ui::Text(fmt::format("thumb {}: {}", index, value))));
    });
}
