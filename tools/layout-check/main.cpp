// ui-layout-check: lays out fixture documents with our engine and with headless Chromium and reports
// every box whose position (relative to its top-level box) or size differs by more than half a pixel,
// and every scroll container whose scroll width or height differs by a pixel or more.
//
//   ui-layout-check [--browser PATH] [--verbose] <file or dir>...
//   ui-layout-check [--browser PATH] --random FIRST_SEED COUNT [--shrink N] [--save DIR]
//   ui-layout-check --dump [--random FIRST_SEED COUNT] [<file or dir>...]
//
// Exit status: 0 all boxes agree, 1 some differ, 2 a fixture or the browser failed.
//
// A fixture is a whole HTML document whose body holds top-level divs, each the root of a tree of
// nested divs with inline styles; a div without child divs may hold words instead, laid out in a fixed
// monospace font by the framework's text system (see fixture.hpp). Every div carries box-sizing: border-box; a property or
// value the engine does not support is an error. Each top-level div is laid out as an engine root at
// the browser's viewport width: the page makes it a formatting-context root and the containing block
// of its absolute descendants, as the engine's roots are. All fixtures go through one browser start.
//
// --random lays out COUNT generated trees (seeds FIRST_SEED on) the same way, then shrinks the first N
// differing ones (3 by default) to a minimal fixture, printed or written into DIR for the corpus.
//
// --dump runs no browser: it prints the exact bits of every box our engine gives, over several frames
// of one engine at changing widths (so cached and reused results are printed too). Two builds of the
// engine that print the same lay everything out the same.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdio>
#include <iterator>
#include <cstring>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "browser.hpp"
#include "fixture.hpp"
#include "random_tree.hpp"
#include "ui/atlas.hpp"
#include "ui/text/text_system.hpp"

namespace {

using namespace layout_check;
namespace fs = std::filesystem;

constexpr float TOLERANCE = 0.5f;
// The browser gives scroll sizes in whole pixels.
constexpr float SCROLL_TOLERANCE = 1.0f;

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // A scroll container's scroll width and height; negative for other boxes.
    float scroll_w = -1, scroll_h = -1;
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
    html += e.text;  // letters, digits and spaces only
    for (int c : e.children) emit(f, c, base, html);
    html += "</div>\n";
}

// Top-level boxes are independent roots, as the engine lays them out: each is its own block formatting
// context and the containing block of its absolute descendants. Scrollbars take no space, as ours overlay.
std::string build_page(const std::vector<Fixture>& fixtures) {
    std::string html =
        "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>"
        "html,body{margin:0;padding:0} *{box-sizing:border-box;scrollbar-width:none}"
        "body{" + std::string(TEXT_FONT_CSS) + "}"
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
        "    const s = getComputedStyle(e);"
        "    if (s.overflowX !== 'visible' || s.overflowY !== 'visible')"
        "      e.setAttribute('data-scroll', e.scrollWidth + ' ' + e.scrollHeight);"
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
        if (const auto sc = tag.find("data-scroll=\""); sc != std::string::npos) {
            std::istringstream scroll(tag.substr(sc + 13));
            scroll >> r.scroll_w >> r.scroll_h;
            if (!scroll) return false;
        }
        boxes[index] = r;
    }
    return true;
}

// The text system that measures the fixtures' text, as the framework's text elements are measured.
struct TextMeasure {
    ui::Atlas atlas{ui::AtlasKind::Monochrome};
    ui::text::TextSystem system{atlas};
    ui::text::FontRun run{0, ui::text::Font{ui::SharedString(TEXT_FAMILY)}};
};

TextMeasure& text_measure() {
    static TextMeasure m;
    return m;
}

// A text leaf: what a framework Text child of the div gives the engine.
struct TextLeaf {
    std::string_view text;
    ui::OverflowWrap overflow_wrap;

    static ui::layout::MeasureOutput measure(void* self, const ui::layout::MeasureInput& input) {
        const auto& leaf = *static_cast<const TextLeaf*>(self);
        TextMeasure& m = text_measure();
        ui::text::FontRun run = m.run;
        run.length = leaf.text.size();
        return m.system.measure(leaf.text, {&run, 1}, TEXT_SIZE, TEXT_LINE_HEIGHT, true, input, leaf.overflow_wrap);
    }
};

