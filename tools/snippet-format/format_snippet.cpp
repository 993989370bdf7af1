#include <algorithm>
#include <functional>
#include <map>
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

std::string joined_lines(const std::vector<std::string>& lines) {
    std::string out;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        if (l > 0) out += '\n';
        out += lines[l];
    }
    return out;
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
    // A lambda that ends its call: only closing brackets and a comma follow its "}", or "()" when it is
    // called in place (a member call on the next line moves in with it, see `pull_chains_after_blocks`).
    auto ends_its_call = [&](std::size_t close) {
        std::size_t i = close + 1;
        if (i + 1 < tokens.size() && line_of[i] == line_of[close] && is(i, "(") && is(i + 1, ")")) i += 2;
        while (i < tokens.size() && line_of[i] == line_of[close] && (is(i, ")") || is(i, "]") || is(i, ",") || is(i, ";"))) ++i;
        return i == tokens.size() || line_of[i] != line_of[close];
    };
    std::vector<std::size_t> joined;  // lines to append to the line before them
    std::vector<std::size_t> open;    // the token of each open bracket
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::size_t line = line_of[i];
        if (is(i, "[") && i > 0 && line_of[i - 1] + 1 == line && is(i - 1, ",") && !open.empty() &&
            line_of[open.back()] + 1 == line) {
            std::size_t last = i;
            while (last + 1 < tokens.size() && line_of[last + 1] == line) ++last;
            if (is(last, "{") && closing[last] < tokens.size() && ends_its_call(closing[last]))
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

std::string pull_chains_after_blocks(std::string_view text) {
    std::vector<std::string> lines = split_lines(text);
    for (const Block& b : multi_line_blocks(text)) {
        const std::string_view close = lines[b.close_line];
        const std::size_t last = close.find_last_not_of(' ');
        if (b.close_line + 1 >= lines.size() || (close[last] != ')' && close[last] != ']' && close[last] != '}')) continue;
        const std::string_view next = std::string_view(lines[b.close_line + 1]).substr(indent_of(lines[b.close_line + 1]));
        if (!next.starts_with('.') && !next.starts_with("->")) continue;
        const std::size_t chain = indent_of(lines[b.close_line + 1]), target = indent_of(close) + 4;
        if (chain <= target) continue;
        // The chain's calls and every line continuing them, up to the first line left of the chain.
        std::size_t end = b.close_line + 1;
        while (end < lines.size() && (lines[end].empty() || indent_of(lines[end]) >= chain)) ++end;
        for (std::size_t l = b.close_line + 1; l < end; ++l) lines[l].erase(0, std::min(chain - target, lines[l].size()));
    }
    return joined_lines(lines);
}

std::string open_lambdas_instead_of_their_calls(std::string_view text) {
    using namespace gallery;
    std::vector<std::string> lines = split_lines(text);
    for (std::size_t l = 0; l + 1 < lines.size(); ++l) {
        if (!lines[l].ends_with('(')) continue;
        const std::size_t indent = indent_of(lines[l]);
        const std::string_view next = std::string_view(lines[l + 1]).substr(indent_of(lines[l + 1]));
        const std::vector<CodeToken> tokens = tokenize_code(next);
        auto is = [&](std::size_t i, std::string_view punct) {
            return i < tokens.size() && tokens[i].kind == TokenKind::Punct && tokens[i].text == punct;
        };
        // The line must hold the rest of the call: arguments, then a lambda with a body of one line that
        // closes the call, then only closing brackets and a separator.
        int depth = 0;
        std::size_t lambda = tokens.size();
        for (std::size_t i = 0; i < tokens.size() && lambda == tokens.size(); ++i) {
            if (depth == 0 && i > 0 && is(i, "[") && is(i - 1, ",")) lambda = i;
            if (is(i, "(") || is(i, "[") || is(i, "{")) ++depth;
            if (is(i, ")") || is(i, "]") || is(i, "}")) --depth;
            if (depth < 0) break;
        }
        if (lambda == tokens.size()) continue;
        std::size_t open = lambda;
        depth = 0;
        for (; open < tokens.size(); ++open) {
            if (depth == 0 && is(open, "{")) break;
            if (is(open, "(") || is(open, "[")) ++depth;
            if (is(open, ")") || is(open, "]")) --depth;
        }
        std::size_t close = open + 1;
        while (close < tokens.size() && !is(close, "}") && !is(close, "{") && tokens[close].kind != TokenKind::Comment) ++close;
        if (!is(close, "}") || close == open + 1 || !is(close + 1, ")")) continue;
        bool closers_only = true;
        for (std::size_t i = close + 1; i < tokens.size(); ++i)
            closers_only = closers_only && (is(i, ")") || is(i, "]") || is(i, ",") || is(i, ";"));
        if (!closers_only) continue;
        auto offset = [&](std::size_t i) { return static_cast<std::size_t>(tokens[i].text.data() - next.data()); };
        std::string head = lines[l] + std::string(next.substr(0, offset(open) + 1));
        std::string_view statements = next.substr(offset(open + 1), offset(close) - offset(open + 1));
        statements = statements.substr(0, statements.find_last_not_of(' ') + 1);
        std::string body = std::string(indent + 4, ' ') + std::string(statements);
        std::string tail = std::string(indent, ' ') + std::string(next.substr(offset(close)));
        if (ui::text::char_count(head) > REFLOW_WIDTH || ui::text::char_count(body) > REFLOW_WIDTH) continue;
        lines[l] = std::move(head);
        lines[l + 1] = body;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(l + 2), std::move(tail));
    }
    return joined_lines(lines);
}

