#pragma once
// Defines a consuming builder setter that stores its argument in the builder's field record `f_`:
//   ORVANE_BUILDER_SETTER(Checkbox, is_disabled, bool, is_disabled)
// Sources include this, define their setters, and #undef it at the end.

#include <utility>

#define ORVANE_BUILDER_SETTER(Class, name, Type, field) \
    Class&& Class::name(Type v) && {                    \
        f_.field = std::move(v);                        \
        return std::move(*this);                        \
    }
