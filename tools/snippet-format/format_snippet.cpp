#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "format.hpp"
#include "highlight/reflow.hpp"
#include "highlight/snippet.hpp"
#include "ui/text/utf8.hpp"

namespace snippet_format {

namespace {

std::size_t indent_of(std::string_view line) {
    const std::size_t n = line.find_first_not_of(' ');
    return n == std::string_view::npos ? line.size() : n;
}

bool ends_with_comma(std::string_view line) {
    const std::size_t last = line.find_last_not_of(' ');
    return last != std::string_view::npos && line[last] == ',';
}

std::vector<std::string> split_lines(std::string_view text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t lf = std::min(text.find('\n', start), text.size());
        lines.emplace_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return lines;
}

// A block spread over lines: its "{" ends `open_line` and its "}" starts `close_line`.
struct Block {
    std::size_t open_line, close_line;
};

// Every such block of `text`, in the order they open, so an outer block comes before the blocks inside it.
std::vector<Block> multi_line_blocks(std::string_view text) {
    using namespace gallery;
    std::vector<std::size_t> line_starts;  // byte offsets in `text`
    for (std::size_t start = 0; start <= text.size();) {
        line_starts.push_back(start);
        start = std::min(text.find('\n', start), text.size()) + 1;
    }
    auto offset_of = [&](const CodeToken& t) { return static_cast<std::size_t>(t.text.data() - text.data()); };
    auto line_of = [&](const CodeToken& t) {
        const auto after = std::upper_bound(line_starts.begin(), line_starts.end(), offset_of(t));
        return static_cast<std::size_t>(after - line_starts.begin()) - 1;
    };
    constexpr std::size_t NONE = std::string::npos;
    std::vector<Block> blocks;
    std::vector<std::pair<std::size_t, std::size_t>> open;  // line of an open "{" (NONE: not ending it), slot
    const std::vector<CodeToken> tokens = tokenize_code(text);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CodeToken& t = tokens[i];
        if (t.kind != TokenKind::Punct || (t.text != "{" && t.text != "}")) continue;
        const std::size_t line = line_of(t);
        if (t.text == "{") {
            const bool ends_line = i + 1 == tokens.size() || line_of(tokens[i + 1]) != line;
            open.emplace_back(ends_line ? line : NONE, blocks.size());
            blocks.push_back({NONE, NONE});
            continue;
        }
        if (open.empty()) continue;
        const auto [open_line, slot] = open.back();
        open.pop_back();
        const std::size_t line_start = line_starts[line];
        const std::string_view line_text = text.substr(line_start, std::min(text.find('\n', line_start), text.size()) - line_start);
        const bool starts_line = offset_of(t) == line_start + indent_of(line_text);
        if (open_line != NONE && line > open_line && starts_line) blocks[slot] = {open_line, line};
    }
    std::erase_if(blocks, [](const Block& b) { return b.open_line == NONE; });
    return blocks;
}

// The lines of one statement as one line, when that fits the block and the statement holds no block,
// comment or control header (an "if" line keeps its body on the next line). A continuation that
// starts with a member access or a closing bracket, or follows an opening one, joins without a space.
std::optional<std::string> joined_statement(std::span<const std::string> lines) {
    using namespace gallery;
    std::string text = lines[0];
    for (std::size_t l = 1; l < lines.size(); ++l) {
        const std::string_view next = std::string_view(lines[l]).substr(indent_of(lines[l]));
        const bool tight = text.ends_with('(') || text.ends_with('[') || next.starts_with('.') ||
                           next.starts_with("->") || next.starts_with(')') || next.starts_with(']') ||
                           next.starts_with(',') || next.starts_with(';');
        if (!tight) text += ' ';
        text += next;
    }
    if (ui::text::char_count(text) > REFLOW_WIDTH) return std::nullopt;
    const std::vector<CodeToken> first = tokenize_code(lines[0]);
    if (first.empty() || (first.back().kind == TokenKind::Punct && first.back().text == ")") ||
        first.back().text == "else" || first.back().text == "do")
        return std::nullopt;
    for (const CodeToken& t : tokenize_code(text)) {
        if (t.kind == TokenKind::Comment || t.kind == TokenKind::Directive) return std::nullopt;
        if (t.kind == TokenKind::Punct && (t.text == "{" || t.text == "}")) return std::nullopt;
    }
    return text;
}

}  // namespace

