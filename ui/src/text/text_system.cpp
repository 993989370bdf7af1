#include "ui/text/text_system.hpp"

#include "text/font_db.hpp"
#include "text/shaper.hpp"

#include FT_OUTLINE_H

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>
#include <unordered_map>
#include "ui/text/unicode.hpp"

namespace ui::text {

namespace {

using detail::ResolvedRun;

// A run as the caller gave it, without copying the font.
struct RunRef {
    std::size_t length = 0;
    const Font* font = nullptr;
};

enum class Kind : std::uint8_t { Line, Truncated };

struct KeyView {
    std::string_view text;
    std::span<const RunRef> runs;
    float size = 0;
    float a = 0, b = 0;  // lines: the truncation width; layouts: the wrap width and the line height
    std::uint8_t flags = 0;  // lines: the Kind; layouts: the alignment and the word break (word_break_flags)
    std::string_view extra;  // the ellipsis of a truncated line
};

struct Key {
    std::string text;
    std::vector<FontRun> runs;
    float size = 0, a = 0, b = 0;
    std::uint8_t flags = 0;
    std::string extra;
};

std::size_t mix(std::size_t h, std::size_t v) noexcept { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }

// A float's bits, both zeros alike (they match as keys): std::hash<float> spends a call on its bytes.
std::size_t hash_float(float v) noexcept { return v == 0.0f ? 0u : std::bit_cast<std::uint32_t>(v); }

// A key's text and runs: all of it that takes time to hash, and the same for every width a text is
// laid out at.
std::size_t hash_content(std::string_view text, std::span<const RunRef> runs) noexcept {
    std::size_t h = hash_bytes(text);
    for (const RunRef& r : runs) {
        h = mix(h, r.length);
        h = mix(h, hash_bytes(r.font->family.view()));
        h = mix(h, hash_float(r.font->weight.value));
        h = mix(h, static_cast<std::size_t>(r.font->style));
        h = mix(h, r.font->features.hash());
    }
    return h;
}

std::size_t hash_key(const KeyView& k, std::size_t content) noexcept {
    std::size_t h = mix(content, hash_float(k.size));
    h = mix(h, hash_float(k.a));
    h = mix(h, hash_float(k.b));
    h = mix(h, k.flags);
    return mix(h, hash_bytes(k.extra));
}

std::size_t hash_key(const KeyView& k) noexcept { return hash_key(k, hash_content(k.text, k.runs)); }

// A layout key's bits for how words break: BreakWord and Anywhere lay out alike at any width.
unsigned word_break_flags(OverflowWrap w) noexcept {
    switch (w) {
        case OverflowWrap::Normal: return 0;
        case OverflowWrap::BreakWord:
        case OverflowWrap::Anywhere: return 0x10;
        case OverflowWrap::BreakCode: return 0x20;
    }
    return 0;
}

bool same_float(float x, float y) noexcept { return x == y || (std::isnan(x) && std::isnan(y)); }

bool matches(const Key& key, const KeyView& v) noexcept {
    if (key.text != v.text || key.runs.size() != v.runs.size() || !same_float(key.size, v.size) ||
        !same_float(key.a, v.a) || !same_float(key.b, v.b) || key.flags != v.flags || key.extra != v.extra) {
        return false;
    }
    for (std::size_t i = 0; i < key.runs.size(); ++i) {
        if (key.runs[i].length != v.runs[i].length || !(key.runs[i].font == *v.runs[i].font)) return false;
    }
    return true;
}

Key own(const KeyView& v) {
    Key k{std::string(v.text), {}, v.size, v.a, v.b, v.flags, std::string(v.extra)};
    k.runs.reserve(v.runs.size());
    for (const RunRef& r : v.runs) k.runs.push_back({r.length, *r.font});
    return k;
}

// Heap bytes a cached value holds, for the cache's budget.
std::size_t glyph_bytes(const ShapedLine& l) noexcept {
    return l.glyphs.capacity() * sizeof(ShapedGlyph) + l.stops.capacity() * sizeof(CaretStop);
}
std::size_t bytes_of(const ShapedLine& l) noexcept { return sizeof(ShapedLine) + glyph_bytes(l); }
std::size_t bytes_of(const WrappedText& t) noexcept {
    std::size_t n = sizeof(WrappedText) + t.lines.capacity() * sizeof(WrappedLine);
    for (const WrappedLine& l : t.lines) n += glyph_bytes(l.line);
    return n;
}

// Results kept across frames, least recently used first to go once they outgrow the budget: text
// scrolled away and back, or a list row rebuilt after a while, finds its shaping done. Only end_frame
// trims, and never what the current frame used, so a lookup stays O(1) and a frame never re-shapes
// what it shaped itself.
template <class V>
class Cache {
public:
    Cache() = default;
    Cache(const Cache&) = delete;
    Cache& operator=(const Cache&) = delete;

