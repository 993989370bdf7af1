/*
 * Turns a font description into faces ready for shaping, using fontconfig to find files, FreeType
 * to open them and HarfBuzz to shape from the same bytes. resolve() picks a primary face for a
 * description and hands out an index; face_for() takes that index and finds, character by
 * character, a face that has the glyph. Both go through match_family() and face_from_pattern()
 * down to load_file(), and the lookups by family, file and character remember their answers,
 * misses included. Face 0 means "nothing found" throughout, which is why the constructor fills
 * that slot first.
 */
#include "text/font_db.hpp"

#include <fontconfig/fontconfig.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "text/font_config.hpp"

#include "ui/shared_string.hpp"
#include "ui/text/unicode.hpp"

namespace ui::text::detail {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const noexcept { FcPatternDestroy(p); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// An empty family is left out of the pattern, which leaves the choice to fontconfig's defaults.
// The name is copied because a string_view need not end in the null that fontconfig reads up to.
PatternPtr request_pattern(std::string_view family, FontWeight weight, FontStyle style) {
    PatternPtr p(FcPatternCreate());
    if (!family.empty()) {
        const std::string name(family);
        FcPatternAddString(p.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    }
    // NaN and infinities count as 400; other weights are held to 1 to 1000, so 0 becomes 1 and
    // 1200 becomes 1000.
    const double w = std::isfinite(weight.value) ? std::clamp(static_cast<double>(weight.value), 1.0, 1000.0) : 400.0;
    FcPatternAddDouble(p.get(), FC_WEIGHT, FcWeightFromOpenTypeDouble(w));
    FcPatternAddInteger(p.get(), FC_SLANT, style == FontStyle::Normal ? FC_SLANT_ROMAN : FC_SLANT_ITALIC);
    FcPatternAddBool(p.get(), FC_SCALABLE, FcTrue);
    return p;
}

// One font can list several family names, such as translated ones, so they are tried in turn until
// the index runs out.
bool pattern_has_family(FcPattern* pattern, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(pattern, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (equal_ignoring_case(reinterpret_cast<const char*>(name), family)) return true;
    }
    return false;
}

// The loading thread, joined by the first FontDb or at exit, whichever comes first.
struct ConfigLoad {
    std::mutex mutex;
    std::thread thread;
    bool started = false;
    ~ConfigLoad() {
        if (thread.joinable()) thread.join();
    }
};

ConfigLoad& config_load() {
    static ConfigLoad load;
    return load;
}

}  // namespace

void preload_font_config() {
    ConfigLoad& load = config_load();
    const std::lock_guard lock(load.mutex);
    if (std::exchange(load.started, true)) return;
    try {
        load.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the first FontDb loads it.
    }
}

// Joining under the mutex makes a second caller wait until the load is done; after the join the
// thread is no longer joinable and later calls have nothing to wait for.
void await_font_config() {
    ConfigLoad& load = config_load();
    const std::lock_guard lock(load.mutex);
    if (load.thread.joinable()) load.thread.join();
}

std::size_t FontDb::KeyHash::operator()(const Key& k) const noexcept {
    std::size_t h = hash_bytes(k.family);
    h ^= std::hash<float>{}(k.weight) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h ^ (static_cast<std::size_t>(k.style) << 1);
}

FontDb::FontDb(FontSettings settings) : settings_(std::move(settings)) {
    await_font_config();
    FcInit();
    // Without a library, load_file() fails for every path and all text falls to face 0.
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
    // Face 0 is the empty face: it shapes everything to zero-width notdefs when no font is found.
    auto empty = std::make_unique<FaceFile>();
    empty->hb = hb_font_get_empty();
    empty->family = "";
    files_.push_back(std::move(empty));
    faces_.push_back({0, false});
}

// The FreeType face reads the blob's memory, so it goes before the blob, and the library goes
// after its faces. The shared empty HarfBuzz font isn't owned here.
FontDb::~FontDb() {
    for (auto& f : files_) {
        if (f->hb && f->hb != hb_font_get_empty()) hb_font_destroy(f->hb);
        if (f->ft) FT_Done_Face(f->ft);
        if (f->bytes) hb_blob_destroy(f->bytes);
    }
    if (library_) FT_Done_FreeType(library_);
}

// The first matching alias wins and its substitute isn't looked up again, so aliases don't chain.
// The view returned points into the settings or at the caller's own string.
std::string_view FontDb::alias(std::string_view family) const {
    for (const auto& a : settings_.aliases) {
        if (equal_ignoring_case(a.requested.view(), family)) return a.substitute.view();
    }
    return family;
}

// Failures are stored as well, so a broken file isn't opened again. The index is part of the key
// because one collection file holds several faces.
std::optional<std::uint32_t> FontDb::load_file(const std::string& path, int index) {
    const std::string key = fmt::format("{}#{}", path, index);
    if (auto it = files_by_path_.find(key); it != files_by_path_.end()) return it->second;
    std::optional<std::uint32_t> result;
    hb_blob_t* blob = library_ ? hb_blob_create_from_file_or_fail(path.c_str()) : nullptr;
    unsigned length = 0;
    const char* data = blob ? hb_blob_get_data(blob, &length) : nullptr;
    FT_Face ft = nullptr;
    // FreeType doesn't copy the bytes, so the blob has to live as long as the face; on success the
    // FaceFile takes both over.
    if (data && FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(data), static_cast<FT_Long>(length),
                                   index, &ft) == 0) {
        hb_face_t* hb_face = hb_face_create(blob, static_cast<unsigned>(index));
        auto file = std::make_unique<FaceFile>();
        file->path = path;
        file->index = index;
        file->family = ft->family_name ? ft->family_name : "";
        file->bytes = blob;
        file->ft = ft;
        file->hb = hb_font_create(hb_face);
        hb_face_destroy(hb_face);
        const unsigned upem = std::max(16u, hb_face_get_upem(hb_font_get_face(file->hb)));
        file->units_per_em = static_cast<float>(upem);
        hb_font_set_scale(file->hb, static_cast<int>(upem), static_cast<int>(upem));
        hb_font_extents_t ext{};
        hb_font_get_h_extents(file->hb, &ext);
        file->ascent = static_cast<float>(ext.ascender);
        // HarfBuzz gives the descender as negative below the baseline: -250 is stored as 250.
        file->descent = static_cast<float>(-ext.descender);
        file->line_gap = static_cast<float>(ext.line_gap);
        result = static_cast<std::uint32_t>(files_.size());
        files_.push_back(std::move(file));
    } else if (blob) {
        hb_blob_destroy(blob);
    }
    files_by_path_.emplace(key, result);
    return result;
}

// Returns 0 when the pattern has no file or the file can't be loaded. One file can back two faces:
// a regular file asked for in italic gives an oblique face, and asked for in normal style a plain
// one.
FaceId FontDb::face_from_pattern(void* raw, FontStyle style) {
    auto* pattern = static_cast<FcPattern*>(raw);
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch) return 0;
    FcPatternGetInteger(pattern, FC_INDEX, 0, &index);
    const auto loaded = load_file(reinterpret_cast<const char*>(file), index);
    if (!loaded) return 0;
    // fontconfig reports a synthesised slant as italic, so ask the face itself.
    const FT_Face ft = files_[*loaded]->ft;
    const bool upright = ft && (ft->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
    const bool oblique = style != FontStyle::Normal && upright;
    // An existing face with the same file and slant is reused, so equal faces have equal ids,
    // which Shaper::itemize() counts on when it compares them.
    for (FaceId id = 0; id < faces_.size(); ++id) {
        if (faces_[id].file == *loaded && faces_[id].oblique == oblique) return id;
    }
    faces_.push_back({*loaded, oblique});
    return static_cast<FaceId>(faces_.size() - 1);
}

// fontconfig answers with its nearest font even when the family isn't installed. With exact set,
// that answer counts only if it carries the family's name; without it, any loadable font will do.
std::optional<FaceId> FontDb::match_family(std::string_view family, FontWeight weight, FontStyle style,
                                           bool exact) {
    family = alias(family);
    const std::string key = fmt::format("{}|{}|{}|{}", family, weight.value, static_cast<int>(style), exact);
    if (auto it = family_faces_.find(key); it != family_faces_.end()) return it->second;
    std::optional<FaceId> result;
    PatternPtr request = request_pattern(family, weight, style);
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult status = FcResultNoMatch;
    PatternPtr match(FcFontMatch(nullptr, request.get(), &status));
    if (match && (!exact || pattern_has_family(match.get(), family))) {
        const FaceId id = face_from_pattern(match.get(), style);
        if (id != 0) result = id;
    }
    family_faces_.emplace(key, result);
    return result;
}

// Last resort: walks fontconfig's fonts from best to worst match. Its coverage data rules fonts
// out without opening them, and has_glyph() then checks the loaded face itself.
std::optional<FaceId> FontDb::match_any_covering(const Font& font, char32_t ch) {
    PatternPtr request = request_pattern(alias(font.family.view()), font.weight, font.style);
    FcCharSet* charset = FcCharSetCreate();
    FcCharSetAddChar(charset, ch);
    FcPatternAddCharSet(request.get(), FC_CHARSET, charset);
    FcCharSetDestroy(charset);
    FcConfigSubstitute(nullptr, request.get(), FcMatchPattern);
    FcDefaultSubstitute(request.get());
    FcResult status = FcResultNoMatch;
    FcFontSet* set = FcFontSort(nullptr, request.get(), FcTrue, nullptr, &status);
    if (!set) return std::nullopt;
    std::optional<FaceId> result;
    for (int i = 0; i < set->nfont && !result; ++i) {
        FcCharSet* cs = nullptr;
        if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch || !FcCharSetHasChar(cs, ch)) {
            continue;
        }
        const FaceId id = face_from_pattern(set->fonts[i], font.style);
        if (id != 0 && has_glyph(id, ch)) result = id;
    }
    FcFontSetDestroy(set);
    return result;
}

