#pragma once
// Time as the framework sees it: a monotonic millisecond counter and today's civil date in the local
// zone. The app uses the system clock; tests use ManualClock and move time by hand.

#include <cstdint>

namespace ui {

struct CivilDate {
    int year = 1970;
    unsigned month = 1;  // 1..12
    unsigned day = 1;    // 1..31
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    // Milliseconds since an arbitrary start; never decreases.
    [[nodiscard]] virtual double now_ms() const = 0;
    [[nodiscard]] virtual CivilDate today() const = 0;
};

class SystemClock final : public Clock {
public:
    [[nodiscard]] double now_ms() const override;
    [[nodiscard]] CivilDate today() const override;
};

// A clock that only moves when told. App::advance_clock moves it and runs what fell due.
class ManualClock final : public Clock {
public:
    [[nodiscard]] double now_ms() const override { return now_; }
    [[nodiscard]] CivilDate today() const override { return today_; }
    void set_now_ms(double ms) noexcept {
        if (ms > now_) now_ = ms;
    }
    void set_today(CivilDate date) noexcept { today_ = date; }

private:
    double now_ = 0;
    CivilDate today_{2024, 1, 15};
};

}  // namespace ui