    std::shared_ptr<const V> find(std::size_t hash, const KeyView& view, std::uint64_t frame) {
        auto [first, last] = map_.equal_range(hash);
        for (auto it = first; it != last; ++it) {
            Entry& e = it->second;
            if (matches(e.key, view)) {
                e.last_used = frame;
                unlink(e);
                push_front(e);
                ++hits;
                return e.value;
            }
        }
        ++misses;
        return nullptr;
    }
    void insert(std::size_t hash, const KeyView& view, std::shared_ptr<const V> value, std::uint64_t frame) {
        const std::size_t bytes = sizeof(Entry) + view.text.size() + view.extra.size() +
                                  view.runs.size() * sizeof(FontRun) + bytes_of(*value);
        Entry& e = map_.emplace(hash, Entry{own(view), std::move(value), frame, hash, bytes})->second;
        push_front(e);
        bytes_ += bytes;
    }
    // Drops the least recently used entries while over `budget` bytes, keeping those used in `frame`.
    void trim(std::size_t budget, std::uint64_t frame) {
        while (bytes_ > budget && oldest_ && oldest_->last_used != frame) {
            Entry& e = *oldest_;
            unlink(e);
            bytes_ -= e.bytes;
            auto [first, last] = map_.equal_range(e.hash);
            for (auto it = first; it != last; ++it) {
                if (&it->second == &e) {
                    map_.erase(it);
                    break;
                }
            }
        }
    }
    [[nodiscard]] std::size_t size() const noexcept { return map_.size(); }
    [[nodiscard]] std::size_t bytes() const noexcept { return bytes_; }
    std::size_t hits = 0, misses = 0;

private:
    // Entries live in the map's nodes, which never move; the recency order links them in place.
    struct Entry {
        Key key;
        std::shared_ptr<const V> value;
        std::uint64_t last_used = 0;
        std::size_t hash = 0, bytes = 0;
        Entry* newer = nullptr;
        Entry* older = nullptr;
    };
    void push_front(Entry& e) noexcept {
        e.newer = nullptr;
        e.older = newest_;
        if (newest_) newest_->newer = &e;
        newest_ = &e;
        if (!oldest_) oldest_ = &e;
    }
    void unlink(Entry& e) noexcept {
        (e.newer ? e.newer->older : newest_) = e.older;
        (e.older ? e.older->newer : oldest_) = e.newer;
        e.newer = e.older = nullptr;
    }

    std::unordered_multimap<std::size_t, Entry> map_;
    Entry* newest_ = nullptr;
    Entry* oldest_ = nullptr;
    std::size_t bytes_ = 0;
};

struct GlyphKey {
    FaceId face;
    std::uint32_t glyph;
    std::uint32_t size64;  // device pixels in 1/64
    std::uint8_t variant;  // quarter-pixel horizontal offset

    // Faces are few and OpenType glyph ids 16-bit; sizes are capped below 2^20 / 64 px.
    [[nodiscard]] std::uint64_t packed() const noexcept {
        return (static_cast<std::uint64_t>(face & 0xFFFFF) << 38) | (static_cast<std::uint64_t>(glyph & 0xFFFF) << 22) |
               (static_cast<std::uint64_t>(size64 & 0xFFFFF) << 2) | (variant & 3u);
    }
};

struct GlyphEntry {
    std::optional<AtlasTile> tile;
    int left = 0, top = 0;  // bitmap offset from the pen, device pixels (top is upwards)
    bool color = false;     // in the colour atlas, drawn in its own colours
};

// Open addressing over packed keys: painting looks up every glyph every frame.
class GlyphTable {
public:
    GlyphTable() { clear(); }
    const GlyphEntry* find(std::uint64_t key) const noexcept {
        for (std::size_t i = slot_of(key);; i = (i + 1) & mask_) {
            if (slots_[i].key == key) return &slots_[i].entry;
            if (slots_[i].key == EMPTY) return nullptr;
        }
    }
    const GlyphEntry& insert(std::uint64_t key, const GlyphEntry& entry) {
        if ((count_ + 1) * 4 > slots_.size() * 3) grow();
        std::size_t i = slot_of(key);
        while (slots_[i].key != EMPTY && slots_[i].key != key) i = (i + 1) & mask_;
        if (slots_[i].key == EMPTY) ++count_;
        slots_[i] = {key, entry};
        return slots_[i].entry;
    }
    void clear() {
        slots_.assign(1024, Slot{});
        mask_ = slots_.size() - 1;
        count_ = 0;
    }
    [[nodiscard]] std::size_t size() const noexcept { return count_; }

private:
    static constexpr std::uint64_t EMPTY = ~std::uint64_t{0};
    struct Slot {
        std::uint64_t key = EMPTY;
        GlyphEntry entry;
    };
    [[nodiscard]] std::size_t slot_of(std::uint64_t key) const noexcept {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ULL) >> 32) & mask_;
    }
    void grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.size() * 2, Slot{});
        mask_ = slots_.size() - 1;
        count_ = 0;
        for (const Slot& slot : old) {
            if (slot.key != EMPTY) insert(slot.key, slot.entry);
        }
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
};

constexpr int SUBPIXEL_VARIANTS = 4;
// No hinting and no embedded bitmaps: outlines scale exactly, so screenshots stay stable across
// FreeType builds and settings.
constexpr FT_Int32 LOAD_FLAGS = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
// About 12 degrees of slant for obliques the family does not provide.
constexpr FT_Fixed OBLIQUE_SHEAR = 0x0366A;

float sane_size(float size) noexcept { return std::isfinite(size) && size > 0 ? std::min(size, 4096.0f) : 0.0f; }

