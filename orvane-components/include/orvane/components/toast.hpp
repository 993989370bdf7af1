#pragma once
// Toasts: short notifications any code holding the app can raise. They all go into one app-wide queue,
// the `ToastStore`, newest first; each timed toast has a display clock that ticks every 100 ms and
// closes it when its timeout is used up, counting only while nothing pauses it. A closed toast runs
// its close callback once, whoever closed it, and stays mounted for its exit motion. The `Toast`
// builder fills the queue (`push`), rewrites a queued toast in place (`update`) and shows a loading
// toast that a piece of work later turns into its outcome (`promise_task`). The `ToastViewport`, which
// a window mounts once near its root, stacks the queued toasts at one of six anchors, peeking behind
// each other or expanded into a list while hovered or focused, and pauses every clock meanwhile.

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "orvane/components/parent.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/enum.hpp"
#include "orvane/types.hpp"
#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/input.hpp"
#include "ui/shared_string.hpp"
#include "ui/task.hpp"

namespace ui {
class Window;
}

namespace orvane {

// ------------------------------------------------------------------------------------------ records

// A toast's action handler and close callback. Copies of a toast share them.
using ToastHandler = ui::Callback<void(ui::App&)>;
// Caller content for the glyph box, built anew for every render of the card that shows it.
using ToastIndicatorContent = ui::Callback<ui::AnyElement(ui::App&)>;

// The key combination that moves the keyboard focus into the toast region. An empty key never matches.
struct ToastHotkey {
    bool alt = false;
    bool shift = false;
    bool control = false;
    bool platform = false;
    ui::SharedString key;

    static const ToastHotkey ALT_T;
    [[nodiscard]] static ToastHotkey disabled() { return {}; }

    // Every one of the four modifiers as the flags say (others, such as the function key, are not
    // looked at), and the key name equal to `key` ignoring ASCII case.
    [[nodiscard]] bool matches(const ui::Keystroke& keystroke) const;

    friend bool operator==(const ToastHotkey&, const ToastHotkey&) = default;
};

inline const ToastHotkey ToastHotkey::ALT_T{true, false, false, false, "t"};
inline const ToastHotkey DEFAULT_TOAST_HOTKEY = ToastHotkey::ALT_T;

// How long a closed card stays mounted for its exit motion.
inline constexpr std::chrono::milliseconds DEFAULT_TOAST_EXIT_DURATION{300};
// How long a toast shows when its builder names no timeout. Zero means no clock.
inline constexpr std::chrono::milliseconds DEFAULT_TOAST_TIMEOUT{4000};
// One tick of a display clock.
inline constexpr std::chrono::milliseconds TOAST_TICK{100};

// The button inside a card: pressing it runs the handler, then closes the toast.
struct ToastAction {
    ui::SharedString label;
    ToastHandler handler;
};

// One toast as the queue holds it.
struct ToastData {
    std::uint64_t id = 0;  // 0 asks `insert` for the next id
    Color color = Color::Default;
    ui::SharedString title;
    std::optional<ui::SharedString> description;
    bool closable = true;
    // Unset: the variant's own glyph. Set to none: no glyph. Set to a path: that glyph.
    std::optional<std::optional<ui::SharedString>> indicator;
    // Wins over `indicator` and the variant's glyph.
    ToastIndicatorContent indicator_content;
    // A spinner stands in for the indicator.
    bool is_loading = false;
    std::optional<ToastAction> action;
    // Runs once, at the start of the exit, whichever path closes the toast.
    ToastHandler on_close;
    std::optional<ui::Hsla> close_hover_bg;
    // Both padding axes of the card.
    std::optional<float> padding;
    std::optional<float> radius;
};

// What one tick of a display clock decides.
ORVANE_ENUM(ToastTimerTick, Continue, Closed, Expired);

// ------------------------------------------------------------------------------------------ the queue

// The one queue of the application, an entity held by the `ToastHub` global. Ids it assigns grow by
// one from 1 and are never reused; an explicit id at or past the next one moves the next one past it.
class ToastStore {
public:
    // ---- queries
    // The queued toasts, newest (frontmost) first.
    [[nodiscard]] std::span<const ToastData> toasts() const noexcept { return toasts_; }
    // The newest min(count, max(max_visible, 1)) toasts, and the overflow after them.
    [[nodiscard]] std::span<const ToastData> visible_toasts(std::size_t max_visible) const noexcept;
    [[nodiscard]] std::span<const ToastData> hidden_toasts(std::size_t max_visible) const noexcept;
    // Closed cards still mounted for their exit motion, oldest close first.
    [[nodiscard]] std::span<const ToastData> exiting() const noexcept { return exiting_; }
    [[nodiscard]] bool is_paused() const noexcept { return paused_; }
    [[nodiscard]] bool timers_paused() const noexcept { return paused_ || interaction_paused_; }
    [[nodiscard]] bool is_interaction_paused() const noexcept { return interaction_paused_; }
    [[nodiscard]] bool is_expanded() const noexcept { return viewport_expanded_; }

