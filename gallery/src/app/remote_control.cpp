/*
 * Connects the control channel's request file to the gallery window through one detached polling
 * task. control_loop owns the sequence: take_request starts a request in the channel and lets
 * apply_request change the app-wide state and the Gallery, settle then says whether input steps
 * are due, and run_input_step feeds them to the window one at a time. An outcome reaches the frame
 * check through the Gallery's pending_request, set by apply_request or, after steps, by
 * hand_to_gallery. The task ends by itself once the window or its root is gone.
 */
#include "app/remote_control.hpp"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>
#include <variant>

#include "app/launch.hpp"
#include "control/globals.hpp"
#include "control/replay.hpp"
#include "orvane/components/focus_visible.hpp"
#include "orvane/components/toast.hpp"
#include "orvane/theme/provider.hpp"
#include "pages/components/forms/form_pages.hpp"
#include "ui/events.hpp"
#include "ui/task.hpp"
#include "ui/window.hpp"

namespace gallery {

using namespace control;

namespace {

// Looked up through the root on each use and not kept, because a reset puts another Gallery in its
// place.
ui::Handle<Gallery> gallery_of(const ui::Handle<GalleryWindow>& root, ui::App& app) { return root.read(app).gallery; }

// What the polling task needs between its suspensions, long after start_control_channel has
// returned.
struct LoopState {
    ControlChannel channel;
    ui::WindowHandle window;
    // Weak: the window owns its root view, and closing it must release the view.
    ui::WeakHandle<GalleryWindow> root;
    // A reset builds its new Gallery from this, just as launch built the first.
    EnvLookup env;
};

// Stores `outcome` as the Gallery's pending request so the next frame is checked. False when the
// window is gone.
bool hand_to_gallery(LoopState& state, const OutcomeCell& outcome) {
    const auto root = state.root.upgrade();
    if (!root) return false;
    const auto done = state.window.update([&](ui::Window&, ui::App& app) {
        change(gallery_of(*root, app).downgrade(), app, [&](Gallery& g) { g.pending_request = outcome; });
    });
    return done.has_value();
}

// Takes a request the channel just read in flight, applying it unless it is input-only. False when
// the window is gone.
bool take_request(LoopState& state, const ControlRequest& request) {
    // begin comes before the input-only test, so such a request is in flight too and its steps can
    // come due in settle.
    const OutcomeCell outcome = state.channel.begin(request);
    if (request.input_only) return true;
    const auto root = state.root.upgrade();
    if (!root) return false;
    const auto applied = state.window.update(
        [&](ui::Window& window, ui::App& app) { apply_request(request, outcome, *root, window, app, state.env); });
    return applied.has_value();
}

// How a run of steps ended: Done hands the outcome to the Gallery, Failed and Superseded go back
// to polling, Gone ends the task.
enum class Replay { Done, Failed, Superseded, Gone };

// While steps replay, the request file is still looked at: a newer request drops the remaining steps
// unanswered and is taken at once, so no request (a huge wait, a thousand steps) holds the channel.
ui::Task<void> control_loop(ui::AsyncApp cx, std::shared_ptr<LoopState> state) {
    // These lambdas capture by reference, which holds across every co_await because cx and state
    // are parameters and live in the coroutine's frame.
    const auto window_alive = [&] { return state->window.update([](ui::Window&, ui::App&) {}).has_value(); };
    // Polls the file once; a new text (parsed or not) leaves the steps' request no longer in flight.
    const auto superseded = [&]() -> std::optional<Replay> {
        if (auto request = state->channel.poll_file()) {
            return take_request(*state, *request) ? Replay::Superseded : Replay::Gone;
        }
        if (!state->channel.in_flight()) return Replay::Superseded;
        return std::nullopt;
    };

    while (true) {
        auto sleep = cx.timer(POLL_INTERVAL);
        co_await sleep;
        if (!window_alive()) co_return;

        // Polled before settle, so a request taken in this pass can also have its steps started in
        // it.
        if (auto request = state->channel.poll_file()) {
            if (!take_request(*state, *request)) co_return;
        }
        if (state->channel.settle() != ChannelNext::RunSteps) continue;

        const std::vector<InputStep> steps = state->channel.take_steps();
        Replay replay = Replay::Done;
        for (const InputStep& step : steps) {
            // The app may have gone away during the previous step's pause, so this is asked before
            // the window is touched.
            if (!cx.weak().alive()) co_return;
            std::optional<std::string> message;
            const auto ran = state->window.update(
                [&](ui::Window& window, ui::App& app) { message = run_input_step(step, window, app); });
            if (!ran) co_return;
            if (message) {
                // The failure is reported to the channel here, so the steps_done call after the
                // loop must be skipped.
                state->channel.step_failed(*message);
                replay = Replay::Failed;
                break;
            }
            // The step's pause, in slices no longer than a poll.
            auto left = ControlChannel::delay_after(step);
            // Runs at least once, so even a step without a delay lets the file be polled before
            // the next step. A delay of two and a half intervals is waited as slices of one, one
            // and a half interval, with a poll after each.
            do {
                const auto slice = std::min(left, POLL_INTERVAL);
                auto pause = cx.timer(slice);
                co_await pause;
                left -= slice;
                if (!window_alive()) co_return;
                if (auto next = superseded()) replay = *next;
            } while (replay == Replay::Done && left.count() > 0);
            if (replay != Replay::Done) break;
        }
        if (replay == Replay::Gone) co_return;
        if (replay != Replay::Done) continue;
        // Handed over only after the last step's pause, so the frame that gets checked comes after
        // all the input.
        if (!hand_to_gallery(*state, state->channel.steps_done())) co_return;
    }
}

}  // namespace

bool start_control_channel(const ui::WindowHandle& window, const ui::Handle<GalleryWindow>& root, ui::App& app,
                           const EnvLookup& env, Diagnostics diagnostics) {
    auto paths = channel_paths_from_env(env, diagnostics);
    // No usable paths means no task is started at all.
    if (!paths) return false;
    auto state = std::make_shared<LoopState>(
        LoopState{ControlChannel(std::move(*paths), std::move(diagnostics)), window, root.downgrade(), env});
    // Detached, the task has no owner to stop it; it returns when it finds the window gone.
    app.spawn(control_loop, std::move(state)).detach();
    return true;
}

void reset_component_store(ui::App& app) {
    pages::clear_server_record();
    orvane::clear_toasts(app);
    orvane::pause_toasts(false, app);
    app.default_global<ToastClosedCount>().value = 0;
}

void apply_request(const ControlRequest& request, const OutcomeCell& outcome, const ui::Handle<GalleryWindow>& root,
                   ui::Window& window, ui::App& app, const EnvLookup& env) {
    const ui::Handle<Gallery> gallery = gallery_of(root, app);
    // A request that names no page stays on the one being shown, also across a reset.
    const Page target = request.page.value_or(gallery.read(app).current_page);
    set_section_filter(app, request.section);
    set_specimen_filter(app, request.specimen);
    // Unlike preview and motion below, the theme has no "leave as is": with "ocean" active and
    // dark false, the names differ and "light" is activated.
    const std::string_view theme = request.dark ? "dark" : "light";
    if (orvane::ActiveTheme::theme(app).name.view() != theme) (void)orvane::use_theme(ui::SharedString(theme), app);
    if (request.preview) set_preview_mode(app, *request.preview);
    if (request.reduce_motion) orvane::set_reduce_motion(*request.reduce_motion, app);

    if (!request.reset) {
        // The outcome is stored in the same change as the page and overlays, so the frame that
        // picks it up already shows them.
        change(gallery.downgrade(), app, [&](Gallery& g) {
            g.current_page = target;
            g.set_overlays(request.overlays);
            g.pending_request = outcome;
        });
        return;
    }
    // The focus and the focus-visible flag live outside the Gallery, so replacing it alone would
    // carry them over.
    window.blur();
    orvane::util::set_focus_visible(false, app);
    // Dropping the tasks cancels the work of promise toasts that have not settled.
    (void)gallery.update(app, [](Gallery& g) { g.toast_promises.clear(); });
    reset_component_store(app);
    auto fresh = app.make<Gallery>(app, env);
    (void)fresh.update(app, [&](Gallery& g) {
        g.current_page = target;
        g.set_overlays(request.overlays);
        // Stored in the new Gallery and not the old one, which will not be drawn again through
        // this root.
        g.pending_request = outcome;
    });
    (void)root.update(app, [&](GalleryWindow& w, ui::Context<GalleryWindow>& cx) {
        w.gallery = std::move(fresh);
        cx.notify();
    });
    window.refresh();
}

std::optional<std::string> run_input_step(const InputStep& step, ui::Window& window, ui::App&) {
    for (const ReplayEvent& event : replay_events(step)) {
        if (const auto* move = std::get_if<PointerMove>(&event)) {
            window.on_input(ui::MouseMoveInput{
                move->at, move->primary_held ? std::optional(ui::MouseButton::Left) : std::nullopt, {}});
        } else if (const auto* down = std::get_if<PointerDown>(&event)) {
            window.on_input(ui::MouseDownInput{ui::MouseButton::Left, down->at, {}, 1});
        } else if (const auto* up = std::get_if<PointerUp>(&event)) {
            window.on_input(ui::MouseUpInput{ui::MouseButton::Left, up->at, {}, 1});
        } else if (const auto* wheel = std::get_if<Wheel>(&event)) {
            window.on_input(ui::ScrollWheelInput{
                wheel->at, ui::ScrollDelta{ui::ScrollDelta::Unit::Pixels, {wheel->dx, wheel->dy}}, {}});
        } else if (std::holds_alternative<PointerExit>(event)) {
            window.on_input(ui::MouseExitInput{});
        } else if (const auto* key = std::get_if<KeyPress>(&event)) {
            auto parsed = ui::parse_keystroke(key->notation);
            // Events sent before the bad keystroke stay sent; the rest of the step is dropped.
            if (!parsed) return key->failure_message(parsed.error());
            ui::Keystroke keystroke = std::move(*parsed);
            // The request's own text wins over the character the notation parsed to.
            if (key->typed) keystroke.key_char = *key->typed;
            // As typed: the key down, then its character to the focused text input unless a handler
            // stopped the key.
            window.on_input(ui::KeyDownInput{keystroke, false});
            if (!window.propagation_stopped() && keystroke.key_char)
                window.on_input(ui::TextInput{*keystroke.key_char});
            // Sent even when a handler stopped the key down, so a press is not left without its
            // release.
            if (key->then_key_up) window.on_input(ui::KeyUpInput{keystroke});
        }
    }
    return std::nullopt;
}

}  // namespace gallery
