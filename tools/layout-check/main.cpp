// ui-layout-check: lays out fixture documents with our engine and with headless Chromium and reports
// every box whose position (relative to its top-level box) or size differs by more than half a pixel.
//
//   ui-layout-check [--browser PATH] [--verbose] <file or dir>...
//
// Exit status: 0 all boxes agree, 1 some differ, 2 a fixture or the browser failed.
//
// A fixture is a whole HTML document whose body holds top-level divs, each the root of a tree of
// nested divs with inline styles (no text). Every div carries box-sizing: border-box; a property or
// value the engine does not support is an error. Each top-level div is laid out as an engine root at
// the browser's viewport width: the page makes it a formatting-context root and the containing block
// of its absolute descendants, as the engine's roots are. All fixtures go through one browser start.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "browser.hpp"
#include "fixture.hpp"

namespace {

using namespace layout_check;
namespace fs = std::filesystem;

constexpr float TOLERANCE = 0.5f;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

std::string escape_attribute(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"') out += "&quot;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

void emit(const Fixture& f, int index, int base, std::string& html) {
    const Element& e = f.elements[static_cast<std::size_t>(index)];
    html += fmt::format("<div data-i=\"{}\" style=\"{}\">", base + index, escape_attribute(e.style_text));
    for (int c : e.children) emit(f, c, base, html);
    html += "</div>\n";
}

// Top-level boxes are independent roots, as the engine lays them out: each is its own block formatting
// context and the containing block of its absolute descendants. Scrollbars take no space, as ours overlay.
std::string build_page(const std::vector<Fixture>& fixtures) {
    std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
        "html,body{margin:0;padding:0} *{box-sizing:border-box;scrollbar-width:none}"
        "body>div{display:flow-root;position:relative}"
        "</style></head><body>\n";
    int base = 0;
    for (const Fixture& f : fixtures) {
        for (int root : f.roots) emit(f, root, base, html);
        base += static_cast<int>(f.elements.size());
    }
    html +=
        "<script>"
        "document.body.setAttribute('data-vw', document.documentElement.clientWidth);"
        "for (const root of document.querySelectorAll('body > div')) {"
        "  const o = root.getBoundingClientRect();"
        "  for (const e of [root, ...root.querySelectorAll('div')]) {"
        "    const r = e.getBoundingClientRect();"
        "    e.setAttribute('data-box', [r.left - o.left, r.top - o.top, r.width, r.height].join(' '));"
        "  }"
        "}"
        "</script></body></html>\n";
    return html;
}

// Reads back data-i / data-box pairs from the dumped DOM.
bool read_boxes(const std::string& dom, std::vector<Rect>& boxes, float& viewport_width) {
    const auto vw = dom.find("data-vw=\"");
    if (vw == std::string::npos) return false;
    viewport_width = std::strtof(dom.c_str() + vw + 9, nullptr);
    std::size_t pos = 0;
    while ((pos = dom.find("<div ", pos)) != std::string::npos) {
        const auto end = dom.find('>', pos);
        const std::string tag = dom.substr(pos, end - pos);
        pos = end;
        const auto i = tag.find("data-i=\"");
        const auto b = tag.find("data-box=\"");
        if (i == std::string::npos || b == std::string::npos) return false;
        const auto index = static_cast<std::size_t>(std::strtoul(tag.c_str() + i + 8, nullptr, 10));
        if (index >= boxes.size()) return false;
        std::istringstream in(tag.substr(b + 10));
        Rect r;
        in >> r.x >> r.y >> r.w >> r.h;
        if (!in) return false;
        boxes[index] = r;
    }
    return true;
}

struct EngineRun {
    ui::layout::Engine engine;
    std::vector<ui::layout::NodeId> ids;
};

ui::layout::NodeId add(const Fixture& f, int index, EngineRun& run) {
    const Element& e = f.elements[static_cast<std::size_t>(index)];
    std::vector<ui::layout::NodeId> kids;
    for (int c : e.children) kids.push_back(add(f, c, run));
    const auto id = run.engine.add_node(e.style, kids);
    run.ids[static_cast<std::size_t>(index)] = id;
    return id;
}

// Our boxes for a fixture, each relative to its top-level box. Hidden (display: none) boxes are marked.
std::vector<Rect> engine_boxes(const Fixture& f, float viewport_width, std::vector<bool>& shown) {
    EngineRun run;
    run.ids.resize(f.elements.size());
    std::vector<Rect> out(f.elements.size());
    shown.assign(f.elements.size(), true);
    for (int root : f.roots) {
        const auto id = add(f, root, run);
        run.engine.compute(id, ui::layout::AvailableSpace::definite(viewport_width),
                           ui::layout::AvailableSpace::max_content());
    }
    // Parents come before children in document order, so one pass accumulates offsets.
    for (std::size_t i = 0; i < f.elements.size(); ++i) {
        const Element& e = f.elements[i];
        const auto& b = run.engine.box(run.ids[i]);
        Rect r{b.position.x, b.position.y, b.size.width, b.size.height};
        if (e.parent < 0) {
            r.x = r.y = 0;
        } else {
            const Rect& p = out[static_cast<std::size_t>(e.parent)];
            r.x += p.x;
            r.y += p.y;
            shown[i] = shown[static_cast<std::size_t>(e.parent)];
        }
        if (e.style.display == ui::layout::Display::None) shown[i] = false;
        out[i] = r;
    }
    return out;
}

void collect(const fs::path& p, std::vector<fs::path>& files) {
    if (fs::is_directory(p)) {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(p)) {
            if (entry.path().extension() == ".html") found.push_back(entry.path());
        }
        std::sort(found.begin(), found.end());
        files.insert(files.end(), found.begin(), found.end());
    } else {
        files.push_back(p);
    }
}

}  // namespace

