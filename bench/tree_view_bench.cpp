// Frame cost of a 2,050-row tree: 41 open folders of 49 files under a 260 px cap. Only the rows in
// view are built; what stays linear per frame is flattening the open branches into rows.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "orvane/components/tree_view.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

using orvane::TreeItem;
using orvane::TreeView;

void BM_LargeTreeFrame(benchmark::State& state) {
    std::vector<TreeItem> folders;
    std::vector<ui::SharedString> open;
    for (int f = 0; f < 41; ++f) {
        std::vector<TreeItem> files;
        for (int n = 0; n < 49; ++n)
            files.emplace_back(ui::SharedString("f" + std::to_string(f) + "-" + std::to_string(n)),
                               ui::SharedString("file-" + std::to_string(n) + ".cpp"));
        const std::string key = "folder-" + std::to_string(f);
        folders.push_back(TreeItem(ui::SharedString(key), ui::SharedString(key)).children(std::move(files)));
        open.emplace_back(key);
    }
    ui::TestWindow t({600, 500});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div().w(ui::px(400)).child(TreeView("tree", folders).max_h(260).default_expanded_keys(open));
    });
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    state.counters["rows"] = 41 * 50;
}
BENCHMARK(BM_LargeTreeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
