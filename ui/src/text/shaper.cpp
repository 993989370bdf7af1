/*
 * Turns a byte range of text into one line of placed glyphs and the caret stops that map between
 * bytes and x positions. shape() drives it all: visual_runs() splits the range by direction,
 * itemize() cuts each run where face, script or style run changes, and shape_stretch() hands the
 * pieces to HarfBuzz. Left-to-right items go word by word through the cache in word();
 * right-to-left ones are shaped whole. The HarfBuzz buffer and the feature list are shared by
 * these steps, so set_features() has to run for an item before it is shaped.
 */
#include "text/shaper.hpp"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <memory>

#include "ui/shared_string.hpp"
#include "ui/text/unicode.hpp"

namespace ui::text::detail {

// A stretch of bytes that one HarfBuzz call can take: one face, script, direction and set of
// features. The feature pointers are borrowed from the run and from the resolved font, so items
// mustn't outlive them.
struct Shaper::Item {
    std::size_t start = 0, end = 0;
    FaceId face = 0;
    hb_script_t script = HB_SCRIPT_COMMON;
    const FontFeatures* features = nullptr;
    const FontFeatures* family_features = nullptr;
    bool rtl = false;
};

namespace {

// A space that is the only glyph of its cluster, and its cluster that space alone: it has no ink, so
// it is drawn as nothing (face 0) without a sprite lookup. Spaces are a good part of every text.
bool blank_space(const hb_glyph_info_t* info, unsigned count, unsigned g, const Decoded& d, std::size_t item_end,
                 bool rtl) {
    if (d.ch != U' ' && d.ch != U'\u00A0') return false;
    // Clusters are monotone: the glyphs next to this one in logical order hold the clusters around it.
    const unsigned next = rtl ? (g == 0 ? count : g - 1) : g + 1;
    const unsigned prev = rtl ? g + 1 : (g == 0 ? count : g - 1);
    const std::size_t cluster_end = next < count ? info[next].cluster : item_end;
    // In "a b" the space has cluster 1 and the next glyph cluster 2, which is 1 + 1, so it is
    // blank. With a two-byte combining mark after the space the cluster ends at 4, and the glyph
    // is drawn.
    return cluster_end == info[g].cluster + d.length && (prev >= count || info[prev].cluster != info[g].cluster);
}

struct VisualRun {
    std::size_t start = 0, end = 0;
    bool rtl = false;
};

// Ranges of the right-to-left scripts and the direction controls. Too wide a range costs only a
// needless ICU pass, but a character left out would let visual_runs() treat its text as plain left
// to right.
bool may_need_bidi(char32_t ch) noexcept {
    return (ch >= 0x0590 && ch <= 0x08FF) || (ch >= 0xFB1D && ch <= 0xFDFF) || (ch >= 0xFE70 && ch <= 0xFEFF) ||
           (ch >= 0x10800 && ch <= 0x10FFF) || (ch >= 0x1E800 && ch <= 0x1EFFF) || (ch >= 0x200E && ch <= 0x200F) ||
           (ch >= 0x202A && ch <= 0x202E) || (ch >= 0x2066 && ch <= 0x2069);
}

// Visual runs of text[start, end) in left-to-right display order, direction from the first strong char.
std::vector<VisualRun> visual_runs(std::string_view text, std::size_t start, std::size_t end) {
    bool bidi = false;
    for (std::size_t i = start; i < end && !bidi;) {
        const Decoded d = decode_utf8(text, i);
        bidi = may_need_bidi(d.ch);
        i += d.length;
    }
    if (!bidi) return {{start, end, false}};

    std::u16string units;
    std::vector<std::size_t> byte_of_unit;  // byte offset where each UTF-16 unit's char starts
    for (std::size_t i = start; i < end;) {
        const Decoded d = decode_utf8(text, i);
        const std::size_t len = std::min(d.length, end - i);
        const std::u16string part = utf8_to_utf16(text.substr(i, len));
        // A surrogate pair adds two units with the same byte offset, which keeps the two arrays in
        // step.
        for (char16_t u : part) {
            units.push_back(u);
            byte_of_unit.push_back(i);
        }
        i += len;
    }
    // A run that reaches the end looks up one past the last unit.
    byte_of_unit.push_back(end);

    std::unique_ptr<UBiDi, void (*)(UBiDi*)> bidi_obj(ubidi_open(), ubidi_close);
    UErrorCode status = U_ZERO_ERROR;
    // ICU keeps a pointer to units and doesn't copy them, so the string has to outlive the queries
    // below.
    ubidi_setPara(bidi_obj.get(), units.data(), static_cast<int32_t>(units.size()), UBIDI_DEFAULT_LTR, nullptr,
                  &status);
    if (U_FAILURE(status)) return {{start, end, false}};
    const int32_t count = ubidi_countRuns(bidi_obj.get(), &status);
    if (U_FAILURE(status)) return {{start, end, false}};
    std::vector<VisualRun> runs;
    // For "ab " followed by two Hebrew letters this gives {0, 3, false} and {3, 7, true}: runs go
    // left to right on screen, while start and end remain logical byte offsets.
    for (int32_t r = 0; r < count; ++r) {
        int32_t logical = 0, length = 0;
        const UBiDiDirection dir = ubidi_getVisualRun(bidi_obj.get(), r, &logical, &length);
        runs.push_back({byte_of_unit[static_cast<std::size_t>(logical)],
                        byte_of_unit[static_cast<std::size_t>(logical + length)], dir == UBIDI_RTL});
    }
    return runs;
}

bool is_real_script(hb_script_t s) noexcept {
    return s != HB_SCRIPT_COMMON && s != HB_SCRIPT_INHERITED && s != HB_SCRIPT_UNKNOWN;
}

// Marks, joiners and selectors belong with the char before them.
bool clings_to_previous(char32_t ch) noexcept {
    const auto mask = U_GET_GC_MASK(static_cast<UChar32>(ch));
    return (mask & (U_GC_MN_MASK | U_GC_ME_MASK | U_GC_MC_MASK)) != 0 || ch == 0x200D || ch == 0x200C ||
           (ch >= 0xFE00 && ch <= 0xFE0F) || (ch >= 0xE0100 && ch <= 0xE01EF) || (ch >= 0x1F3FB && ch <= 0x1F3FF) ||
           (ch >= 0xE0020 && ch <= 0xE007F);
}

// Where the word from `at` ends: after the spaces that follow it (a mark on the last of them stays
// with it), or at `end`.
std::size_t word_end(std::string_view text, std::size_t at, std::size_t end) {
    // From 0 in "ab  cd" this returns 4, so the spaces go with the word before them. The result is
    // past at whenever at is before end, which the loop in shape() needs in order to finish.
    while (true) {
        while (at < end && text[at] != ' ') ++at;
        while (at < end && text[at] == ' ') ++at;
        if (at >= end || static_cast<unsigned char>(text[at]) < 0x80 || !clings_to_previous(decode_utf8(text, at).ch))
            return at;
    }
}

}  // namespace

std::size_t Shaper::WordHash::operator()(std::string_view key) const noexcept { return hash_bytes(key); }

Shaper::Shaper(FontDb& fonts) : fonts_(fonts), buffer_(hb_buffer_create()) {}
Shaper::~Shaper() { hb_buffer_destroy(buffer_); }

// Walks the characters once, with run_index moving along beside them, and extends the current item
// or closes it. Runs are expected in text order; bytes past the last run's end use the last run.
void Shaper::itemize(std::string_view text, std::size_t start, std::size_t end, bool rtl,
                     std::span<const ResolvedRun> runs, std::vector<Item>& out) {
    hb_unicode_funcs_t* ufuncs = hb_unicode_funcs_get_default();
    std::size_t run_index = 0;
    while (run_index + 1 < runs.size() && runs[run_index].end <= start) ++run_index;
    Item current;
    std::size_t current_run = 0;
    bool open = false;
    for (std::size_t i = start; i < end;) {
        const Decoded d = decode_utf8(text, i);
        const std::size_t len = std::min(d.length, end - i);
        while (run_index + 1 < runs.size() && runs[run_index].end <= i) ++run_index;
        const ResolvedRun& run = runs[run_index];
        const hb_script_t script = hb_unicode_script(ufuncs, d.ch);
        // A new run starts a new item even in the same face, since its features may differ.
        const bool same_run = open && current_run == run_index;
        // Neutral chars and marks stay in the face of the text around them when it has them.
        // Text beside an emoji goes back to the text's own faces.
        const bool stays = same_run && (clings_to_previous(d.ch) ||
                                        (!is_real_script(script) && fonts_.has_glyph(current.face, d.ch) &&
                                         !fonts_.is_color(current.face)));
        // A space after Latin text stays in the Latin face if that face has one; after a colour
        // emoji it is looked up again, starting from the run's primary face.
        const FaceId face = stays ? current.face : fonts_.face_for(run.font, d.ch);
        // Neutrals don't split by script: in "a, б" the comma and space can join the Latin item,
        // and the Cyrillic letter starts the next one.
        const bool script_change =
            is_real_script(script) && is_real_script(current.script) && script != current.script;
        if (same_run && face == current.face && !script_change) {
            current.end = i + len;
            if (!is_real_script(current.script)) current.script = script;
        } else {
            if (open) out.push_back(current);
            current = Item{i, i + len, face, script, run.features, &fonts_.resolved(run.font).family_features, rtl};
            current_run = run_index;
            open = true;
        }
        i += len;
    }
    if (open) out.push_back(current);
}

// The family's settings first, each unless the text sets that tag itself, then the text's own.
void Shaper::set_features(const Item& item) {
    features_.clear();
    const auto add = [&](const FontFeatures::Feature& f) {
        features_.push_back({f.tag, f.value, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END});
    };
    const auto sets = [&](std::uint32_t tag) {
        return item.features && std::ranges::any_of(item.features->items(),
                                                     [tag](const FontFeatures::Feature& f) { return f.tag == tag; });
    };
    if (item.family_features) {
        for (const auto& f : item.family_features->items())
            if (!sets(f.tag)) add(f);
    }
    if (item.features) {
        for (const auto& f : item.features->items()) add(f);
    }
}

// Appends to out without clearing it. Positions come back in font units and are scaled by
// font_size / units_per_em: an advance of 500 at size 16 in a 1000-unit face is 8.
void Shaper::shape_stretch(std::string_view context, std::size_t start, std::size_t end, const Item& item,
                           float font_size, std::vector<Glyph>& out) {
    const FaceFile& file = fonts_.file(item.face);
    const float k = font_size / file.units_per_em;
    hb_buffer_clear_contents(buffer_);
    // HarfBuzz gets the whole context and shapes only the range, so that letters at its edges can
    // join with their neighbours. Cluster values are then offsets into context, hence the
    // subtraction of start below.
    hb_buffer_add_utf8(buffer_, context.data(), static_cast<int>(context.size()), static_cast<unsigned>(start),
                       static_cast<int>(end - start));
    hb_buffer_set_direction(buffer_, item.rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer_, item.script);
    hb_buffer_set_language(buffer_, hb_language_get_default());
    hb_buffer_set_cluster_level(buffer_, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES);
    hb_shape(file.hb, buffer_, features_.data(), static_cast<unsigned>(features_.size()));
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer_, &count);
    for (unsigned g = 0; g < count; ++g) {
        const Decoded d = decode_utf8(context, info[g].cluster);
        Glyph glyph;
        glyph.glyph = info[g].codepoint;
        glyph.cluster = static_cast<std::uint32_t>(info[g].cluster - start);
        glyph.advance = static_cast<float>(pos[g].x_advance) * k;
        glyph.x_offset = static_cast<float>(pos[g].x_offset) * k;
        // HarfBuzz offsets point up, while y here grows downwards.
        glyph.y = -static_cast<float>(pos[g].y_offset) * k;
        glyph.drawn = !is_control(d.ch) && !blank_space(info, count, g, d, end, item.rtl);
        if (is_control(d.ch)) {
            // Controls draw nothing; a tab advances like a space.
            glyph.glyph = 0;
            glyph.advance = 0;
            if (d.ch == U'\t') {
                hb_position_t space = 0;
                hb_codepoint_t space_glyph = 0;
                if (hb_font_get_nominal_glyph(file.hb, U' ', &space_glyph)) {
                    space = hb_font_get_glyph_h_advance(file.hb, space_glyph);
                }
                // Four spaces wide: with a space of 4 a tab advances 16. A face with no space
                // glyph leaves it at 0.
                glyph.advance = static_cast<float>(space) * k * 4;
            }
        }
        out.push_back(glyph);
    }
}

