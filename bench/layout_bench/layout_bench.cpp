// Layout throughput: nodes per millisecond on generated trees (deep, wide, wrapping rows, absolute
// children) at 1k, 10k and 100k nodes, side by side with the yoga-layout npm package under node.
//
// Ours is timed as a frame does it: clear, add every node, compute, two ways. Full: every node's style
// changes a little each time (a right margin of 0 or 0.001 px), so nothing is reused and the whole tree
// is laid out. Incremental: the same tree every time with the root width alternating, so the engine
// keeps what the width change leaves alone. Yoga is timed the matching ways on a kept tree (every node's
// margin touched, then calculateLayout; calculateLayout alone with the root width alternating), and
// also building, laying out and freeing its tree. Every figure is warmed up first and is the median of
// three repetitions.
// Set ORVANE_NPM_DIR to the folder holding node_modules (default: <source>/build/npm); set
// LAYOUT_BENCH_NO_YOGA to skip the comparison (when profiling).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ui/layout/engine.hpp"

namespace {

using namespace ui::layout;
namespace fs = std::filesystem;

constexpr float AUTO = NAN;

// One node of a generated tree, in a form both engines read.
struct Spec {
    int parent = -1;
    bool column = false;
    bool wrap = false;
    float width = AUTO, height = AUTO;
    float grow = 0, shrink = 1, basis = AUTO;
    float padding = 0, gap = 0;
    bool absolute = false;
    float left = AUTO, top = AUTO, right = AUTO, bottom = AUTO;
};

struct Tree {
    std::vector<Spec> nodes;  // parents before children
    std::vector<std::vector<int>> children;
    void add(const Spec& s) {
        nodes.push_back(s);
        children.emplace_back();
        if (s.parent >= 0) children[static_cast<std::size_t>(s.parent)].push_back(static_cast<int>(nodes.size() - 1));
    }
};

enum class Kind { Deep, Wide, Wrap, Absolute };
constexpr const char* kind_name(Kind k) {
    switch (k) {
        case Kind::Deep: return "deep";
        case Kind::Wide: return "wide";
        case Kind::Wrap: return "wrap";
        case Kind::Absolute: return "absolute";
    }
    return "";
}

Tree generate(Kind kind, int count) {
    Tree t;
    Spec root;
    root.column = true;
    t.add(root);
    switch (kind) {
        case Kind::Deep: {
            // Chains of 50 nested boxes alternating direction, a fixed-size box at the bottom.
            while (static_cast<int>(t.nodes.size()) + 50 <= count) {
                int parent = 0;
                for (int d = 0; d < 49; ++d) {
                    Spec s;
                    s.parent = parent;
                    s.column = d % 2 == 1;
                    s.padding = 1;
                    t.add(s);
                    parent = static_cast<int>(t.nodes.size() - 1);
                }
                Spec leaf;
                leaf.parent = parent;
                leaf.width = 10, leaf.height = 10;
                t.add(leaf);
            }
            break;
        }
        case Kind::Wide: {
            Spec row;
            row.parent = 0;
            t.add(row);
            for (int i = 0; static_cast<int>(t.nodes.size()) < count; ++i) {
                Spec s;
                s.parent = 1;
                s.width = 20, s.height = 10;
                s.grow = float(i % 2);
                t.add(s);
            }
            break;
        }
        case Kind::Wrap: {
            while (static_cast<int>(t.nodes.size()) + 21 <= count) {
                Spec row;
                row.parent = 0;
                row.wrap = true;
                row.gap = 4, row.padding = 2;
                t.add(row);
                const int r = static_cast<int>(t.nodes.size() - 1);
                for (int i = 0; i < 20; ++i) {
                    Spec s;
                    s.parent = r;
                    s.width = float(30 + (i % 5) * 10), s.height = 20;
                    s.grow = i % 3 == 0 ? 1.0f : 0.0f;
                    t.add(s);
                }
            }
            break;
        }
        case Kind::Absolute: {
            while (static_cast<int>(t.nodes.size()) + 10 <= count) {
                Spec group;
                group.parent = 0;
                group.height = 50;
                t.add(group);
                const int g = static_cast<int>(t.nodes.size() - 1);
                for (int i = 0; i < 9; ++i) {
                    Spec s;
                    s.parent = g;
                    s.absolute = true;
                    s.top = float(i), s.height = 10;
                    if (i % 3 == 0) s.left = float(i * 3), s.right = float(i);
                    else s.left = float(i * 3), s.width = 20;
                    t.add(s);
                }
            }
            break;
        }
    }
    return t;
}

Style style_of(const Spec& s) {
    Style st;
    st.display = Display::Flex;
    st.position = s.absolute ? Position::Absolute : Position::Relative;
    st.flex_direction = s.column ? FlexDirection::Column : FlexDirection::Row;
    st.flex_wrap = s.wrap ? FlexWrap::Wrap : FlexWrap::NoWrap;
    auto len = [](float v) { return std::isnan(v) ? Length::auto_() : Length::px(v); };
    st.width = len(s.width);
    st.height = len(s.height);
    st.flex_grow = s.grow;
    st.flex_shrink = s.shrink;
    st.flex_basis = len(s.basis);
    st.padding = ui::Edges<Length>::all(Length::px(s.padding));
    st.row_gap = st.column_gap = Length::px(s.gap);
    st.inset = {len(s.top), len(s.right), len(s.bottom), len(s.left)};
    return st;
}

// Builds the tree children-first from the flat description, reusing every buffer.
struct Builder {
    std::vector<Style> styles;
    std::vector<NodeId> ids;
    std::vector<NodeId> scratch;

