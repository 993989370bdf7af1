#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "format.hpp"
#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"

namespace snippet_format {

namespace {

std::size_t indent_of(std::string_view line) {
    const std::size_t n = line.find_first_not_of(' ');
    return n == std::string_view::npos ? line.size() : n;
}

}  // namespace

std::string indent_blocks_from_their_line(std::string_view text) {
    using namespace gallery;
    std::vector<std::string> lines;
    std::vector<std::size_t> line_starts;  // byte offsets in `text`
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t lf = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, lf - start));
        line_starts.push_back(start);
        start = lf + 1;
    }
    auto line_of = [&](const CodeToken& t) {
        const auto offset = static_cast<std::size_t>(t.text.data() - text.data());
        const auto after = std::upper_bound(line_starts.begin(), line_starts.end(), offset);
        return static_cast<std::size_t>(after - line_starts.begin()) - 1;
    };
    // Brace pairs spread over lines whose "{" ends its line and whose "}" starts its line, in the order
    // they open, so an outer block moves before the blocks inside it are looked at.
    struct Pair {
        std::size_t open_line, close_line;
    };
    std::vector<Pair> pairs;
    std::vector<std::pair<std::size_t, std::size_t>> open;  // token index of "{", index into `pairs`
    const std::vector<CodeToken> tokens = tokenize_code(text);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CodeToken& t = tokens[i];
        if (t.kind != TokenKind::Punct || (t.text != "{" && t.text != "}")) continue;
        const std::size_t line = line_of(t);
        if (t.text == "{") {
            const bool ends_line = i + 1 == tokens.size() || line_of(tokens[i + 1]) != line;
            open.emplace_back(ends_line ? line : std::string::npos, pairs.size());
            pairs.push_back({std::string::npos, std::string::npos});
            continue;
        }
        if (open.empty()) continue;
        const auto [open_line, slot] = open.back();
        open.pop_back();
        const bool starts_line = t.text.data() == text.data() + line_starts[line] + indent_of(lines[line]);
        if (open_line != std::string::npos && line > open_line && starts_line)
            pairs[slot] = {open_line, line};
    }
    for (const Pair& p : pairs) {
        if (p.open_line == std::string::npos) continue;
        const std::size_t opener = indent_of(lines[p.open_line]), closer = indent_of(lines[p.close_line]);
        if (closer <= opener) continue;
        const std::size_t shift = closer - opener;
        bool room = true;
        for (std::size_t l = p.open_line + 1; l <= p.close_line && room; ++l)
            room = lines[l].empty() || indent_of(lines[l]) >= shift;
        if (!room) continue;
        for (std::size_t l = p.open_line + 1; l <= p.close_line; ++l)
            lines[l].erase(0, std::min(shift, lines[l].size()));
    }
    std::string out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) out += '\n';
        out += lines[l];
    }
    return out;
}

std::string format_snippet(std::string_view text) {
    using namespace gallery;
    if (!is_balanced_snippet(text)) return reflow_code(text);
    std::string wrapped;
    wrapped.reserve(SNIPPET_WRAPPER.size() + text.size() + 4);
    wrapped.append(SNIPPET_WRAPPER).append("\n").append(text).append("\n}\n");
    // The body is printed one level (4 columns) in, and shown without that level.
    const auto columns = static_cast<unsigned>(REFLOW_WIDTH + 4);
    const std::optional<std::string> printed = format_cpp_source(wrapped, columns);
    if (!printed) return reflow_code(text);
    std::optional<std::string> unwrapped = unwrap_formatted(*printed);
    return unwrapped ? indent_blocks_from_their_line(*unwrapped) : reflow_code(text);
}

}  // namespace snippet_format
