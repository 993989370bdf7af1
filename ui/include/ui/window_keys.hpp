#pragma once
// Window-level key listeners: registered during paint like an element's, but outside every dispatch
// node, so they run for every key event whatever holds the focus (or when nothing does): capture ones
// before the focus path, bubble ones after it, where an inner listener can still stop them.

#include <utility>

#include "ui/window.hpp"

namespace ui {

template <class E>
void on_window_key_event(Window& window, DispatchPhase phase, Listener<E> fn) {
    window.enter_dispatch_node(Window::NO_NODE);
    window.on_key_event<E>(phase, std::move(fn));
    window.pop_dispatch_node();
}

}  // namespace ui