// std::round of a finite value (halves away from zero), without the library call every glyph would pay.
inline float round_half_away(float v) noexcept {
    if (!(std::fabs(v) < 8388608.0f)) return std::round(v);  // 2^23 and beyond are whole already
    const float whole = static_cast<float>(static_cast<std::int32_t>(v));
    const float part = v - whole;  // exact
    if (part >= 0.5f) return whole + 1;
    if (part <= -0.5f) return whole - 1;
    return whole == 0 ? std::copysign(0.0f, v) : whole;
}

}  // namespace

struct TextSystem::Impl {
    Impl(Atlas& a, Atlas* c, FontSettings s) : atlas(a), color_atlas(c), fonts(std::move(s)), shaper(fonts) {
        default_font = Font{fonts.settings().ui_family, {}, FontStyle::Normal, {}};
    }

    Atlas& atlas;
    Atlas* color_atlas;
    detail::FontDb fonts;
    detail::Shaper shaper;
    Font default_font;
    std::uint64_t frame = 0;
    std::size_t cache_budget = DEFAULT_CACHE_BUDGET;
    Cache<ShapedLine> lines;
    Cache<WrappedText> layouts;
    GlyphTable glyphs;
    std::unordered_map<std::uint32_t, std::uint32_t> ft_sizes;  // file -> size64 currently set
    std::vector<RunRef> refs;

    std::span<const RunRef> refs_for(std::string_view text, std::span<const FontRun> runs) {
        refs.clear();
        std::size_t covered = 0;
        for (const FontRun& r : runs) {
            if (covered >= text.size()) break;
            const std::size_t len = std::min(r.length, text.size() - covered);
            if (len == 0) continue;
            refs.push_back({len, &r.font});
            covered += len;
        }
        if (refs.empty()) {
            refs.push_back({text.size(), runs.empty() ? &default_font : &runs.back().font});
        } else if (covered < text.size()) {
            refs.back().length += text.size() - covered;
        }
        return refs;
    }

    std::span<const RunRef> refs_for(std::string_view text, const Font& font) {
        refs.clear();
        refs.push_back({text.size(), &font});
        return refs;
    }

    std::vector<ResolvedRun> resolve(std::span<const RunRef> runs) {
        std::vector<ResolvedRun> out;
        out.reserve(runs.size());
        std::size_t at = 0;
        for (const RunRef& r : runs) {
            out.push_back({at, at + r.length, fonts.resolve(*r.font), &r.font->features});
            at += r.length;
        }
        return out;
    }

    FontMetrics metrics_of(std::uint32_t resolved, float size) const {
        const detail::FaceFile& f = fonts.file(fonts.resolved(resolved).primary);
        const float k = size / f.units_per_em;
        return {f.ascent * k, f.descent * k, f.line_gap * k};
    }

    std::shared_ptr<const ShapedLine> line(std::string_view text, std::span<const RunRef> runs, float size) {
        size = sane_size(size);
        const KeyView view{text, runs, size, 0, 0, static_cast<std::uint8_t>(Kind::Line), {}};
        const std::size_t h = hash_key(view);
        if (auto hit = lines.find(h, view, frame)) return hit;
        const auto resolved = resolve(runs);
        auto shaped = std::make_shared<const ShapedLine>(shaper.shape(text, 0, text.size(), resolved, size));
        lines.insert(h, view, shaped, frame);
        return shaped;
    }

    std::shared_ptr<const ShapedLine> truncated(std::string_view text, std::span<const RunRef> runs, float size,
                                                float max_width, std::string_view ellipsis);
    // `content`: the text's and runs' hash when the caller has it (hash_content).
    std::shared_ptr<const WrappedText> wrapped(std::string_view text, std::span<const RunRef> runs, float size,
                                               const WrapOptions& options,
                                               std::optional<std::size_t> content = std::nullopt);
    void wrap_paragraph(std::string_view text, std::size_t start, std::size_t end,
                        std::span<const ResolvedRun> runs, float size, float width, OverflowWrap overflow_wrap,
                        WrappedText& out);
    float trimmed_width(std::string_view text, const ShapedLine& line) const;
    const GlyphEntry& rasterize(const GlyphKey& key);
    GlyphEntry rasterize_color(FT_Face ft, std::uint32_t& current_size, const GlyphKey& key);
};

namespace {

// How good a place byte `at` is to break a word too wide for its line: 3 between the parts of an
// expression, after a (last) ":", "," or "=", or before "(", "<" or "[", which keeps a name whole
// ("Button::" / "is_selected", "flag=" / "false"); 2 at any other edge of a run of letters and digits
// (after "_", "." or "/"), so no word is cut that fits a line of its own; 1 where a lower-case letter
// meets a capital ("allows" / "Multiple"), for a name wider than its line; 0 elsewhere.
int word_break_rank(std::string_view text, std::size_t at) {
    if (at == 0 || at >= text.size()) return 0;
    const char prev = text[at - 1], next = text[at];
    if (prev == ':') return next != ':' ? 3 : 0;
    if (prev == ',' || prev == '=' || next == '(' || next == '<' || next == '[') return 3;
    const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
    const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
    // Letters, digits and the bytes of other scripts' characters make words.
    const auto word = [&](char c) {
        return lower(c) || upper(c) || (c >= '0' && c <= '9') || static_cast<unsigned char>(c) >= 0x80;
    };
    if (word(prev) != word(next)) return 2;
    if (!word(prev)) return next == ':' ? 0 : 2;
    return lower(prev) && upper(next) ? 1 : 0;
}

}  // namespace

