#pragma once
// Faces found through fontconfig, loaded once with FreeType and wrapped for HarfBuzz. Private to the
// text system.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "ui/text/font.hpp"
#include "ui/text/shaped_text.hpp"

namespace ui::text::detail {

struct FaceFile {
    std::string path;
    int index = 0;
    std::string family;
    hb_blob_t* bytes = nullptr;  // the file, mapped once: FreeType and HarfBuzz both read this mapping
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;  // scaled to units per em, so advances are in font units
    float units_per_em = 1000;
    float ascent = 0, descent = 0, line_gap = 0;  // font units; descent positive
};

struct Face {
    std::uint32_t file = 0;
    bool oblique = false;  // slanted at rasterisation because the family has no italic
};

// A Font (features aside) resolved to its primary face, with a per-character fallback memo.
struct ResolvedFont {
    Font font;
    FaceId primary = 0;
    // The family's own feature settings, under those the text sets (the monospace family's).
    FontFeatures family_features;
    std::unordered_map<char32_t, FaceId> fallback;
};

class FontDb {
public:
    explicit FontDb(FontSettings settings);
    ~FontDb();
    FontDb(const FontDb&) = delete;
    FontDb& operator=(const FontDb&) = delete;

    const FontSettings& settings() const noexcept { return settings_; }

    // Index of the resolved font for a description (features are ignored here).
    std::uint32_t resolve(const Font& font);
    const ResolvedFont& resolved(std::uint32_t id) const { return *resolved_[id]; }
    // The face to draw `ch` with in resolved font `id`.
    FaceId face_for(std::uint32_t id, char32_t ch);
    bool has_glyph(FaceId face, char32_t ch) const;
    // A face whose glyphs are colour bitmaps (emoji).
    bool is_color(FaceId face) const;

    const Face& face(FaceId id) const { return faces_[id]; }
    std::size_t face_count() const noexcept { return faces_.size(); }
    const FaceFile& file(FaceId id) const { return *files_[faces_[id].file]; }
    FT_Library library() const noexcept { return library_; }

private:
    struct Key {
        std::string family;
        float weight;
        FontStyle style;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };

    // A face of `family` (after aliasing) for the weight and style, if fontconfig has that family.
    std::optional<FaceId> match_family(std::string_view family, FontWeight weight, FontStyle style, bool exact);
    std::optional<FaceId> match_any_covering(const Font& font, char32_t ch);
    FaceId face_from_pattern(void* pattern, FontStyle style);
    std::optional<std::uint32_t> load_file(const std::string& path, int index);
    std::string_view alias(std::string_view family) const;

    FontSettings settings_;
    FT_Library library_ = nullptr;
    std::vector<std::unique_ptr<FaceFile>> files_;
    std::vector<Face> faces_;
    std::vector<std::unique_ptr<ResolvedFont>> resolved_;
    std::unordered_map<Key, std::uint32_t, KeyHash> resolved_index_;
    std::unordered_map<std::string, std::optional<std::uint32_t>> files_by_path_;
    std::unordered_map<std::string, std::optional<FaceId>> family_faces_;  // family|weight|style
};

}  // namespace ui::text::detail
