#pragma once
// The toast module's timers: main-thread tasks holding only a weak handle of the store, re-checking it
// after every sleep, so a store that is gone or a newer clock ends them quietly.
#include <chrono>
#include <cstdint>

#include "orvane/components/toast.hpp"

namespace orvane::toast {

// The display clock of one armed generation: ticks every TOAST_TICK while the toast is queued and
// that generation is its clock's, counts only unpaused ticks, and closes the toast when `timeout` is
// used up.
void start_toast_timer(ui::WeakHandle<ToastStore> store, std::uint64_t id, std::chrono::milliseconds timeout,
                       std::uint64_t generation, ui::App& app);
// Unmounts the exiting card after `duration`, unless a newer exit of the id owns it by then.
void start_exit_timer(ui::WeakHandle<ToastStore> store, std::uint64_t id, std::uint64_t generation,
                      std::chrono::milliseconds duration, ui::App& app);

}  // namespace orvane::toast