std::uint32_t FontDb::resolve(const Font& font) {
    Key key{std::string(font.family.empty() ? settings_.ui_family.view() : font.family.view()), font.weight.value,
            font.style};
    if (auto it = resolved_index_.find(key); it != resolved_index_.end()) return it->second;

    auto resolved = std::make_unique<ResolvedFont>();
    resolved->font = Font{SharedString(key.family), font.weight, font.style, {}};
    // Both names go through the aliases, so a family that stands for the mono family gets its
    // features too.
    if (equal_ignoring_case(alias(key.family), alias(settings_.mono_family.view()))) {
        resolved->family_features = settings_.mono_features;
    }
    // The asked family comes first, then the UI family, both by name, and only then whatever
    // fontconfig thinks nearest. A miss is indexed too, as face 0.
    std::optional<FaceId> face = match_family(key.family, font.weight, font.style, true);
    if (!face) face = match_family(settings_.ui_family.view(), font.weight, font.style, true);
    if (!face) face = match_family(key.family, font.weight, font.style, false);
    if (!face) {
        std::fprintf(stderr, "text: no font found for family \"%s\"; text will not be drawn\n", key.family.c_str());
    }
    resolved->primary = face.value_or(0);
    const auto id = static_cast<std::uint32_t>(resolved_.size());
    resolved_.push_back(std::move(resolved));
    resolved_index_.emplace(std::move(key), id);
    return id;
}