struct EngineRun {
    ui::layout::Engine engine;
    std::vector<ui::layout::NodeId> ids;
    std::deque<TextLeaf> leaves;  // stable addresses for the measure callbacks
};

ui::layout::NodeId add(const Fixture& f, int index, EngineRun& run) {
    const Element& e = f.elements[static_cast<std::size_t>(index)];
    std::vector<ui::layout::NodeId> kids;
    for (int c : e.children) kids.push_back(add(f, c, run));
    if (!e.text.empty()) {
        TextLeaf& leaf = run.leaves.emplace_back(TextLeaf{e.text, inherited_overflow_wrap(f, index)});
        kids.push_back(run.engine.add_leaf(ui::layout::Style{}, &TextLeaf::measure, &leaf));
    }
    const auto id = run.engine.add_node(e.style, kids);
    run.ids[static_cast<std::size_t>(index)] = id;
    return id;
}

bool clips(const ui::layout::Style& s) {
    return s.overflow_x != ui::layout::Overflow::Visible || s.overflow_y != ui::layout::Overflow::Visible;
}

// Which boxes' scroll sizes are compared. A browser's scroll container clips both axes and is the only
// kind compared. Left out: a flex container whose scroll origin is not its top left (a reversed axis),
// where the browser scrolls to what overflows the start and drops what lies past the end, while ours
// always scrolls from the top left; and every ancestor of a box that the browser clips otherwise: one
// that clips a single axis (the browser clips both), and an absolute box with a clipping box between it
// and its containing block, which the browser neither clips nor scrolls by that box, while ours, drawn
// as its parent's child, is.
std::vector<bool> scroll_compared(const Fixture& f, const std::vector<bool>& shown) {
    using namespace ui::layout;
    std::vector<bool> compared(f.elements.size(), false);
    for (std::size_t i = 0; i < f.elements.size(); ++i) {
        const Style& s = f.elements[i].style;
        if (!shown[i] || s.overflow_x == Overflow::Visible || s.overflow_y == Overflow::Visible) continue;
        const bool reversed = s.display == Display::Flex && (s.flex_direction == FlexDirection::RowReverse ||
                                                             s.flex_direction == FlexDirection::ColumnReverse ||
                                                             s.flex_wrap == FlexWrap::WrapReverse);
        compared[i] = !reversed;
    }
    const auto element = [&](int i) -> const Element& { return f.elements[static_cast<std::size_t>(i)]; };
    for (std::size_t i = 0; i < f.elements.size(); ++i) {
        const Element& e = f.elements[i];
        if (!shown[i]) continue;
        bool otherwise = clips(e.style) && (e.style.overflow_x == Overflow::Visible || e.style.overflow_y == Overflow::Visible);
        if (e.style.position == Position::Absolute) {
            // (A top-level box is positioned on the page.)
            for (int p = e.parent; p >= 0 && element(p).parent >= 0 && element(p).style.position == Position::Static;
                 p = element(p).parent)
                otherwise = otherwise || clips(element(p).style);
        }
        if (!otherwise) continue;
        for (int p = e.parent; p >= 0; p = element(p).parent) compared[static_cast<std::size_t>(p)] = false;
    }
    return compared;
}

// Our boxes for a fixture, each relative to its top-level box, with the scroll sizes of the scroll
// containers compared. Hidden (display: none) boxes are marked.
std::vector<Rect> engine_boxes(const Fixture& f, float viewport_width, std::vector<bool>& shown,
                               std::vector<bool>& compared_scroll) {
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
        // The scroll range starts at the padding box and covers at least the padding box.
        const auto& border = e.style.border;
        const float client_w = std::max(0.0f, b.size.width - border.left - border.right);
        const float client_h = std::max(0.0f, b.size.height - border.top - border.bottom);
        r.scroll_w = std::max(client_w, b.content_size.width - border.left);
        r.scroll_h = std::max(client_h, b.content_size.height - border.top);
        out[i] = r;
    }
    compared_scroll = scroll_compared(f, shown);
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

// One fixture's comparison: how many boxes were compared (and scroll sizes of them) and differ, and a
// line per box reported.
struct Comparison {
    std::size_t compared = 0, scrolls = 0, differing = 0;
    std::vector<std::string> lines;
};

