// The colour field: its builder and form field, then the render in steps: resolve the value and the
// two validities, keep the form's live state and hooks current, hand over to a caller's content, and
// draw either the read-only display or the editable input with its blur commit, Enter commit and
// channel steps.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <utility>

#include "foundation/builder_setter.hpp"
#include "foundation/library_key.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/color_picker.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/input.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {

constexpr std::uint64_t HOVER_FADE_MS = 150;
constexpr float DISPLAY_WIDTH = 200;

using OwnColor = std::optional<ui::Handle<std::optional<PickerColor>>>;
using WindowHook = ui::Callback<void(ui::Window&, ui::App&)>;

bool focused_is_tab_stop(const ui::Window& window) {
    const auto focused = window.focused();
    return focused && focused->is_tab_stop();
}

void set_input_text(const ui::Handle<InputState>& state, const std::string& text, ui::App& app) {
    state.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
        s.set_value(text);
        cx.notify();
    });
}

// Text that is not a colour, hex or a channel's number in its range: a form does not take it, and the
// field says why, keeping the text until the user mends it.
const ui::SharedString NOT_A_COLOUR = ui::SharedString::from_static("Enter a valid hex colour");
const ui::SharedString NOT_A_PERCENT = ui::SharedString::from_static("Enter a number from 0 to 100");
const ui::SharedString NOT_A_HUE = ui::SharedString::from_static("Enter a number from 0 to 360");
const ui::SharedString NOT_A_LEVEL = ui::SharedString::from_static("Enter a number from 0 to 255");

const ui::SharedString& not_a_colour(std::optional<ColorChannel> channel) {
    if (!channel) return NOT_A_COLOUR;
    if (*channel == ColorChannel::Hue) return NOT_A_HUE;
    const ChannelRange range = channel->range();
    return range.max > 1 ? NOT_A_LEVEL : NOT_A_PERCENT;
}

// Focus left the input: the caller's hook, then the commit when the text changed or parses. The text
// stays as the user left it; text that is not a colour says so once committed.
struct BlurCommit {
    WindowHook on_blur;
    ui::Handle<bool> seen;
    ui::Handle<std::optional<std::string>> focus_text;
    ui::Handle<ValidationDisplay> validation;
    ui::WeakHandle<InputState> state;
    std::optional<PickerColor> committed;
    std::optional<ColorChannel> channel;
    ColorSpace space = ColorSpace::Hsb;

    void operator()(ui::Window& window, ui::App& app) const {
        seen.update(app, [](bool& s) { s = false; });
        if (on_blur) {
            const WindowHook hook = on_blur;
            hook(window, app);
        }
        const auto input = state.upgrade();
        if (!input) return;
        const std::string text(input->read(app).value());
        const std::optional<std::string> entry =
            focus_text.update(app, [](std::optional<std::string>& t) { return std::exchange(t, std::nullopt); });
        const bool changed = entry && *entry != text;
        const bool parses = !text.empty() && parse_color_field(committed.value_or(PickerColor()), channel, space, text);
        if (!changed && !parses) return;
        validation.update(app, [](ValidationDisplay& d, ui::Context<ValidationDisplay>& cx) {
            if (d.commit()) cx.notify();
        });
        input::commit_text_display(*input, app);
    }
};

// Text that reads as a colour again takes its message with it, from the field's display and from its
// text's; a fault that appears still waits for a commit. Read back in this same frame: no frame to ask for.
void withdraw_mended_text(const ui::Handle<ValidationDisplay>& validation, const ui::Handle<InputState>& state,
                          std::optional<ColorChannel> channel, ui::App& app) {
    const ui::SharedString& message = not_a_colour(channel);
    const auto shows = [&](const Validity& v) {
        return std::find(v.messages.begin(), v.messages.end(), message) != v.messages.end();
    };
    if (shows(validation.read(app).displayed()))
        validation.update(app, [&](ValidationDisplay& d) { d.withdraw(message); });
    if (shows(state.read(app).displayed(library_key())))
        state.update(app, [&](InputState& s) { s.withdraw_display(message, library_key()); });
}

