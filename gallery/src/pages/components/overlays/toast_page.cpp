// The Toast page: fifteen sections of buttons. The page mounts no viewport: every toast goes into the
// app-wide queue and shows in the shell's viewport, which the Placements and Expanded Stack sections
// steer through the Gallery (`toast_placement`, the demo flag "toast-expanded").
#include "pages/components/overlays/toast_page.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <ranges>
#include <vector>

#include <fmt/format.h>

#include "app/gallery.hpp"
#include "catalogue.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/prelude.hpp"
#include "pages/code_block.hpp"
#include "pages/scaffold.hpp"
#include "pages/specimens.hpp"
#include "ui/app.hpp"
#include "ui/task.hpp"

// These two symbols bracket the embedded setup text: the first marks its first byte, the second
// the byte just past its last. Neither is a pointer to dereference for a length; the length comes
// from their distance. `extern "C"` keeps the names unmangled, so whatever embeds the text has to
// export exactly these spellings or the link fails.
extern "C" const char gallery_toast_setup[];
extern "C" const char gallery_toast_setup_end[];

namespace gallery::pages {

namespace {
namespace o = orvane;
using namespace std::chrono_literals;
}  // namespace

// Measures the embedded text by the distance between its two symbols, then trims newlines from the
// end. The view points into static storage, so a caller may keep it for as long as the program
// runs. It is not NUL-terminated at its trimmed end, so pass it on as a view, not as `data()`
// alone.
std::string_view toast_setup() {
    // No terminator is searched for, so the text may hold any bytes. The end symbol must not lie
    // before the start: a negative distance would turn into a huge size in the cast to
    // `std::size_t`.
    std::string_view text(gallery_toast_setup, static_cast<std::size_t>(gallery_toast_setup_end - gallery_toast_setup));
    while (text.ends_with('\n')) text.remove_suffix(1);
    // By now every trailing newline is gone, so text ending in "}\n\n" comes back ending in "}".
    // Newlines inside the text stay, and so do other trailing characters such as spaces. Empty
    // text, or text made of newlines alone, gives an empty view, because `ends_with` is false once
    // nothing is left.
    return text;
}

// A coroutine that suspends on a timer and then yields the result it was given, so the caller
// decides in advance whether the demo succeeds or fails. Both parameters are taken by value on
// purpose: they are copied or moved into the coroutine frame and stay valid after the button
// handler that started the work has returned. References here could dangle across the `co_await`.
ui::Task<o::ToastPromiseResult> toast_promise_work(ui::AsyncApp cx, o::ToastPromiseResult outcome) {
    auto wait = cx.timer(1500ms);
    // The wait suspends this coroutine instead of blocking the thread, so the loading toast can be
    // drawn and the app stays responsive for the 1.5 seconds.
    co_await wait;
    co_return outcome;
}

// Builds the sections afresh on each call from the state it reads at the top, and hands them to
// the scaffold at the end. Nothing is pushed while building; toasts are pushed inside the press
// handlers. Those run after this function has returned, so they must not capture its locals by
// reference. Handlers that touch only the queue take the `ui::App&` passed to them, while those
// that alter the gallery go through `change(cx, ...)`, because `gallery` is const here.
ui::AnyElement toast_page(const Gallery& gallery, ui::Context<Gallery>& cx) {
    ui::App& app = cx.app();
    const Page page(Page::Toast);
    // The global may not exist yet, so its presence is checked before it is read and an absent one
    // counts as 0. This is a copy taken for this build of the page; a later close shows up only
    // when the page is built again.
    const std::uint64_t toast_closed = app.has_global<ToastClosedCount>() ? app.global<ToastClosedCount>().value : 0;
    // Used only to choose the button's caption in "Expanded Stack". The fallback of false must
    // match the one in that button's handler, or caption and toggle would disagree while the flag
    // has never been set.
    const bool expanded = gallery.demo_flag("toast-expanded", false);

    std::vector<DemoSection> sections;
    // Matches the fifteen `emplace_back` calls below, so the vector never regrows. It is not a
    // limit: a sixteenth section would still fit, at the cost of one reallocation. Each call gives
    // a title and a specimen, and some add a closing note.
    sections.reserve(15);
    sections.emplace_back(
        "Usage",
        ORVANE_SPECIMEN(ui::div().w_full().max_w(ui::px(576)).flex().flex_col().items_center().justify_center().child(
            o::Button("toast-usage")
                .label("Show toast")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press([](auto&, auto&, ui::App& app) {
                    // The action needs the toast's id, but the id exists only once `push` returns,
                    // after the action has been built. A shared, still empty optional bridges the
                    // gap: the action captures the pointer, and the assignment fills in the value
                    // it points to. Capturing by value also keeps the optional alive after this
                    // handler ends, until the action itself is destroyed.
                    auto id = std::make_shared<std::optional<std::uint64_t>>();
                    *id = o::Toast("You have been invited to join a team")
                              .description("Mira sent you an invitation to join Velora team")
                              .indicator(ui::SharedString(o::IconName(o::IconName::Users)))
                              .action("Dismiss",
                                      [id](ui::App& app) {
                                          // The check covers the case where the optional is still
                                          // empty. Of the two stars, the first goes through the
                                          // shared pointer and the second through the optional.
                                          if (*id) o::dismiss_toast(**id, app);
                                      })
                              .push(4s, app);
                }))));
    // One button per entry of `Color::ALL`, so a colour added there appears here with no edit. The
    // `toast-v-` prefix keeps these ids apart from those of "Push a toast", which walks the same
    // list. The press handler copies `c`, since the parameter of the transform is gone by the time
    // anyone presses.
    sections.emplace_back(
        "Variants",
        ORVANE_SPECIMEN(row(els(o::Color::ALL | std::views::transform([](o::Color c) {
                                    return o::Button(el_id(fmt::format("toast-v-{}", c.name())))
                                        .label(c.label())
                                        .variant(o::Variant::Secondary)
                                        .size(o::Size::Sm)
                                        .on_press([c](auto&, auto&, ui::App& app) {
                                            o::Toast(fmt::format("{} toast", c.label()))
                                                .description("One variant per status colour.")
                                                .variant(c)
                                                .closable(true)
                                                .push(4s, app);
                                        });
                                })))));
    // The outer lambda borrows `cx` by reference just to build the handlers, whereas each handler
    // copies its own `p`, because it runs long after the transform has finished. The handlers need
    // `change` as they write to the gallery.
    sections.emplace_back(
        "Placements",
        ORVANE_SPECIMEN(col(row(els(o::ToastPlacement::ALL | std::views::transform([&](o::ToastPlacement p) {
                                        return o::Button(el_id(fmt::format("toast-pl-{}", p.name())))
                                            .label(p.name())
                                            .variant(o::Variant::Tertiary)
                                            .size(o::Size::Sm)
                                            .on_press(change(cx, [p](Gallery& g, ui::Context<Gallery>& gcx) {
                                                // Moves the viewport first and pushes second, within
                                                // one press. There is a single viewport, so toasts
                                                // still showing from an earlier press move to the
                                                // new corner as well; the placement is not a
                                                // property of the toast pushed next.
                                                g.toast_placement = p;
                                                o::Toast(p.name())
                                                    .description("Pushed into the shell's viewport.")
                                                    .closable(true)
                                                    .push(3s, gcx.app());
                                            }));
                                    }))))),
        "The viewport decides where the stack sits. This gallery mounts one `ToastViewport` in its shell; each "
        "button moves it and pushes a toast into that corner.");
    sections.emplace_back(
        "Expanded Stack",
        ORVANE_SPECIMEN(specimen_body(
            "toast-expanded-stack",
            col(row(o::Button("toast-stack-push")
                        .label("Push three")
                        .variant(o::Variant::Secondary)
                        .size(o::Size::Sm)
                        .on_press([](auto&, auto&, ui::App& app) {
                            // Pushes "Stacked 1" to "Stacked 3" in one go, enough to form a stack.
                            // The 8 seconds go through `timeout`, so `push` gets `std::nullopt`
                            // for its duration; other sections pass the duration to `push`
                            // directly.
                            for (int n = 1; n <= 3; ++n)
                                o::Toast(fmt::format("Stacked {}", n))
                                    .description("Hover the stack to expand.")
                                    .timeout(8s)
                                    .push(std::nullopt, app);
                        }),
                    o::Button("toast-stack-keep")
                        .label(expanded ? ui::SharedString("Stop forcing open") : ui::SharedString("Keep expanded"))
                        .variant(o::Variant::Tertiary)
                        .size(o::Size::Sm)
                        .on_press(change(cx, [](Gallery& g) {
                            // Reads the flag again at press time instead of capturing `expanded`,
                            // so the toggle works from the current value and not from the one seen
                            // when the button was built. With the flag never set, the first press
                            // reads false and stores true, and the second stores false.
                            g.set_demo_flag("toast-expanded", !g.demo_flag("toast-expanded", false));
                        })))),
            app)),
        "Hover or focus the stack to expand it. `isExpanded` keeps it open; timers still run unless the "
        "pointer or focus is inside.");
    sections.emplace_back("Simple Toasts", ORVANE_SPECIMEN(row(o::Button("toast-simple")
                                                                   .label("Title only")
                                                                   .variant(o::Variant::Secondary)
                                                                   .size(o::Size::Sm)
                                                                   .on_press([](auto&, auto&, ui::App& app) {
                                                                       o::Toast("Copied to the clipboard").push(3s, app);
                                                                   }))));
    sections.emplace_back(
        "Custom Indicators",
        ORVANE_SPECIMEN(col(row(
            o::Button("toast-ind-success")
                .label("Success")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press([](auto&, auto&, ui::App& app) {
                    // `success` sets title and status together, and the glyph follows from the
                    // status. `closable(true)` is a separate choice: the buttons further along
                    // this row leave it out.
                    o::Toast::success("Deployed").description("Build 412 is live.").closable(true).push(std::nullopt, app);
                }),
            o::Button("toast-ind-danger")
                .label("Danger")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press([](auto&, auto&, ui::App& app) {
                    o::Toast::error("Deploy failed")
                        .description("Two tests did not pass.")
                        .closable(true)
                        .push(std::nullopt, app);
                }),
            o::Button("toast-ind-custom")
                .label("Custom glyph")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press([](auto&, auto&, ui::App& app) {
                    // The asset path is wrapped in `ui::SharedString`, and no variant is set, so
                    // the glyph here comes from the path and not from a status colour.
                    o::Toast("One new message")
                        .description("From mira@velora.dev.")
                        .indicator(ui::SharedString(o::icons::MAIL))
                        .push(std::nullopt, app);
                }),
            o::Button("toast-ind-custom-content")
                .label("Custom content")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press([](auto&, auto&, ui::App& app) {
                    // The indicator is a factory, not a finished element. It captures nothing and
                    // uses the `app` passed to it, which shadows the handler's own; a captured
                    // reference could be stale by the time the toast is drawn.
                    o::Toast("Custom indicator content")
                        .description("The render factory owns this icon.")
                        .variant(o::Color::Accent)
                        .indicator_content([](ui::App& app) { return icon(o::icons::INFO_CIRCLE, app); })
                        .push(std::nullopt, app);
                }),
            o::Button("toast-ind-none")
                .label("No glyph")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press([](auto&, auto&, ui::App& app) {
                    // The two `std::nullopt` arguments mean different things: the one to
                    // `indicator` drops the tick that `success` would bring, the one to `push`
                    // leaves the duration unspecified.
                    o::Toast::success("Saved").indicator(std::nullopt).push(std::nullopt, app);
                })))),
        "The variant picks the glyph — success shows a tick, danger a crossed circle. `indicator` overrides the "
        "glyph with an asset path, `indicator_content` renders caller-owned content of the UI framework inside the "
        "same box, and `indicator(std::nullopt)` removes the glyph entirely.");
    sections.emplace_back("Custom Toast Rendering",
                          ORVANE_SPECIMEN(col(row(o::Button("toast-custom")
                                                      .label("Push a two-line toast")
                                                      .variant(o::Variant::Secondary)
                                                      .size(o::Size::Sm)
                                                      .on_press([](auto&, auto&, ui::App& app) {
                                                          o::Toast("Mira invited you")
                                                              .description("Acme workspace — Owner")
                                                              .variant(o::Color::Accent)
                                                              .closable(true)
                                                              .push(5s, app);
                                                      })))),
                          "A toast is a title, a description and a status. Anything richer is the caller's own "
                          "panel: this example renders its own body inside the queue's slot.");
    sections.emplace_back(
        "Promise & Loading",
        ORVANE_SPECIMEN(col(row(
            o::Button("toast-promise")
                .label("Upload a file")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press(change(cx,
                                 [](Gallery& g, ui::Context<Gallery>& gcx) {
                                     // A handler wrapped in `change` gets the gallery and its
                                     // context but no `ui::App&`, so the app is fetched from
                                     // `gcx`. Capturing the page's `app` instead would tie the
                                     // handler to a reference from an earlier build.
                                     ui::App& app = gcx.app();
                                     // A plain string converts to the success state of the result
                                     // and becomes the settled toast's text. The work gets
                                     // `to_async()` and not `app` itself, since it resumes after
                                     // this handler has returned. "Uploading…" is the text shown
                                     // in the meantime.
                                     auto [id, task] = o::Toast::promise_task(
                                         toast_promise_work(app.to_async(), "document.pdf uploaded — 1 KB"),
                                         "Uploading…", app);
                                     // `task` is a local of this handler and would be destroyed at
                                     // its closing brace, while the work still has 1.5 seconds to
                                     // go. Moving it to the gallery gives it an owner that
                                     // outlives the press.
                                     g.track_toast_promise(std::move(task));
                                 })),
            o::Button("toast-promise-error")
                .label("Create event (error)")
                .variant(o::Variant::Secondary)
                .size(o::Size::Sm)
                .on_press(change(cx, [](Gallery& g, ui::Context<Gallery>& gcx) {
                    ui::App& app = gcx.app();
                    // Runs the same work as the upload button, but `std::unexpect` builds the
                    // result in its error state. Passing the bare string would make it a value,
                    // and the toast would settle as a success.
                    auto [id, task] = o::Toast::promise_task(
                        toast_promise_work(app.to_async(),
                                           o::ToastPromiseResult(std::unexpect, "The date is in the past")),
                        "Creating event…", app);
                    g.track_toast_promise(std::move(task));
                }))))),
        "`toast.promise` shows a loading toast while the work runs, then updates it in place. A value is "
        "success, an error is danger, and the default dismiss clock starts at settle. `promise_task` lets "
        "the gallery own the pending work and cancel it when resetting the demo.");
    // The figure comes from `toast_closed`, read when this page was built, so a stored count of 2
    // gives "Toasts closed so far: 2". Pushing a toast does not change it.
    sections.emplace_back(
        "Callbacks",
        ORVANE_SPECIMEN(col(para(fmt::format("Toasts closed so far: {}", toast_closed), app),
                            row(o::Button("toast-callback")
                                    .label("Push a closable toast")
                                    .variant(o::Variant::Secondary)
                                    .size(o::Size::Sm)
                                    .on_press([](auto&, auto&, ui::App& app) {
                                        // The counter hangs on the toast through `on_close`, not
                                        // on the button, so a press alone adds nothing.
                                        o::Toast("Dismiss me")
                                            .description("Or wait four seconds.")
                                            .closable(true)
                                            .on_close(bump_toast_closed)
                                            .push(std::nullopt, app);
                                    })))),
        "`onClose` runs however the toast goes -- dismissed by hand or timed out -- so the count follows the "
        "toast, not the button.");
    sections.emplace_back("Custom Queues",
                          ORVANE_SPECIMEN(col(row(o::Button("toast-queue")
                                                      .label("Push four")
                                                      .variant(o::Variant::Secondary)
                                                      .size(o::Size::Sm)
                                                      .on_press([](auto&, auto&, ui::App& app) {
                                                          // Four is one more than the three the description
                                                          // mentions, so a single press is enough to show
                                                          // overflow: three toasts are visible and one waits.
                                                          // With three or fewer pushed onto an empty queue,
                                                          // nothing would have to wait.
                                                          for (int n = 1; n <= 4; ++n)
                                                              o::Toast(fmt::format("Message {}", n))
                                                                  .description("Three are visible at a time.")
                                                                  .push(3s, app);
                                                      })))),
                          "`maxVisibleToasts` caps visibility without dropping overflow: the ones past the "
                          "cap wait their turn. Push four and watch one queue.");
    sections.emplace_back("Setup", ORVANE_SPECIMEN(col(code_block(toast_setup()))),
                          "A toast needs a viewport somewhere in the tree. This gallery mounts one in its shell, "
                          "which is why every page can push.");
    sections.emplace_back(
        "With Action",
        ORVANE_SPECIMEN(row(o::Button("toast-action-demo")
                                .label("Show actionable toast")
                                .variant(o::Variant::Secondary)
                                .on_press([](auto&, auto&, ui::App& app) {
                                    // A timeout of 0ms keeps the toast up until somebody acts on
                                    // it, so Undo cannot vanish before it is pressed.
                                    o::Toast("Item archived")
                                        .description("Undo restores the item.")
                                        .timeout(0ms)
                                        .action("Undo",
                                                [](ui::App& app) {
                                                    // The action runs at an unknown time after the
                                                    // press, so it captures nothing and pushes through
                                                    // the app it is given. The second toast also has a
                                                    // timeout of 0ms and stays up as lasting proof that
                                                    // the action ran.
                                                    o::Toast::success("Restored")
                                                        .description("The action ran.")
                                                        .timeout(0ms)
                                                        .push(std::nullopt, app);
                                                })
                                        .push(std::nullopt, app);
                                }))),
        "The action follows the text below 640px and sits beside it in larger windows. Undo replaces the "
        "notification with a visible result.");
    sections.emplace_back(
        "Long Title & Card Geometry",
        ORVANE_SPECIMEN(specimen_body(
            "toast-long-title",
            row(o::Button("toast-long-title-push")
                    .label("Push a long title")
                    .variant(o::Variant::Secondary)
                    .size(o::Size::Sm)
                    .on_press([](auto&, auto&, ui::App& app) {
                        // The title has to stay long enough to wrap for this specimen to show
                        // anything; a shorter text would make it an ordinary toast. The two
                        // literals are joined by the compiler, and the space before the first
                        // closing quote separates "card" from "keeps".
                        o::Toast("A notification title that intentionally spans multiple lines so the Toast card "
                                 "keeps all content readable")
                            .description("The close button stays anchored to the card corner.")
                            .push(8s, app);
                    })),
            app)),
        "Toast titles remain readable when they need more than one line. The close affordance is positioned outside "
        "the content flow, so wrapping does not steal width from the message.");
    sections.emplace_back(
        "Close Reveal",
        ORVANE_SPECIMEN(specimen_body("toast-close-reveal",
                                      row(o::Button("toast-close-reveal-push")
                                              .label("Push persistent toast")
                                              .variant(o::Variant::Secondary)
                                              .size(o::Size::Sm)
                                              .on_press([](auto&, auto&, ui::App& app) {
                                                  // Persistence matters here: with a timeout the toast
                                                  // could leave before the reader has moved the
                                                  // pointer or tabbed to it to see the close control
                                                  // appear.
                                                  o::Toast("Hover or tab to reveal close")
                                                      .description("The close control fades in at the card corner.")
                                                      .closable(true)
                                                      .timeout(0ms)
                                                      .push(std::nullopt, app);
                                              })),
                                      app)),
        "The close affordance stays out of the message flow, fades in when the frontmost card is hovered or "
        "keyboard-focused, and ignores pointer activation while hidden.");
    sections.emplace_back("Push a toast",
                          ORVANE_SPECIMEN(row(els(o::Color::ALL | std::views::transform([](o::Color c) {
                                                      // Ids are `toast-` plus the colour's name, without
                                                      // the `v-` of "Variants". Other buttons on this page
                                                      // use the same bare prefix, such as `toast-custom`
                                                      // and `toast-queue`, so a colour with one of those
                                                      // names would produce a duplicate id.
                                                      return o::Button(el_id(fmt::format("toast-{}", c.name())))
                                                          .label(c.label())
                                                          .variant(o::Variant::Secondary)
                                                          .size(o::Size::Sm)
                                                          .on_press([c](auto&, auto&, ui::App& app) {
                                                              o::Toast(fmt::format("{} toast", c.label()))
                                                                  .description("Pushed from the gallery.")
                                                                  .variant(c)
                                                                  .closable(true)
                                                                  .push(4s, app);
                                                          });
                                                  })))));

    // Title, description and import line come from the `Page` entry, so they are changed there and
    // not in this function. The sections are passed in the order in which they were added above.
    return component_page_or_preview(page.title(), page.description(), page.import_line(), sections, app);
}

}  // namespace gallery::pages
