/*
 * Serves SVG icon documents by path from a table embedded in the binary. One index ties the tables
 * together: entry i of PATHS names blob i, built-in glyphs first, so an icon of the set sits at
 * BUILTIN_COUNT plus its value. The paths are assembled at compile time, and loading maps a path
 * back to its index. A set path may also carry a stroke-width query, which path_with_stroke_width
 * writes and load answers with a rewritten copy of the document.
 */
#include "orvane/components/icons.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace orvane {

// The documents, in one table built by the assembler from the icon files: the built-in glyphs in
// table order, then the icon set in member order.
struct EmbeddedBlob {
    const unsigned char* begin;
    const unsigned char* end;
};
// Declared without a length, so the compiler can't check it against PATH_COUNT. It must hold one
// entry per path, in the order of PATHS.
extern "C" const EmbeddedBlob orvane_icon_documents[];

namespace {

constexpr std::size_t BUILTIN_COUNT = 36;

// The position is the index into the blob table, so both must change together. A list shorter than
// the count still compiles and leaves empty stems at its end.
constexpr std::array<std::string_view, BUILTIN_COUNT> BUILTIN_STEMS = {
    "alert_triangle",
    "arrow_left",
    "arrow_right",
    "calendar",
    "check",
    "check_circle",
    "chevron_down",
    "chevron_left",
    "chevron_right",
    "chevron_up",
    "circle_exclamation",
    "close",
    "close_circle",
    "copy",
    "dots_vertical",
    "ellipsis",
    "external_link",
    "eye",
    "eye_off",
    "gear",
    "globe",
    "heart",
    "heart_fill",
    "info_circle",
    "key",
    "loader_2",
    "mail",
    "minus",
    "moon",
    "plus",
    "search",
    "spinner",
    "sun",
    "tooltip_arrow",
    "trash",
    "warning_triangle",
};

// The position is also the numeric value of IconName and, offset by BUILTIN_COUNT, the blob index.
// In byte order a hyphen sorts before letters and digits, so "file-text" comes before "files".
constexpr std::array<std::string_view, IconName::COUNT> NAMES = {
    "activity", "alarm-clock", "archive", "arrow-down", "arrow-down-left", "arrow-down-right",
    "arrow-down-to-line", "arrow-left", "arrow-left-right", "arrow-right", "arrow-up", "arrow-up-down",
    "arrow-up-left", "arrow-up-right", "arrow-up-to-line", "at-sign", "ban", "battery", "bell",
    "bell-off", "bold", "book", "book-open", "bookmark", "bot", "box", "briefcase", "bug", "building",
    "calendar", "calendar-days", "camera", "chart-bar", "chart-column", "chart-line", "chart-pie",
    "check", "check-check", "chevron-down", "chevron-left", "chevron-right", "chevron-up",
    "chevrons-down", "chevrons-left", "chevrons-right", "chevrons-up", "chevrons-up-down", "circle",
    "circle-alert", "circle-check", "circle-dot", "circle-help", "circle-minus", "circle-plus",
    "circle-user", "circle-x", "clipboard", "clipboard-check", "clipboard-copy", "clock", "cloud",
    "cloud-download", "cloud-upload", "code", "code-xml", "columns-2", "command", "compass", "contrast",
    "copy", "corner-down-left", "cpu", "credit-card", "crop", "database", "dollar-sign", "download",
    "droplet", "ellipsis", "ellipsis-vertical", "expand", "external-link", "eye", "eye-off", "file",
    "file-code", "file-plus", "file-text", "files", "film", "flag", "folder", "folder-open",
    "folder-plus", "funnel", "gift", "git-branch", "git-commit-horizontal", "git-merge",
    "git-pull-request", "globe", "graduation-cap", "grid-2x2", "grip-horizontal", "grip-vertical",
    "hard-drive", "hash", "headphones", "heart", "history", "house", "image", "inbox", "info", "italic",
    "key", "keyboard", "languages", "laptop", "layers", "layout-dashboard", "layout-grid",
    "layout-list", "lightbulb", "link", "link-2", "list", "list-checks", "list-filter", "list-ordered",
    "loader", "loader-circle", "lock", "lock-open", "log-in", "log-out", "mail", "map", "map-pin",
    "maximize", "maximize-2", "menu", "message-circle", "message-square", "mic", "mic-off", "minimize",
    "minimize-2", "minus", "monitor", "moon", "mouse-pointer", "move", "octagon-alert", "package",
    "palette", "panel-left", "panel-right", "paperclip", "pause", "pencil", "phone", "pin", "pipette",
    "play", "plus", "power", "printer", "puzzle", "quote", "redo-2", "refresh-cw", "repeat", "rocket",
    "rotate-ccw", "rotate-cw", "rows-2", "rss", "save", "scissors", "search", "send", "server",
    "settings", "settings-2", "share", "share-2", "shield", "shield-check", "shopping-bag",
    "shopping-cart", "shrink", "shuffle", "skip-back", "skip-forward", "sliders-horizontal",
    "smartphone", "smile", "sparkles", "square", "square-check", "square-pen", "star", "strikethrough",
    "sun", "sun-moon", "table", "tablet", "tag", "tags", "terminal", "text-align-center",
    "text-align-end", "text-align-start", "thumbs-down", "thumbs-up", "timer", "trash", "trash-2",
    "trending-down", "trending-up", "triangle-alert", "truck", "type", "underline", "undo-2", "unlink",
    "upload", "user", "user-check", "user-minus", "user-plus", "users", "video", "volume-2", "volume-x",
    "wallet", "wand-sparkles", "wifi", "wifi-off", "wrench", "x", "zap", "zoom-in", "zoom-out",
};

constexpr std::string_view BUILTIN_PREFIX = "orvane/icons/";
constexpr std::string_view LUCIDE_PREFIX = "orvane/icons/lucide/";
constexpr std::string_view SVG_SUFFIX = ".svg";
constexpr std::string_view STROKE_QUERY = "?stroke-width=";
// Matched byte for byte in the SVG text. A set document that spells its stroke width otherwise
// still loads by its plain path, but a stroke-width query on it finds no asset.
constexpr std::string_view DEFAULT_STROKE = "stroke-width=\"2\"";

// Every path, NUL-terminated and laid end to end in static storage at compile time, so paths can be
// handed out as static shared strings without a copy.
constexpr std::size_t PATH_COUNT = BUILTIN_COUNT + IconName::COUNT;

// Length without the terminator: "orvane/icons/key.svg" is 13 + 3 + 4 = 20, and takes 21 bytes in
// PATH_STORAGE.
constexpr std::size_t path_length(std::size_t i) {
    return i < BUILTIN_COUNT ? BUILTIN_PREFIX.size() + BUILTIN_STEMS[i].size() + SVG_SUFFIX.size()
                             : LUCIDE_PREFIX.size() + NAMES[i - BUILTIN_COUNT].size() + SVG_SUFFIX.size();
}

constexpr std::size_t storage_size() {
    std::size_t total = 0;
    for (std::size_t i = 0; i < PATH_COUNT; ++i) total += path_length(i) + 1;
    return total;
}

// Fills the buffer in the order and with the lengths that storage_size counted. As this runs at
// compile time, a write past the end stops the build.
constexpr auto PATH_STORAGE = [] {
    std::array<char, storage_size()> storage{};
    std::size_t at = 0;
    auto put = [&](std::string_view s) {
        for (char c : s) storage[at++] = c;
    };
    for (std::size_t i = 0; i < PATH_COUNT; ++i) {
        if (i < BUILTIN_COUNT) {
            put(BUILTIN_PREFIX);
            put(BUILTIN_STEMS[i]);
        } else {
            put(LUCIDE_PREFIX);
            put(NAMES[i - BUILTIN_COUNT]);
        }
        put(SVG_SUFFIX);
        storage[at++] = '\0';
    }
    return storage;
}();

// Retraces the layout of PATH_STORAGE: the first path has 31 characters at offset 0, so the second
// starts at 32. The views leave out the terminator, though it follows each of them in memory.
constexpr auto PATHS = [] {
    std::array<std::string_view, PATH_COUNT> paths{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < PATH_COUNT; ++i) {
        paths[i] = std::string_view(PATH_STORAGE.data() + at, path_length(i));
        at += path_length(i) + 1;
    }
    return paths;
}();

static_assert(std::is_sorted(NAMES.begin(), NAMES.end()), "icon names must stay in byte order");

std::string_view document_at(std::size_t i) {
    const EmbeddedBlob& blob = orvane_icon_documents[i];
    return {reinterpret_cast<const char*>(blob.begin), static_cast<std::size_t>(blob.end - blob.begin)};
}

// The icon named by a plain icon-set path ("orvane/icons/lucide/star.svg").
std::optional<IconName> icon_of_path(std::string_view path) {
    // The prefix contains no dot, so it can't overlap the suffix and both cuts below are in range.
    // An empty name between them is turned down by from_name.
    if (!path.starts_with(LUCIDE_PREFIX) || !path.ends_with(SVG_SUFFIX)) return std::nullopt;
    path.remove_prefix(LUCIDE_PREFIX.size());
    path.remove_suffix(SVG_SUFFIX.size());
    return IconName::from_name(path);
}

// Shortest decimal text that reads back as the same float ("1.5", "3", "0.125").
std::string shortest(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

// Parses the stroke-width query value: a finite, non-negative decimal float.
std::optional<float> parse_stroke_width(std::string_view text) {
    float v = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    // from_chars stops at the first character it can't use, so end != last rejects "2px". It also
    // parses "inf" and "nan", which the finite check turns away.
    if (ec != std::errc() || end != last || text.empty() || !std::isfinite(v)) return std::nullopt;
    if (v < 0.0f) return std::nullopt;  // -0 compares equal to 0 and is accepted
    return v;
}

// An icon-set document with its stroke width replaced, for "<icon path>?stroke-width=<v>".
std::optional<std::string> restroked_document(std::string_view path) {
    // "orvane/icons/lucide/star.svg?stroke-width=1.5" splits into the plain path and "1.5".
    // Built-in glyphs fail the icon_of_path test, so they have no stroke variants.
    const std::size_t query = path.find(STROKE_QUERY);
    if (query == std::string_view::npos) return std::nullopt;
    const auto width = parse_stroke_width(path.substr(query + STROKE_QUERY.size()));
    const auto icon = icon_of_path(path.substr(0, query));
    if (!width || !icon) return std::nullopt;
    std::string doc(icon->svg());
    // Only the first match is replaced, and in a copy, because the embedded document is shared by
    // all loads.
    const std::size_t at = doc.find(DEFAULT_STROKE);
    if (at == std::string::npos) return std::nullopt;
    doc.replace(at, DEFAULT_STROKE.size(), "stroke-width=\"" + shortest(*width) + "\"");
    return doc;
}

}  // namespace

std::string_view IconName::name() const noexcept { return NAMES[value_]; }
std::string_view IconName::path() const noexcept { return PATHS[BUILTIN_COUNT + value_]; }
std::string_view IconName::svg() const noexcept { return document_at(BUILTIN_COUNT + value_); }
IconName::operator ui::SharedString() const noexcept { return ui::SharedString::from_static(path()); }

// lower_bound returns the first name not less than the wanted one, so the equality test tells a
// hit from a near miss: "arrow" lands on "arrow-down" and is rejected.
std::optional<IconName> IconName::from_name(std::string_view name) noexcept {
    auto it = std::lower_bound(NAMES.begin(), NAMES.end(), name);
    if (it == NAMES.end() || *it != name) return std::nullopt;
    return IconName(static_cast<Value>(it - NAMES.begin()));
}

ui::SharedString IconName::path_with_stroke_width(IconName icon, float width) {
    if (!std::isfinite(width)) return icon;
    const double w = std::round(std::max(static_cast<double>(width), 0.0) * 1000.0) / 1000.0;
    if (std::abs(w - 2.0) < 0.0005) return icon;
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, w, std::chars_format::fixed, 3);
    std::string_view text(buf, ec == std::errc() ? static_cast<std::size_t>(end - buf) : 0);
    while (text.ends_with('0')) text.remove_suffix(1);
    // Zeros go first, then the dot they leave bare: "3.000" becomes "3." and then "3". The dot
    // also stops the loop, so "10.000" keeps the zero of 10.
    if (text.ends_with('.')) text.remove_suffix(1);
    std::string path(icon.path());
    path += STROKE_QUERY;
    path += text;
    return ui::SharedString(std::move(path));
}

std::span<const std::string_view> OrvaneAssets::paths() { return PATHS; }

// Plain paths borrow the embedded bytes; a stroke variant is built anew on each call, so the
// result must own it. An unknown path gives nullopt.
std::optional<ui::AssetBytes> OrvaneAssets::load(std::string_view path) const {
    for (std::size_t i = 0; i < BUILTIN_COUNT; ++i) {
        if (PATHS[i] == path) return ui::AssetBytes::borrowed(document_at(i));
    }
    if (auto icon = icon_of_path(path)) return ui::AssetBytes::borrowed(icon->svg());
    if (auto doc = restroked_document(path)) return ui::AssetBytes::owned(std::move(*doc));
    return std::nullopt;
}

// Compares raw text, not folders: "orvane/icons/" also returns the whole lucide set, and an empty
// prefix returns every path. Stroke variants are not listed, though load accepts them.
std::vector<std::string> OrvaneAssets::list(std::string_view prefix) const {
    std::vector<std::string> out;
    for (std::string_view p : PATHS) {
        if (p.starts_with(prefix)) out.emplace_back(p);
    }
    return out;
}

}  // namespace orvane