// Only left-to-right items come here, so direction isn't part of the key. The reference returned
// is good until the next call, which may clear the cache.
const std::vector<Shaper::Glyph>& Shaper::word(std::string_view text, std::size_t start, std::size_t end,
                                               const Item& item, float font_size) {
    // The word's bytes, then what else decides its glyphs.
    const std::string_view bytes = text.substr(start, end - start);
    word_key_.assign(bytes);
    const auto append = [this](const auto& value) {
        word_key_.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    append(item.face);
    append(font_size);
    append(item.script);
    for (const hb_feature_t& f : features_) {
        append(f.tag);
        append(f.value);
    }
    // The length tells where the bytes end and the other fields begin, so two different words
    // can't build the same key.
    append(bytes.size());
    if (const auto found = words_.find(std::string_view(word_key_)); found != words_.end()) return found->second;
    if (words_.size() >= MAX_WORDS) words_.clear();
    std::vector<Glyph> glyphs;
    // Shaped on its own: a cached word must not depend on the text around it.
    shape_stretch(bytes, 0, bytes.size(), item, font_size, glyphs);
    return words_.emplace(word_key_, std::move(glyphs)).first->second;
}

ShapedLine Shaper::shape(std::string_view text, std::size_t start, std::size_t end, std::span<const ResolvedRun> runs,
                         float font_size) {
    ShapedLine line;
    line.start = static_cast<std::uint32_t>(start);
    line.end = static_cast<std::uint32_t>(end);
    line.font_size = font_size;
    if (!runs.empty()) {
        // The line's ascent and descent come from the first run's primary face alone; fallback
        // faces and later runs don't change them.
        const FaceFile& primary = fonts_.file(fonts_.resolved(runs.front().font).primary);
        const float k = font_size / primary.units_per_em;
        line.ascent = primary.ascent * k;
        line.descent = primary.descent * k;
    }
    if (start >= end || runs.empty()) return line;

    // Shape every item in visual order; remember each glyph's pen extent for caret stops.
    struct Extent {
        float left, right;
        bool rtl;
    };
    std::vector<Extent> extents;
    std::vector<Item> items;
    float pen = 0;
    const auto place = [&](const Item& item, std::span<const Glyph> glyphs, std::size_t from) {
        for (const Glyph& g : glyphs) {
            ShapedGlyph out;
            // A glyph that isn't drawn still moves the pen and gets an extent, so the caret can
            // stop at it.
            out.face = g.drawn ? item.face : 0;
            out.glyph = g.glyph;
            out.x = pen + g.x_offset;
            out.y = g.y;
            out.advance = g.advance;
            out.font_size = font_size;
            out.byte_index = static_cast<std::uint32_t>(from + g.cluster);
            line.glyphs.push_back(out);
            extents.push_back({pen, pen + g.advance, item.rtl});
            pen += g.advance;
        }
    };
    for (const VisualRun& vrun : visual_runs(text, start, end)) {
        items.clear();
        itemize(text, vrun.start, vrun.end, vrun.rtl, runs, items);
        // itemize() gives logical order, and in a right-to-left run the last item is leftmost.
        if (vrun.rtl) std::reverse(items.begin(), items.end());
        for (const Item& item : items) {
            set_features(item);
            // HarfBuzz returns the glyphs of a right-to-left item in visual order, so it can be
            // placed in one go. Placing its words one after another from the left would reverse
            // them.
            if (item.rtl) {
                glyphs_.clear();
                shape_stretch(text, item.start, item.end, item, font_size, glyphs_);
                place(item, glyphs_, item.start);
                continue;
            }
            for (std::size_t a = item.start; a < item.end;) {
                // Words are shaped apart, so no kerning or ligature crosses from one to the next.
                const std::size_t b = word_end(text, a, item.end);
                place(item, word(text, a, b, item, font_size), a);
                a = b;
            }
        }
    }
    line.width = pen;

    // Caret stops: one per grapheme cluster, spanning the glyphs whose cluster starts inside it.
    std::vector<std::size_t> bounds = grapheme_boundaries(text.substr(start, end - start));
    for (auto& b : bounds) b += start;
    const std::size_t n = bounds.size() - 1;
    line.stops.resize(n);
    std::vector<bool> has_glyph(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        line.stops[i].start = static_cast<std::uint32_t>(bounds[i]);
        line.stops[i].end = static_cast<std::uint32_t>(bounds[i + 1]);
    }
    for (std::size_t g = 0; g < line.glyphs.size(); ++g) {
        // Finds the last boundary at or before the glyph: with bounds {0, 1, 4, 5}, a glyph at
        // byte 2 belongs to stop 1, which covers bytes 1 to 4.
        const auto it = std::upper_bound(bounds.begin(), bounds.end() - 1, line.glyphs[g].byte_index);
        const std::size_t s = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, it - bounds.begin() - 1));
        CaretStop& stop = line.stops[s];
        // The first glyph sets the extent outright, and later ones, such as a mark with a glyph of
        // its own, can only widen it.
        if (!has_glyph[s]) {
            stop.left = extents[g].left;
            stop.right = extents[g].right;
            stop.rtl = extents[g].rtl;
            has_glyph[s] = true;
        } else {
            stop.left = std::min(stop.left, extents[g].left);
            stop.right = std::max(stop.right, extents[g].right);
        }
    }
    // Clusters inside a ligature have no glyph of their own: share the ligature's extent evenly.
    for (std::size_t i = 0; i < n;) {
        if (has_glyph[i] || i == 0) {
            std::size_t j = i + 1;
            while (j < n && !has_glyph[j]) ++j;
            const std::size_t parts = j - i;
            if (parts > 1 && has_glyph[i]) {
                const CaretStop whole = line.stops[i];
                // An "ffi" ligature from 10 to 34 has three parts of 8, giving stops that start at
                // 10, 18 and 26. Right to left, the first part is the rightmost, 26 to 34.
                const float w = (whole.right - whole.left) / static_cast<float>(parts);
                for (std::size_t p = 0; p < parts; ++p) {
                    CaretStop& s = line.stops[i + p];
                    const float offset = w * static_cast<float>(p);
                    s.rtl = whole.rtl;
                    s.left = whole.rtl ? whole.right - offset - w : whole.left + offset;
                    s.right = s.left + w;
                }
            }
            i = j;
        } else {
            ++i;
        }
    }
    return line;
}

}  // namespace ui::text::detail