std::string indent_blocks_from_their_line(std::string_view text) {
    std::vector<std::string> lines = split_lines(text);
    std::vector<bool> moved(lines.size(), false);
    for (const Block& b : multi_line_blocks(text)) {
        const std::size_t opener = indent_of(lines[b.open_line]), closer = indent_of(lines[b.close_line]);
        // A block inside an argument that more arguments follow lines up with that argument, at the
        // column the next line shows; pulled back further, the arguments after it would stand right of
        // its "}".
        std::size_t target = opener;
        if (ends_with_comma(lines[b.close_line]) && b.close_line + 1 < lines.size())
            target = std::max(opener, indent_of(lines[b.close_line + 1]));
        if (closer <= target) continue;
        const std::size_t shift = closer - target;
        bool room = true;
        for (std::size_t l = b.open_line + 1; l <= b.close_line && room; ++l)
            room = lines[l].empty() || indent_of(lines[l]) >= shift;
        if (!room) continue;
        for (std::size_t l = b.open_line + 1; l <= b.close_line; ++l) {
            lines[l].erase(0, std::min(shift, lines[l].size()));
            moved[l] = true;
        }
    }
    // A statement the formatter wrapped for the block's old column joins up where it now fits.
    std::string out;
    for (std::size_t l = 0; l < lines.size();) {
        std::size_t last = l;
        if (moved[l]) {
            while (!lines[last].ends_with(';') && last + 1 < lines.size() && !lines[last + 1].empty() &&
                   indent_of(lines[last + 1]) > indent_of(lines[l]))
                ++last;
        }
        std::optional<std::string> joined;
        if (last > l && lines[last].ends_with(';')) joined = joined_statement(std::span(lines).subspan(l, last - l + 1));
        if (l > 0) out += '\n';
        out += joined ? *joined : lines[l];
        l = joined ? last + 1 : l + 1;
    }
    return out;
}

bool hangs_an_argument_after_a_block(std::string_view text) {
    using namespace gallery;
    const std::vector<CodeToken> tokens = tokenize_code(text);
    std::vector<std::size_t> lines;  // the line of each token
    lines.reserve(tokens.size());
    for (const CodeToken& t : tokens) {
        const auto offset = static_cast<std::size_t>(t.text.data() - text.data());
        lines.push_back(static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n')));
    }
    auto is = [&](std::size_t i, std::string_view punct) {
        return tokens[i].kind == TokenKind::Punct && tokens[i].text == punct;
    };
    // Per open bracket: its line, whether it is a "{" ending its line, and the commas it holds on that line.
    struct Open {
        std::size_t line;
        bool block;
        std::size_t commas_on_line = 0;
    };
    std::vector<Open> open;
    // The comma that ends a block's "}" line, and the line the block opened on.
    std::size_t comma_after_block = std::string::npos, block_line = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::size_t line = lines[i];
        if (is(i, "(") || is(i, "[") || is(i, "{")) {
            open.push_back({line, is(i, "{") && (i + 1 == tokens.size() || lines[i + 1] != line)});
        } else if (is(i, ")") || is(i, "]") || is(i, "}")) {
            if (open.empty()) continue;
            const Open closed = open.back();
            open.pop_back();
            if (!closed.block || !is(i, "}") || line == closed.line || (i > 0 && lines[i - 1] == line)) continue;
            std::size_t last = i;
            while (last + 1 < tokens.size() && lines[last + 1] == line) ++last;
            if (is(last, ",")) comma_after_block = last, block_line = closed.line;
        } else if (is(i, ",") && !open.empty()) {
            // The arguments after a block hang when the bracket they belong to opened on the block's first
            // line and packed another argument there before the one holding the block.
            if (i == comma_after_block && open.back().line == block_line && open.back().commas_on_line > 0) return true;
            if (open.back().line == line) ++open.back().commas_on_line;
        }
    }
    return false;
}