float TextSystem::Impl::trimmed_width(std::string_view text, const ShapedLine& l) const {
    float trailing = 0;
    for (auto it = l.stops.rbegin(); it != l.stops.rend(); ++it) {
        const char32_t ch = decode_utf8(text, it->start).ch;
        if (!is_white_space(ch) && ch != U'\u200B') break;
        trailing += it->right - it->left;
    }
    return std::max(0.0f, l.width - trailing);
}

void TextSystem::Impl::wrap_paragraph(std::string_view text, std::size_t start, std::size_t end,
                                      std::span<const ResolvedRun> runs, float size, float width,
                                      OverflowWrap overflow_wrap, WrappedText& out) {
    auto emit = [&](ShapedLine&& l) {
        WrappedLine w;
        w.width = trimmed_width(text, l);
        w.line = std::move(l);
        out.lines.push_back(std::move(w));
    };
    ShapedLine full = shaper.shape(text, start, end, runs, size);
    if (std::isnan(width) || trimmed_width(text, full) <= width + 0.01f) {
        emit(std::move(full));
        return;
    }

    // Advance of everything before each stop, in logical order.
    const auto& stops = full.stops;
    std::vector<float> before(stops.size() + 1, 0);
    for (std::size_t i = 0; i < stops.size(); ++i) before[i + 1] = before[i] + (stops[i].right - stops[i].left);
    auto stop_at = [&](std::size_t byte) {
        return static_cast<std::size_t>(
            std::lower_bound(stops.begin(), stops.end(), byte, [](const CaretStop& s, std::size_t b) { return s.start < b; }) -
            stops.begin());
    };
    auto width_of = [&](std::size_t a, std::size_t b) {
        std::size_t ia = stop_at(a), ib = stop_at(b);
        while (ib > ia) {
            const char32_t ch = decode_utf8(text, stops[ib - 1].start).ch;
            if (!is_white_space(ch) && ch != U'\u200B') break;
            --ib;
        }
        return before[ib] - before[ia];
    };

    // Left-to-right text keeps its glyphs in logical order, so a line is a slice of the paragraph;
    // mixed directions reorder per line and are shaped line by line.
    const bool rtl = std::any_of(stops.begin(), stops.end(), [](const CaretStop& s) { return s.rtl; });
    auto make_line = [&](std::size_t a, std::size_t b) {
        if (rtl) return shaper.shape(text, a, b, runs, size);
        ShapedLine l;
        l.start = static_cast<std::uint32_t>(a);
        l.end = static_cast<std::uint32_t>(b);
        l.ascent = full.ascent;
        l.descent = full.descent;
        l.font_size = full.font_size;
        const std::size_t ia = stop_at(a), ib = stop_at(b);
        const float x0 = ia < stops.size() ? stops[ia].left : full.width;
        const float x1 = ib < stops.size() ? stops[ib].left : full.width;
        // The glyphs are in logical order here: find the slice instead of walking the paragraph for
        // every line, which made wrapping a long paragraph quadratic.
        const auto by_byte = [](const ShapedGlyph& g, std::size_t byte) { return g.byte_index < byte; };
        const auto first = std::lower_bound(full.glyphs.begin(), full.glyphs.end(), a, by_byte);
        const auto last = std::lower_bound(first, full.glyphs.end(), b, by_byte);
        l.glyphs.reserve(static_cast<std::size_t>(last - first));
        for (auto g = first; g != last; ++g) {
            ShapedGlyph shifted = *g;
            shifted.x -= x0;
            l.glyphs.push_back(shifted);
        }
        for (std::size_t i = ia; i < ib; ++i) {
            CaretStop st = stops[i];
            st.left -= x0;
            st.right -= x0;
            l.stops.push_back(st);
        }
        l.width = x1 - x0;
        return l;
    };

    constexpr std::size_t none = std::string_view::npos;
    const bool at_joints = overflow_wrap == OverflowWrap::BreakCode;
    // Where a word of [a, b) too wide for a line breaks: after the longest head of grapheme clusters
    // that fits (for code, at the last of its best-ranked joints if it has one), and after one cluster
    // at least so that every line advances.
    auto word_break = [&](std::size_t a, std::size_t b) {
        const std::size_t first = stop_at(a);
        std::size_t cut = none, preferred = none;
        int preferred_rank = 0;
        for (std::size_t i = first + 1; i < stops.size() && stops[i].start < b; ++i) {
            if (cut != none && before[i] - before[first] > width + 0.01f) break;
            cut = stops[i].start;
            if (!at_joints || before[i] - before[first] > width + 0.01f) continue;
            if (const int rank = word_break_rank(text, cut); rank > 0 && rank >= preferred_rank) {
                preferred = cut;
                preferred_rank = rank;
            }
        }
        if (preferred != none) return preferred;
        return cut != none ? cut : b;
    };

    std::vector<std::size_t> breaks = line_break_opportunities(text.substr(start, end - start));
    std::size_t line_start = start;
    std::size_t fit = none;  // the last opportunity that fitted on this line
    for (std::size_t k = 0; k < breaks.size();) {
        const std::size_t at = breaks[k] + start;
        if (width_of(line_start, at) <= width + 0.01f) {
            fit = at;
            ++k;
            continue;
        }
        // `at` overflows: end the line at the last opportunity that fitted or, when even the first
        // word is too wide, inside it if words may break and after it otherwise.
        std::size_t cut = fit;
        if (cut == none) cut = overflow_wrap != OverflowWrap::Normal ? word_break(line_start, at) : at;
        if (cut >= end) break;
        emit(make_line(line_start, cut));
        line_start = cut;
        fit = none;
        if (cut == at) ++k;
    }
    emit(make_line(line_start, end));
}