    // ---- mutations inside an update of the store (they notify nobody)
    void pause_all() noexcept { paused_ = true; }
    void resume_all() noexcept { paused_ = false; }
    // Puts the toast in front and returns its id; the id starts a fresh close lifecycle.
    std::uint64_t insert(ToastData data);

    // ---- operations on the store entity, each one update
    // `fn(app)` after every notification of the store, while the subscription is held.
    [[nodiscard]] static ui::Subscription subscribe(const ui::Handle<ToastStore>& store, ui::App& app,
                                                    ui::Callback<void(ui::App&)> fn);
    // Inserts without a display clock and notifies.
    static std::uint64_t add(const ui::Handle<ToastStore>& store, ToastData data, ui::App& app);
    // Closes one toast: the first claim of an id runs its close callback (after the update), and a
    // queued toast stays mounted for the exit duration unless motion is reduced or that is zero.
    static void close(const ui::Handle<ToastStore>& store, std::uint64_t id, ui::App& app);
    // Drops every queued and exiting toast, running no close callback, and notifies.
    static void clear(const ui::Handle<ToastStore>& store, ui::App& app);

    // ---- for the rest of the toast module
    // A new clock generation recorded for the id.
    std::uint64_t arm_clock(std::uint64_t id);
    void disarm_clock(std::uint64_t id) { timer_generations_.erase(id); }
    // One tick of the clock of this generation, with its remaining time.
    ToastTimerTick tick(std::uint64_t id, std::uint64_t generation, std::chrono::milliseconds& remaining);
    // The first queued toast of the id.
    [[nodiscard]] ToastData* find(std::uint64_t id);
    // What the viewport decided in its last render.
    void write_viewport(bool interaction_paused, std::chrono::milliseconds exit_duration, ToastHotkey hotkey,
                        bool expanded);
    [[nodiscard]] const ToastHotkey& hotkey() const noexcept { return hotkey_; }
    [[nodiscard]] std::chrono::milliseconds exit_duration() const noexcept { return exit_duration_; }
    [[nodiscard]] const std::unordered_set<std::uint64_t>& exit_frontmost() const noexcept { return exit_frontmost_; }
    // Whether an exit timer of this generation still owns the id's exiting card; if so, unmounts it.
    bool finish_exit(std::uint64_t id, std::uint64_t generation);

private:
    struct Closing {
        ToastHandler handler;
        std::optional<std::uint64_t> exit_generation;
    };
    Closing close_in_update(std::uint64_t id, bool reduced_motion);
    void clear_in_update();

    std::vector<ToastData> toasts_;
    std::uint64_t next_id_ = 1;
    bool paused_ = false;
    bool interaction_paused_ = false;
    std::unordered_map<std::uint64_t, std::uint64_t> timer_generations_;
    std::uint64_t next_timer_generation_ = 1;
    std::unordered_set<std::uint64_t> reported_;
    std::vector<ToastData> exiting_;
    std::unordered_map<std::uint64_t, std::uint64_t> exit_generations_;
    std::unordered_set<std::uint64_t> exit_frontmost_;
    std::uint64_t next_exit_generation_ = 1;
    std::chrono::milliseconds exit_duration_ = DEFAULT_TOAST_EXIT_DURATION;
    ToastHotkey hotkey_ = DEFAULT_TOAST_HOTKEY;
    bool viewport_expanded_ = false;
};

// The app-wide global that holds the store.
struct ToastHub {
    ui::Handle<ToastStore> store;
};

// The app-wide store, created with its global on the first call.
[[nodiscard]] ui::Handle<ToastStore> toast_store(ui::App& app);

// ------------------------------------------------------------------------------------------ the builder

// What a toast promise's work yields: the success title, or the error title.
using ToastPromiseResult = std::expected<ui::SharedString, ui::SharedString>;

class [[nodiscard]] Toast {
public:
    explicit Toast(ui::SharedString title);
    static Toast success(ui::SharedString title);
    static Toast error(ui::SharedString title);
    // A spinner in place of the glyph, and no clock.
    static Toast loading(ui::SharedString title);

    Toast&& description(ui::SharedString text) &&;
    // A glyph by asset path in place of the variant's; none shows no glyph. Drops indicator content.
    Toast&& indicator(std::optional<ui::SharedString> path) &&;
    // Caller content for the glyph box: `fn(app)` builds it at every render of the card.
    template <class F>
    Toast&& indicator_content(F fn) && {
        f_.data.indicator_content =
            ToastIndicatorContent([fn = std::move(fn)](ui::App& app) { return ui::AnyElement(fn(app)); });
        if (!f_.data.indicator) f_.data.indicator.emplace(std::nullopt);
        return std::move(*this);
    }
    Toast&& is_loading(bool loading) &&;
    Toast&& action(ui::SharedString label, ToastHandler handler) &&;
    Toast&& on_close(ToastHandler handler) &&;
    // Zero keeps the toast until something closes it.
    Toast&& timeout(std::chrono::milliseconds timeout) &&;
    Toast&& variant(Color color) &&;
    Toast&& closable(bool closable) &&;
    Toast&& close_hover_bg(ui::Hsla color) &&;
    Toast&& padding(float px) &&;
    Toast&& radius(float px) &&;

