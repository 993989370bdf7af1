#include "orvane/components/form.hpp"

#include <charconv>
#include <cmath>

namespace orvane {
namespace {

// Shortest digits that read back as the same number, never in scientific notation.
std::string number_text(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v < 0 ? "-inf" : "inf";
    char buf[400];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    if (ec != std::errc()) return "NaN";
    return std::string(buf, end);
}

bool is_blank(std::string_view text) {
    // White space in the Unicode sense is rare in form values; trimming ASCII and the common Unicode
    // spaces covers what a user can type into a field.
    constexpr std::string_view spaces[] = {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u2028", "\u2029",
                                           "\u3000", "\u2002", "\u2003", "\u2009", "\u200A", "\u1680", "\u2000",
                                           "\u2001", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u202F",
                                           "\u205F", "\u0085"};
    while (!text.empty()) {
        bool trimmed = false;
        for (std::string_view s : spaces) {
            if (text.starts_with(s)) {
                text.remove_prefix(s.size());
                trimmed = true;
                break;
            }
        }
        if (!trimmed) return false;
    }
    return true;
}

}  // namespace

std::string FormValue::as_text() const {
    switch (value_.index()) {
        case 0:
            return std::get<0>(value_).str();
        case 1:
            return number_text(std::get<1>(value_));
        case 2:
            return std::get<2>(value_) ? "on" : "";
        default: {
            std::string joined;
            for (const auto& key : std::get<3>(value_)) {
                if (&key != &std::get<3>(value_).front()) joined += ',';
                joined += key.view();
            }
            return joined;
        }
    }
}

bool FormValue::is_empty() const {
    switch (value_.index()) {
        case 0:
            return is_blank(std::get<0>(value_).view());
        case 1:
            return false;
        case 2:
            return !std::get<2>(value_);
        default:
            return std::get<3>(value_).empty();
    }
}

const FormValue* FormData::get(std::string_view name) const {
    for (const auto& [n, v] : entries_) {
        if (n == name) return &v;
    }
    return nullptr;
}

std::optional<std::string> FormData::text(std::string_view name) const {
    const FormValue* v = get(name);
    return v ? std::optional(v->as_text()) : std::nullopt;
}

std::vector<std::string> FormData::get_all(std::string_view name) const {
    std::vector<std::string> all;
    for (const auto& [n, v] : entries_) {
        if (n != name) continue;
        if (const auto* keys = v.as_keys()) {
            for (const auto& key : *keys) all.push_back(key.str());
        } else {
            all.push_back(v.as_text());
        }
    }
    return all;
}

std::vector<ui::SharedString> FormData::missing_required(const std::vector<ui::SharedString>& names) const {
    std::vector<ui::SharedString> missing;
    for (const auto& name : names) {
        const FormValue* v = get(name);
        if (!v || v->is_empty()) missing.push_back(name);
    }
    return missing;
}

}  // namespace orvane