std::shared_ptr<const WrappedText> TextSystem::Impl::wrapped(std::string_view text, std::span<const RunRef> runs,
                                                             float size, const WrapOptions& options,
                                                             std::optional<std::size_t> content) {
    size = sane_size(size);
    float width = std::numeric_limits<float>::quiet_NaN();
    // An infinite or NaN width means no wrapping; a negative one wraps at every opportunity.
    if (options.width && std::isfinite(*options.width)) width = std::max(0.0f, *options.width);
    const float line_height_option = std::isfinite(options.line_height) ? options.line_height : 0.0f;
    const auto flags = static_cast<std::uint8_t>(static_cast<unsigned>(options.align) | word_break_flags(options.overflow_wrap));
    const KeyView view{text, runs, size, width, line_height_option, flags, {}};
    const std::size_t h = hash_key(view, content ? *content : hash_content(text, runs));
    if (auto hit = layouts.find(h, view, frame)) return hit;

    const auto resolved = resolve(runs);
    auto out = std::make_shared<WrappedText>();
    out->length = static_cast<std::uint32_t>(text.size());
    const FontMetrics m = metrics_of(resolved.front().font, size);
    out->line_height = line_height_option > 0 ? line_height_option : m.normal_line_height();
    for (std::size_t start = 0;;) {
        const std::size_t nl = text.find('\n', start);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        wrap_paragraph(text, start, end, resolved, size, width, options.overflow_wrap, *out);
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    // Only a line break trims trailing spaces: at the text's own end they are measured like any char
    // (so a run ending in a space keeps it before the next run), hanging past a wrap width they fit
    // within trimmed.
    if (WrappedLine& last = out->lines.back(); last.line.width > last.width) {
        last.width = std::isnan(width) ? last.line.width : std::max(last.width, std::min(last.line.width, width));
    }
    for (const WrappedLine& l : out->lines) out->width = std::max(out->width, l.width);
    const float box = std::isnan(width) ? out->width : width;
    float y = 0;
    for (WrappedLine& l : out->lines) {
        switch (options.align) {
            case TextAlign::Left: l.x = 0; break;
            case TextAlign::Center: l.x = (box - l.width) / 2; break;
            case TextAlign::Right: l.x = box - l.width; break;
        }
        l.y = y;
        y += out->line_height;
    }
    layouts.insert(h, view, out, frame);
    return out;
}

std::shared_ptr<const ShapedLine> TextSystem::Impl::truncated(std::string_view text, std::span<const RunRef> runs,
                                                              float size, float max_width, std::string_view ellipsis) {
    size = sane_size(size);
    if (!std::isfinite(max_width)) max_width = max_width > 0 ? std::numeric_limits<float>::max() : 0;
    max_width = std::max(0.0f, max_width);
    const KeyView view{text, runs, size, max_width, 0, static_cast<std::uint8_t>(Kind::Truncated), ellipsis};
    const std::size_t h = hash_key(view);
    if (auto hit = lines.find(h, view, frame)) return hit;

    const auto resolved = resolve(runs);
    ShapedLine full = shaper.shape(text, 0, text.size(), resolved, size);
    std::shared_ptr<const ShapedLine> result;
    if (full.width <= max_width + 0.01f) {
        result = std::make_shared<const ShapedLine>(std::move(full));
    } else {
        // The ellipsis takes the last run's font.
        const ResolvedRun last = resolved.back();
        const ResolvedRun ellipsis_run{0, ellipsis.size(), last.font, last.features};
        const float ellipsis_width = shaper.shape(ellipsis, 0, ellipsis.size(), {&ellipsis_run, 1}, size).width;
        const float room = max_width - ellipsis_width;
        // Keep the longest prefix of whole clusters that fits beside the ellipsis, minus trailing spaces.
        std::size_t cut = 0;
        float used = 0;
        for (const CaretStop& s : full.stops) {
            used += s.right - s.left;
            if (used > room + 0.01f) break;
            cut = s.end;
        }
        while (cut > 0) {
            const auto before = grapheme_boundary_before(text, cut).value_or(0);
            const char32_t ch = decode_utf8(text, before).ch;
            if (!is_white_space(ch) && ch != U'\u200B') break;
            cut = before;
        }
        std::string shown(text.substr(0, cut));
        shown += ellipsis;
        std::vector<ResolvedRun> cut_runs;
        for (const ResolvedRun& r : resolved) {
            if (r.start >= cut) break;
            cut_runs.push_back({r.start, std::min(r.end, cut), r.font, r.features});
        }
        if (cut_runs.empty()) cut_runs.push_back({0, 0, last.font, last.features});
        cut_runs.back().end = shown.size();
        ShapedLine line = shaper.shape(shown, 0, shown.size(), cut_runs, size);
        // The ellipsis stands for everything after the cut.
        for (ShapedGlyph& g : line.glyphs) g.byte_index = std::min<std::uint32_t>(g.byte_index, static_cast<std::uint32_t>(cut));
        std::erase_if(line.stops, [&](const CaretStop& s) { return s.start > cut; });
        if (!line.stops.empty() && line.stops.back().start == cut) {
            line.stops.back().end = static_cast<std::uint32_t>(text.size());
            line.stops.back().right = line.width;
        }
        line.end = static_cast<std::uint32_t>(text.size());
        line.truncated = true;
        result = std::make_shared<const ShapedLine>(std::move(line));
    }
    lines.insert(h, view, result, frame);
    return result;
}

const GlyphEntry& TextSystem::Impl::rasterize(const GlyphKey& key) {
    const std::uint64_t packed = key.packed();
    if (const GlyphEntry* found = glyphs.find(packed)) return *found;
    GlyphEntry entry;
    const detail::Face& face = fonts.face(key.face);
    const detail::FaceFile& file = fonts.file(key.face);
    FT_Face ft = file.ft;
    if (ft && FT_HAS_COLOR(ft) && FT_HAS_FIXED_SIZES(ft)) {
        if (color_atlas) entry = rasterize_color(ft, ft_sizes[face.file], key);
    } else if (ft) {
        auto& current = ft_sizes[face.file];
        bool ok = true;
        if (current != key.size64) {
            ok = FT_Set_Char_Size(ft, 0, static_cast<FT_F26Dot6>(key.size64), 72, 72) == 0;
            current = ok ? key.size64 : 0;
        }
        if (ok && FT_Load_Glyph(ft, key.glyph, LOAD_FLAGS) == 0 && ft->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            FT_Outline* outline = &ft->glyph->outline;
            if (face.oblique) {
                FT_Matrix shear{0x10000, OBLIQUE_SHEAR, 0, 0x10000};
                FT_Outline_Transform(outline, &shear);
            }
            FT_Outline_Translate(outline, key.variant * (64 / SUBPIXEL_VARIANTS), 0);
            if (FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) == 0) {
                const FT_Bitmap& bm = ft->glyph->bitmap;
                if (bm.width > 0 && bm.rows > 0 && bm.pitch > 0) {
                    entry.tile = atlas.insert(static_cast<int>(bm.width), static_cast<int>(bm.rows),
                                              {bm.buffer, static_cast<std::size_t>(bm.pitch) * bm.rows}, bm.pitch);
                    entry.left = ft->glyph->bitmap_left;
                    entry.top = ft->glyph->bitmap_top;
                }
            }
        }
    }
    return glyphs.insert(packed, entry);
}