// Lays the fixtures out with the engine and, in one browser start, with the browser. Reports every
// differing box (every box when `verbose`).
std::optional<std::vector<Comparison>> compare(const BrowserRun& browser, const std::vector<Fixture>& fixtures,
                                               bool verbose, std::string& error) {
    std::size_t total = 0;
    for (const Fixture& f : fixtures) total += f.elements.size();
    const auto dom = dump_dom(browser, build_page(fixtures), error);
    if (!dom) return std::nullopt;
    std::vector<Rect> browser_boxes(total);
    float viewport_width = 0;
    if (!read_boxes(*dom, browser_boxes, viewport_width) || !(viewport_width > 0)) {
        error = "could not read the boxes back from the page";
        return std::nullopt;
    }
    std::vector<Comparison> out;
    std::size_t base = 0;
    for (const Fixture& f : fixtures) {
        Comparison& c = out.emplace_back();
        std::vector<bool> shown;
        std::vector<bool> compared_scroll;
        const auto ours = engine_boxes(f, viewport_width, shown, compared_scroll);
        for (std::size_t i = 0; i < f.elements.size(); ++i) {
            if (!shown[i]) continue;
            const Rect& a = ours[i];
            const Rect& b = browser_boxes[base + i];
            ++c.compared;
            const bool same_box = std::abs(a.x - b.x) <= TOLERANCE && std::abs(a.y - b.y) <= TOLERANCE &&
                                  std::abs(a.w - b.w) <= TOLERANCE && std::abs(a.h - b.h) <= TOLERANCE;
            const bool scroll = compared_scroll[i];
            c.scrolls += scroll ? 1 : 0;
            const bool same_scroll = !scroll || (std::abs(a.scroll_w - b.scroll_w) < SCROLL_TOLERANCE &&
                                                 std::abs(a.scroll_h - b.scroll_h) < SCROLL_TOLERANCE);
            const bool same = same_box && same_scroll;
            if (!same) ++c.differing;
            if (!same || verbose) {
                const std::string& id = f.elements[i].id;
                const std::string scroll_sizes =
                    scroll ? fmt::format(", scroll size engine {}x{}, browser {}x{}", a.scroll_w, a.scroll_h, b.scroll_w, b.scroll_h)
                           : std::string();
                c.lines.push_back(fmt::format("{}: {} {}: engine {} {} {}x{}, browser {} {} {}x{}{}",
                                              fs::path(f.path).filename().string(),
                                              id.empty() ? fmt::format("div #{}", i) : "#" + id, same ? "ok" : "DIFFERS",
                                              a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h, scroll_sizes));
            }
        }
        base += f.elements.size();
    }
    return out;
}

int check_files(const BrowserRun& browser, const std::vector<fs::path>& files, bool verbose) {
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
    std::string error;
    const auto results = compare(browser, fixtures, verbose, error);
    if (!results) {
        fmt::print(stderr, "browser: {}\n", error);
        return 2;
    }
    std::size_t compared = 0, scrolls = 0, differing = 0;
    for (const Comparison& c : *results) {
        for (const std::string& line : c.lines) fmt::print("{}\n", line);
        compared += c.compared;
        scrolls += c.scrolls;
        differing += c.differing;
    }
    fmt::print("{} fixtures, {} boxes compared ({} scroll sizes), {} differ\n", fixtures.size(), compared, scrolls,
               differing);
    return differing == 0 ? 0 : 1;
}

// The fixture of a generated tree, read back through the fixture parser as a saved one would be.
Fixture tree_fixture(const TreeNode& tree, const std::string& name) {
    std::string error;
    auto f = parse_fixture(name, fixture_document({&tree}, ""), error);
    if (!f) {
        fmt::print(stderr, "{}: generated an unreadable tree: {}\n", name, error);
        std::exit(2);
    }
    return std::move(*f);
}

std::optional<std::vector<Comparison>> compare_trees(const BrowserRun& browser, const std::vector<TreeNode>& trees,
                                                     const std::string& name, std::string& error) {
    std::vector<Fixture> fixtures;
    fixtures.reserve(trees.size());
    for (const TreeNode& t : trees) fixtures.push_back(tree_fixture(t, name));
    return compare(browser, fixtures, false, error);
}

