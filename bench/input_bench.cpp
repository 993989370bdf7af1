// The text model under long values: a 100,000-char paste through the input-method handler, one
// keystroke at the end of a 100 KB value, a keystroke typed into a focused single-line field (with
// the frame that shows it) at the end of values from 1 KB to 1 MB, a keystroke at the end of a mail
// body in a text area (50 to 50,000 chars; bench/keystroke_instructions.sh counts its instructions),
// and the frame cost of a multi-line body of 2,000 paragraphs (against the same text drawn as plain
// text leaves as the baseline).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "orvane/components/input.hpp"
#include "orvane/components/textarea.hpp"
#include "orvane/theme/provider.hpp"
#include "ui/scroll.hpp"
#include "ui/testing.hpp"
#include "ui/text/text_elements.hpp"

namespace {

using orvane::InputState;
using orvane::PlatformTextInput;

// `chars` chars of mixed prose: words, spaces, an accented letter now and then.
std::string prose(std::size_t chars, bool newlines) {
    const std::string word[] = {"lorem ", "ipsum ", "dolor ", "sit ", "am\xC3\xA9t, "};
    std::string out;
    std::size_t count = 0, i = 0;
    while (count < chars) {
        const std::string& w = word[i++ % 5];
        out += w;
        count += w.size() - (w.find('\xC3') != std::string::npos ? 1 : 0);
        if (newlines && i % 8 == 0) {
            out += '\n';
            ++count;
        }
    }
    return out;
}

struct Field {
    ui::TestWindow t{{800, 600}};
    ui::Handle<InputState> state = t.app().make<InputState>(t.app());
    std::shared_ptr<PlatformTextInput> handler;
    Field() {
        PlatformTextInput::Options o;
        o.input_type = orvane::InputType::Text;
        o.multiline = true;
        o.font = ui::text_font(ui::TextStyle{});
        handler = std::make_shared<PlatformTextInput>(state, o);
    }
};

void BM_Paste100kChars(benchmark::State& bench) {
    Field f;
    const std::string text = prose(100000, true);
    for (auto _ : bench) {
        f.state.update(f.t.app(), [](InputState& s) { s.set_value(""); });
        f.handler->replace_text_in_range(std::nullopt, text, f.t.window(), f.t.app());
    }
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * text.size()));
}
BENCHMARK(BM_Paste100kChars)->Unit(benchmark::kMillisecond);

void BM_KeystrokeAtTheEndOf100KB(benchmark::State& bench) {
    Field f;
    f.state.update(f.t.app(), [](InputState& s) { s.set_value(prose(100000, true)); });
    for (auto _ : bench) {
        f.handler->replace_text_in_range(std::nullopt, "x", f.t.window(), f.t.app());
        f.state.update(f.t.app(), [](InputState& s) { s.backspace(); });
    }
}
BENCHMARK(BM_KeystrokeAtTheEndOf100KB)->Unit(benchmark::kMicrosecond);

// A focused single-line field holding `range(0)` bytes of prose with the caret at its end; each
// iteration is one keystroke as a user makes it, through the window (key press and committed text),
// and the frame that shows it. The value grows by a char each time, so no frame finds its text shaped
// already; every 64 keystrokes (untimed) it is put back.
void BM_SingleLineKeystroke(benchmark::State& bench) {
    ui::TestWindow t({800, 200});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const std::string value = prose(static_cast<std::size_t>(bench.range(0)), false);
    const ui::Handle<InputState> state = t.app().make<InputState>(InputState::with_value(t.app(), value));
    t.render([state](ui::Window&, ui::App&) -> ui::AnyElement { return orvane::Input(state); });
    t.draw();
    t.window().focus(state.read(t.app()).focus_handle());
    t.draw();
    const std::string keys = "qwertyuiopasdfghjklzxcvbnm";
    std::size_t typed = 0;
    for (auto _ : bench) {
        t.type_text(keys.substr(typed % keys.size(), 1));
        if (++typed % 64 == 0) {
            bench.PauseTiming();
            state.update(t.app(), [&](InputState& s, ui::Context<InputState>& cx) {
                s.set_value(value);
                cx.notify();
            });
            t.draw();
            bench.ResumeTiming();
        }
    }
}
BENCHMARK(BM_SingleLineKeystroke)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);