namespace {

// Scales a premultiplied BGRA bitmap to `w` x `h` premultiplied RGBA by averaging the source area
// under each target pixel.
std::vector<std::uint8_t> resample_bgra(const FT_Bitmap& bm, int w, int h) {
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const double sx = static_cast<double>(bm.width) / w, sy = static_cast<double>(bm.rows) / h;
    for (int y = 0; y < h; ++y) {
        const int y0 = static_cast<int>(y * sy);
        const int y1 = std::max(y0 + 1, std::min(static_cast<int>(bm.rows), static_cast<int>(std::ceil((y + 1) * sy))));
        for (int x = 0; x < w; ++x) {
            const int x0 = static_cast<int>(x * sx);
            const int x1 = std::max(x0 + 1, std::min(static_cast<int>(bm.width), static_cast<int>(std::ceil((x + 1) * sx))));
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int yy = y0; yy < y1; ++yy) {
                const std::uint8_t* row = bm.buffer + static_cast<std::ptrdiff_t>(yy) * bm.pitch;
                for (int xx = x0; xx < x1; ++xx) {
                    for (int c = 0; c < 4; ++c) sum[c] += row[xx * 4 + c];
                }
            }
            const std::uint32_t n = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
            std::uint8_t* px = &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
            px[0] = static_cast<std::uint8_t>(sum[2] / n);  // BGRA to RGBA
            px[1] = static_cast<std::uint8_t>(sum[1] / n);
            px[2] = static_cast<std::uint8_t>(sum[0] / n);
            px[3] = static_cast<std::uint8_t>(sum[3] / n);
        }
    }
    return out;
}

}  // namespace

