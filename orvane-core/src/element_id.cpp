/*
 * Builds child ids by nesting names under a base id; an index becomes a further level holding its
 * decimal digits.
 */
#include "orvane/element_id.hpp"

#include <array>
#include <charconv>
#include <string_view>

namespace orvane::element_id {

ui::ElementId scoped(const ui::ElementId& base, ui::SharedString name) {
    return ui::ElementId::child(base, std::move(name));
}

ui::ElementId indexed(const ui::ElementId& base, ui::SharedString label, std::size_t index) {
    // A 64-bit index has at most 20 digits, so the conversion cannot run out of room.
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), index).ptr;
    return scoped(
        scoped(base, std::move(label)),
        ui::SharedString(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()))));
}

}  // namespace orvane::element_id
