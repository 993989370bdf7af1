#include "pages/demo_data.hpp"

#include <array>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "orvane/theme/provider.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/text/unicode.hpp"

namespace gallery::pages {

namespace {

constexpr std::array<std::string_view, 20> GIVEN_NAMES{"Ada",   "Bruno", "Clara", "Dmitri", "Elena", "Farid",  "Greta",
                                                       "Hugo",  "Ines",  "Jonas", "Keiko",  "Liam",  "Mira",   "Nadia",
                                                       "Oskar", "Priya", "Quinn", "Rosa",   "Sven",  "Tomasz"};
constexpr std::array<std::string_view, 20> FAMILY_NAMES{
    "Almeida", "Bergman", "Castillo", "Dubois",  "Eriksen", "Fischer", "Gallagher", "Hansen",   "Ivanova", "Jensen",
    "Kowalski", "Larsen", "Moreau",   "Novak",   "Okafor",  "Petrov",  "Quintero",  "Rossi",    "Schmidt", "Takahashi"};

}  // namespace

ui::AnyElement sheet_scroll_row(std::int32_t index) {
    return ui::AnyElement(ui::div().h(ui::px(32)).child(ui::Text(ui::SharedString(fmt::format("Row {}", index)))));
}

std::pair<std::string, std::string> virtual_user(std::size_t n) {
    const std::string_view first = GIVEN_NAMES[n % GIVEN_NAMES.size()];
    const std::string_view last = FAMILY_NAMES[(n / GIVEN_NAMES.size()) % FAMILY_NAMES.size()];
    return {fmt::format("{} {}", first, last),
            fmt::format("{}.{}@example.com", ui::text::to_lower(first), ui::text::to_lower(last))};
}

orvane::ListBoxItem virtual_user_option(std::size_t i) {
    auto [name, email] = virtual_user(i);
    return orvane::ListBoxItem(ui::SharedString(fmt::format("user-{}", i)), ui::SharedString(std::move(name)))
        .description(ui::SharedString(std::move(email)));
}

ui::AnyElement token_legend(ui::Window&, ui::App& app) {
    const ui::Hsla muted = orvane::ActiveTheme::colors(app).muted;
    ui::Div legend = ui::div().flex().flex_col().gap(ui::px(2));
    for (const auto& [term, meaning] : {std::pair<std::string_view, std::string_view>{"name", "the identifier"},
                                        {"kind", "the token class"},
                                        {"scope", "where it resolves"}}) {
        legend.child(ui::div()
                         .flex()
                         .flex_row()
                         .gap(ui::px(8))
                         .child(ui::div().w(ui::px(44)).flex_shrink_0().child(ui::Text(ui::SharedString(term))))
                         .child(ui::div().text_color(muted).child(ui::Text(ui::SharedString(meaning)))));
    }
    return legend;
}

std::vector<ui::SharedString> languages() {
    return {"Tarn", "TypeScript", "Python", "Go", "Swift", "Kotlin"};
}

std::vector<orvane::PickerItem> language_items() {
    std::vector<orvane::PickerItem> items;
    for (const ui::SharedString& name : languages()) {
        std::string key(name.view());
        for (char& ch : key) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        items.emplace_back(ui::SharedString(std::move(key)), name);
    }
    return items;
}

const std::vector<orvane::PickerItem>& virtual_picker_items() {
    static const std::vector<orvane::PickerItem> items = [] {
        std::vector<orvane::PickerItem> out;
        out.reserve(1000);
        for (std::size_t i = 0; i < 1000; ++i)
            out.emplace_back(ui::SharedString(fmt::format("user-{}", i)), ui::SharedString(virtual_user(i).first));
        return out;
    }();
    return items;
}

std::vector<orvane::PickerItem> picker_items(std::span<const std::pair<std::string_view, std::string_view>> pairs) {
    std::vector<orvane::PickerItem> items;
    items.reserve(pairs.size());
    for (const auto& [key, label] : pairs) items.emplace_back(ui::SharedString(key), ui::SharedString(label));
    return items;
}

}  // namespace gallery::pages
