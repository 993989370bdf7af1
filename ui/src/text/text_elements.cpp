/*
 * Turns a text leaf's string, inherited style and highlights into shaped lines and then into paint
 * calls, using one text system per app held in a global. In a frame, request_layout copies the
 * style, builds the font runs and hashes them, and measure answers the layout engine's size
 * queries. prepaint then lays the text out at the box's final width and truncates lines where
 * needed, and paint draws from that stored result. The content hash stands for the text and runs
 * in both measure and prepaint, so neither may change between request_layout and prepaint.
 */
#include "ui/text/text_elements.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <set>

#include "ui/app.hpp"
#include "ui/drawing/drawing.hpp"
#include "ui/text/utf8.hpp"
#include "ui/window.hpp"

namespace ui {

namespace {

// The text system holds a reference to `atlas`, so `atlas` is declared first and therefore
// destroyed last. Its heap allocation also keeps that reference valid if the struct itself is
// moved.
struct TextGlobal {
    std::unique_ptr<Atlas> atlas = std::make_unique<Atlas>(AtlasKind::Monochrome);
    std::unique_ptr<text::TextSystem> system;  // made on first use, with the app's colour atlas
};

}  // namespace

// Takes only what picks a face and its features. Size and colour travel separately, so recolouring
// text leaves its runs, and with them its cached shaping, unchanged.
text::Font text_font(const TextStyle& style) {
    text::Font font;
    font.family = style.font_family;
    font.weight = style.font_weight;
    font.style = style.italic ? text::FontStyle::Italic : text::FontStyle::Normal;
    for (const FontFeature& f : style.font_features) font.features.set(f.tag_view(), f.value);
    return font;
}

namespace {

// Rebases the runs to a substring that starts at `offset`. With runs of 5 and 7 bytes and offset
// 8, the first ends at 5 and is dropped, and the second keeps 12 - max(5, 8) = 4. The result may
// reach past a shorter substring; the text system clips runs to the text it is given.
std::vector<text::FontRun> runs_from(std::size_t offset, std::span<const text::FontRun> runs) {
    std::vector<text::FontRun> out;
    std::size_t at = 0;
    for (const text::FontRun& r : runs) {
        const std::size_t end = at + r.length;
        if (end > offset) out.push_back({end - std::max(at, offset), r.font});
        at = end;
    }
    return out;
}

}  // namespace

AnyElement::AnyElement(SharedString text) { emplace<Text>(std::move(text)); }

text::TextSystem& text_system(App& app) {
    TextGlobal& g = app.default_global<TextGlobal>();
    // Colour glyphs share the polychrome atlas images use: the renderer already knows it.
    if (!g.system) g.system = std::make_unique<text::TextSystem>(*g.atlas, text::FontSettings{}, &polychrome_atlas(app));
    return *g.system;
}
Atlas& monochrome_atlas(App& app) { return *app.default_global<TextGlobal>().atlas; }

namespace detail {

void begin_text_frame(App& app) {
    // The check keeps an app that has used no text from getting an atlas and a text system just
    // for the frame call. The call advances the frame number that marks cache entries as used.
    if (app.has_global<TextGlobal>()) text_system(app).begin_frame();
}
void end_text_frame(App& app) {
    // Trims the shaping caches to their budget. Entries looked up since the matching begin_frame
    // are kept, so this belongs after the frame's last text lookup.
    if (app.has_global<TextGlobal>()) text_system(app).end_frame();
}

// Font runs and sorted, disjoint colour spans from the highlights, sweeping their boundaries in
// order; where highlights overlap, the later one wins for each attribute it sets.
void TextLeaf::build_runs(const text::Font& base) {
    const std::string_view s = text_.view();
    runs_.clear();
    spans_.clear();
    backgrounds_.clear();
    // One edge of a highlight. `index` is the highlight's place in highlights_ and doubles as its
    // priority.
    struct Event {
        std::size_t at;
        bool opens;
        std::size_t index;
    };
    // Plain text, the common case: one run in the base font, no colour spans.
    if (highlights_.empty()) {
        runs_.push_back({s.size(), base});
        return;
    }
    std::pmr::vector<Event> events(FrameArena::current());
    for (std::size_t i = 0; i < highlights_.size(); ++i) {
        const std::size_t a = text::utf8_char_start(s, highlights_[i].start);
        const std::size_t b = text::utf8_char_start(s, highlights_[i].end);
        // Drops ranges that are empty or reversed after the adjustment, so a highlight's opening
        // edge comes strictly before its closing one.
        if (a >= b) continue;
        events.push_back({a, true, i});
        events.push_back({b, false, i});
        // Backgrounds stay whole ranges in highlight order instead of joining the sweep: where two
        // overlap, the later one is painted on top.
        if (highlights_[i].style.background) backgrounds_.push_back({a, b, *highlights_[i].style.background});
    }
    // Ties may sort in any order: the sweep applies all edges at one offset before it reads the
    // active set, and a highlight's own two edges never tie.
    std::sort(events.begin(), events.end(), [](const Event& x, const Event& y) { return x.at < y.at; });
    std::pmr::set<std::size_t> active(FrameArena::current());
    std::size_t at = 0, e = 0;
    // With 10 bytes, highlight 0 red on [2, 8) and highlight 1 blue and bold on [5, 10), the
    // segments are 0-2, 2-5, 5-8 and 8-10. They give two runs, 5 bytes in the base font and 5 in
    // bold, and the spans 2-5 red, 5-8 blue and 8-10 blue. The second condition gives empty text
    // its one run of length 0.
    while (at < s.size() || runs_.empty()) {
        for (; e < events.size() && events[e].at <= at; ++e) {
            if (events[e].opens) {
                active.insert(events[e].index);
            } else {
                active.erase(events[e].index);
            }
        }
        const std::size_t next = e < events.size() ? events[e].at : s.size();
        text::Font font = base;
        std::optional<Hsla> color;
        bool has_style = false, has_weight = false, has_family = false;
        // Walks from the highest index down, so the first value found for an attribute wins. A
        // later highlight that sets only a colour still lets an earlier one's weight through.
        for (auto it = active.rbegin(); it != active.rend(); ++it) {
            const HighlightStyle& h = highlights_[*it].style;
            if (!color && h.color) color = h.color;
            if (!has_family && h.font_family) {
                font.family = *h.font_family;
                has_family = true;
            }
            if (!has_style && h.font_style) {
                font.style = *h.font_style;
                has_style = true;
            }
            if (!has_weight && h.font_weight) {
                font.weight = *h.font_weight;
                has_weight = true;
            }
        }
        const std::size_t length = next - at;
        // A boundary where only the colour changes extends the current run, so shaping is not
        // split there and the content hash stays the same.
        if (!runs_.empty() && runs_.back().font == font) {
            runs_.back().length += length;
        } else {
            runs_.push_back({length, std::move(font)});
        }
        if (color && length > 0) spans_.push_back({at, next, *color});
        if (next == at && e >= events.size()) break;
        at = next;
    }
}

namespace {

// What a text leaf's measurements depend on, as a non-zero key: its text and runs (their content hash)
// and how it is set.
std::uint64_t measure_key(std::size_t content, float font_size, float line_height, text::TextAlign align,
                          std::uint64_t flags, std::uint64_t clamp) noexcept {
    // The order of mixing counts: a size of 16 with a line height of 20 gives a different sequence
    // from 20 with 16.
    const auto mix = [](std::uint64_t h, std::uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); };
    std::uint64_t h = content;
    // The bits themselves: std::hash<float> hashes its bytes through a call per value.
    h = mix(h, std::bit_cast<std::uint32_t>(font_size));
    h = mix(h, std::bit_cast<std::uint32_t>(line_height));
    h = mix(h, static_cast<std::uint64_t>(align));
    h = mix(h, flags);
    h = mix(h, clamp);
    return h != 0 ? h : 1;
}

}  // namespace

layout::NodeId TextLeaf::request_layout(Window& window, App& app) {
    // Kept because measure receives only the leaf and the engine's input, with no app to fetch the
    // system from.
    system_ = &text_system(app);
    const TextStyle& style = window.text_style();
    const float rem = window.rem_size();
    font_size_ = sanitize_length(style.font_size_px(rem));
    line_height_ = sanitize_length(style.line_height_px(rem));
    color_ = style.color;
    wrap_ = style.white_space == WhiteSpace::Normal;
    overflow_wrap_ = style.overflow_wrap;
    ellipsis_ = style.text_overflow == TextOverflow::Ellipsis;
    line_clamp_ = style.line_clamp;
    align_ = style.text_align;
    underline_ = style.underline;
    strikethrough_ = style.strikethrough;
    background_ = style.background_color;

    // Has to run before the hash below, which reads runs_. Colour spans are not part of that hash,
    // so a recoloured highlight keeps its measurements.
    build_runs(text_font(style));
    // The measurements depend on nothing else, so the engine keeps them from frame to frame while the
    // key stays the same.
    content_hash_ = system_->content_hash(text_.view(), runs_);
    // Wrapping is bit 0, the ellipsis bit 1 and the overflow mode starts at bit 2. The clamp is
    // stored plus one so that no clamp (0) differs from a clamp of 0 (1); a clamp of 3 becomes 4.
    const std::uint64_t key = measure_key(content_hash_, font_size_, line_height_, align_,
                                          static_cast<std::uint64_t>(wrap_) | static_cast<std::uint64_t>(ellipsis_) << 1 |
                                              static_cast<std::uint64_t>(overflow_wrap_) << 2,
                                          line_clamp_ ? *line_clamp_ + 1ull : 0ull);
    // Every leaf has the default box style: converted once.
    static const layout::Style leaf_style = Style().to_layout();
    // The engine gets a raw pointer to this leaf, so the leaf must stay alive and in place until
    // layout has finished measuring.
    return window.layout_engine().add_leaf(leaf_style, &TextLeaf::measure, this, key);
}

layout::MeasureOutput TextLeaf::measure(void* self, const layout::MeasureInput& input) {
    auto& t = *static_cast<TextLeaf*>(self);
    // Like an empty text node, empty text makes no line box.
    if (t.text_.empty()) return {{std::isnan(input.known_width) ? 0.0f : input.known_width, 0}, layout::UNKNOWN};
    // A NaN known_width means the engine has not fixed the width yet; the wrap width then comes
    // from the available space.
    const text::WrapOptions options = text::measure_wrap(input, t.wrap_, t.overflow_wrap_, t.line_height_, t.align_);
    // When the final box has the width used here, prepaint normally finds this same result in the
    // layout cache.
    const auto laid = t.system_->layout(t.text_.view(), t.runs_, t.font_size_, options, t.content_hash_);
    std::size_t lines = laid->lines.size();
    // A clamp of 0 counts as none. Only the height is clamped: five lines of 20 px with a clamp of
    // 3 measure 60 px high, while the width still covers the hidden lines.
    if (t.line_clamp_ && *t.line_clamp_ > 0) lines = std::min<std::size_t>(lines, *t.line_clamp_);
    layout::MeasureOutput out;
    out.size.width = std::isnan(input.known_width) ? laid->width : input.known_width;
    // Text that ends in an ellipsis when cut can shrink to nothing.
    if (t.ellipsis_ && std::isnan(input.known_width) && input.available_width.kind == layout::AvailableKind::MinContent) {
        out.size.width = 0;
    }
    out.size.height = laid->line_height * static_cast<float>(lines);
    out.first_baseline = laid->first_baseline();
    return out;
}

void TextLeaf::prepaint(Bounds bounds, Window&, App&) {
    const float width = bounds.size.width;
    text::WrapOptions options;
    options.line_height = line_height_;
    options.align = align_;
    // Without wrapping the width stays unset, so lines end only at newlines.
    if (wrap_) options.width = width;
    if (wrap_) options.overflow_wrap = overflow_wrap_;
    layout_ = system_->layout(text_.view(), runs_, font_size_, options, content_hash_);
    visible_lines_ = layout_->lines.size();
    const bool clamped = line_clamp_ && *line_clamp_ > 0 && visible_lines_ > *line_clamp_;
    if (clamped) visible_lines_ = *line_clamp_;
    // An empty cut_ tells paint that every line is drawn as laid out.
    cut_.clear();
    if (!ellipsis_ && !clamped) return;
    // One slot per visible line; a null pointer marks a line that was not truncated.
    cut_.assign(visible_lines_, {nullptr, 0});
    const std::string_view s = text_.view();
    for (std::size_t i = 0; i < visible_lines_; ++i) {
        const text::WrappedLine& l = layout_->lines[i];
        const bool last_of_clamp = clamped && i + 1 == visible_lines_;
        // The half pixel of slack leaves a line whole when it is barely wider than its box: 100.3
        // in a box of 100 is not cut.
        if (!last_of_clamp && !(ellipsis_ && l.width > width + 0.5f)) continue;
        // The last line under a clamp is truncated from the text up to the very end, not just to
        // its own end, so the hidden lines count as its overflow.
        const std::size_t end = last_of_clamp ? s.size() : l.line.end;
        // truncate_line sees a substring whose offsets start at 0, so the runs are rebased to
        // match. The line's start is stored beside the result to turn its offsets back into
        // offsets of the whole text.
        const auto runs = runs_from(l.line.start, runs_);
        cut_[i] = {system_->truncate_line(s.substr(l.line.start, end - l.line.start), runs, font_size_, width),
                   l.line.start};
    }
}

void TextLeaf::paint(Bounds bounds, Window& window, App&) {
    if (!layout_) return;
    if (window.records_painted_ink()) {
        window.add_painted_text(text_, bounds, painted_lines(bounds));
    } else if (window.records_painted_text()) {
        window.add_painted_text(text_, bounds);
    }
    // Colour and decorations are paint properties: a hovered or pressed ancestor restyles them.
    const TextStyle& style = window.text_style();
    // Only paint properties are read again. Font and size are already fixed in the shaped lines.
    color_ = style.color;
    underline_ = style.underline;
    strikethrough_ = style.strikethrough;
    // Lines outside the clip paint nothing, so they are not looked at (a glyph may overhang its line by
    // up to a font size).
    const Bounds clip = window.content_mask().bounds;
    const float overhang = font_size_;
    // This tests the sides only; the loop below handles top and bottom.
    if (bounds.left() - overhang >= clip.right() || clip.left() >= bounds.right() + overhang) {
        bool wider = false;  // a line longer than the box (nowrap) may still reach the clip
        for (std::size_t i = 0; i < visible_lines_ && !wider; ++i) wider = layout_->lines[i].width > bounds.size.width;
        if (!wider) return;
    }
    for (std::size_t i = 0; i < visible_lines_; ++i) {
        const text::WrappedLine& l = layout_->lines[i];
        const float line_top = bounds.origin.y + l.y;
        // Lines run downwards, so one above the clip is skipped while the first one below it ends
        // the loop. With a font size of 16 and a line height of 20, a line at 0 is skipped once
        // the clip starts at 36 or lower.
        if (line_top + layout_->line_height + overhang <= clip.top()) continue;
        if (line_top - overhang >= clip.bottom()) break;
        const text::ShapedLine* line = &l.line;
        std::size_t shift = 0;
        float line_width = l.width;
        // A truncated line counts bytes from its own start and needs the shift. A laid-out line
        // already uses offsets of the whole text, so its shift is 0.
        if (i < cut_.size() && cut_[i].first) {
            line = cut_[i].first.get();
            shift = cut_[i].second;
            line_width = line->width;
        }
        // The line's own x is not used: unwrapped text was aligned within its widest line, not
        // this box, and truncation changes a line's width.
        const Point top{bounds.origin.x + line_x(bounds.size.width, line_width), bounds.origin.y + l.y};
        // Painted before the range backgrounds and the glyphs, so that both lie on top of it.
        if (background_) {
            Quad q;
            q.bounds = {top, {line_width, layout_->line_height}};
            q.background = Background::solid(*background_);
            window.paint_quad(q);
        }
        if (!backgrounds_.empty()) paint_range_backgrounds(*line, shift, top, line_width, layout_->line_height, window);
        // Centres ascent plus descent in the line height. A line height of 20 with ascent 12 and
        // descent 4 puts the baseline at (20 - 16) / 2 + 12 = 14 below the top.
        const float baseline = (layout_->line_height - (line->ascent + line->descent)) / 2 + line->ascent;
        paint_line(*line, shift, {top.x, top.y + baseline}, line_width, window);
    }
}

// In a box of 100, a line of 60 starts at 20 centred and at 40 right-aligned. A line of 120 gets
// -10 or -20 and so sticks out on the left.
float TextLeaf::line_x(float box_width, float line_width) const noexcept {
    switch (align_) {
        case text::TextAlign::Left: break;
        case text::TextAlign::Center: return (box_width - line_width) / 2;
        case text::TextAlign::Right: return box_width - line_width;
    }
    return 0;
}

Bounds TextLeaf::painted_lines(Bounds bounds) const {
    if (!layout_ || visible_lines_ == 0) return {bounds.origin, {}};
    // Starts inverted so that the first line sets both edges. Centred lines of 60 and 40 in a box
    // of 100 span 20-80 and 30-70, which gives a left of 20 and a width of 60.
    float left = bounds.size.width, right = 0;
    for (std::size_t i = 0; i < visible_lines_; ++i) {
        const bool cut = i < cut_.size() && cut_[i].first;
        const float width = cut ? cut_[i].first->width : layout_->lines[i].width;
        const float x = line_x(bounds.size.width, width);
        left = std::min(left, x);
        right = std::max(right, x + width);
    }
    return {{bounds.origin.x + left, bounds.origin.y},
            {std::max(0.0f, right - left), layout_->line_height * static_cast<float>(visible_lines_)}};
}

// `line` covers bytes from `shift` on; its stops are relative to that. A box ends where the line's
// trailing white space starts.
void TextLeaf::paint_range_backgrounds(const text::ShapedLine& line, std::size_t shift, Point top, float line_width,
                                       float line_height, Window& window) {
    const std::size_t first = shift + line.start, last = shift + line.end;
    const float height = line.ascent + line.descent;
    for (const RangeBackground& r : backgrounds_) {
        // Clips the range to this line, so a highlight that wraps gets a separate box on each line
        // it touches.
        const std::size_t a = std::max(r.start, first), b = std::min(r.end, last);
        if (a >= b) continue;
        float x0 = line.x_for_index(a - shift), x1 = line.x_for_index(b - shift);
        // In right-to-left text the later byte lies further left, so the edges can arrive swapped.
        if (x1 < x0) std::swap(x0, x1);
        x1 = std::min(x1, line_width);
        // Also drops a range that lies wholly in the trailing white space cut off above.
        if (x1 <= x0) continue;
        Quad q;
        // The bleed widens the box on both sides: edges at 10 and 50 with a bleed of 2 give a box
        // from 8 that is 44 wide.
        q.bounds = {{top.x + x0 - r.look.bleed, top.y + (line_height - height) / 2},
                    {x1 - x0 + 2 * r.look.bleed, height}};
        q.background = Background::solid(r.look.color);
        q.corner_radii = Corners<float>::all(r.look.corner_radius);
        window.paint_quad(q);
    }
}

void TextLeaf::paint_line(const text::ShapedLine& line, std::size_t shift, Point origin, float line_width,
                          Window& window) {
    const ContentMask clip = window.content_mask();
    const float scale = window.scale_factor();
    for (const text::ShapedGlyph& g : line.glyphs) {
        if (g.face == 0) continue;  // nothing to draw
        Hsla c = color_;
        // The glyphs of an ellipsis carry the offset of the cut, so they take the colour of the
        // first hidden byte.
        const std::size_t at = g.byte_index + shift;
        // Relies on the spans being sorted and disjoint: only the span before the first one
        // starting after `at` can hold it. With spans 2-5 and 8-10, byte 6 finds 2-5, which has
        // already ended, and keeps the leaf's colour.
        const auto span = std::upper_bound(spans_.begin(), spans_.end(), at,
                                           [](std::size_t b, const text::ColorSpan& sp) { return b < sp.start; });
        if (span != spans_.begin() && at < (span - 1)->end) c = (span - 1)->color;
        // A glyph without a bitmap yields no sprite and is skipped. Colour glyphs ignore `c` and
        // keep their own colours.
        if (auto sprite = system_->glyph_sprite(g, origin, c, clip, scale)) {
            if (const auto* mono = std::get_if<MonochromeSprite>(&*sprite)) {
                window.paint_monochrome_sprite(*mono);
            } else {
                window.paint_polychrome_sprite(std::get<PolychromeSprite>(*sprite));
            }
        }
    }
    // Decorations are drawn after the glyphs, once across the line's width. Without a colour of
    // their own they use the leaf's, not a highlight's.
    if (underline_) {
        Underline u;
        // Scales with the descent but stays at least 1 below the baseline: a descent of 4 gives
        // 1.4, and one of 2 gives 0.7, raised to 1.
        u.origin = {origin.x, origin.y + std::max(1.0f, line.descent * 0.35f)};
        u.width = line_width;
        u.thickness = underline_->thickness;
        u.color = underline_->color.value_or(color_);
        u.wavy = underline_->wavy;
        window.paint_underline(u);
    }
    if (strikethrough_) {
        Underline u;
        // An ascent of 12 puts the stroke 3.6 above the baseline.
        u.origin = {origin.x, origin.y - line.ascent * 0.3f};
        u.width = line_width;
        u.thickness = strikethrough_->thickness;
        u.color = strikethrough_->color.value_or(color_);
        window.paint_underline(u);
    }
}

}  // namespace detail

}  // namespace ui