// What the channel keys and wheel of one frame step from and report to.
struct ChannelSteps {
    PickerColor base;
    ColorChannel channel;
    ColorSpace space;
    ui::Handle<InputState> state;
    OwnColor own;
    OnColorFieldChange on_change;
    ui::Handle<ValidationDisplay> validation;

    void step(int direction, ui::Window& window, ui::App& app) const {
        const PickerColor next = step_color_channel(base, channel, space, direction);
        report_color_field_change(next, channel, space, state, own, on_change, window, app);
        validation::queue_commit(validation, app);
    }
};

ui::Div fill_rounded(ui::Div fill, float radius) { return std::move(fill).rounded(radius); }

// Enter commits what the field shows: its own display at the next render, the text's now.
void commit_on_enter(const ui::Handle<ValidationDisplay>& validation, const ui::Handle<InputState>& state,
                     ui::App& app) {
    validation::queue_commit(validation, app);
    input::commit_text_display(state, app);
}

}  // namespace

void report_color_field_change(const PickerColor& next, ColorChannel channel, ColorSpace space,
                               const ui::Handle<InputState>& state, const OwnColor& own,
                               const OnColorFieldChange& on_change, ui::Window& window, ui::App& app) {
    set_input_text(state, format_color_channel_value(next, channel, space), app);
    if (own) {
        own->update(app, [&](std::optional<PickerColor>& c, ui::Context<std::optional<PickerColor>>& cx) {
            c = next;
            cx.notify();
        });
    }
    if (on_change) {
        const OnColorFieldChange report = on_change;
        report(next, window, app);
    }
}

// ------------------------------------------------------------------------------------------ builder

ColorField::ColorField(ui::ElementId id, std::optional<PickerColor> value) {
    f_.id = std::move(id);
    f_.value = value;
    f_.form_state = live_color_form_state(FormValue::text(ui::SharedString()));
}

ColorField::~ColorField() = default;

ColorField& ColorField::operator=(ColorField&&) noexcept = default;