int main(int argc, char** argv) {
    BrowserRun browser;
    bool verbose = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--browser" && i + 1 < argc) browser.executable = argv[++i];
        else if (a == "--verbose") verbose = true;
        else collect(a, files);
    }
    if (files.empty()) {
        fmt::print(stderr, "usage: ui-layout-check [--browser PATH] [--verbose] <file or dir>...\n");
        return 2;
    }

    std::vector<Fixture> fixtures;
    bool failed = false;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            fmt::print(stderr, "{}: cannot read\n", file.string());
            failed = true;
            continue;
        }
        std::string error;
        auto f = parse_fixture(file.string(), text.str(), error);
        if (!f) {
            fmt::print(stderr, "{}: {}\n", file.string(), error);
            failed = true;
            continue;
        }
        fixtures.push_back(std::move(*f));
    }
    if (failed) return 2;

    std::size_t total = 0;
    for (const Fixture& f : fixtures) total += f.elements.size();
    std::string error;
    const auto dom = dump_dom(browser, build_page(fixtures), error);
    if (!dom) {
        fmt::print(stderr, "browser: {}\n", error);
        return 2;
    }
    std::vector<Rect> browser_boxes(total);
    float viewport_width = 0;
    if (!read_boxes(*dom, browser_boxes, viewport_width) || !(viewport_width > 0)) {
        fmt::print(stderr, "browser: could not read the boxes back from the page\n");
        return 2;
    }

    std::size_t differing = 0, compared = 0, base = 0;
    for (const Fixture& f : fixtures) {
        std::vector<bool> shown;
        const auto ours = engine_boxes(f, viewport_width, shown);
        for (std::size_t i = 0; i < f.elements.size(); ++i) {
            if (!shown[i]) continue;
            const Rect& a = ours[i];
            const Rect& b = browser_boxes[base + i];
            ++compared;
            const bool same = std::abs(a.x - b.x) <= TOLERANCE && std::abs(a.y - b.y) <= TOLERANCE &&
                              std::abs(a.w - b.w) <= TOLERANCE && std::abs(a.h - b.h) <= TOLERANCE;
            if (!same) ++differing;
            if (!same || verbose) {
                const std::string& id = f.elements[i].id;
                fmt::print("{}: {} {}: engine {} {} {}x{}, browser {} {} {}x{}\n", fs::path(f.path).filename().string(),
                           id.empty() ? fmt::format("div #{}", i) : "#" + id, same ? "ok" : "DIFFERS", a.x, a.y,
                           a.w, a.h, b.x, b.y, b.w, b.h);
            }
        }
        base += f.elements.size();
    }
    fmt::print("{} fixtures, {} boxes compared, {} differ\n", fixtures.size(), compared, differing);
    return differing == 0 ? 0 : 1;
}
