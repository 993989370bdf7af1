#pragma once
// The key to the operations only the library's own modules may call: the mirrors a field writes into
// its caller-owned state (validity, success, routed messages), the settings compound fields hand to
// an inner field. Such an operation takes a `LibraryKey` argument; only the library can make one
// (its sources reach the maker through a private header), so application code cannot call it.

namespace orvane {

namespace detail {
struct LibraryKeys;
}

class LibraryKey {
    LibraryKey() = default;
    friend struct detail::LibraryKeys;
};

}  // namespace orvane
