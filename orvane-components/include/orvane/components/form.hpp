#pragma once
// Forms: what a submission holds. A form cannot discover the controls inside it, so each form-capable
// control registers a field through which the form reads its value and works its hooks.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ui/shared_string.hpp"

namespace orvane {

// One field's value in a submission.
class FormValue {
public:
    using Keys = std::vector<ui::SharedString>;

    static FormValue text(ui::SharedString value) { return FormValue(Storage(std::in_place_index<0>, std::move(value))); }
    static FormValue number(double value) { return FormValue(Storage(std::in_place_index<1>, value)); }
    static FormValue flag(bool value) { return FormValue(Storage(std::in_place_index<2>, value)); }
    static FormValue keys(Keys value) { return FormValue(Storage(std::in_place_index<3>, std::move(value))); }

    [[nodiscard]] const ui::SharedString* as_text_value() const { return std::get_if<0>(&value_); }
    [[nodiscard]] const double* as_number() const { return std::get_if<1>(&value_); }
    [[nodiscard]] const bool* as_flag() const { return std::get_if<2>(&value_); }
    [[nodiscard]] const Keys* as_keys() const { return std::get_if<3>(&value_); }

    // The text submitted: the string; the shortest round-trip number; "on" or ""; keys joined with ",".
    [[nodiscard]] std::string as_text() const;
    // Blank text, a false flag or no keys; a number is never empty.
    [[nodiscard]] bool is_empty() const;

    friend bool operator==(const FormValue&, const FormValue&) = default;

private:
    using Storage = std::variant<ui::SharedString, double, bool, Keys>;
    explicit FormValue(Storage value) : value_(std::move(value)) {}
    Storage value_;
};

// A collected submission: (name, value) entries in registration order; names may repeat.
class FormData {
public:
    using Entry = std::pair<ui::SharedString, FormValue>;

    void push(ui::SharedString name, FormValue value) { entries_.emplace_back(std::move(name), std::move(value)); }
    [[nodiscard]] const FormValue* get(std::string_view name) const;
    [[nodiscard]] std::optional<std::string> text(std::string_view name) const;
    // Every value under the name as text; a Keys entry gives each key separately.
    [[nodiscard]] std::vector<std::string> get_all(std::string_view name) const;
    // Of `names`, in order, those with no entry or an empty value.
    [[nodiscard]] std::vector<ui::SharedString> missing_required(const std::vector<ui::SharedString>& names) const;

    [[nodiscard]] const std::vector<Entry>& entries() const noexcept { return entries_; }
    [[nodiscard]] auto begin() const noexcept { return entries_.begin(); }
    [[nodiscard]] auto end() const noexcept { return entries_.end(); }
    [[nodiscard]] std::size_t len() const noexcept { return entries_.size(); }
    [[nodiscard]] bool is_empty() const noexcept { return entries_.empty(); }

    friend bool operator==(const FormData&, const FormData&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace orvane
