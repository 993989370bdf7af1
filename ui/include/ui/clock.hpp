#pragma once
// Time as the framework sees it: a monotonic millisecond counter, and the wall clock with the local
// zone's offset (what "today" is computed from). The app uses the system clock; tests use ManualClock
// and move time by hand.

#include <cstdint>

namespace ui {

// The current instant in whole seconds since 1970-01-01T00:00:00Z and the UTC offset of the local
// zone at that instant, in seconds east of UTC (daylight saving included; 0 when the zone is unknown).
struct WallTime {
    std::int64_t unix_seconds = 0;
    std::int32_t utc_offset_seconds = 0;
    friend constexpr bool operator==(const WallTime&, const WallTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never decreases.
    [[nodiscard]] virtual double now_ms() const = 0;
    [[nodiscard]] virtual WallTime wall_time() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] double now_ms() const override;
    [[nodiscard]] WallTime wall_time() const override;
};

// A clock that only moves when told. App::advance_clock moves it and runs what fell due; the wall
// time stays where it was set (by default 2024-01-15T12:00:00Z in UTC).
class ManualClock final : public Clock {
public:
    [[nodiscard]] double now_ms() const override { return now_; }
    [[nodiscard]] WallTime wall_time() const override { return wall_; }
    void set_now_ms(double ms) noexcept {
        if (ms > now_) now_ = ms;
    }
    void set_wall_time(WallTime wall) noexcept { wall_ = wall; }

private:
    double now_ = 0;
    WallTime wall_{1705320000, 0};
};

}  // namespace ui