ORVANE_BUILDER_SETTER(ColorField, content, ColorFieldContent, content)
ORVANE_BUILDER_SETTER(ColorField, font_family, ui::SharedString, font_family)
ORVANE_BUILDER_SETTER(ColorField, validation_behavior, ValidationBehavior, validation_behavior)
ORVANE_BUILDER_SETTER(ColorField, name, ui::SharedString, name)
ORVANE_BUILDER_SETTER(ColorField, aria_label, ui::SharedString, aria_label)
ORVANE_BUILDER_SETTER(ColorField, color_space, ColorSpace, color_space)
ORVANE_BUILDER_SETTER(ColorField, validation_errors, Messages, validation_errors)
ORVANE_BUILDER_SETTER(ColorField, auto_focus, bool, auto_focus)
ORVANE_BUILDER_SETTER(ColorField, is_wheel_disabled, bool, is_wheel_disabled)
ORVANE_BUILDER_SETTER(ColorField, placeholder, ui::SharedString, placeholder)
ORVANE_BUILDER_SETTER(ColorField, state, ui::Handle<InputState>, state)
ORVANE_BUILDER_SETTER(ColorField, on_change, OnColorFieldChange, on_change)
ORVANE_BUILDER_SETTER(ColorField, on_blur, WindowHook, on_blur)
ORVANE_BUILDER_SETTER(ColorField, channel, ColorChannel, channel)
ORVANE_BUILDER_SETTER(ColorField, label, ui::SharedString, label)
ORVANE_BUILDER_SETTER(ColorField, description, ui::SharedString, description)
ORVANE_BUILDER_SETTER(ColorField, variant, FieldVariant, variant)
ORVANE_BUILDER_SETTER(ColorField, full_width, bool, full_width)
ORVANE_BUILDER_SETTER(ColorField, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(ColorField, is_invalid, bool, is_invalid)
ORVANE_BUILDER_SETTER(ColorField, is_read_only, bool, is_read_only)
ORVANE_BUILDER_SETTER(ColorField, is_required, bool, is_required)
ORVANE_BUILDER_SETTER(ColorField, height, float, field.height)
ORVANE_BUILDER_SETTER(ColorField, padding_x, float, field.padding_x)
ORVANE_BUILDER_SETTER(ColorField, focus_ring, bool, field.focus_ring)
ORVANE_BUILDER_SETTER(ColorField, radius, float, radius)

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

ColorField&& ColorField::default_value(std::optional<PickerColor> color) && {
    f_.default_value = color;
    return std::move(*this);
}

ColorField&& ColorField::is_bare(bool bare) && {
    f_.field.set_bare(bare);
    return std::move(*this);
}

std::optional<FormField> ColorField::form_field() const {
    if (!f_.name) return std::nullopt;
    const std::optional<PickerColor> value = f_.default_value ? *f_.default_value : f_.value;
    const std::optional<ui::SharedString> checked = f_.validate && value ? (*f_.validate)(*value) : std::nullopt;
    const Validity validity = validation::resolve(f_.is_invalid, f_.validation_errors, checked, std::nullopt);
    sync_color_form_state(f_.form_state, color_field_form_value(value, f_.channel, f_.color_space), !f_.is_disabled,
                          validity.is_invalid);
    return FormField::live(*f_.name, f_.form_state)
        .is_required(f_.is_required)
        .validation_behavior(f_.validation_behavior);
}

std::string ColorField::display_text() const {
    return color_field_display_text(f_.value, f_.channel, f_.color_space);
}

// ------------------------------------------------------------------------------------------ render

struct detail::ColorFieldFrame {
    std::optional<PickerColor> value;  // the caller's, or the field's own copy
    OwnColor own;
    bool not_a_colour = false;  // the editable text is neither empty nor a colour (or a channel's value)
    Validity live;     // what a form reads
    Validity display;  // what the field paints
    ui::Handle<ValidationDisplay> validation;
    std::optional<PickerColor> restore_default;
    std::string display_text;
    bool has_display_text = false;
};

ui::AnyElement ColorField::render(ui::Window& window, ui::App& app) && {
    Frame frame = resolve(window, app);
    sync_form(frame, window, app);
    if (f_.content) return content_element(frame, window, app);
    if (!frame.has_display_text) frame.display_text = color_field_display_text(frame.value, f_.channel, f_.color_space);
    if (f_.state) return std::move(*this).editable(frame, window, app);
    return std::move(*this).display(frame, window, app);
}

// The value, then the live validity (every source) and the painted one, whose `validate` part waits
// for a commit.
ColorField::Frame ColorField::resolve(ui::Window& window, ui::App& app) const {
    Frame frame;
    using Value = std::optional<PickerColor>;
    std::tie(frame.value, frame.own) = util::controlled<Value>(
        window, app, element_id::scoped(f_.id, "field-value"),
        f_.default_value ? std::nullopt : std::optional<Value>(f_.value), f_.default_value.value_or(f_.value));
    if (f_.state) {
        // Text that reads as the value's own needs no parse.
        frame.display_text = color_field_display_text(frame.value, f_.channel, f_.color_space);
        frame.has_display_text = true;
        const std::string_view text = f_.state->read(app).value();
        frame.not_a_colour = !text.empty() && text != frame.display_text &&
                             !parse_color_field(frame.value.value_or(PickerColor()), f_.channel, f_.color_space, text);
    }
    // Text that is not a colour is what is wrong, not the colour it still holds.
    const std::optional<ui::SharedString> checked =
        frame.not_a_colour ? std::optional(not_a_colour(f_.channel))
        : f_.validate && frame.value ? (*f_.validate)(*frame.value)
                                     : std::nullopt;
    frame.live = validation::resolve(f_.is_invalid, f_.validation_errors, checked, std::nullopt);
    frame.validation = util::validation_slot(window, f_.id);
    // A commit (a submission, a blur after an edit) also says why a required field without a colour blocks.
    const bool missing = f_.is_required && !f_.is_disabled && !frame.value;
    frame.validation.update(app, [&](ValidationDisplay& d) {
        d.sync(validation::resolve(false, {}, form::check_or_missing(checked, missing, {}), std::nullopt));
    });
    if (f_.state && !frame.not_a_colour) withdraw_mended_text(frame.validation, *f_.state, f_.channel, app);
    frame.display = validation::display_validity(f_.validation_behavior, frame.live, f_.is_invalid,
                                                 f_.validation_errors, frame.validation.read(app).displayed(),
                                                 std::nullopt);
    // The text keeps a commit-gated display of its own, which a form registered over the text state
    // commits; the field paints it too, after its own messages, or a submission it blocked would show
    // nothing.
    if (f_.state && f_.validation_behavior == ValidationBehavior::Native)
        validation::fold(frame.display, f_.state->read(app).displayed(library_key()));
    return frame;
}

// The form reads the resolved colour every frame; a reset returns to the value of the first render.
void ColorField::sync_form(Frame& frame, ui::Window& window, ui::App& app) const {
    using Default = std::optional<std::optional<PickerColor>>;
    const auto first = util::state_slot<Default>(window, f_.id, "field-form-default", std::nullopt);
    // Read back just below and by a reset, never by another render: no frame to ask for.
    if (!first.read(app)) first.update(app, [&](Default& d) { d = frame.value; });
    frame.restore_default = *first.read(app);
    const bool successful = !f_.is_disabled;
    sync_color_form_state(f_.form_state, color_field_form_value(frame.value, f_.channel, f_.color_space), successful,
                          frame.live.is_invalid);
    const validation::FormHooks hooks =
        f_.state ? input::bound_form_hooks(frame.validation, *f_.state) : validation::form_hooks(frame.validation);
    f_.form_state->commit_validation = hooks.commit;
    f_.form_state->reset_validation = hooks.reset;
    // Weakly held: the form state stores the action, and a strong hold would keep it alive forever.
    f_.form_state->restore = WindowHook([weak = std::weak_ptr<LiveFormFieldState>(f_.form_state), own = frame.own,
                                         state = f_.state, on_change = f_.on_change, color = frame.restore_default,
                                         channel = f_.channel, space = f_.color_space,
                                         successful](ui::Window& window, ui::App& app) {
        if (own) {
            own->update(app, [&](std::optional<PickerColor>& c, ui::Context<std::optional<PickerColor>>& cx) {
                c = color;
                cx.notify();
            });
        }
        if (state) set_input_text(*state, color_field_display_text(color, channel, space), app);
        if (on_change) {
            const OnColorFieldChange report = on_change;
            report(color, window, app);
        }
        if (const LiveFormCell cell = weak.lock())
            sync_color_form_state(cell, color_field_form_value(color, channel, space), successful, false);
    });
    if (f_.state) f_.form_state->focus = f_.state->read(app).focus_handle();
}

ui::AnyElement ColorField::content_element(const Frame& frame, ui::Window& window, ui::App& app) const {
    ColorFieldRenderState state;
    state.is_disabled = f_.is_disabled;
    state.is_invalid = frame.display.is_invalid;
    state.is_read_only = f_.is_read_only;
    state.is_required = f_.is_required;
    if (f_.state) {
        const ui::FocusHandle focus = f_.state->read(app).focus_handle();
        state.is_focused = focus.is_focused(window);
        state.is_focus_within = focus.contains_focused(window);
        state.is_focus_visible = state.is_focused && util::focus_visible(app);
    }
    return f_.content(state);
}

// ------------------------------------------------------------------------------------------ read-only display

ui::AnyElement ColorField::display(const Frame& frame, ui::Window& window, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    const LayoutTheme& layout = ActiveTheme::layout(app);
    const float r = f_.radius.value_or(util::field_radius(app));
    const bool primary = f_.variant == FieldVariant::Primary;
    const RoleColor& neutral = colors.role(Color::Default);

    ui::Div box = ui::div()
                      .id(f_.id)
                      .flex()
                      .flex_row()
                      .items_center()
                      .gap(ui::px(8))
                      .px(ui::px(f_.field.resolved_padding_x()))
                      .h(ui::px(f_.field.resolved_height()))
                      .rounded(r)
                      .text_size(util::FIELD_TEXT)
                      .line_height(ui::LineHeight::pixels(20))
                      .text_color(colors.field.foreground);
    if (f_.font_family) box.font_family(*f_.font_family);
    if (!f_.field.is_bare) {
        box = util::apply_field_chrome_overlay(std::move(box), f_.variant, f_.is_invalid, false,
                                               f_.field.focus_ring.value_or(true), r, app);
        if (frame.display.is_invalid) box.bg(primary ? colors.field.focus() : neutral.color);
        if (!f_.is_disabled && !f_.is_invalid) {
            box = anim::hover_fade_with_duration_and_easing(
                std::move(box), element_id::scoped(f_.id, "field-hover-fade"),
                primary ? colors.field.background : neutral.color, primary ? colors.field.hover() : neutral.hover(),
                std::nullopt, colors.field.border_hover(), [r](ui::Div fill) { return fill_rounded(std::move(fill), r); },
                HOVER_FADE_MS, anim::HoverFadeEasing::EaseSmooth, window, app);
        }
    }
    if (frame.value) box.child(ColorSwatch(*frame.value).size(SizeXl::Xs));
    box.child(ui::div().flex_grow().child(ui::SharedString(frame.display_text)));
    if (f_.suffix) {
        box.child(ui::div().flex().flex_row().items_center().flex_shrink_0().text_color(colors.field.placeholder).child(
            std::move(*f_.suffix)));
    }
    if (f_.channel && f_.on_change && !f_.is_wheel_disabled && !f_.is_disabled && !f_.is_read_only) {
        // One notch moves a hundredth of the range, unsnapped; the 0..1 channels move by 0.01.
        box.on_scroll_wheel([base = frame.value.value_or(PickerColor()), channel = *f_.channel, space = f_.color_space,
                             on_change = f_.on_change, validation = frame.validation](
                                const ui::ScrollWheelEvent& e, ui::Window& window, ui::App& app) {
            const float dy = e.delta.delta.y;
            if (dy == 0) return;
            const ChannelRange range = channel.range();
            const float step = (range.max - range.min) / 100;
            const float now = base.channel_in(channel, space);
            const float moved = std::fmin(std::fmax(now + (dy > 0 ? step : -step), range.min), range.max);
            const OnColorFieldChange report = on_change;
            report(base.with_channel_in(channel, space, moved), window, app);
            validation::queue_commit(validation, app);
        });
    }
    if (frame.display.is_invalid && !f_.field.is_bare) box.border(1).border_color(colors.danger.color);
    if (f_.is_disabled || f_.is_read_only) box.opacity(layout.disabled_opacity).layered();
    if (f_.full_width) {
        box.w_full();
    } else {
        box.w(ui::px(DISPLAY_WIDTH));
    }
    const std::optional<ui::SharedString> name = f_.aria_label ? f_.aria_label : f_.label ? f_.label : f_.name;
    box = a11y_named(std::move(box), a11y::Role::TextInput, a11y::Name::field(name, f_.description, frame.display));

    ui::Div root = ui::div().flex().flex_col().gap(ui::px(4));
    if (f_.full_width) root.w_full();
    if (f_.label) {
        root.child(
            Label(*f_.label).is_required(f_.is_required).is_disabled(f_.is_disabled).is_invalid(frame.display.is_invalid));
    }
    root.child(std::move(box));
    if (f_.description) root.child(Description(*f_.description));
    return util::apply_sx(std::move(root), sx_slot());
}

// ------------------------------------------------------------------------------------------ editable

ui::AnyElement ColorField::editable(const Frame& frame, ui::Window& window, ui::App& app) && {
    const LibraryKey key = library_key();
    const ui::Handle<InputState> state = *f_.state;
    const ui::FocusHandle focus = state.read(app).focus_handle();
    track_blur(frame, focus, window, app);
    follow_value(frame, focus, window, app);

    Input input(state);
    input.variant(f_.variant)
        .is_disabled(f_.is_disabled)
        .is_read_only(f_.is_read_only)
        .is_required(f_.is_required)
        .is_invalid(frame.display.is_invalid)
        .display_override(frame.display, key)
        .validation_errors(f_.validation_errors)
        .auto_focus(f_.auto_focus);
    if (frame.value) input.start_content(ColorSwatch(*frame.value).size(SizeXl::Xs));
    // Where its parent sizes to its content it is as wide as the read-only display.
    input.with_field_box(f_.field, key)
        .with_sx_refinement(sx_slot() ? std::optional<ui::PartialStyle>(*sx_slot()) : std::nullopt, key)
        .own_width(DISPLAY_WIDTH, key);
    if (f_.font_family) input.font_family(*f_.font_family);
    if (f_.radius) input.radius(*f_.radius);
    // The text's own state knows it too, so a form registered over the text refuses it.
    if (frame.not_a_colour) {
        input.validate([message = not_a_colour(f_.channel)](std::string_view) { return std::optional(message); });
    }
    if (!frame.display.messages.empty()) input.error_message(frame.display.messages.front());
    input.placeholder(f_.placeholder ? *f_.placeholder : ui::SharedString(frame.display_text));
    if (f_.label) input.label(*f_.label);
    if (f_.description) input.description(*f_.description);
    if (f_.suffix) {
        input.end_content(ui::div()
                              .flex()
                              .flex_row()
                              .items_center()
                              .flex_shrink_0()
                              .text_color(ActiveTheme::colors(app).field.placeholder)
                              .child(std::move(*f_.suffix)));
    }
    if (f_.full_width) input.full_width();
    if (f_.on_change || frame.own) {
        input.on_change([base = frame.value.value_or(PickerColor()), channel = f_.channel, space = f_.color_space,
                         own = frame.own, on_change = f_.on_change](const ui::SharedString& text, ui::Window& window,
                                                                    ui::App& app) {
            const std::optional<PickerColor> next = parse_color_field(base, channel, space, text.view());
            if (own && next) {
                own->update(app, [&](std::optional<PickerColor>& c, ui::Context<std::optional<PickerColor>>& cx) {
                    c = next;
                    cx.notify();
                });
            }
            if (on_change) {
                const OnColorFieldChange report = on_change;
                report(next, window, app);
            }
        });
    }
    ui::AnyElement element(std::move(input));
    if (f_.is_disabled || f_.is_read_only) return element;
    return wrap_events(std::move(element), frame, focus);
}

// Text a user is not editing shows the current value: a colour changed elsewhere (another control on
// the same colour, the caller) replaces text that reads as another colour. Text being edited, emptied
// text and text that does not parse (which says so once committed) stay.
void ColorField::follow_value(const Frame& frame, const ui::FocusHandle& focus, ui::Window& window,
                              ui::App& app) const {
    if (!frame.value || focus.is_focused(window)) return;
    const auto focus_text = util::state_slot<std::optional<std::string>>(window, f_.id, "field-focus-text", std::nullopt);
    if (focus_text.read(app)) return;  // a blur not yet handled
    const std::string text(f_.state->read(app).value());
    if (text.empty()) return;
    const std::optional<PickerColor> shown = parse_color_field(*frame.value, f_.channel, f_.color_space, text);
    if (!shown || color_field_display_text(shown, f_.channel, f_.color_space) == frame.display_text) return;
    set_input_text(*f_.state, frame.display_text, app);
}

// Every render replaces the focus-out listener with one that commits against this render's committed
// value. Windows that deliver no focus events are caught by the render that finds another tab stop
// focused; whichever comes first consumes the blur.
void ColorField::track_blur(const Frame& frame, const ui::FocusHandle& focus, ui::Window& window, ui::App& app) const {
    using Subscription = std::optional<ui::Subscription>;
    const auto subscription = util::state_slot<Subscription>(window, f_.id, "field-blur-subscription", std::nullopt);
    if (f_.is_disabled) {
        if (subscription.read(app)) subscription.update(app, [](Subscription& s) { s.reset(); });
        return;
    }
    const auto seen = util::state_slot<bool>(window, f_.id, "field-blur-seen", false);
    const auto focus_text = util::state_slot<std::optional<std::string>>(window, f_.id, "field-focus-text", std::nullopt);
    const auto blur = std::make_shared<const BlurCommit>(BlurCommit{f_.on_blur, seen, focus_text, frame.validation,
                                                                      f_.state->downgrade(), frame.value, f_.channel,
                                                                      f_.color_space});
    ui::Subscription listener = window.on_focus_out(
        focus, [blur, weak = subscription.downgrade()](ui::Window& window, ui::App& app) {
            if (const auto slot = weak.upgrade()) {
                // Cancelled after this dispatch, which may be running through it.
                slot->update(app, [&](Subscription& s) {
                    if (!s) return;
                    auto dropped = std::make_shared<ui::Subscription>(std::move(*s));
                    s.reset();
                    window.defer([dropped](ui::Window&, ui::App&) { dropped->cancel(); });
                });
            }
            (*blur)(window, app);
        });
    subscription.update(app, [&](Subscription& s) { s = std::move(listener); });

    if (focus.is_focused(window)) {
        if (!seen.read(app)) seen.update(app, [](bool& s) { s = true; });
        if (!focus_text.read(app)) {
            const std::string text(f_.state->read(app).value());
            focus_text.update(app, [&](std::optional<std::string>& t) { t = text; });
        }
    } else if (seen.read(app) && focused_is_tab_stop(window)) {
        seen.update(app, [](bool& s) { s = false; });
        window.defer([blur](ui::Window& w, ui::App& a) { (*blur)(w, a); });
    }
}

// Hex mode commits on Enter; channel mode also steps on Up, Down and a focused vertical wheel turn.
ui::AnyElement ColorField::wrap_events(ui::AnyElement input, const Frame& frame, const ui::FocusHandle& focus) const {
    const ui::Handle<ValidationDisplay> validation = frame.validation;
    if (!f_.channel) {
        ui::Div wrapper = ui::div().id(element_id::scoped(f_.id, "hex-events")).child(std::move(input));
        if (f_.full_width) wrapper.w_full();
        wrapper.on_key_down([validation, state = *f_.state](const ui::KeyDownEvent& e, ui::Window&, ui::App& app) {
            if (e.keystroke.key.view() == "enter") commit_on_enter(validation, state, app);
        });
        return wrapper;
    }
    ui::Div wrapper = ui::div().id(element_id::scoped(f_.id, "channel-events")).child(std::move(input));
    if (!f_.on_change && !frame.own) return wrapper;
    const auto steps = std::make_shared<const ChannelSteps>(ChannelSteps{frame.value.value_or(PickerColor()),
                                                                         *f_.channel, f_.color_space, *f_.state,
                                                                         frame.own, f_.on_change, validation});
    wrapper.on_key_down([steps](const ui::KeyDownEvent& e, ui::Window& window, ui::App& app) {
        const std::string_view key = e.keystroke.key.view();
        if (key == "enter") return commit_on_enter(steps->validation, steps->state, app);
        if (key != "up" && key != "down") return;
        steps->step(key == "up" ? 1 : -1, window, app);
        window.stop_propagation();
    });
    if (!f_.is_wheel_disabled) {
        wrapper.on_scroll_wheel([steps, focus](const ui::ScrollWheelEvent& e, ui::Window& window, ui::App& app) {
            if (!focus.contains_focused(window)) return;
            const ui::Point d = e.delta.delta;
            if (d.y == 0 || !(std::fabs(d.y) > std::fabs(d.x))) return;
            steps->step(d.y > 0 ? 1 : -1, window, app);
            window.stop_propagation();
        });
    }
    return wrapper;
}

}  // namespace orvane
