// No include guard: a source #undefs the macros at its end, so the next source that includes this (in
// the same unity batch) must get them again.
//
// Defines a consuming builder setter that stores its argument in the builder's field record `f_`:
//   ORVANE_BUILDER_SETTER(Checkbox, is_disabled, bool, is_disabled)
// A builder that is also configured in place (`input.name(n);` on a named builder) declares the `&`
// form beside the `&&` one and defines both with ORVANE_BUILDER_SETTER_PAIR: one body, the `&&` form
// chaining through the `&` one.
// Sources include this, define their setters, and #undef them at the end.

#include <utility>

#define ORVANE_BUILDER_SETTER(Class, name, Type, field) \
    Class&& Class::name(Type v) && {                    \
        f_.field = std::move(v);                        \
        return std::move(*this);                        \
    }

#define ORVANE_BUILDER_SETTER_PAIR(Class, name, Type, field) \
    Class& Class::name(Type v)& {                            \
        f_.field = std::move(v);                             \
        return *this;                                        \
    }                                                        \
    Class&& Class::name(Type v)&& {                          \
        return std::move(name(std::move(v)));                \
    }
