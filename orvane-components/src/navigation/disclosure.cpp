/*
 * Builds a titled section that opens and closes, and a group that stacks such sections under one
 * set of open keys. Disclosure::render asks util::controlled for the current state, wires a
 * trigger button that flips it and hands the body to an animated panel. DisclosureGroup::render
 * first reduces the set to what its mode permits, then builds a Disclosure per item with
 * is_expanded taken from that set, so the group decides what is open. A click goes from the button
 * through the section's callback to the group, which computes the next set.
 */
#include "orvane/components/disclosure.hpp"

#include <memory>

#include "foundation/builder_setter.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/accordion.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/state.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {
// Both directions of the panel: 200 ms on the quadratic ease-out.
const Motion PANEL_MOTION{disclosure::PANEL_MS, 1.0f, Curve::OutQuad};
}  // namespace

Disclosure::Disclosure(ui::ElementId id, ui::SharedString title) {
    f_.id = std::move(id);
    f_.title = std::move(title);
}

Disclosure& Disclosure::operator=(Disclosure&&) noexcept = default;

// The last argument names the stored field and can differ from the setter: on_expanded_change
// fills on_toggle, which render reads.
ORVANE_BUILDER_SETTER(Disclosure, default_expanded, bool, default_expanded)
ORVANE_BUILDER_SETTER(Disclosure, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Disclosure, content, DisclosureContent, content)
ORVANE_BUILDER_SETTER(Disclosure, on_expanded_change, ExpandedChange, on_toggle)

Disclosure&& Disclosure::is_expanded(bool expanded) && {
    f_.is_expanded = expanded;
    return std::move(*this);
}

ui::AnyElement Disclosure::render(ui::Window& window, ui::App& app) && {
    auto [expanded, own] =
        util::controlled(window, app, element_id::scoped(f_.id, "expanded"), f_.is_expanded, f_.default_expanded);
    const ui::ElementId panel_id = element_id::scoped(f_.id, "panel");

    ui::Div body = ui::div().flex().flex_col().p(ui::px(8)).gap(ui::px(6));
    // Dimmed as the disabled trigger is: the section is disabled, not only its title.
    if (f_.is_disabled) body.opacity(ActiveTheme::layout(app).disabled_opacity).layered();
    if (f_.content) {
        // The content callback gets the state of this frame and takes the place of the children,
        // which are then not added.
        body.child(f_.content(DisclosureRenderState{expanded, f_.is_disabled}));
    } else {
        for (ui::AnyElement& child : f_.children) body.child(std::move(child));
    }

    const ui::Hsla muted = ActiveTheme::colors(app).muted;
    ui::AnyElement indicator = anim::rotating_indicator(
        element_id::scoped(f_.id, "indicator"), expanded,
        [muted](float angle) -> ui::AnyElement {
            return ui::svg().path(icons::CHEVRON_DOWN).size(ui::px(16)).color(muted).flex_shrink_0().rotate(angle);
        },
        window, app);
    // The slot flips first, so the next frame shows the new state; then the caller hears it.
    OnPress press = [own = own, on_toggle = f_.on_toggle, expanded = expanded](const ui::ClickEvent&, ui::Window& w,
                                                                              ui::App& a) {
        // Without an own slot a click changes nothing here: the caller has to pass the new value
        // to is_expanded, or the section stays as it was.
        if (own) own->update(a, [](bool& open, ui::Context<bool>& cx) {
            open = !open;
            cx.notify();
        });
        if (on_toggle) on_toggle(!expanded, w, a);
    };
    Button trigger = Button(element_id::scoped(f_.id, "trigger"))
                         .variant(expanded ? Variant::Secondary : Variant::Tertiary)
                         .label(f_.title)
                         .is_disabled(f_.is_disabled)
                         .child(std::move(indicator))
                         .on_press(std::move(press));

    ui::Div root = ui::div().id(f_.id).relative().flex().flex_col().child(std::move(trigger));
    ui::Div panel = a11y_named(ui::div().id(panel_id), a11y::Role::Group, a11y::Name::labelled(f_.title));
    std::optional<ui::AnyElement> shown = anim::collapsible_panel_with_motions(
        panel_id, expanded, std::move(panel), std::move(body), PANEL_MOTION, PANEL_MOTION, window, app);
    // The panel can be absent, in which case the root holds just the trigger.
    if (shown) root.child(std::move(*shown));
    return util::apply_sx(std::move(root), sx_slot());
}

