#pragma once
// For tests of a start that has no display to reach.

#include <filesystem>
#include <string>

namespace ui {

// An X display name no server listens on (no socket, no lock file).
inline std::string display_without_server() {
    for (int n = 500;; ++n) {
        const std::string number = std::to_string(n);
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + number) &&
            !std::filesystem::exists("/tmp/.X" + number + "-lock")) {
            return ":" + number;
        }
    }
}

}  // namespace ui
