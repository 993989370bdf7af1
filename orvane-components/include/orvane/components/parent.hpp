#pragma once
// The child setters of a builder that keeps the caller's children in its `f_.children`, in insertion
// order: the container neither requires nor reorders them. The builder befriends `util::Children<D>`
// so the setters reach its private record. `StyledParent` adds the styled-component hook (`sx` and
// the chained style setters), the shape most display parts share. `Record` holds a builder's settings.

#include <iterator>
#include <utility>
#include <vector>

#include "orvane/components/sx.hpp"
#include "ui/element.hpp"

namespace orvane::util {

// A builder's settings record. A chain may assign a builder from itself (`b = std::move(b).label(x)`:
// the setter returns the builder it was called on), and moving a record into itself would empty its
// texts and lists; the record then keeps what it holds, so a builder's move assignment is the
// defaulted one: its base, then its record.
template <class Fields>
struct Record : Fields {
    Record() = default;
    Record(const Record&) = default;
    Record(Record&&) = default;
    Record& operator=(const Record&) = default;
    Record& operator=(Record&& other) noexcept {
        if (this != &other) Fields::operator=(std::move(other));
        return *this;
    }
    ~Record() = default;
};

template <class D>
class Children {
public:
    template <class T>
        requires ui::IntoElement<T>
    D& child(T&& element) & {
        self().f_.children.emplace_back(std::forward<T>(element));
        return self();
    }
    template <class T>
        requires ui::IntoElement<T>
    D&& child(T&& element) && {
        return std::move(child(std::forward<T>(element)));
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    D& children(R&& range) & {
        for (auto&& c : range) self().f_.children.emplace_back(std::move(c));
        return self();
    }
    template <class R>
        requires requires(R&& r) { std::begin(r); }
    D&& children(R&& range) && {
        return std::move(children(std::forward<R>(range)));
    }

private:
    D& self() noexcept { return static_cast<D&>(*this); }
};

template <class D>
class StyledParent : public Styled<D>, public Children<D> {};

// The record of a part whose only setting is its children.
struct ChildFields {
    std::vector<ui::AnyElement> children;
};

// A styled part whose only setting is its children: the record and its guarded assignment live here.
template <class D>
class ChildPart : public StyledParent<D> {
public:
    ChildPart() = default;
    ChildPart(ChildPart&&) noexcept = default;
    ChildPart& operator=(ChildPart&&) noexcept = default;

protected:
    friend Children<D>;
    Record<ChildFields> f_;
};

}  // namespace orvane::util
