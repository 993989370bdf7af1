#pragma once
// A shared, copyable callback. Builders and elements hand the same handler to several places (a
// listener, a keyed slot, a task); copies share one function object. Calls go through a copy of the
// pointer, so a handler that replaces the callback it was called through stays alive until it returns.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace ui {

template <class Sig>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_r_v<R, F&, Args...>)
    Callback(F&& fn)  // NOLINT(google-explicit-constructor)
        : fn_(std::make_shared<const std::function<R(Args...)>>(std::forward<F>(fn))) {}

    explicit operator bool() const noexcept { return fn_ != nullptr; }

    R operator()(Args... args) const {
        const auto keep = fn_;
        return (*keep)(std::forward<Args>(args)...);
    }

    // Identity: two callbacks are the same when they share one function object.
    friend bool operator==(const Callback& a, const Callback& b) noexcept { return a.fn_ == b.fn_; }

private:
    std::shared_ptr<const std::function<R(Args...)>> fn_;
};

}  // namespace ui
