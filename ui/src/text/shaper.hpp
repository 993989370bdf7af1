#pragma once
// Itemising (bidi levels, scripts, fallback faces) and shaping one line of text. Private to the text
// system.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/font_db.hpp"
#include "ui/text/shaped_text.hpp"

namespace ui::text::detail {

// A byte range of the text drawn with one resolved font and its features.
struct ResolvedRun {
    std::size_t start = 0, end = 0;
    std::uint32_t font = 0;
    const FontFeatures* features = nullptr;
};

class Shaper {
public:
    explicit Shaper(FontDb& fonts);
    ~Shaper();
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // Shapes text[start, end) as one visual line. `runs` cover at least that range, in order.
    ShapedLine shape(std::string_view text, std::size_t start, std::size_t end, std::span<const ResolvedRun> runs,
                     float font_size);

private:
    struct Item;
    // A glyph of a shaped stretch, relative to it: its cluster from the stretch's start, its offset from
    // the pen, which starts at 0.
    struct Glyph {
        std::uint32_t glyph = 0;
        std::uint32_t cluster = 0;
        float advance = 0, x_offset = 0, y = 0;
        bool drawn = false;  // false for controls and lone spaces, which have no ink
    };
    // What a word shaped to: the glyphs of a word and the spaces after it in one face, size, script and
    // set of features. A left-to-right item is shaped a word at a time through this cache, so an edit
    // shapes the words it touched and text made of known words is laid out without shaping.
    struct WordHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const noexcept;
    };
    using Words = std::unordered_map<std::string, std::vector<Glyph>, WordHash, std::equal_to<>>;
    // Past this many the cache starts over: a few pages of distinct words.
    static constexpr std::size_t MAX_WORDS = std::size_t{1} << 14;

    void itemize(std::string_view text, std::size_t start, std::size_t end, bool rtl,
                 std::span<const ResolvedRun> runs, std::vector<Item>& out);
    void set_features(const Item& item);
    // text[start, end) of `item` shaped, with `context` (the text HarfBuzz may look at around it).
    void shape_stretch(std::string_view context, std::size_t start, std::size_t end, const Item& item, float font_size,
                       std::vector<Glyph>& out);
    // The glyphs of the word text[start, end) of `item`, from the cache or shaped and kept.
    const std::vector<Glyph>& word(std::string_view text, std::size_t start, std::size_t end, const Item& item,
                                   float font_size);

    FontDb& fonts_;
    hb_buffer_t* buffer_ = nullptr;
    std::vector<hb_feature_t> features_;  // the item being shaped's, kept for its capacity
    Words words_;
    std::string word_key_;  // the lookup's key, kept for its capacity
    std::vector<Glyph> glyphs_;  // an item shaped whole, kept for its capacity
};

}  // namespace ui::text::detail
