#pragma once
// A process-wide memo of values computed from fixed program texts (snippets, import lines): looked up
// by the texts themselves, so any text works, and kept for the life of the process, so it suits only
// the bounded set of texts the program ships. Entries never move once made.

#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace gallery {

template <class Value>
class TextMemo {
public:
    // The value for the pair of texts `a`, `b`, made by `make()` the first time it is asked for.
    template <class Make>
    const Value& get(std::string_view a, std::string_view b, Make&& make) {
        {
            const std::scoped_lock lock(mutex_);
            if (const auto it = map_.find(View{a, b}); it != map_.end()) return it->second;
        }
        Value made = make();
        const std::scoped_lock lock(mutex_);
        return map_.try_emplace(Key{std::string(a), std::string(b)}, std::move(made)).first->second;
    }

private:
    struct Key {
        std::string a, b;
    };
    struct View {
        std::string_view a, b;
    };
    struct Hash {
        using is_transparent = void;
        static std::size_t of(std::string_view a, std::string_view b) noexcept {
            const std::size_t h = std::hash<std::string_view>{}(a);
            return h ^ (std::hash<std::string_view>{}(b) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
        }
        std::size_t operator()(const Key& k) const noexcept { return of(k.a, k.b); }
        std::size_t operator()(const View& v) const noexcept { return of(v.a, v.b); }
    };
    struct Equal {
        using is_transparent = void;
        static bool same(std::string_view a1, std::string_view b1, std::string_view a2, std::string_view b2) noexcept {
            return a1 == a2 && b1 == b2;
        }
        bool operator()(const Key& x, const Key& y) const noexcept { return same(x.a, x.b, y.a, y.b); }
        bool operator()(const Key& x, const View& y) const noexcept { return same(x.a, x.b, y.a, y.b); }
        bool operator()(const View& x, const Key& y) const noexcept { return same(x.a, x.b, y.a, y.b); }
    };

    std::mutex mutex_;
    std::unordered_map<Key, Value, Hash, Equal> map_;
};

}  // namespace gallery
