#pragma once
// Finds what the preprocessor's `#` makes of a capturing macro's arguments, without running it: the
// gallery's specimen snippets are the stringized arguments of one macro, and their formatted text is
// worked out at build time from the sources alone.

#include <string>
#include <string_view>
#include <vector>

namespace snippet_format {

// The stringized argument list of every use of `macro(...)` in `source`, in order, as `#__VA_ARGS__`
// spells it: comments become white space, each run of white space between tokens becomes one space,
// none is kept at either end, and literals stay as written. Directives (a `#define` of the macro itself)
// are passed over; a use nested inside another's arguments is found too.
std::vector<std::string> captured_arguments(std::string_view source, std::string_view macro);

}  // namespace snippet_format