// Colour bitmap faces (emoji) come in fixed strikes: load the glyph from the strike nearest above
// the wanted size and scale it to that size.
GlyphEntry TextSystem::Impl::rasterize_color(FT_Face ft, std::uint32_t& current_size, const GlyphKey& key) {
    GlyphEntry entry;
    const float wanted = static_cast<float>(key.size64) / 64.0f;
    int strike = 0;
    for (int i = 0; i < ft->num_fixed_sizes; ++i) {
        const float ppem = static_cast<float>(ft->available_sizes[i].y_ppem) / 64.0f;
        const float best = static_cast<float>(ft->available_sizes[strike].y_ppem) / 64.0f;
        if ((best < wanted && ppem > best) || (ppem >= wanted && ppem < best)) strike = i;
    }
    // Strikes are remembered apart from outline sizes (which count in 1/64 px from 1 up).
    const std::uint32_t selected = 0x80000000u | static_cast<std::uint32_t>(strike);
    if (current_size != selected) {
        if (FT_Select_Size(ft, strike) != 0) return entry;
        current_size = selected;
    }
    if (FT_Load_Glyph(ft, key.glyph, FT_LOAD_COLOR) != 0 || FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return entry;
    }
    const FT_Bitmap& bm = ft->glyph->bitmap;
    const float ppem = static_cast<float>(ft->size->metrics.y_ppem);
    if (bm.pixel_mode != FT_PIXEL_MODE_BGRA || bm.width == 0 || bm.rows == 0 || bm.pitch <= 0 || !(ppem > 0)) {
        return entry;
    }
    const float k = wanted / ppem;
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(bm.width) * k)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(bm.rows) * k)));
    const std::vector<std::uint8_t> pixels = resample_bgra(bm, w, h);
    entry.tile = color_atlas->insert(w, h, pixels, w * 4);
    entry.left = static_cast<int>(std::lround(static_cast<float>(ft->glyph->bitmap_left) * k));
    entry.top = static_cast<int>(std::lround(static_cast<float>(ft->glyph->bitmap_top) * k));
    entry.color = true;
    return entry;
}

TextSystem::TextSystem(Atlas& glyph_atlas, FontSettings settings, Atlas* color_atlas)
    : impl_(std::make_unique<Impl>(glyph_atlas, color_atlas, std::move(settings))) {}
TextSystem::~TextSystem() = default;

const FontSettings& TextSystem::settings() const noexcept { return impl_->fonts.settings(); }
Font TextSystem::ui_font() const { return Font{settings().ui_family, {}, FontStyle::Normal, {}}; }
Font TextSystem::mono_font() const { return Font{settings().mono_family, {}, FontStyle::Normal, {}}; }

FontMetrics TextSystem::metrics(const Font& font, float font_size) {
    return impl_->metrics_of(impl_->fonts.resolve(font), sane_size(font_size));
}

std::shared_ptr<const ShapedLine> TextSystem::shape_line(std::string_view text, const Font& font, float font_size) {
    return impl_->line(text, impl_->refs_for(text, font), font_size);
}

std::shared_ptr<const ShapedLine> TextSystem::shape_line(std::string_view text, std::span<const FontRun> runs,
                                                         float font_size) {
    return impl_->line(text, impl_->refs_for(text, runs), font_size);
}

float TextSystem::line_width(std::string_view text, const Font& font, float font_size) {
    return shape_line(text, font, font_size)->width;
}

std::shared_ptr<const ShapedLine> TextSystem::truncate_line(std::string_view text, std::span<const FontRun> runs,
                                                            float font_size, float max_width,
                                                            std::string_view ellipsis) {
    return impl_->truncated(text, impl_->refs_for(text, runs), font_size, max_width, ellipsis);
}

std::shared_ptr<const ShapedLine> TextSystem::truncate_line(std::string_view text, const Font& font, float font_size,
                                                            float max_width, std::string_view ellipsis) {
    return impl_->truncated(text, impl_->refs_for(text, font), font_size, max_width, ellipsis);
}

std::shared_ptr<const WrappedText> TextSystem::layout(std::string_view text, const Font& font, float font_size,
                                                      const WrapOptions& options) {
    return impl_->wrapped(text, impl_->refs_for(text, font), font_size, options);
}

std::shared_ptr<const WrappedText> TextSystem::layout(std::string_view text, std::span<const FontRun> runs,
                                                      float font_size, const WrapOptions& options) {
    return impl_->wrapped(text, impl_->refs_for(text, runs), font_size, options);
}

std::size_t TextSystem::content_hash(std::string_view text, std::span<const FontRun> runs) {
    return hash_content(text, impl_->refs_for(text, runs));
}

std::shared_ptr<const WrappedText> TextSystem::layout(std::string_view text, std::span<const FontRun> runs,
                                                      float font_size, const WrapOptions& options,
                                                      std::size_t content_hash) {
    return impl_->wrapped(text, impl_->refs_for(text, runs), font_size, options, content_hash);
}

std::optional<float> wrap_width(const layout::MeasureInput& input) noexcept {
    if (!std::isnan(input.known_width)) return input.known_width;
    switch (input.available_width.kind) {
        case layout::AvailableKind::Definite: return input.available_width.value;
        case layout::AvailableKind::MinContent: return 0.0f;
        case layout::AvailableKind::MaxContent: return std::nullopt;
    }
    return std::nullopt;
}

WrapOptions measure_wrap(const layout::MeasureInput& input, bool wrap, OverflowWrap overflow_wrap, float line_height,
                         TextAlign align) noexcept {
    WrapOptions options;
    options.line_height = line_height;
    options.align = align;
    if (!wrap) return options;
    options.width = wrap_width(input);
    const bool min_content = std::isnan(input.known_width) && input.available_width.kind == layout::AvailableKind::MinContent;
    options.overflow_wrap = min_content && overflow_wrap != OverflowWrap::Anywhere ? OverflowWrap::Normal : overflow_wrap;
    return options;
}

