/*
 * Builds a breadcrumb trail as a list of rows, one per crumb, in which the crumbs before the last
 * act as links and the last marks the current page. A caller sets options on the builder and
 * render then consumes it: it resolves ids and theme values into one Frame and passes that to
 * crumb, which builds the label and asks separator_for for the mark behind it. The element ids
 * hang off one base id, so base_id runs before the crumbs are built.
 */
#include "orvane/components/breadcrumbs.hpp"

#include "foundation/builder_setter.hpp"
#include "orvane/components/a11y.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/focus_ring.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"

namespace orvane {

namespace {
constexpr float SEPARATOR_BOX = 12;
constexpr float DEFAULT_TEXT_SIZE = 14;
}  // namespace

namespace breadcrumbs {
// Falls back to 20 px when leading_for has no value for the size, so a custom text size still gets
// a line height.
float line_height_for(float text_size) noexcept { return util::leading_for(text_size).value_or(20.0f); }
}  // namespace breadcrumbs

// What one frame of the trail reads once.
struct Breadcrumbs::Frame {
    ui::ElementId base;
    float text_size = DEFAULT_TEXT_SIZE;
    float line_height = 20;
    ui::Hsla muted, link;
    float disabled_opacity = 1;
};

Breadcrumbs::Breadcrumbs(std::vector<Crumb> items) { f_.items = std::move(items); }

Breadcrumbs& Breadcrumbs::operator=(Breadcrumbs&&) noexcept = default;

ORVANE_BUILDER_SETTER(Breadcrumbs, separator, BreadcrumbSeparator, separator)
ORVANE_BUILDER_SETTER(Breadcrumbs, separator_render, SeparatorRender, separator_render)
ORVANE_BUILDER_SETTER(Breadcrumbs, is_disabled, bool, is_disabled)
ORVANE_BUILDER_SETTER(Breadcrumbs, on_navigate, CrumbNavigate, on_navigate)
ORVANE_BUILDER_SETTER(Breadcrumbs, full_width, bool, full_width)

Breadcrumbs&& Breadcrumbs::id(ui::ElementId id) && {
    // *this is an lvalue even in an rvalue-qualified method, so std::move is needed to hand the
    // same builder on along the chain.
    f_.id = std::move(id);
    return std::move(*this);
}
Breadcrumbs&& Breadcrumbs::text_size(float px) && {
    f_.text_size = px;
    return std::move(*this);
}

// An explicit id wins; otherwise the labels joined with '-' form it, so Home, Docs, API gives
// Home-Docs-API. A trail whose labels change then gets new ids for its crumbs and their focus
// handles as well.
ui::ElementId Breadcrumbs::base_id() const {
    if (f_.id) return *f_.id;
    std::string joined;
    for (const Crumb& c : f_.items) {
        if (!joined.empty()) joined += '-';
        joined += std::string_view(c.label);
    }
    return ui::ElementId(ui::SharedString(std::move(joined)));
}

// The separator after crumb `i`, each in the same 12 px box so switching styles moves nothing.
ui::AnyElement Breadcrumbs::separator_for(std::size_t i, const Frame& frame) const {
    // The chevron is an svg already sized to the box, so it needs no wrapper. A custom renderer
    // wins over the chosen style, even over Chevron.
    if (f_.separator == BreadcrumbSeparator::Chevron && !f_.separator_render)
        return ui::svg().path(icons::CHEVRON_RIGHT).size(ui::px(SEPARATOR_BOX)).color(frame.muted);
    ui::Div box = ui::div()
                      .id(element_id::indexed(frame.base, "separator", i))
                      .flex()
                      .items_center()
                      .justify_center()
                      .size(ui::px(SEPARATOR_BOX))
                      .text_color(frame.muted);
    // The renderer gets the index of the crumb before the separator: three crumbs call it with 0
    // and 1.
    if (f_.separator_render) return std::move(box).child(f_.separator_render(i));
    return std::move(box).text_size(12).line_height(ui::LineHeight::pixels(12)).child(
        ui::Text(f_.separator == BreadcrumbSeparator::Slash ? "/" : "-"));
}

// The row of crumb `i`: its label (a link unless last or disabled) and, unless last, its separator.
ui::AnyElement Breadcrumbs::crumb(std::size_t i, const Frame& frame, ui::Window& window, ui::App& app) const {
    const Crumb& item = f_.items[i];
    const bool last = i + 1 == f_.items.size();
    // The last crumb gets no click, hover or tab stop even when the trail is enabled; of three
    // crumbs, 0 and 1 become links.
    const bool is_link = !last && !f_.is_disabled;
    const ui::ElementId crumb_id = element_id::indexed(frame.base, "crumb", i);

    ui::Div label = a11y_named(ui::div().id(crumb_id), a11y::Role::Link, a11y::Name::labelled(item.label))
                        .text_size(frame.text_size)
                        .line_height(ui::LineHeight::pixels(frame.line_height))
                        .font_weight(ui::FontWeight::medium())
                        .text_color(last ? frame.link : frame.muted)
                        .child(ui::Text(item.label));
    if (last) label = a11y_current(std::move(label), a11y::AriaCurrent::Page);
    // The current page keeps full opacity in a disabled trail, as it was not a link to begin with.
    if (f_.is_disabled && !last) label.opacity(frame.disabled_opacity);
    if (is_link) {
        const ui::FocusHandle focus = util::tab_stop_handle(element_id::scoped(crumb_id, "focus"), window, app);
        label.track_focus(focus);
        label = util::cursor_interactive(std::move(label), app).hover([](ui::Div::PartialStyleBuilder s) {
            return std::move(s).underline(ui::UnderlineStyle{1, std::nullopt, false});
        });
        if (f_.on_navigate || item.target_href) {
            // The listener outlives this builder, so it captures copies of the index, crumb and
            // handler instead of this. The handler runs first and the URL opens after it; a crumb
            // with both does both.
            label.on_click([i, item, handler = f_.on_navigate](const ui::ClickEvent& event, ui::Window& w, ui::App& a) {
                if (handler) handler(i, item, event, w, a);
                if (item.target_href) a.open_url(*item.target_href);
            });
        }
        label = util::ring_overlay_if_focused(std::move(label), focus, true, 0, {}, window, app);
        label = util::record_focus_bounds(std::move(label), focus, window, app);
    }

    ui::Div row = a11y_(ui::div().id(element_id::indexed(frame.base, "item", i)), a11y::Role::ListItem)
                      .flex()
                      .flex_row()
                      .flex_shrink_0()
                      .items_center()
                      .justify_center()
                      .gap(ui::px(4))
                      .child(std::move(label));
    // The separator sits inside the crumb's own row, 4 px after the label, while the root puts 6
    // px between rows. Skipping it for the last crumb keeps the trail from ending in a mark.
    if (!last) row.child(separator_for(i, frame));
    return row;
}

ui::AnyElement Breadcrumbs::render(ui::Window& window, ui::App& app) && {
    const ThemeColors& colors = ActiveTheme::colors(app);
    Frame frame;
    frame.base = base_id();
    frame.text_size = f_.text_size.value_or(DEFAULT_TEXT_SIZE);
    frame.line_height = breadcrumbs::line_height_for(frame.text_size);
    frame.muted = colors.muted;
    frame.link = colors.link;
    frame.disabled_opacity = ActiveTheme::layout(app).disabled_opacity;

    ui::Div root = a11y_named(ui::div().id(frame.base), a11y::Role::List,
                              a11y::Name::labelled(i18n::ui_string(UiString::Breadcrumbs, app)))
                       .flex()
                       .flex_row()
                       .items_center()
                       .gap(ui::px(6));
    if (f_.full_width) root.w_full();
    for (std::size_t i = 0; i < f_.items.size(); ++i) root.child(crumb(i, frame, window, app));
    // Runs on the finished root, so the caller's sx comes after the styles set above.
    return util::apply_sx(std::move(root), sx_slot());
}

#undef ORVANE_BUILDER_SETTER
#undef ORVANE_BUILDER_SETTER_PAIR

}  // namespace orvane
