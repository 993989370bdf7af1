#pragma once
// The collection the picker benches open: `n` items keyed "item-<i>" and labelled "Item <i>".

#include <cstddef>
#include <string>
#include <vector>

#include "orvane/components/picker_item.hpp"
#include "ui/shared_string.hpp"

namespace bench {

inline std::vector<orvane::PickerItem> numbered_items(std::size_t n) {
    std::vector<orvane::PickerItem> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        out.emplace_back(ui::SharedString("item-" + std::to_string(i)),
                         ui::SharedString("Item " + std::to_string(i)));
    return out;
}

}  // namespace bench
