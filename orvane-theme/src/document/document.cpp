/*
 * Reads the JSON text of a theme document into a ThemeDocument, and turns document errors into
 * text. Each JSON object has a record with its list of keys; the reader passes the index of a key
 * to a callback, which picks the field to fill, and nested objects repeat the pattern. Colours are
 * kept as plain text here and are parsed when the document is applied. The helpers return false on
 * failure and pass it upwards, and read_document then takes the message and position from the
 * reader.
 */
#include "orvane/theme/document.hpp"

#include <array>

#include <fmt/format.h>

#include "document/document_core.hpp"
#include "document/json_reader.hpp"

namespace orvane {

namespace {

using json::Reader;
using json::Record;

// The position of a key is the number tested by the switch in read_document_record: "radius" is
// fourth, so it has index 3 and is read by case 3. Inserting or moving a key shifts all later
// numbers, so both places must change together. The size is written out as well; a larger size
// than the number of names would leave empty keys at the end.
constexpr std::array<std::string_view, 32> document_keys = {"id",
                                                            "base",
                                                            "appearance",
                                                            "radius",
                                                            "field_radius",
                                                            "border_width",
                                                            "disabled_opacity",
                                                            "cursor_interactive",
                                                            "tabs_hover_opacity",
                                                            "tooltip_cooldown_ms",
                                                            "long_press_ms",
                                                            "hover_fade_ms",
                                                            "tooltip_delay_ms",
                                                            "tooltip_close_delay_ms",
                                                            "background",
                                                            "foreground",
                                                            "muted",
                                                            "border",
                                                            "separator",
                                                            "focus",
                                                            "link",
                                                            "backdrop",
                                                            "surface",
                                                            "surface_levels",
                                                            "overlay",
                                                            "segment",
                                                            "accent",
                                                            "roles",
                                                            "field",
                                                            "field_placeholder",
                                                            "field_border",
                                                            "vibrant_palette"};
constexpr std::array<std::string_view, 2> pair_keys = {"background", "foreground"};
constexpr std::array<std::string_view, 2> level_keys = {"secondary", "tertiary"};
// Same order as the slots in read_roles, which are picked by the index of the key.
constexpr std::array<std::string_view, 5> role_keys = {"default", "accent", "success", "warning", "danger"};
constexpr std::array<std::string_view, 3> override_keys = {"color", "foreground", "hover"};
// The index of the word selects from Appearance::ALL, so the words must follow the order of that
// list.
constexpr std::array<std::string_view, 2> appearance_words = {"light", "dark"};

// In each record the set bits of the mask line up with the keys whose fields are plain values and
// not optionals: id and base here, both keys of a pair or of the levels, color and foreground of
// an override, none for the roles. Keep mask, key order and field types in step.
constexpr Record document_record{"ThemeDocument", document_keys, 0b11, false};
constexpr Record pair_record{"ColorPair", pair_keys, 0b11, false};
constexpr Record levels_record{"SurfaceLevels", level_keys, 0b11, false};
constexpr Record roles_record{"Roles", role_keys, 0, true};
constexpr Record override_record{"RoleOverride", override_keys, 0b11, false};

// Reads a value that may be null (absent) into `slot` with `read(reader, value&)`.
template <class T, class F>
bool read_optional(Reader& r, std::optional<T>& slot, F read) {
    bool is_null = false;
    // The return value tells whether reading worked; whether a null was found comes back through
    // is_null.
    if (!r.read_null(is_null)) return false;
    if (is_null) {
        // An explicit null therefore ends up the same as a key that was left out.
        slot.reset();
        return true;
    }
    // Creates a default value in the slot and fills it in place. If the read fails, the slot stays
    // engaged with whatever was read so far, so its content means something only after success.
    return read(r, slot.emplace());
}

bool read_text(Reader& r, std::string& out) {
    return r.read_string(out);
}
bool read_opt_text(Reader& r, std::optional<std::string>& out) {
    return read_optional(r, out, read_text);
}
bool read_opt_f32(Reader& r, std::optional<float>& out) {
    // The lambda turns a member function of the reader into the read(reader, value) form that
    // read_optional calls.
    return read_optional(r, out, [](Reader& rr, float& v) { return rr.read_f32(v); });
}
bool read_opt_u64(Reader& r, std::optional<std::uint64_t>& out) {
    return read_optional(r, out, [](Reader& rr, std::uint64_t& v) { return rr.read_u64(v); });
}

bool read_appearance(Reader& r, Appearance& out) {
    std::size_t i = 0;
    if (!r.read_word(appearance_words, i)) return false;
    out = Appearance::ALL[i];
    return true;
}

bool read_cursor(Reader& r, DocumentCursor& out) {
    std::size_t i = 0;
    // NAMES and ALL are used with the same index, so they must list the cursors in the same order.
    if (!r.read_word(DocumentCursor::NAMES, i)) return false;
    out = DocumentCursor::ALL[i];
    return true;
}

bool read_pair(Reader& r, ColorPair& out) {
    // Index 0 is "background" in pair_keys; the one other key is the foreground.
    return r.read_record(
        pair_record, [&](std::size_t i) { return read_text(r, i == 0 ? out.background : out.foreground); });
}

bool read_levels(Reader& r, SurfaceLevels& out) {
    return r.read_record(levels_record,
                         [&](std::size_t i) { return read_text(r, i == 0 ? out.secondary : out.tertiary); });
}

bool read_override(Reader& r, RoleOverride& out) {
    return r.read_record(override_record, [&](std::size_t i) {
        switch (i) {
            case 0:
                return read_text(r, out.color);
            case 1:
                return read_text(r, out.foreground);
            // Index 2, the hover colour, is the only key of an override that may be null.
            default:
                return read_opt_text(r, out.hover);
        }
    });
}

bool read_roles(Reader& r, Roles& out) {
    // Pointers to the fields in the order of role_keys, so the key index reaches the right role. A
    // role that is null stays empty, and applying the document then skips it.
    std::optional<RoleOverride>* slots[] = {&out.default_, &out.accent, &out.success, &out.warning,
                                            &out.danger};
    return r.read_record(roles_record,
                         [&](std::size_t i) { return read_optional(r, *slots[i], read_override); });
}

bool read_document_record(Reader& r, ThemeDocument& d) {
    return r.read_record(document_record, [&](std::size_t i) {
        // The case numbers are positions in document_keys; a wrong number would compile and fill
        // another field of the same type without an error.
        switch (i) {
            case 0:
                return read_text(r, d.id);
            case 1:
                return read_appearance(r, d.base);
            case 2:
                return read_optional(r, d.appearance, read_appearance);
            case 3:
                return read_opt_f32(r, d.radius);
            case 4:
                return read_opt_f32(r, d.field_radius);
            case 5:
                return read_opt_f32(r, d.border_width);
            case 6:
                return read_opt_f32(r, d.disabled_opacity);
            case 7:
                return read_optional(r, d.cursor_interactive, read_cursor);
            case 8:
                return read_opt_f32(r, d.tabs_hover_opacity);
            case 9:
                return read_opt_u64(r, d.tooltip_cooldown_ms);
            case 10:
                return read_opt_u64(r, d.long_press_ms);
            case 11:
                return read_opt_u64(r, d.hover_fade_ms);
            case 12:
                return read_opt_u64(r, d.tooltip_delay_ms);
            case 13:
                return read_opt_u64(r, d.tooltip_close_delay_ms);
            // The colours from here on are stored unparsed. A malformed one passes this stage and
            // appears later as a colour error naming its key, without a line and column.
            case 14:
                return read_opt_text(r, d.background);
            case 15:
                return read_opt_text(r, d.foreground);
            case 16:
                return read_opt_text(r, d.muted);
            case 17:
                return read_opt_text(r, d.border);
            case 18:
                return read_opt_text(r, d.separator);
            case 19:
                return read_opt_text(r, d.focus);
            case 20:
                return read_opt_text(r, d.link);
            case 21:
                return read_opt_text(r, d.backdrop);
            case 22:
                return read_optional(r, d.surface, read_pair);
            case 23:
                return read_optional(r, d.surface_levels, read_levels);
            case 24:
                return read_optional(r, d.overlay, read_pair);
            case 25:
                return read_optional(r, d.segment, read_pair);
            case 26:
                return read_opt_text(r, d.accent);
            case 27:
                return read_optional(r, d.roles, read_roles);
            case 28:
                return read_optional(r, d.field, read_pair);
            case 29:
                return read_opt_text(r, d.field_placeholder);
            case 30:
                return read_opt_text(r, d.field_border);
            // Serves index 31, "vibrant_palette". A key added after it without a case of its own
            // would also end up here and be read as a boolean.
            default:
                return read_optional(r, d.vibrant_palette,
                                     [](Reader& rr, bool& v) { return rr.read_bool(v); });
        }
    });
}

}  // namespace

bool document_core::read_document(std::string_view text, ThemeDocument& out,
                                  ThemeDocumentError::Json& error) {
    Reader reader(text);
    // Starts from an empty document, so nothing from an earlier read survives. After a failure it
    // may hold the keys read up to that point, so callers must not use it then.
    out = ThemeDocument{};
    // Reading the record is not enough; finish() has to succeed too. It is not called after a
    // failed record, so the error taken below belongs to the first of the two that failed.
    if (read_document_record(reader, out) && reader.finish()) return true;
    const json::Error& e = reader.error();
    error = ThemeDocumentError::Json{e.message, e.line, e.column};
    return false;
}

// Puts the text in double quotes and escapes quotes, backslashes and control characters, so a
// value from a document cannot break the line of a message. Other bytes, such as those of
// multi-byte UTF-8 characters, are copied unchanged. An empty text gives just the two quotes.
std::string quote_text(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Made unsigned because plain char may be signed; bytes from 0x80 up would then be
        // negative, pass the test below 0x20 and never equal 0xC2.
        const auto c = static_cast<unsigned char>(text[i]);
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += fmt::format("\\u{{{:x}}}", c);
                } else if (c == 0xC2 && i + 1 < text.size() &&
                           static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                           static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
                    // C1 control characters (U+0080..U+009F) are escaped too.
                    out += fmt::format("\\u{{{:x}}}", static_cast<unsigned char>(text[i + 1]));
                    ++i;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

std::string ThemeDocumentError::to_string() const {
    // One overload for each kind of error; std::visit does not compile if a kind is added without
    // one.
    struct Visitor {
        std::string operator()(const Json& e) const {
            return fmt::format("theme document: {} at line {} column {}", e.message, e.line, e.column);
        }
        std::string operator()(const Color& e) const {
            // An accent of "red" gives: theme document: accent value "red" is not a colour
            // (expected oklch(...), oklcha(...) or #hex).
            return fmt::format("theme document: {} value {} is not a colour ({})", e.field,
                               quote_text(e.value), e.detail);
        }
        std::string operator()(const AccentConflict&) const {
            return "theme document: `accent` and `roles.accent` cannot both be set";
        }
    };
    return std::visit(Visitor{}, v_);
}

// Shows the kind of error and its fields by name. Texts are quoted here, including the message and
// the field, which to_string prints bare, so empty or odd values stay visible.
std::string ThemeDocumentError::debug_string() const {
    struct Visitor {
        std::string operator()(const Json& e) const {
            return fmt::format("Json {{ message: {}, line: {}, column: {} }}", quote_text(e.message), e.line,
                               e.column);
        }
        std::string operator()(const Color& e) const {
            return fmt::format("Color {{ field: {}, value: {}, detail: {} }}", quote_text(e.field),
                               quote_text(e.value), quote_text(e.detail));
        }
        std::string operator()(const AccentConflict&) const { return "AccentConflict"; }
    };
    return std::visit(Visitor{}, v_);
}

}  // namespace orvane