std::string open_sibling_calls_alike(std::string_view text) {
    using namespace gallery;
    std::vector<std::string> lines = split_lines(text);
    std::vector<std::size_t> line_starts;
    for (std::size_t start = 0; start <= text.size();) {
        line_starts.push_back(start);
        start = std::min(text.find('\n', start), text.size()) + 1;
    }
    const std::vector<CodeToken> tokens = tokenize_code(text);
    auto offset_of = [&](std::size_t i) { return static_cast<std::size_t>(tokens[i].text.data() - text.data()); };
    auto line_of = [&](std::size_t i) {
        return static_cast<std::size_t>(std::upper_bound(line_starts.begin(), line_starts.end(), offset_of(i)) - line_starts.begin()) - 1;
    };
    auto is = [&](std::size_t i, std::string_view punct) {
        return i < tokens.size() && tokens[i].kind == TokenKind::Punct && tokens[i].text == punct;
    };
    // A call spread over lines: the line its name is on, the name's column, and whether its "(" ends that line.
    struct Call {
        std::size_t line, column, close_line;
        bool broken;
    };
    std::map<std::pair<std::size_t, std::string_view>, std::vector<Call>> siblings;  // by enclosing bracket and name
    std::vector<std::size_t> open;                                                   // the token of each open bracket
    std::vector<std::optional<Call>> calls;                                          // per open bracket
    constexpr std::size_t TOP = std::string::npos;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (is(i, "(") || is(i, "[") || is(i, "{")) {
            std::optional<Call> call;
            // A call that is an argument: a name not after "." or "->", inside another call's "(".
            if (is(i, "(") && i > 0 && tokens[i - 1].kind == TokenKind::Word && line_of(i - 1) == line_of(i) &&
                !(i > 1 && (is(i - 2, ".") || is(i - 2, "->"))) && !open.empty() && is(open.back(), "(")) {
                std::size_t name = i - 1;  // where a qualified name starts
                while (name >= 2 && is(name - 1, "::") && tokens[name - 2].kind == TokenKind::Word) name -= 2;
                const std::size_t line = line_of(i);
                call = Call{line, offset_of(name) - line_starts[line], 0, i + 1 == tokens.size() || line_of(i + 1) != line};
            }
            open.push_back(i);
            calls.push_back(call);
            continue;
        }
        if (!(is(i, ")") || is(i, "]") || is(i, "}")) || open.empty()) continue;
        const std::size_t opened = open.back();
        std::optional<Call> call = calls.back();
        open.pop_back();
        calls.pop_back();
        if (!call || line_of(i) == call->line) continue;
        call->close_line = line_of(i);
        siblings[{open.empty() ? TOP : open.back(), tokens[opened - 1].text}].push_back(*call);
    }
    // A packed call among broken ones breaks too: its first arguments move to a line of their own one level
    // in from its name, and the lines after move left with them. Bottom up, so the lines above keep their
    // numbers.
    std::vector<Call> packed;
    for (const auto& [key, group] : siblings) {
        if (group.size() < 2 || std::ranges::none_of(group, &Call::broken)) continue;
        for (const Call& c : group)
            if (!c.broken) packed.push_back(c);
    }
    std::ranges::sort(packed, std::greater{}, &Call::line);
    for (std::size_t k = 0; k < packed.size(); ++k) {
        const Call& c = packed[k];
        // Two on one line would move each other's lines; a column past other text than ASCII is no indentation.
        const bool shares_its_line = (k > 0 && packed[k - 1].line == c.line) || (k + 1 < packed.size() && packed[k + 1].line == c.line);
        const std::string_view before = std::string_view(lines[c.line]).substr(0, c.column);
        if (shares_its_line || std::ranges::any_of(before, [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; })) continue;
        const std::size_t paren = lines[c.line].find('(', c.column);
        const std::size_t aligned = paren + 1, target = c.column + 4;
        if (paren == std::string::npos || aligned <= target) continue;
        bool room = true;
        for (std::size_t l = c.line + 1; l <= c.close_line && room; ++l) room = lines[l].empty() || indent_of(lines[l]) >= aligned;
        if (!room) continue;
        for (std::size_t l = c.line + 1; l <= c.close_line; ++l) lines[l].erase(0, std::min(aligned - target, lines[l].size()));
        std::string first = std::string(target, ' ') + lines[c.line].substr(aligned);
        lines[c.line].erase(aligned);
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(c.line + 1), std::move(first));
    }
    return joined_lines(lines);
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
        return open_sibling_calls_alike(open_lambdas_instead_of_their_calls(
            pull_chains_after_blocks(indent_blocks_from_their_line(join_lambdas_to_their_calls(*unwrapped)))));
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