// ------------------------------------------------------------------------------------------ group

DisclosureGroup::DisclosureGroup(ui::ElementId id) { f_.id = std::move(id); }

DisclosureGroup& DisclosureGroup::operator=(DisclosureGroup&&) noexcept = default;

ORVANE_BUILDER_SETTER(DisclosureGroup, default_expanded_keys, KeySet, default_expanded)
ORVANE_BUILDER_SETTER(DisclosureGroup, allows_multiple_expanded, bool, allows_multiple_expanded)
ORVANE_BUILDER_SETTER(DisclosureGroup, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(DisclosureGroup, on_expanded_change, ExpandedSetChange, on_expanded_change)

DisclosureGroup&& DisclosureGroup::expanded_keys(KeySet keys) && {
    f_.expanded = std::move(keys);
    return std::move(*this);
}

KeySet DisclosureGroup::normalised(KeySet set, const std::optional<ui::Handle<KeySet>>& own, ui::Window& window,
                                   ui::App& app) const {
    // Three cases pass through untouched: a group that allows several, a set without an own slot,
    // which is the caller's to change, and a set of at most one key, even one that matches no
    // item.
    if (f_.allows_multiple_expanded || !own || set.size() <= 1) return set;
    KeySet next;
    // The first match in item order wins, not the set's own order: items a, b, c with {c, b} keep
    // b. If no key matches an item, the result is empty.
    for (const Item& item : f_.items) {
        if (set.contains(item.key)) {
            next.insert(item.key);
            break;
        }
    }
    // Writing the reduced set back leaves at most one key in the slot, so the next render takes
    // the early return and does not notify or report again.
    own->update(app, [&](KeySet& stored, ui::Context<KeySet>& cx) {
        stored = next;
        cx.notify();
    });
    // Reported after this render, and only while the window lives.
    if (f_.on_expanded_change) {
        window.defer([callback = f_.on_expanded_change, next](ui::Window& w, ui::App& a) { callback(next, w, a); });
    }
    return next;
}

ui::AnyElement DisclosureGroup::render(ui::Window& window, ui::App& app) && {
    auto [current, own] =
        util::controlled(window, app, element_id::scoped(f_.id, "expanded"), f_.expanded, f_.default_expanded);
    // One immutable snapshot is shared by the listeners of the sections, so a click computes its
    // next set from what this frame showed. Normalising comes first, or two sections could appear
    // open in single mode.
    const auto shown = std::make_shared<const KeySet>(normalised(std::move(current), own, window, app));
    // With neither a slot to write nor a callback to tell, a click could have no effect, so the
    // sections get no listener.
    const bool answers = own || f_.on_expanded_change;

    ui::Div root = ui::div().id(f_.id).w_full().flex().flex_col();
    for (Item& item : f_.items) {
        Disclosure section = Disclosure(ui::ElementId(item.key), item.title)
                                 .is_expanded(shown->contains(item.key))
                                 .is_disabled(f_.is_disabled)
                                 .child(std::move(item.body));
        if (answers) {
            section = std::move(section).on_expanded_change(
                [shown, own = own, callback = f_.on_expanded_change, multiple = f_.allows_multiple_expanded,
                 key = item.key](const bool&, ui::Window& w, ui::App& a) {
                    // The reported bool is ignored; the next set follows from the shown set, the
                    // key and the mode.
                    const KeySet next = next_expanded(*shown, key, multiple);
                    if (own) own->update(a, [&](KeySet& stored, ui::Context<KeySet>& cx) {
                        stored = next;
                        cx.notify();
                    });
                    if (callback) callback(next, w, a);
                });
        }
        root.child(std::move(section));
    }
    return util::apply_sx(std::move(root), sx_slot());
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