// Greedy shrinking of several trees at once: each takes the first one-step reduction that still differs
// until none does. Every round's candidates, of all trees, go through one browser start.
std::vector<TreeNode> shrink(const BrowserRun& browser, std::vector<TreeNode> trees) {
    std::vector<bool> done(trees.size(), false);
    for (;;) {
        std::vector<TreeNode> candidates;
        std::vector<std::pair<std::size_t, std::size_t>> spans;  // each tree's first candidate and count
        for (std::size_t t = 0; t < trees.size(); ++t) {
            std::vector<TreeNode> more = done[t] ? std::vector<TreeNode>{} : reductions(trees[t]);
            spans.emplace_back(candidates.size(), more.size());
            std::move(more.begin(), more.end(), std::back_inserter(candidates));
        }
        if (candidates.empty()) return trees;
        std::string error;
        const auto results = compare_trees(browser, candidates, "shrink", error);
        if (!results) {
            fmt::print(stderr, "browser: {} (shrinking stopped)\n", error);
            return trees;
        }
        for (std::size_t t = 0; t < trees.size(); ++t) {
            const auto [first, count] = spans[t];
            const auto begin = results->begin() + static_cast<long>(first);
            const auto hit = std::find_if(begin, begin + static_cast<long>(count),
                                          [](const Comparison& c) { return c.differing > 0; });
            if (hit == begin + static_cast<long>(count)) done[t] = true;
            else trees[t] = std::move(candidates[static_cast<std::size_t>(hit - results->begin())]);
        }
    }
}

struct RandomRun {
    std::uint64_t first_seed = 1;
    std::uint64_t count = 0;
    std::size_t shrink = 3;  // differing trees shrunk to a minimal fixture
    fs::path save_into;      // where minimal fixtures are written; empty: printed only
};

int check_random(const BrowserRun& browser, const RandomRun& run) {
    std::vector<TreeNode> trees;
    trees.reserve(run.count);
    std::size_t boxes = 0;
    for (std::uint64_t i = 0; i < run.count; ++i) {
        trees.push_back(random_tree(run.first_seed + i));
        boxes += box_count(trees.back());
    }
    std::string error;
    const auto results = compare_trees(browser, trees, "random", error);
    if (!results) {
        fmt::print(stderr, "browser: {}\n", error);
        return 2;
    }
    std::size_t compared = 0, scrolls = 0;
    std::vector<std::uint64_t> differing;
    for (std::size_t i = 0; i < trees.size(); ++i) {
        compared += (*results)[i].compared;
        scrolls += (*results)[i].scrolls;
        if ((*results)[i].differing == 0) continue;
        differing.push_back(run.first_seed + i);
        fmt::print("seed {}: {} of {} boxes differ\n", differing.back(), (*results)[i].differing, (*results)[i].compared);
    }
    fmt::print("{} trees ({} boxes, {} compared, {} scroll sizes), {} differ\n", trees.size(), boxes, compared, scrolls,
               differing.size());
    if (differing.empty()) return 0;

    std::vector<TreeNode> to_shrink;
    for (std::size_t i = 0; i < differing.size() && i < run.shrink; ++i)
        to_shrink.push_back(trees[differing[i] - run.first_seed]);
    const std::vector<TreeNode> minimal = shrink(browser, std::move(to_shrink));
    const auto again = compare_trees(browser, minimal, "minimal", error);
    for (std::size_t i = 0; i < minimal.size(); ++i) {
        const std::string name = fmt::format("random-{}.html", differing[i]);
        const std::string document = fixture_document({&minimal[i]}, fmt::format("Found by the random run, seed {}.", differing[i]));
        fmt::print("\nseed {}, shrunk:\n", differing[i]);
        if (again) {
            for (const std::string& line : (*again)[i].lines) fmt::print("  {}\n", line);
        }
        if (run.save_into.empty()) {
            fmt::print("{}", document);
        } else {
            const fs::path file = run.save_into / name;
            std::error_code ec;
            fs::create_directories(run.save_into, ec);
            std::ofstream out(file, std::ios::binary);
            out << document;
            if (!out.flush()) {
                fmt::print(stderr, "cannot write {}\n", file.string());
                return 2;
            }
            fmt::print("  written to {}\n", file.string());
        }
    }
    return 1;
}


