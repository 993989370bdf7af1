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

}  // namespace gallery::pages
