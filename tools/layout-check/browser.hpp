#pragma once
// Runs headless Chromium on one page and returns the DOM it dumps after the page's scripts ran.

#include <chrono>
#include <optional>
#include <string>

namespace layout_check {

struct BrowserRun {
    std::string executable = "/usr/bin/chromium";
    int window_width = 1000;
    int window_height = 800;
    std::chrono::seconds timeout{120};
};

// The page is written to a fresh temporary directory with the browser's profile; both are removed.
std::optional<std::string> dump_dom(const BrowserRun& run, const std::string& html, std::string& error);

}  // namespace layout_check