// Every box of every fixture, bit for bit, through frames that exercise the caches across clear():
// a first layout, the same tree at another width, then the first width again.
void dump_engine(const std::vector<Fixture>& fixtures) {
    EngineRun run;
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    for (const Fixture& f : fixtures) {
        run.ids.assign(f.elements.size(), 0);
        for (const float width : {800.0f, 517.5f, 800.0f, 0.0f}) {
            run.engine.clear();
            std::vector<ui::layout::NodeId> roots;
            for (int root : f.roots) roots.push_back(add(f, root, run));
            for (const auto id : roots) {
                run.engine.compute(id, ui::layout::AvailableSpace::definite(width), ui::layout::AvailableSpace::max_content());
            }
            std::string line = fmt::format("{} @{}:", fs::path(f.path).filename().string(), width);
            for (std::size_t i = 0; i < f.elements.size(); ++i) {
                const auto& b = run.engine.box(run.ids[i]);
                line += fmt::format(" {:x},{:x},{:x},{:x},{:x},{:x},{:x}", bits(b.position.x), bits(b.position.y),
                                    bits(b.size.width), bits(b.size.height), bits(b.content_size.width),
                                    bits(b.content_size.height), bits(b.first_baseline));
            }
            fmt::print("{}\n", line);
        }
        // A detached sub-layout of the first child at max-content, as prepaint does.
        if (!f.roots.empty()) {
            const Element& root = f.elements[static_cast<std::size_t>(f.roots[0])];
            if (!root.children.empty()) {
                const auto child = run.ids[static_cast<std::size_t>(root.children[0])];
                run.engine.compute(child, ui::layout::AvailableSpace::max_content(), ui::layout::AvailableSpace::max_content());
                const auto& b = run.engine.box(child);
                fmt::print("{} detached: {:x},{:x}\n", fs::path(f.path).filename().string(), bits(b.size.width),
                           bits(b.size.height));
            }
        }
    }
}

std::optional<std::uint64_t> number(const char* text) {
    std::uint64_t v = 0;
    const char* end = text + std::strlen(text);
    const auto [p, ec] = std::from_chars(text, end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

constexpr const char* USAGE =
    "usage: ui-layout-check [--browser PATH] [--verbose] <file or dir>...\n"
    "       ui-layout-check [--browser PATH] --random FIRST_SEED COUNT [--shrink N] [--save DIR]\n"
    "       ui-layout-check --dump [--random FIRST_SEED COUNT] [<file or dir>...]\n";

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // progress shows while a long run goes on
    BrowserRun browser;
    bool verbose = false;
    bool dump = false;
    std::optional<RandomRun> random;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--browser" && i + 1 < argc) {
            browser.executable = argv[++i];
        } else if (a == "--verbose") {
            verbose = true;
        } else if (a == "--dump") {
            dump = true;
        } else if (a == "--random" && i + 2 < argc) {
            const auto first = number(argv[i + 1]), count = number(argv[i + 2]);
            if (!first || !count) {
                fmt::print(stderr, "{}", USAGE);
                return 2;
            }
            random = RandomRun{*first, *count};
            i += 2;
        } else if ((a == "--shrink" || a == "--save") && i + 1 < argc && random) {
            if (a == "--save") {
                random->save_into = argv[++i];
            } else if (const auto n = number(argv[++i])) {
                random->shrink = static_cast<std::size_t>(std::min<std::uint64_t>(*n, 1000));
            } else {
                fmt::print(stderr, "{}", USAGE);
                return 2;
            }
        } else {
            collect(a, files);
        }
    }
    if (dump) {
        std::vector<Fixture> fixtures;
        for (const fs::path& file : files) {
            std::ifstream in(file, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            std::string error;
            auto f = parse_fixture(file.string(), text.str(), error);
            if (!f) {
                fmt::print(stderr, "{}: {}\n", file.string(), error);
                return 2;
            }
            fixtures.push_back(std::move(*f));
        }
        for (std::uint64_t i = 0; random && i < random->count; ++i) {
            const TreeNode tree = random_tree(random->first_seed + i);
            fixtures.push_back(tree_fixture(tree, fmt::format("seed-{}", random->first_seed + i)));
        }
        dump_engine(fixtures);
        return 0;
    }
    if (random && files.empty()) return check_random(browser, *random);
    if (random || files.empty()) {
        fmt::print(stderr, "{}", USAGE);
        return 2;
    }
    return check_files(browser, files, verbose);
}
