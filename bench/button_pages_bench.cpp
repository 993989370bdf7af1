// The component pages as the gallery shows them (the four of the "Buttons" group, the choice and
// form-structure pages, the Badge, Avatar and Popover pages): one steady-state frame (build + layout + prepaint + paint) of the whole
// window with the page current, every section built and its snippet formatted (cached) and
// highlighted anew. Also the Button page with one section kept. Every frame reports its heap
// allocations ("allocs/frame").

#include <benchmark/benchmark.h>

#include "allocation_counter.hpp"
#include "gallery_window.hpp"

namespace {

void counted(benchmark::State& state, gallery::Page page, const char* section_filter) {
    bench::page_frames(state, page, section_filter, "allocs/frame", bench::allocations);
}

void BM_ButtonPage(benchmark::State& state) { counted(state, gallery::Page::Button, ""); }
void BM_ButtonPageOneSection(benchmark::State& state) { counted(state, gallery::Page::Button, "press handler"); }
void BM_ButtonGroupPage(benchmark::State& state) { counted(state, gallery::Page::ButtonGroup, ""); }
void BM_CloseButtonPage(benchmark::State& state) { counted(state, gallery::Page::CloseButton, ""); }
void BM_ToggleButtonPage(benchmark::State& state) { counted(state, gallery::Page::ToggleButton, ""); }
// Thirty anchored badges over as many avatars, each badge shifted at prepaint by its own laid-out box.
void BM_BadgePage(benchmark::State& state) { counted(state, gallery::Page::Badge, ""); }
void BM_CheckboxPage(benchmark::State& state) { counted(state, gallery::Page::Checkbox, ""); }
void BM_LabelAndMessagesPage(benchmark::State& state) { counted(state, gallery::Page::FieldSlots, ""); }
void BM_CheckboxGroupPage(benchmark::State& state) { counted(state, gallery::Page::CheckboxGroup, ""); }
// Eighteen radio groups.
void BM_RadioGroupPage(benchmark::State& state) { counted(state, gallery::Page::RadioGroup, ""); }
void BM_AvatarPage(benchmark::State& state) { counted(state, gallery::Page::Avatar, ""); }
void BM_FieldsetPage(benchmark::State& state) { counted(state, gallery::Page::Fieldset, ""); }
void BM_SwitchPage(benchmark::State& state) { counted(state, gallery::Page::Switch, ""); }
// The Popover page with its ten popovers closed (0) or all open (1): ten deferred panels placed at
// prepaint against their measured triggers.
void BM_PopoverPage(benchmark::State& state) {
    auto w = bench::gallery_window(gallery::Page::Popover, "");
    const bool open = state.range(0) != 0;
    (void)w.gallery.update(w.t->app(), [&](gallery::Gallery& g) { g.set_overlays(open); });
    for (int i = 0; i < 3; ++i) w.t->redraw();
    bench::frames(state, *w.t);
}

BENCHMARK(BM_ButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonPageOneSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ButtonGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CloseButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ToggleButtonPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BadgePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckboxPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelAndMessagesPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CheckboxGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RadioGroupPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AvatarPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FieldsetPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SwitchPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PopoverPage)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