std::string join_lambdas_to_their_calls(std::string_view text) {
    using namespace gallery;
    std::vector<std::string> lines = split_lines(text);
    const std::vector<CodeToken> tokens = tokenize_code(text);
    std::vector<std::size_t> line_of;  // per token
    line_of.reserve(tokens.size());
    for (const CodeToken& t : tokens) {
        const auto offset = static_cast<std::ptrdiff_t>(t.text.data() - text.data());
        line_of.push_back(static_cast<std::size_t>(std::count(text.begin(), text.begin() + offset, '\n')));
    }
    auto is = [&](std::size_t i, std::string_view punct) {
        return tokens[i].kind == TokenKind::Punct && tokens[i].text == punct;
    };
    // The index of the bracket that closes each opening one.
    std::vector<std::size_t> closing(tokens.size(), tokens.size());
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (is(i, "(") || is(i, "[") || is(i, "{")) stack.push_back(i);
        if ((is(i, ")") || is(i, "]") || is(i, "}")) && !stack.empty()) {
            closing[stack.back()] = i;
            stack.pop_back();
        }
    }
    // A lambda that ends its call: only closing brackets and a comma follow its "}", and a member call
    // on the next line continues no further right than the line the lambda joins (its "}" moves there;
    // a call right of it would hang).
    auto ends_its_call = [&](std::size_t close, std::size_t joined_indent) {
        std::size_t i = close + 1;
        while (i < tokens.size() && line_of[i] == line_of[close] && (is(i, ")") || is(i, "]") || is(i, ",") || is(i, ";"))) ++i;
        if (i < tokens.size() && line_of[i] == line_of[close]) return false;
        return i == tokens.size() || !(is(i, ".") || is(i, "->")) || indent_of(lines[line_of[i]]) <= joined_indent;
    };
    std::vector<std::size_t> joined;  // lines to append to the line before them
    std::vector<std::size_t> open;    // the token of each open bracket
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::size_t line = line_of[i];
        if (is(i, "[") && i > 0 && line_of[i - 1] + 1 == line && is(i - 1, ",") && !open.empty() &&
            line_of[open.back()] + 1 == line) {
            std::size_t last = i;
            while (last + 1 < tokens.size() && line_of[last + 1] == line) ++last;
            if (is(last, "{") && closing[last] < tokens.size() && ends_its_call(closing[last], indent_of(lines[line - 1])))
                joined.push_back(line);
        }
        if (is(i, "(") || is(i, "[") || is(i, "{")) open.push_back(i);
        if ((is(i, ")") || is(i, "]") || is(i, "}")) && !open.empty()) open.pop_back();
    }
    for (auto it = joined.rbegin(); it != joined.rend(); ++it) {
        const std::size_t l = *it;
        const std::string_view lambda = std::string_view(lines[l]).substr(indent_of(lines[l]));
        if (ui::text::char_count(lines[l - 1]) + 1 + ui::text::char_count(lambda) > REFLOW_WIDTH) continue;
        lines[l - 1] += ' ';
        lines[l - 1] += lambda;
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(l));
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
    auto pretty = [&](ArgumentBreaks breaks) -> std::optional<std::string> {
        const std::optional<std::string> printed = format_cpp_source(wrapped, columns, breaks);
        if (!printed) return std::nullopt;
        const std::optional<std::string> unwrapped = unwrap_formatted(*printed);
        if (!unwrapped) return std::nullopt;
        return indent_blocks_from_their_line(join_lambdas_to_their_calls(*unwrapped));
    };
    std::optional<std::string> shown = pretty(ArgumentBreaks::Packed);
    if (!shown) return reflow_code(text);
    // Arguments packed onto a block's first line leave the ones after the block far right of its body;
    // such a call reads better one argument per line.
    if (hangs_an_argument_after_a_block(*shown)) {
        std::optional<std::string> one_per_line = pretty(ArgumentBreaks::OnePerLine);
        if (one_per_line && !hangs_an_argument_after_a_block(*one_per_line)) return std::move(*one_per_line);
    }
    return std::move(*shown);
}

}  // namespace snippet_format
