#pragma once
// Card: the padded, rounded container that groups related content on a surface level, lifted by the
// theme's surface shadow (none in the dark theme). The card is the padding and the 12 px gap between
// its children; its parts (`CardHeader`, `CardTitle`, `CardDescription`, `CardContent`, `CardFooter`)
// only give the content its typographic roles and carry no padding. Parts are ordinary children: the
// card neither requires nor reorders them. A card sets no text colour and clips nothing.

#include <optional>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/enum.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// `Default` by default.
ORVANE_ENUM(CardVariant, Transparent, Default, Secondary, Tertiary);

class [[nodiscard]] Card : public util::StyledParent<Card> {
public:
    Card() = default;
    Card(Card&&) noexcept = default;
    Card& operator=(Card&& other) noexcept;

    using ui::StyleSetters<Card>::w;

    Card&& variant(CardVariant variant) && {
        f_.variant = variant;
        return std::move(*this);
    }
    // A fixed width in pixels; without one the card sizes to its content and its parent's layout.
    Card&& w(float px) && {
        f_.width = px;
        return std::move(*this);
    }
    // Replaces the container radius.
    Card&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Card>;
    struct Fields {
        std::vector<ui::AnyElement> children;
        CardVariant variant = CardVariant::Default;
        std::optional<float> width;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

// A column without gap.
class [[nodiscard]] CardHeader : public util::ChildPart<CardHeader> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// 14 px on a 24 px line, medium, in the foreground colour.
class [[nodiscard]] CardTitle : public util::ChildPart<CardTitle> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// 14 px on a 20 px line in the muted colour.
class [[nodiscard]] CardDescription : public util::ChildPart<CardDescription> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// A column with a 4 px gap; it does not grow to fill the card.
class [[nodiscard]] CardContent : public util::ChildPart<CardContent> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

// A row centred on the cross axis, without gap.
class [[nodiscard]] CardFooter : public util::ChildPart<CardFooter> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

}  // namespace orvane
