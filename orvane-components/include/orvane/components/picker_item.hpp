#pragma once
// The item of the picker components (select, combo box, autocomplete) and of the gallery's demo
// collections: a stable key that selections, disabled sets and cursors address, and the label a user
// reads and types against. Two items may share a label and stay two items; a label never stands in
// for a key.

#include <utility>

#include "ui/shared_string.hpp"

namespace orvane {

class PickerItem {
public:
    PickerItem(ui::SharedString key, ui::SharedString label) : key_(std::move(key)), label_(std::move(label)) {}

    [[nodiscard]] const ui::SharedString& key() const noexcept { return key_; }
    [[nodiscard]] const ui::SharedString& label() const noexcept { return label_; }

    friend bool operator==(const PickerItem&, const PickerItem&) = default;

private:
    ui::SharedString key_;
    ui::SharedString label_;
};

}  // namespace orvane
