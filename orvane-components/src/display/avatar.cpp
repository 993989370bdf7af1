/*
 * Draws an avatar as a loaded image or, failing that, a fallback of custom content or initials.
 * State that must outlive a frame sits in a slot keyed by the avatar's id: the identity of the
 * source, a generation number, latches for load and error, and the progress of the fallback delay.
 * Each render first reconciles the slot with the current source, then observes the image and
 * spawns tasks that set the latches, run the callbacks or end the delay. Those tasks hold the slot
 * weakly and check it again when they run, since the source may have changed by then.
 */
#include "orvane/components/avatar.hpp"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <chrono>

#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/window.hpp"

namespace orvane {

std::string_view AvatarVariant::label() const noexcept { return name(); }

// ------------------------------------------------------------------------------------------ builder

void Avatar::set_size(Size size) noexcept {
    // The two flags travel with the pixel size because look_of and render choose the text size and
    // corner radius from them, not from size_px.
    switch (size) {
        case Size::Sm:
            f_.size_px = 32, f_.small = true, f_.large = false;
            break;
        case Size::Md:
            f_.size_px = 40, f_.small = false, f_.large = false;
            break;
        case Size::Lg:
            f_.size_px = 48, f_.small = false, f_.large = true;
            break;
    }
}

// Fills in settings from a surrounding group, skipping those marked explicit on the avatar.
// Inherited values are not marked explicit here, so a later call may replace them.
Avatar&& Avatar::inherit(std::optional<Size> size, std::optional<Color> color, std::optional<AvatarVariant> variant) && {
    if (size && !f_.explicitly.size) set_size(*size);
    if (color && !f_.explicitly.color) f_.color = *color;
    if (variant && !f_.explicitly.variant) f_.variant = *variant;
    return std::move(*this);
}

// Takes the first character of up to two words: "ada lovelace king" gives AL. A name without a
// usable character gives a question mark. The result can exceed two characters, because
// uppercasing may expand one.
std::string Avatar::initials(std::string_view name) {
    std::string out;
    int words = 0;
    bool in_word = false;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(name.data());
    const auto length = static_cast<std::int32_t>(name.size());
    for (std::int32_t i = 0; i < length && words < 2;) {
        UChar32 c = 0;
        // Decodes one code point and moves i past it, which is why the loop header has no
        // increment. Malformed UTF-8 yields a negative c and is treated below as a gap between
        // words.
        U8_NEXT(bytes, i, length, c);
        if (c < 0 || u_isUWhiteSpace(c)) {
            in_word = false;
            continue;
        }
        if (in_word) continue;
        in_word = true;
        ++words;
        // The full mapping: one character may become several (ß gives SS).
        icu::UnicodeString upper(c);
        // The root locale keeps the result the same on every system; under Turkish rules, for
        // instance, i would become a dotted capital.
        upper.toUpper(icu::Locale::getRoot());
        upper.toUTF8String(out);
    }
    return out.empty() ? std::string("?") : out;
}

// ------------------------------------------------------------------------------------------ image lifecycle

namespace {

using Observation = ui::ImageState;
using Status = ui::ImageLoad::Status;

// Reduces a source to something cheap to compare between frames, so that track_identity can tell a
// new image from the same one passed again.
SourceIdentity identity_of(const ui::ImageSource& source, const std::optional<ui::SharedString>& key) {
    using Kind = ui::ImageSource::Kind;
    switch (source.kind()) {
        case Kind::Held:
            return {SourceIdentity::Kind::Image, std::nullopt, source.held_image() ? source.held_image()->content_id() : 0};
        case Kind::Render:
            return {SourceIdentity::Kind::Render, std::nullopt, source.sprite().id};
        case Kind::Custom:
            // The caller's key is the one thing that tells custom sources apart. Without it they
            // share an identity, and swapping one for another does not reset the latches.
            return {SourceIdentity::Kind::Custom, key ? std::optional<std::string>(std::string(*key)) : std::nullopt, 0};
        case Kind::Asset:
        case Kind::Uri:
        case Kind::File:
        case Kind::Bytes:
        case Kind::Loader:
            break;
    }
    return {SourceIdentity::Kind::Resource, std::string(source.key()), 0};
}

// Where the source stands this frame. A loaded image with no width counts as a failure.
Observation observe(const ui::ImageSource& source, ui::Window& window, ui::App& app) {
    Observation seen = ui::observe_image(window, app, source);
    if (seen.status == Status::Loaded && !(seen.sprite.size.width > 0)) {
        seen.status = Status::Failed;
        seen.error = "zero-size avatar image";
    }
    return seen;
}

// Arms the delay window once per slot and ends it `ms` later. A second task started before the first
// ran finds the slot armed and ends without a timer; a slot gone meanwhile ends it quietly.
ui::Task<void> hold_fallback(ui::AsyncApp cx, ui::WeakHandle<AvatarImageState> slot, std::uint64_t ms) {
    // Carries the outcome out of the nested updates. It stays false if the slot is gone or already
    // armed, and the task then ends before creating a timer.
    bool start = false;
    (void)cx.update([&](ui::App& app) {
        (void)slot.update(app, [&](AvatarImageState& s) {
            if (s.armed) return;
            s.armed = true;
            start = true;
        });
    });
    if (!start) co_return;
    auto timer = cx.timer(std::chrono::duration<double, std::milli>(static_cast<double>(ms)));
    co_await timer;
    (void)cx.update([&](ui::App& app) {
        (void)slot.update(app, [](AvatarImageState& s, ui::Context<AvatarImageState>& c) {
            // The flag alone would not redraw anything; notify asks for the render in which the
            // fallback can appear.
            s.delay_elapsed = true;
            c.notify();
        });
    });
}

// Sets the load or error latch and reports it, unless the latch is set already or the source has
// changed since the task was started.
ui::Task<void> report_load(ui::AsyncApp cx, ui::WindowHandle window, ui::WeakHandle<AvatarImageState> slot,
                           std::uint32_t generation, bool loaded, ui::Callback<void(ui::Window&, ui::App&)> callback) {
    (void)cx.update_window(window, [&](ui::Window& w, ui::App& app) {
        // Testing and setting the latch in one update lets a single task win when several frames
        // spawned one before the first ran.
        const auto latched = slot.update(app, [&](AvatarImageState& s) {
            bool& latch = loaded ? s.loaded : s.errored;
            // A task started for an earlier source carries an older generation and must not mark
            // the current one as loaded or failed.
            if (latch || s.generation != generation) return false;
            latch = true;
            return true;
        });
        // Runs after the slot update has finished, so the callback is free to touch state itself.
        // The latch is set even when there is no callback, which stops render from spawning more
        // tasks.
        if (latched.value_or(false) && callback) callback(w, app);
    });
    co_return;
}

// The slot after this frame's identity is taken into account: a change starts the latches over.
AvatarImageState track_identity(const ui::Handle<AvatarImageState>& slot, std::optional<SourceIdentity> identity,
                                ui::App& app) {
    const AvatarImageState& stored = slot.read(app);
    // Having no source is an identity too, so removing an image also counts as a change. The armed
    // and delay_elapsed flags are left alone on purpose of the delay running once per slot.
    if (stored.source != identity) {
        slot.update(app, [&](AvatarImageState& s) {
            s.source = std::move(identity);
            ++s.generation;
            s.errored = false;
            s.loaded = false;
        });
    }
    // Returned by value, so render works from one fixed snapshot even if a task alters the slot
    // later.
    return slot.read(app);
}

// ------------------------------------------------------------------------------------------ look

struct AvatarLook {
    // Empty for the Soft variant, which leaves nothing painted behind the image or while the
    // fallback is held back.
    std::optional<ui::Hsla> root_fill;
    ui::Hsla fallback_fill;
    ui::Hsla text;
    float font_size;
    float line_height;
};

AvatarLook look_of(const ThemeColors& colors, AvatarVariant variant, Color color, std::optional<Color> fallback_color,
                   bool small, bool large) {
    // A fallback colour, when given, replaces the avatar's colour for both the text and the soft
    // fill.
    const RoleColor& role = colors.role(fallback_color.value_or(color));
    AvatarLook look{};
    look.text = role.soft_foreground(colors.foreground);
    switch (variant) {
        case AvatarVariant::Default:
            look.root_fill = colors.default_.color;
            look.fallback_fill = colors.default_.color;
            break;
        case AvatarVariant::Soft:
            look.fallback_fill = role.soft();
            break;
    }
    // The pairs of font size and line height are 12 and 16 for small, 14 and 20 for medium, 16 and
    // 24 for large.
    look.font_size = small ? 12.0f : large ? 16.0f : 14.0f;
    look.line_height = small ? 16.0f : large ? 24.0f : 20.0f;
    return look;
}

ui::Corners<float> corners_of(float radius, const util::SxCorners& sx) {
    return {sx.top_left.value_or(radius), sx.top_right.value_or(radius), sx.bottom_right.value_or(radius),
            sx.bottom_left.value_or(radius)};
}

// The loaded image, stretched over the whole box (a non-square image is distorted to the square).
ui::AnyElement image_layer(const ui::ImageSprite& sprite, ui::Corners<float> corners) {
    // The prepaint step has nothing to do. The tile and corners are captured by value because
    // painting happens after this function has returned.
    return ui::canvas([](ui::Bounds, ui::Window&, ui::App&) {},
                      [tile = sprite.tile, corners](ui::Bounds bounds, ui::Window& window, ui::App&) {
                          ui::PolychromeSprite image;
                          image.bounds = bounds;
                          image.corner_radii = corners;
                          image.tile = tile;
                          window.paint_polychrome_sprite(image);
                      })
        .absolute()
        .inset(ui::px(0))
        .size_full();
}

}  // namespace

// ------------------------------------------------------------------------------------------ render

ui::AnyElement Avatar::render(ui::Window& window, ui::App& app) && {
    const AvatarLook look =
        look_of(ActiveTheme::colors(app), f_.variant, f_.color, f_.fallback_color, f_.small, f_.large);
    const float radius = f_.radius.value_or(f_.small ? util::soft_radius(app) : util::control_radius(app));
    // Read separately from the final apply_sx call because the image and the fallback box round
    // their own corners and need the same per-corner overrides as the root.
    const util::SxCorners corners = util::sx_radius(sx_slot());

    ui::Div root = ui::div()
                       .id(f_.id)
                       .relative()
                       .flex()
                       .items_center()
                       .justify_center()
                       .w(ui::px(f_.size_px))
                       .h(ui::px(f_.size_px))
                       .rounded(radius)
                       .text_color(look.text)
                       .text_size(look.font_size)
                       .line_height(ui::LineHeight::pixels(look.line_height))
                       .font_weight(ui::FontWeight::medium())
                       .overflow_hidden()
                       .flex_shrink_0();
    if (look.root_fill) root.bg(*look.root_fill);
    // The distance is stored as a positive number and negated here, so 8 pulls the avatar 8 px
    // over the one before it.
    if (f_.group.margin_start) root.ml(ui::px(-*f_.group.margin_start));
    if (f_.group.seam) root.shadow({ui::BoxShadow{f_.group.seam->color, {0, 0}, 0, f_.group.seam->width}});

    // Moves the custom fallback out of the avatar, so it may run at most once per render. Building
    // it on demand also skips the initials when an image is shown.
    const auto fallback_box = [&] {
        ui::AnyElement content =
            f_.fallback ? std::move(*f_.fallback) : ui::AnyElement(ui::SharedString(initials(f_.name)));
        ui::Div box = ui::div()
                          .flex()
                          .items_center()
                          .justify_center()
                          .size_full()
                          .rounded(radius)
                          .bg(look.fallback_fill)
                          .text_color(look.text)
                          .text_size(look.font_size)
                          .line_height(ui::LineHeight::pixels(look.line_height))
                          .font_weight(ui::FontWeight::medium())
                          .child(std::move(content));
        // Padding at the end moves the centred content towards the start, away from the part the
        // next avatar covers.
        if (f_.group.fallback_pad_end) box.pr(ui::px(*f_.group.fallback_pad_end));
        return util::round_sx_corners(std::move(box), corners);
    };

    // The slot is used on every render, with or without a source, so removing the image and adding
    // it back starts its latches over while the delay window keeps running.
    const ui::Handle<AvatarImageState> slot = window.keyed_state<AvatarImageState>(
        element_id::scoped(f_.id, "image"), [] { return AvatarImageState{}; });
    std::optional<SourceIdentity> identity;
    if (f_.source) identity = identity_of(*f_.source, f_.custom_source_key);
    const AvatarImageState snapshot = track_identity(slot, identity, app);

    if (f_.fallback_delay_ms && !snapshot.armed) {
        app.spawn(hold_fallback, slot.downgrade(), *f_.fallback_delay_ms).detach(app.executor());
    }
    // Uses the snapshot, so a delayed fallback shows up in a later render, after hold_fallback has
    // set the flag. Without a delay it is visible at once.
    const bool fallback_visible = !f_.fallback_delay_ms || snapshot.delay_elapsed;

    std::optional<Observation> seen;
    if (f_.source) seen = observe(*f_.source, window, app);
    // The snapshot's latch keeps later frames from spawning again; the generation passed along
    // ties the report to the source seen in this frame.
    if (seen && seen->status == Status::Loaded && !snapshot.loaded) {
        app.spawn(report_load, window.handle(), slot.downgrade(), snapshot.generation, true, f_.on_load)
            .detach(app.executor());
    }
    if (seen && seen->status == Status::Failed && !snapshot.errored) {
        app.spawn(report_load, window.handle(), slot.downgrade(), snapshot.generation, false, f_.on_error)
            .detach(app.executor());
    }

    // While an image is pending or has failed and the delay is still running, neither branch
    // applies and the bare root is drawn. A failure does not cut the delay short.
    if (seen && seen->status == Status::Loaded) {
        root.child(image_layer(seen->sprite, corners_of(radius, corners)));
    } else if (fallback_visible) {
        root.child(fallback_box());
    }
    return util::apply_sx(std::move(root), sx_slot());
}

}  // namespace orvane