// `chars` chars of a mail body: paragraphs of about 400 chars (sentences of prose) with a blank line
// between them.
std::string mail_body(std::size_t chars) {
    std::string out;
    std::size_t paragraph = 0;
    while (out.size() < chars) {
        const std::string sentence = "The figures for the third quarter are in the sheet attached. ";
        out += sentence;
        paragraph += sentence.size();
        if (paragraph >= 400) {
            out += "\n\n";
            paragraph = 0;
        }
    }
    out.resize(chars);
    return out;
}

// One keystroke as a user types it (key press, committed text, release) with the frames that show it.
// Its own function, so bench/keystroke_instructions.sh counts the timed keystroke alone.
[[gnu::noinline]] void type_a_key(ui::TestWindow& t, std::string_view key) { t.type_text(key); }

// A mail client's compose pane: a window-filling scroll box holding a subject field and a full-width
// text area with `range(0)` chars of mail body, focused with the caret at its end (the view scrolled
// to it). Each iteration types one char there, frames included; every 64 keystrokes (untimed) the
// body is put back.
void BM_TextAreaKeystroke(benchmark::State& bench) {
    ui::TestWindow t({800, 600});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    ui::App& app = t.app();
    const std::string value = mail_body(static_cast<std::size_t>(bench.range(0)));
    const ui::Handle<InputState> subject = app.make<InputState>(InputState::with_value(app, "Quarterly figures"));
    const ui::Handle<InputState> body = app.make<InputState>(InputState::with_value(app, value));
    const ui::ScrollHandle scroll;
    t.render([&](ui::Window&, ui::App&) -> ui::AnyElement {
        return ui::div()
            .w_full()
            .h_full()
            .flex()
            .flex_col()
            .gap(ui::px(12))
            .p(ui::px(16))
            .overflow_y_scroll()
            .track_scroll(scroll)
            .child(ui::div().flex_shrink_0().child(orvane::TextField(subject).label("Subject")))
            .child(ui::div().flex_shrink_0().child(orvane::TextArea(body).label("Body").full_width()));
    });
    t.draw();
    t.window().focus(body.read(app).focus_handle());
    t.draw();
    const std::string keys = "qwertyuiopasdfghjklzxcvbnm";
    std::size_t typed = 0;
    const auto next_key = [&] { return std::string_view(keys).substr(typed++ % keys.size(), 1); };
    for (int i = 0; i < 3; ++i) t.type_text(next_key());  // warm: caches, the caret's reveal
    std::uint64_t frames = 0;
    for (auto _ : bench) {
        const std::uint64_t before = t.window().frame_count();
        type_a_key(t, next_key());
        frames += t.window().frame_count() - before;
        if (typed % 64 == 0) {
            bench.PauseTiming();
            body.update(app, [&](InputState& s, ui::Context<InputState>& cx) {
                s.set_value(value);
                cx.notify();
            });
            t.draw();
            bench.ResumeTiming();
        }
    }
    bench.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TextAreaKeystroke)->Arg(50)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// Args: paragraphs, body (0: the same paragraphs as plain text leaves).
void BM_BodyFrame(benchmark::State& bench) {
    ui::TestWindow t({800, 60000});
    orvane::ThemeProvider::init_with(orvane::Theme::light(), t.app());
    const std::size_t paragraphs = static_cast<std::size_t>(bench.range(0));
    const bool body = bench.range(1) != 0;
    std::string value;
    for (std::size_t i = 0; i < paragraphs; ++i) value += prose(24, false) + (i + 1 < paragraphs ? "\n" : "");
    auto cell = std::make_shared<std::vector<ui::Bounds>>();
    t.render([&](ui::Window&, ui::App& app) -> ui::AnyElement {
        ui::Div root = ui::div().w(ui::px(400)).text_size(14.0f).line_height(ui::LineHeight::pixels(20));
        if (body) {
            orvane::MultilineBody b{value, value.size() / 2, std::nullopt, true, "caret", 18.2f,
                                    ui::black(), ui::black(), cell};
            return std::move(root).child(orvane::input::multiline_body(b, app));
        }
        ui::Div column = ui::div().flex().flex_col().w_full();
        for (std::size_t at = 0; at <= value.size();) {
            const std::size_t nl = std::min(value.find('\n', at), value.size());
            column.child(ui::SharedString(std::string_view(value).substr(at, nl - at)));
            at = nl + 1;
        }
        return std::move(root).child(std::move(column));
    });
    t.draw();
    for (auto _ : bench) benchmark::DoNotOptimize(&t.redraw());
    bench.counters["per_paragraph"] = benchmark::Counter(static_cast<double>(paragraphs),
                                                         benchmark::Counter::kIsIterationInvariantRate |
                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_BodyFrame)->Args({2000, 1})->Args({2000, 0})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
