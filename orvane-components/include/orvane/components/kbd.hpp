#pragma once
// Kbd: a keyboard key or chord drawn as a small key cap, for shortcut hints in text, menus and
// buttons. A chord is one `Kbd` holding several pieces (`KbdAbbr` symbols of named keys, `KbdContent`
// for the letter or word); a sequence is several `Kbd` values side by side in a row. The cap is 24 px
// tall, never wraps (a long word widens it) and carries no accessible name: callers that need one use
// `KbdKey::label()`.

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// `Default` sits on the default role's fill; `Light` is the same cap without fill, for use in prose.
ORVANE_ENUM(KbdVariant, Default, Light);

// The named keys a `KbdAbbr` draws. `label()` is the key's spoken name ("Caps Lock").
ORVANE_ENUM_EXT(KbdKey,
                (Command, Shift, Ctrl, Option, Enter, Delete, Escape, Tab, CapsLock, Up, Right, Down, Left,
                 PageUp, PageDown, Home, End, Help, Space, Fn, Win, Alt),
                // The text drawn for the key ("⌘"; `Win` shares it, as `Alt` shares "⌥").
                [[nodiscard]] std::string_view symbol() const noexcept;);

class [[nodiscard]] Kbd : public util::StyledParent<Kbd> {
public:
    Kbd() = default;
    Kbd(Kbd&&) noexcept = default;
    Kbd& operator=(Kbd&& other) noexcept;
    Kbd&& variant(KbdVariant variant) && {
        f_.variant = variant;
        return std::move(*this);
    }
    // Replaces the key radius.
    Kbd&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    friend util::Children<Kbd>;
    struct Fields {
        std::vector<ui::AnyElement> children;
        KbdVariant variant = KbdVariant::Default;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

// The symbol of a named key, filling the cap; it takes the cap's text style.
class [[nodiscard]] KbdAbbr : public util::Styled<KbdAbbr> {
public:
    KbdAbbr() = default;
    explicit KbdAbbr(KbdKey key) : key_(key) {}
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    KbdKey key_ = KbdKey::Command;
};

// The letter or word a chord presses.
class [[nodiscard]] KbdContent : public util::ChildPart<KbdContent> {
public:
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;
};

}  // namespace orvane
