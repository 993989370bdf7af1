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
        : fn_(std::make_shared<const Holder<std::decay_t<F>>>(std::forward<F>(fn))) {}

    explicit operator bool() const noexcept { return fn_ != nullptr; }

    R operator()(Args... args) const {
        const auto keep = fn_;
        return keep->call(std::forward<Args>(args)...);
    }

    // Identity: two callbacks are the same when they share one function object.
    friend bool operator==(const Callback& a, const Callback& b) noexcept { return a.fn_ == b.fn_; }

private:
    // The function object lives in the shared block itself: one allocation per callback, made when it
    // is created and shared by every copy.
    struct Base {
        virtual ~Base() = default;
        virtual R call(Args... args) const = 0;
    };
    template <class F>
    struct Holder final : Base {
        explicit Holder(F&& f) : fn(std::move(f)) {}
        explicit Holder(const F& f) : fn(f) {}
        R call(Args... args) const override { return std::invoke_r<R>(fn, std::forward<Args>(args)...); }
        mutable F fn;  // called as the caller handed it over, not as const
    };

    std::shared_ptr<const Base> fn_;
};

}  // namespace ui