bool FontDb::has_glyph(FaceId face, char32_t ch) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(file(face).hb, ch, &glyph) != 0;
}

bool FontDb::is_color(FaceId face) const {
    const FT_Face ft = file(face).ft;
    return ft && FT_HAS_COLOR(ft);
}

// The primary face wins whenever it has the glyph, even for emoji. Otherwise the order is memo,
// emoji family, fallback families, then a search of all fonts.
FaceId FontDb::face_for(std::uint32_t id, char32_t ch) {
    ResolvedFont& r = *resolved_[id];
    if (has_glyph(r.primary, ch)) return r.primary;
    if (auto it = r.fallback.find(ch); it != r.fallback.end()) return it->second;
    std::optional<FaceId> found;
    if (is_emoji_presentation(ch) && !settings_.emoji_family.empty()) {
        if (auto f = match_family(settings_.emoji_family.view(), r.font.weight, FontStyle::Normal, true);
            f && has_glyph(*f, ch)) {
            found = f;
        }
    }
    for (const auto& family : settings_.fallback_families) {
        if (found) break;
        if (auto f = match_family(family.view(), r.font.weight, r.font.style, true); f && has_glyph(*f, ch)) {
            found = f;
            break;
        }
    }
    if (!found) found = match_any_covering(r.font, ch);
    // When no font has the character, the primary is memoised, so its missing-glyph shape is used
    // and the search isn't repeated.
    const FaceId face = found.value_or(r.primary);
    r.fallback.emplace(ch, face);
    return face;
}

}  // namespace ui::text::detail
