#pragma once
// The caller's children of a component part, in insertion order: the container neither requires nor
// reorders them. `StyledParent` adds the styled-component hook (`sx` and the chained style setters),
// the shape most display parts share.

#include <iterator>
#include <utility>
#include <vector>

#include "orvane/components/sx.hpp"
#include "ui/element.hpp"

namespace orvane::util {

template <class D>
class Children {
public:
    template <class T>
        requires ui::IntoElement<T>
    D&& child(T&& child) && {
        children_.emplace_back(std::forward<T>(child));
        return static_cast<D&&>(*this);
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    D&& children(R&& range) && {
        for (auto&& c : range) children_.emplace_back(std::move(c));
        return static_cast<D&&>(*this);
    }

protected:
    Children() = default;
    Children(Children&&) noexcept = default;
    // Keeps the children when a builder is assigned to itself (`c = std::move(c).child(x)`).
    Children& operator=(Children&& other) noexcept {
        if (this != &other) children_ = std::move(other.children_);
        return *this;
    }

    std::vector<ui::AnyElement> children_;
};

template <class D>
class StyledParent : public Styled<D>, public Children<D> {
public:
    StyledParent() = default;
    StyledParent(StyledParent&&) noexcept = default;
    StyledParent& operator=(StyledParent&&) noexcept = default;
};

}  // namespace orvane::util