    explicit Builder(const Tree& t) : ids(t.nodes.size()) {
        for (const Spec& s : t.nodes) styles.push_back(style_of(s));
        scratch.reserve(t.nodes.size());
    }
    NodeId build(Engine& e, const Tree& t) {
        e.clear();
        for (std::size_t i = t.nodes.size(); i-- > 0;) {
            scratch.clear();
            for (int c : t.children[i]) scratch.push_back(ids[static_cast<std::size_t>(c)]);
            ids[i] = e.add_node(styles[i], scratch);
        }
        return ids[0];
    }
    // A change to every node that leaves the layout as it was (as the yoga side does).
    void touch_every_node(bool flip) {
        for (Style& st : styles) st.margin.right = Length::px(flip ? 0.001f : 0.0f);
    }
};

enum class Pass { Full, Incremental };

void BM_Layout(benchmark::State& state, Kind kind, Pass pass) {
    const Tree tree = generate(kind, static_cast<int>(state.range(0)));
    Builder builder(tree);
    Engine engine;
    bool flip = false;
    auto frame = [&] {
        flip = !flip;
        if (pass == Pass::Full) builder.touch_every_node(flip);
        const NodeId root = builder.build(engine, tree);
        engine.compute(root, AvailableSpace::definite(flip ? 1000.0f : 1001.0f), AvailableSpace::max_content());
        benchmark::DoNotOptimize(engine.box(root));
    };
    // Capacity grown and memory touched before timing: the first frames of a big tree are page faults.
    for (int i = 0; i < 4; ++i) frame();
    for (auto _ : state) frame();
    state.counters["nodes"] = static_cast<double>(tree.nodes.size());
    state.counters["nodes_per_ms"] =
        benchmark::Counter(static_cast<double>(tree.nodes.size()) / 1000.0, benchmark::Counter::kIsIterationInvariantRate);
}

constexpr Kind KINDS[] = {Kind::Deep, Kind::Wide, Kind::Wrap, Kind::Absolute};
constexpr int SIZES[] = {1000, 10000, 100000};

// Records each benchmark's median nodes per ms (by name and size, without the run options) while
// printing as usual.
class Recorder : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> rates;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            auto it = r.counters.find("nodes_per_ms");
            if (it != r.counters.end() && r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                rates[r.run_name.function_name + "/" + r.run_name.args] = it->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

std::string run_node(const std::vector<std::string>& args) {
    std::vector<std::string> a = args;
    std::vector<char*> argv;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

void compare_with_yoga(const std::map<std::string, double>& ours) {
    const char* env = std::getenv("ORVANE_NPM_DIR");
    const fs::path source = ORVANE_BENCH_DIR;
    const fs::path npm = env ? fs::path(env) : source.parent_path().parent_path() / "build" / "npm";
    const fs::path entry = npm / "node_modules" / "yoga-layout" / "dist" / "src" / "index.js";
    if (!fs::exists(entry)) {
        fmt::print("yoga-layout not found at {} (run scripts/setup); no comparison\n", entry.string());
        return;
    }
    const fs::path dir = fs::temp_directory_path() / fmt::format("layout-bench-{}", getpid());
    fs::create_directories(dir);
    std::vector<std::string> args{"node", (source / "yoga_layout.mjs").string(), entry.string()};
    std::vector<std::string> names;
    for (Kind k : KINDS) {
        for (int n : SIZES) {
            const Tree t = generate(k, n);
            const fs::path file = dir / fmt::format("{}_{}.txt", kind_name(k), n);
            std::ofstream out(file);
            for (const Spec& s : t.nodes) {
                out << fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", s.parent, int(s.column), int(s.wrap),
                                   s.width, s.height, s.grow, s.shrink, s.basis, s.padding, s.gap, int(s.absolute),
                                   s.left, s.top, s.right, s.bottom);
            }
            args.push_back(file.string());
            names.push_back(fmt::format("{}/{}", kind_name(k), n));
        }
    }
    std::istringstream lines(run_node(args));
    struct Rates {
        double incremental, rebuild, full;
    };
    std::map<std::string, Rates> yoga;
    std::string file;
    Rates r{};
    while (lines >> file >> r.incremental >> r.rebuild >> r.full) yoga[fs::path(file).stem().string()] = r;
    fs::remove_all(dir);

    fmt::print("\nnodes per ms (medians); ratio = ours / yoga's (aims: full >= 10x, incremental >= 1x)\n");
    fmt::print("{:<16} {:>9} {:>9} {:>7}   {:>9} {:>9} {:>7}   {:>12}\n", "tree", "full", "yoga", "ratio", "incr.",
               "yoga", "ratio", "yoga rebuild");
    for (Kind k : KINDS) {
        for (int n : SIZES) {
            const std::string key = fmt::format("{}_{}", kind_name(k), n);
            const auto full = ours.find(fmt::format("BM_Full/{}/{}", kind_name(k), n));
            const auto incremental = ours.find(fmt::format("BM_Incremental/{}/{}", kind_name(k), n));
            const auto y = yoga.find(key);
            if (full == ours.end() || incremental == ours.end() || y == yoga.end()) continue;
            const Rates& yr = y->second;
            fmt::print("{:<16} {:>9.0f} {:>9.0f} {:>6.1f}x   {:>9.0f} {:>9.0f} {:>6.1f}x   {:>12.0f}\n", key, full->second,
                       yr.full, full->second / yr.full, incremental->second, yr.incremental,
                       incremental->second / yr.incremental, yr.rebuild);
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    for (Pass pass : {Pass::Full, Pass::Incremental}) {
        for (Kind k : KINDS) {
            const std::string name = fmt::format("{}/{}", pass == Pass::Full ? "BM_Full" : "BM_Incremental", kind_name(k));
            auto* b = benchmark::RegisterBenchmark(name.c_str(), [k, pass](benchmark::State& s) { BM_Layout(s, k, pass); });
            for (int n : SIZES) b->Arg(n);
            b->Unit(benchmark::kMicrosecond)->MinWarmUpTime(0.1)->Repetitions(3)->ReportAggregatesOnly(true);
        }
    }
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    if (std::getenv("LAYOUT_BENCH_NO_YOGA") == nullptr) compare_with_yoga(recorder.rates);
    return 0;
}
