#pragma once
// Itemising (bidi levels, scripts, fallback faces) and shaping one line of text. Private to the text
// system.

#include <span>
#include <string_view>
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
    void itemize(std::string_view text, std::size_t start, std::size_t end, bool rtl,
                 std::span<const ResolvedRun> runs, std::vector<Item>& out);
    void set_features(const Item& item);

    FontDb& fonts_;
    hb_buffer_t* buffer_ = nullptr;
    std::vector<hb_feature_t> features_;  // the item being shaped's, kept for its capacity
};

}  // namespace ui::text::detail
