#pragma once
// An immutable UTF-8 string that is cheap to copy. String literals are referenced, never copied;
// other text is copied once into a reference-counted block shared by every copy.

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace ui {

class SharedString {
public:
    constexpr SharedString() noexcept = default;

    // A char array is taken to be a string literal and referenced, not copied. Pass text in a runtime
    // buffer as a std::string_view, which copies it.
    template <std::size_t N>
    constexpr SharedString(const char (&literal)[N]) noexcept  // NOLINT(google-explicit-constructor)
        : data_(literal), size_(static_cast<std::uint32_t>(N - 1)) {}

    SharedString(std::string_view text);                         // NOLINT(google-explicit-constructor)
    // Text behind a C string pointer (`on ? "dark" : "light"`, a C API's result) is copied; a null
    // pointer is the empty string. A template, so a literal still takes the referencing constructor.
    template <class P>
        requires(std::is_same_v<P, const char*> || std::is_same_v<P, char*>)
    SharedString(P text)  // NOLINT(google-explicit-constructor)
        : SharedString(text ? std::string_view(text) : std::string_view()) {}
    // References text in static storage (program-lifetime tables) without copying it.
    static SharedString from_static(std::string_view text) noexcept {
        SharedString s;
        s.data_ = text.data();
        s.size_ = static_cast<std::uint32_t>(text.size());
        return s;
    }
    SharedString(const std::string& text) : SharedString(std::string_view(text)) {}  // NOLINT
    SharedString(std::string&& text) : SharedString(std::string_view(text)) {}       // NOLINT

    SharedString(const SharedString& other) noexcept : data_(other.data_), size_(other.size_), rep_(other.rep_) {
        retain();
    }
    SharedString(SharedString&& other) noexcept : data_(other.data_), size_(other.size_), rep_(other.rep_) {
        other.data_ = "";
        other.size_ = 0;
        other.rep_ = nullptr;
    }
    SharedString& operator=(const SharedString& other) noexcept {
        SharedString copy(other);
        swap(copy);
        return *this;
    }
    SharedString& operator=(SharedString&& other) noexcept {
        SharedString moved(std::move(other));
        swap(moved);
        return *this;
    }
    // Inline so that dropping a literal or moved-from string costs no call.
    ~SharedString() {
        if (rep_) release();
    }

    void swap(SharedString& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
        std::swap(rep_, other.rep_);
    }

    [[nodiscard]] std::string_view view() const noexcept { return {data_, size_}; }
    operator std::string_view() const noexcept { return view(); }  // NOLINT(google-explicit-constructor)
    [[nodiscard]] std::string str() const { return std::string(view()); }
    [[nodiscard]] const char* data() const noexcept { return data_; }
    [[nodiscard]] std::size_t size() const noexcept { return size_; }
    [[nodiscard]] bool empty() const noexcept { return size_ == 0; }
    // True when the text lives in static storage (a literal) and no block is shared.
    [[nodiscard]] bool is_static() const noexcept { return rep_ == nullptr; }

    // Copies of one string (a literal, a shared block) compare without reading the text.
    friend bool operator==(const SharedString& a, const SharedString& b) noexcept {
        return a.size_ == b.size_ && (a.data_ == b.data_ || a.view() == b.view());
    }
    template <class T>
        requires(std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, SharedString>)
    friend bool operator==(const SharedString& a, const T& b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const SharedString& a, const SharedString& b) noexcept {
        return a.view() <=> b.view();
    }

private:
    struct Rep {
        std::atomic<std::uint32_t> refs;
    };
    void retain() const noexcept {
        if (rep_) rep_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    void release() noexcept;  // drops a shared block (rep_ non-null)

    const char* data_ = "";
    std::uint32_t size_ = 0;
    Rep* rep_ = nullptr;
};

std::size_t hash_bytes(std::string_view bytes) noexcept;

}  // namespace ui

template <>
struct std::hash<ui::SharedString> {
    std::size_t operator()(const ui::SharedString& s) const noexcept { return ui::hash_bytes(s.view()); }
};
