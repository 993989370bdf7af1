// Per-frame cost of a page of annotated fields: each row carries the field chrome, an sx override and
// an accessibility node with a field name; against the same boxes with none of it as the baseline.

#include <benchmark/benchmark.h>

#include "orvane/components/a11y.hpp"
#include "orvane/components/field_chrome.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/element_id.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/testing.hpp"

namespace {

namespace util = orvane::util;

// The theme is installed before the render callback, which styles its fields through `app`. The
// callback runs again for each redraw, so it captures `rows` and `annotated` by value.
void render_page(ui::TestWindow& t, int rows, bool annotated) {
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    t.render([rows, annotated](ui::Window&, ui::App& app) -> ui::AnyElement {
        ui::Div page = ui::div().size_full().flex_col();
        // Captured once per build and shared by every row. The capture and `invalid` below are
        // also made for the baseline, so their cost cancels out when the two variants are
        // compared.
        const util::Sx sx = util::capture_sx([](ui::Div d) { return std::move(d).w(ui::px(180)).rounded_tl(2); });
        const orvane::Validity invalid{{"Required"}, true};
        for (int i = 0; i < rows; ++i) {
            const ui::ElementId id = orvane::element_id::indexed("form", "field", static_cast<std::size_t>(i));
            // Id, height and padding are the same in both variants, leaving the annotations as the
            // difference.
            ui::Div field = ui::div().id(id).h(ui::px(util::FIELD_HEIGHT)).px(ui::px(12));
            if (annotated) {
                // Every third row, starting with row 0, gets the flag set: 34 of 100 rows.
                field = util::apply_field_chrome_ringless(std::move(field), orvane::FieldVariant::Primary, i % 3 == 0,
                                                          false, false, std::nullopt, app);
                field = util::apply_sx(std::move(field), sx);
                field = orvane::a11y_text(
                    orvane::a11y_named(std::move(field), orvane::a11y::Role::TextInput,
                                       orvane::a11y::Name::field("Email", "Work address", invalid)),
                    "someone@example.com", ui::SharedString("name@host"));
            }
            page.child(std::move(field));
        }
        return page;
    });
}

void BM_FieldPage(benchmark::State& state) {
    ui::TestWindow t({1200, 4000});
    render_page(t, static_cast<int>(state.range(0)), state.range(1) != 0);
    // The first frame is drawn here, outside the timing.
    t.draw();
    for (auto _ : state) benchmark::DoNotOptimize(&t.redraw());
    // The two flags turn the field count into time per field: a frame of 2 ms with 1000 fields
    // reports 2 microseconds. The page's fixed cost is spread over the fields too, so it weighs
    // more at 100 than at 1000.
    state.counters["per_field"] = benchmark::Counter(static_cast<double>(state.range(0)),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}
// Args: fields, annotated (0: plain boxes as the baseline).
BENCHMARK(BM_FieldPage)->Args({100, 0})->Args({100, 1})->Args({1000, 0})->Args({1000, 1});

}  // namespace

BENCHMARK_MAIN();
