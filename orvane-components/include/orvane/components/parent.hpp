#pragma once
// The shape most display parts share: a styled builder (`sx` and the chained style setters) holding
// the caller's children in insertion order. The container neither requires nor reorders them.

#include <iterator>
#include <utility>
#include <vector>

#include "orvane/components/sx.hpp"
#include "ui/element.hpp"

namespace orvane::util {

template <class D>
class StyledParent : public Styled<D> {
public:
    StyledParent() = default;
    StyledParent(StyledParent&&) noexcept = default;
    // Keeps the children when a builder is assigned to itself (`c = std::move(c).child(x)`).
    StyledParent& operator=(StyledParent&& other) noexcept {
        if (this != &other) {
            Styled<D>::operator=(std::move(other));
            children_ = std::move(other.children_);
        }
        return *this;
    }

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
    std::vector<ui::AnyElement> children_;
};

}  // namespace orvane::util