layout::MeasureOutput TextSystem::measure(std::string_view text, std::span<const FontRun> runs, float font_size,
                                          float line_height, bool wrap, const layout::MeasureInput& input,
                                          OverflowWrap overflow_wrap) {
    const auto laid = layout(text, runs, font_size, measure_wrap(input, wrap, overflow_wrap, line_height));
    layout::MeasureOutput out;
    out.size.width = std::isnan(input.known_width) ? laid->width : input.known_width;
    out.size.height = laid->height();
    out.first_baseline = laid->first_baseline();
    return out;
}

std::optional<GlyphSprite> TextSystem::glyph_sprite(const ShapedGlyph& glyph, Point origin, Hsla color,
                                                    const ContentMask& clip, float scale) {
    if (glyph.face == 0) return std::nullopt;
    if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
    const float device_size = sane_size(glyph.font_size * scale);
    if (device_size <= 0) return std::nullopt;
    const float dx = (origin.x + glyph.x) * scale;
    const float dy = round_half_away((origin.y + glyph.y) * scale);
    if (!std::isfinite(dx) || !std::isfinite(dy)) return std::nullopt;
    float ix = std::floor(dx);
    int variant = static_cast<int>((dx - ix) * SUBPIXEL_VARIANTS + 0.5f);
    if (variant == SUBPIXEL_VARIANTS) {
        variant = 0;
        ix += 1;
    }
    const GlyphKey key{glyph.face, glyph.glyph, static_cast<std::uint32_t>(device_size * 64 + 0.5f),
                       static_cast<std::uint8_t>(variant)};
    // Painting finds nearly every glyph rasterised already: that lookup stays inline.
    const GlyphEntry* found = impl_->glyphs.find(key.packed());
    const GlyphEntry& entry = found ? *found : impl_->rasterize(key);
    if (!entry.tile) return std::nullopt;
    const Bounds bounds{{(ix + static_cast<float>(entry.left)) / scale, (dy - static_cast<float>(entry.top)) / scale},
                        {static_cast<float>(entry.tile->width) / scale, static_cast<float>(entry.tile->height) / scale}};
    // Built in place in the result: a sprite is large, and this runs for every glyph painted.
    if (entry.color) {
        return std::optional<GlyphSprite>(std::in_place, std::in_place_type<PolychromeSprite>, bounds, clip,
                                          Corners<float>{}, *entry.tile);
    }
    return std::optional<GlyphSprite>(std::in_place, std::in_place_type<MonochromeSprite>, bounds, clip, color,
                                      *entry.tile);
}

void TextSystem::paint_line(Scene& scene, const ShapedLine& line, Point origin, Hsla color, const ContentMask& clip,
                            float scale, std::span<const ColorSpan> spans) {
    const bool cull = !clip.bounds.empty();
    for (const ShapedGlyph& g : line.glyphs) {
        Hsla c = color;
        for (const ColorSpan& s : spans) {
            if (g.byte_index >= s.start && g.byte_index < s.end) c = s.color;
        }
        auto sprite = glyph_sprite(g, origin, c, clip, scale);
        if (!sprite) continue;
        std::visit([&](const auto& drawn) {
            if (!cull || drawn.bounds.intersects(clip.bounds)) scene.push(drawn);
        }, *sprite);
    }
}

void TextSystem::paint_layout(Scene& scene, const WrappedText& text, Point origin, Hsla color, const ContentMask& clip,
                              float scale, std::span<const ColorSpan> spans) {
    for (const WrappedLine& l : text.lines) {
        const float baseline = l.y + (text.line_height - (l.line.ascent + l.line.descent)) / 2 + l.line.ascent;
        if (!clip.bounds.empty() && (origin.y + l.y > clip.bounds.bottom() ||
                                     origin.y + l.y + text.line_height < clip.bounds.top())) {
            continue;
        }
        paint_line(scene, l.line, {origin.x + l.x, origin.y + baseline}, color, clip, scale, spans);
    }
}

void TextSystem::begin_frame() { ++impl_->frame; }

void TextSystem::end_frame() {
    // Lines and layouts share the budget: a line's entry usually backs a layout's lines.
    const std::size_t layouts = impl_->layouts.bytes();
    impl_->lines.trim(impl_->cache_budget > layouts ? impl_->cache_budget - layouts : 0, impl_->frame);
    impl_->layouts.trim(impl_->cache_budget > impl_->lines.bytes() ? impl_->cache_budget - impl_->lines.bytes() : 0,
                        impl_->frame);
}

void TextSystem::set_cache_budget(std::size_t bytes) noexcept { impl_->cache_budget = bytes; }

void TextSystem::forget_glyph_tiles() { impl_->glyphs.clear(); }

FaceInfo TextSystem::face_info(FaceId face) const {
    const auto& f = impl_->fonts;
    if (face >= 1 && face < f.face_count()) {
        const detail::FaceFile& file = f.file(face);
        return {file.family, file.path, f.face(face).oblique};
    }
    return {};
}

CacheStats TextSystem::stats() const noexcept {
    return {impl_->lines.size(), impl_->layouts.size(), impl_->glyphs.size(), impl_->lines.hits,
            impl_->lines.misses, impl_->layouts.hits, impl_->layouts.misses,
            impl_->lines.bytes() + impl_->layouts.bytes()};
}

Atlas& TextSystem::atlas() noexcept { return impl_->atlas; }

}  // namespace ui::text
