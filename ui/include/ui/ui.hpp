#pragma once
// The framework in one include.
//
// A component is a move-only builder value rendered once per frame:
//
//     class [[nodiscard]] Chip : public ui::StyleSetters<Chip> {
//     public:
//         explicit Chip(ui::ElementId id) : id_(std::move(id)) {}
//         Chip&& on_press(ui::Listener<ui::ClickEvent> fn) && { on_press_ = std::move(fn); return std::move(*this); }
//         ui::PartialStyle& style_refinement() { return sx_; }
//         ui::AnyElement render(ui::Window& window, ui::App& app) && {
//             auto hovered = window.keyed_state<bool>(id_, [] { return false; });  // outlives the frame
//             return ui::div().id(id_).flex_row().p(ui::px(4)).refine_style(sx_)
//                 .when(bool(on_press_), [&](ui::Div d) { return std::move(d).on_click(on_press_); });
//         }
//     private:
//         ui::ElementId id_;
//         ui::PartialStyle sx_;
//         ui::Listener<ui::ClickEvent> on_press_;
//     };
//
// Builders must survive `b = std::move(b).setter(x)` (self move-assignment): Div does; a builder
// with container members should guard `this != &other` in its move assignment.

#include "ui/animation.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/text/editable_text.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/events.hpp"
#include "ui/geometry.hpp"
#include "ui/list.hpp"
#include "ui/path.hpp"
#include "ui/platform.hpp"
#include "ui/scene.hpp"
#include "ui/scroll.hpp"
#include "ui/shared_string.hpp"
#include "ui/style.hpp"
#include "ui/task.hpp"
#include "ui/text.hpp"
#include "ui/text/text_elements.hpp"
#include "ui/window.hpp"