    // Queues the toast in front under the next id and starts its clock unless the timeout (`duration`
    // when given, else the builder's) is zero. Returns the id.
    std::uint64_t push(std::optional<std::chrono::milliseconds> duration, ui::App& app) &&;
    // Rewrites the queued toast of `id` in place, keeping its id and place; its clock changes only when
    // the builder named a timeout, its close callback only when the builder has one. An id that is not
    // queued gets a new toast. Returns the id that shows the content.
    std::uint64_t update(std::uint64_t id, ui::App& app) &&;

    // A loading toast titled `loading_title` that `future`'s outcome later rewrites in place: the
    // success title as a success toast, the error title as a danger toast, each with the default
    // timeout counted from then. The returned task does that; dropping it cancels the work and leaves
    // the loading toast.
    static std::pair<std::uint64_t, ui::Task<void>> promise_task(ui::Task<ToastPromiseResult> future,
                                                                ui::SharedString loading_title, ui::App& app);
    // The same with the task detached.
    static std::uint64_t promise(ui::Task<ToastPromiseResult> future, ui::SharedString loading_title, ui::App& app);

private:
    struct Fields {
        ToastData data;
        // Unset: the default timeout on push, and no change of the clock on update.
        std::optional<std::chrono::milliseconds> timeout;
    };
    Fields f_;
};

// Pushes the toast with no clock, whatever the builder said.
std::uint64_t push_toast(Toast toast, ui::App& app);
// Closes the toast through the store; its close callback runs once.
void dismiss_toast(std::uint64_t id, ui::App& app);
// Drops every toast; no close callback runs.
void clear_toasts(ui::App& app);
// Pauses (true) or resumes (false) every display clock, and notifies.
void pause_toasts(bool paused, ui::App& app);

// ------------------------------------------------------------------------------------------ the viewport

// Where the region sits: "Top start", "Top", "Top end", "Bottom start", "Bottom", "Bottom end".
ORVANE_ENUM_EXT(ToastPlacement, (TopStart, Top, TopEnd, BottomStart, Bottom, BottomEnd),
                [[nodiscard]] constexpr bool is_top() const noexcept {
                    return value_ == TopStart || value_ == Top || value_ == TopEnd;
                });

inline constexpr std::size_t DEFAULT_MAX_VISIBLE_TOASTS = 3;

// The region that shows the queue. Mount it once per window, beside the page content, in a view that
// renders again whenever the store notifies; it never creates the store. A named viewport is an
// accessibility landmark. The hotkey (Alt+T) moves the focus into the region while a toast is queued;
// Escape inside it blurs and collapses the stack.
class [[nodiscard]] ToastViewport : public util::Styled<ToastViewport> {
public:
    ToastViewport() = default;
    ToastViewport(ToastViewport&&) noexcept = default;
    ToastViewport& operator=(ToastViewport&& other) noexcept;

    ToastViewport&& id(ui::ElementId id) &&;
    ToastViewport&& placement(ToastPlacement placement) &&;
    // Space between expanded cards, and the strip each collapsed card peeks out by.
    ToastViewport&& gap(float px) &&;
    // Clamped to 0..1: how much narrower each card behind the front one is, per step of depth.
    ToastViewport&& scale_factor(float factor) &&;
    // At least 1; the toasts past it wait hidden in the queue, their clocks running.
    ToastViewport&& max_visible_toasts(std::size_t count) &&;
    // Holds a stack of two or more open; it does not pause the clocks.
    ToastViewport&& is_expanded(bool expanded) &&;
    // Zero unmounts closed cards at once.
    ToastViewport&& exit_duration(std::chrono::milliseconds duration) &&;
    ToastViewport&& hotkey(ToastHotkey hotkey) &&;
    // The front card's width before it is clamped to the window.
    ToastViewport&& width(float px) &&;
    // The region's distance from the window's edges.
    ToastViewport&& inset(float px) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ToastPlacement placement = ToastPlacement::Bottom;
        float gap = 12;
        std::size_t max_visible_toasts = DEFAULT_MAX_VISIBLE_TOASTS;
        float width = 460;
        float inset = 16;
        float scale_factor = 0.05f;
        bool is_expanded = false;
        std::chrono::milliseconds exit_duration = DEFAULT_TOAST_EXIT_DURATION;
        ToastHotkey hotkey = DEFAULT_TOAST_HOTKEY;
        std::optional<ui::ElementId> id;
    };
    util::Record<Fields> f_;
};

// ------------------------------------------------------------------------------------------ for the module

namespace toast {
// The glyph of a variant whose toast names none.
[[nodiscard]] ui::SharedString default_indicator(Color color);
// The region's accessible name: "1 notification." or "{n} notifications.".
[[nodiscard]] ui::SharedString region_name(std::size_t queued);
}  // namespace toast

}  // namespace orvane
