#pragma once
// The C++ pretty-printer behind the snippets, kept behind this small interface so that nothing else
// sees the formatting library's headers. The library is opened on the first call.

#include <optional>
#include <string>
#include <string_view>

namespace gallery {

// How a call's arguments that do not fit on one line are broken.
enum class ArgumentBreaks {
    Packed,      // as many on each line as fit
    OnePerLine,  // each on a line of its own
};

// `source` (a whole C++ file) formatted in the project's style (4-space indent, pointers and references
// to the left) in lines of at most `columns`. Nothing when the formatting library cannot be loaded or
// gives up.
std::optional<std::string> format_cpp_source(std::string_view source, unsigned columns,
                                             ArgumentBreaks breaks = ArgumentBreaks::Packed);

// Loads the formatting library if that has not been tried yet; true when it is usable.
bool cpp_formatter_available();

}  // namespace gallery

namespace snippet_format {

// The snippet pretty-printed in the project's style as the body of a function, in lines no wider than
// a code block (REFLOW_WIDTH columns) where the code allows, or `reflow_code(text)`
// when it cannot be: unbalanced brackets, an unterminated literal or comment, or a formatter that is
// missing or gives up.
std::string format_snippet(std::string_view text);

// Every block whose "{" ends a line and whose "}" starts one is indented from the line that opens it:
// the formatter lines a lambda up with an operand it follows ("els(x | transform([](T v) {"), which
// pushes its body and its "}" right of that line; the block moves back so its "}" lines up with the
// opening line, the body one level in. When more arguments follow the block ("})," then a line), the
// "}" lines up with them instead. A statement of a moved block that the formatter wrapped for the old
// column joins up when it fits the new one.
std::string indent_blocks_from_their_line(std::string_view text);

// A lambda that the formatter put on a line of its own, after the earlier arguments of a call opened on
// the line before ("change(cx," then "[](Gallery& g) {"), joins that line when it fits, so its body
// indents from the call rather than from a column far right of it.
std::string join_lambdas_to_their_calls(std::string_view text);

// A member call that continues an expression after a block's "}" ("}())" then ".id(...)") lines up one
// level in from that "}" line, with every line continuing it, rather than one level in from where the
// expression started far right of it.
std::string pull_chains_after_blocks(std::string_view text);

// A call broken right after its "(" whose arguments, on the next line, end with a one-line lambda
// ("change(" then "cx, [](Gallery& g) { g.x = 1; }));") keeps its arguments on its line and opens the
// lambda's body instead, when that fits: the body on a line of its own, the "}" under the call's line.
std::string open_lambdas_instead_of_their_calls(std::string_view text);

// Calls of one function that are arguments of the same call open alike: when one of them is broken right
// after its "(" and another, spread over lines too, packs its first arguments on its name's line, the
// packed one breaks as well, its arguments one level in from its name.
std::string open_sibling_calls_alike(std::string_view text);

// Whether a block's "}" line ends with a comma that separates arguments of a call opened on the block's
// first line, where that call's first arguments were packed before the one holding the block: the
// arguments after the block then line up far right of its body ("f(a, g([] {" ... "}),", then "  b)"
// under the "a").
bool hangs_an_argument_after_a_block(std::string_view text);

}  // namespace snippet_format
