#pragma once
// Private to the library: where its modules get the key that unlocks library-only operations.

#include "orvane/components/library.hpp"

namespace orvane {

namespace detail {
struct LibraryKeys {
    static LibraryKey make() noexcept { return {}; }
};
}  // namespace detail

inline LibraryKey library_key() noexcept { return detail::LibraryKeys::make(); }

}  // namespace orvane
