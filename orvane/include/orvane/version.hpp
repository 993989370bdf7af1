#pragma once
// The library's version. The build checks that it is the CMake project's version, so the two cannot
// drift apart.
#include <string_view>

namespace orvane {

inline constexpr std::string_view VERSION = "0.15.5";

}  // namespace orvane
