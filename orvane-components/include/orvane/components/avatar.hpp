#pragma once
// Avatar: a person or entity as a square, rounded box holding an image or, in its place, a fallback
// (the upper-cased initials of a name, or any element the caller supplies). One state slot under
// `scoped(id, "image")` follows the image across frames: it fires `on_load` or `on_error` once per
// source identity, always from a task (never inside layout), and can hold the fallback back for
// `delay_ms` from the avatar's first render so a slow load does not flash the initials. Two avatars
// rendered under one id share that slot. No accessibility node; the image has no alternative text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

// `Default` fills the box with the default role's colour; `Soft` leaves it clear and fills the
// fallback with the role's soft shade.
ORVANE_ENUM(AvatarVariant, Default, Soft);

using OnImageLoad = ui::Callback<void(ui::Window&, ui::App&)>;
using OnImageError = ui::Callback<void(ui::Window&, ui::App&)>;

// What the load lifecycle is keyed against: a resource (its asset path, address, file path or key),
// a held picture's content id, a render-ready picture's allocation id, or the caller's key of a
// custom loader (a loader rebuilt every frame has no identity of its own, so all keyless loaders of
// an avatar are one).
struct SourceIdentity {
    enum class Kind : std::uint8_t { Resource, Image, Render, Custom };
    Kind kind = Kind::Resource;
    std::optional<std::string> key;
    std::uint64_t id = 0;
    friend bool operator==(const SourceIdentity&, const SourceIdentity&) = default;
};

// The per-avatar slot.
struct AvatarImageState {
    std::optional<SourceIdentity> source;  // the identity whose latches the slot tracks
    std::uint32_t generation = 0;          // grows (wrapping) on every identity change
    bool armed = false;                    // the delay task is running or done
    bool delay_elapsed = false;
    bool errored = false;  // failed, and `on_error` fired
    bool loaded = false;   // loaded, and `on_load` fired
    friend bool operator==(const AvatarImageState&, const AvatarImageState&) = default;
};

// The decoration an avatar group gives a stacked member.
struct GroupDecor {
    std::optional<float> margin_start;  // slides under its predecessor by this much
    struct Seam {
        float width;
        ui::Hsla color;
        friend bool operator==(const Seam&, const Seam&) = default;
    };
    std::optional<Seam> seam;               // a ring around the box
    std::optional<float> fallback_pad_end;  // right padding of the fallback
    friend bool operator==(const GroupDecor&, const GroupDecor&) = default;
};

class [[nodiscard]] Avatar : public util::Styled<Avatar> {
public:
    explicit Avatar(ui::ElementId id) { f_.id = std::move(id); }
    Avatar(Avatar&&) noexcept = default;
    Avatar& operator=(Avatar&&) noexcept = default;

    using ui::StyleSetters<Avatar>::size;

    // Whose initials the fallback shows when no `fallback` element is set.
    Avatar&& name(ui::SharedString name) && {
        f_.name = std::move(name);
        return std::move(*this);
    }
    Avatar& src(ui::ImageSource source) & {
        f_.source = std::move(source);
        return *this;
    }
    Avatar&& src(ui::ImageSource source) && { return std::move(src(std::move(source))); }
    // The stable identity of a loader; changing it starts the load lifecycle over.
    Avatar&& custom_source_key(ui::SharedString key) && {
        f_.custom_source_key = std::move(key);
        return std::move(*this);
    }
    Avatar&& on_load(OnImageLoad handler) && {
        f_.on_load = std::move(handler);
        return std::move(*this);
    }
    Avatar&& on_error(OnImageError handler) && {
        f_.on_error = std::move(handler);
        return std::move(*this);
    }
    // Holds the fallback back this long, from the first render of this avatar with the option.
    Avatar&& delay_ms(std::uint64_t ms) && {
        f_.fallback_delay_ms = ms;
        return std::move(*this);
    }
    // Replaces the initials.
    template <class T>
        requires ui::IntoElement<T>
    Avatar&& fallback(T&& element) && {
        f_.fallback.emplace(std::forward<T>(element));
        return std::move(*this);
    }
    // The colour of what the fallback paints, in place of `color`.
    Avatar&& fallback_color(Color color) && {
        f_.fallback_color = color;
        return std::move(*this);
    }
    Avatar& size(Size s) & {
        set_size(s);
        f_.explicitly.size = true;
        return *this;
    }
    Avatar&& size(Size s) && { return std::move(size(s)); }
    Avatar& color(Color c) & {
        f_.color = c;
        f_.explicitly.color = true;
        return *this;
    }
    Avatar&& color(Color c) && { return std::move(color(c)); }
    Avatar& variant(AvatarVariant v) & {
        f_.variant = v;
        f_.explicitly.variant = true;
        return *this;
    }
    Avatar&& variant(AvatarVariant v) && { return std::move(variant(v)); }
    // Replaces the size step's corner radius.
    Avatar&& radius(float px) && {
        f_.radius = px;
        return std::move(*this);
    }

    // The first two words' first characters, fully upper-cased (ß gives "SS"); "?" for a blank name.
    [[nodiscard]] static std::string initials(std::string_view name);

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library
    // Takes the given values for what the caller left unset; inheriting is not setting.
    Avatar&& inherit(std::optional<Size> size, std::optional<Color> color, std::optional<AvatarVariant> variant) &&;
    Avatar&& group_decor(GroupDecor decor) && {
        f_.group = decor;
        return std::move(*this);
    }

private:
    void set_size(Size size) noexcept;

    struct Explicit {
        bool size = false;
        bool color = false;
        bool variant = false;
    };
    struct Fields {
        ui::ElementId id;
        ui::SharedString name;
        std::optional<ui::ImageSource> source;
        std::optional<ui::SharedString> custom_source_key;
        OnImageError on_error;
        OnImageLoad on_load;
        std::optional<std::uint64_t> fallback_delay_ms;
        std::optional<ui::AnyElement> fallback;
        std::optional<Color> fallback_color;
        float size_px = 40;
        bool small = false;
        bool large = false;
        Color color = Color::Default;
        AvatarVariant variant = AvatarVariant::Default;
        std::optional<float> radius;
        Explicit explicitly;
        GroupDecor group;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
