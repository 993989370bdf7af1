// A specimen's snippet shows how the specimen is built. It may call the shared vocabulary of the pages
// (the layout helpers, the specimen filter, the demo data) and the few page functions the pages name as
// theirs, but no other function of the gallery's page sources: a call of a page-local helper hides the
// construction the reader came to see.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "highlight/reflow.hpp"
#include "scan.hpp"

namespace snippet_format {
namespace {

using gallery::CodeToken;
using gallery::TokenKind;

bool is(const CodeToken& t, std::string_view punct) { return t.kind == TokenKind::Punct && t.text == punct; }

// Words after which a name followed by "(" is used, not declared.
constexpr std::array<std::string_view, 14> NOT_A_TYPE = {"return", "co_return", "co_yield", "throw", "case",
                                                         "else",   "do",        "new",      "delete", "sizeof",
                                                         "not",    "and",       "or",       "decltype"};

// Whether `tokens[i]` (a name) follows what ends a type, so that it is declared here.
bool after_a_type(const std::vector<CodeToken>& tokens, std::size_t i) {
    if (i == 0) return false;
    const CodeToken& prev = tokens[i - 1];
    if (prev.kind == TokenKind::Word) return std::ranges::find(NOT_A_TYPE, prev.text) == NOT_A_TYPE.end();
    return is(prev, ">") || is(prev, ">>") || is(prev, "&") || is(prev, "&&") || is(prev, "*");
}

// The index after the bracket that closes the one at `open`.
std::size_t after_brackets(const std::vector<CodeToken>& tokens, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < tokens.size(); ++i) {
        if (is(tokens[i], "(") || is(tokens[i], "[") || is(tokens[i], "{")) ++depth;
        if ((is(tokens[i], ")") || is(tokens[i], "]") || is(tokens[i], "}")) && --depth == 0) return i + 1;
    }
    return tokens.size();
}

// `name = [...](...) {...}`: a lambda bound to a name, not one called in place for its result.
bool binds_a_lambda(const std::vector<CodeToken>& tokens, std::size_t i) {
    if (i + 2 >= tokens.size() || !is(tokens[i + 1], "=") || !is(tokens[i + 2], "[") || !after_a_type(tokens, i))
        return false;
    std::size_t body = after_brackets(tokens, i + 2);
    while (body < tokens.size() && !is(tokens[body], "{")) body = is(tokens[body], "(") ? after_brackets(tokens, body) : body + 1;
    const std::size_t end = after_brackets(tokens, body);
    return end >= tokens.size() || !is(tokens[end], "(");
}

// The functions `source` defines or declares outside any class or function, and the lambdas it binds to
// a name anywhere.
std::set<std::string, std::less<>> function_names(std::string_view source) {
    const std::vector<CodeToken> tokens = gallery::tokenize_code(source);
    std::set<std::string, std::less<>> names;
    std::vector<bool> braces;  // per open "{": whether it opens a namespace
    int parens = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CodeToken& t = tokens[i];
        if (is(t, "(")) ++parens;
        if (is(t, ")")) --parens;
        if (is(t, "{")) {
            std::size_t k = i;
            while (k > 0 && (tokens[k - 1].kind == TokenKind::Word || is(tokens[k - 1], "::")) &&
                   tokens[k - 1].text != "namespace")
                --k;
            braces.push_back(k > 0 && tokens[k - 1].text == "namespace");
        }
        if (is(t, "}") && !braces.empty()) braces.pop_back();
        if (t.kind != TokenKind::Word) continue;
        if (binds_a_lambda(tokens, i)) names.emplace(t.text);
        const bool at_namespace_scope = parens == 0 && std::ranges::all_of(braces, [](bool ns) { return ns; });
        if (at_namespace_scope && i + 1 < tokens.size() && is(tokens[i + 1], "(") && after_a_type(tokens, i))
            names.emplace(t.text);
    }
    return names;
}

// The names `snippet` uses unqualified (not after ".", "->" or "::", not before "::"), less those it
// declares itself.
std::set<std::string, std::less<>> names_used(std::string_view snippet) {
    const std::vector<CodeToken> tokens = gallery::tokenize_code(snippet);
    std::set<std::string, std::less<>> used, declared;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // A structured binding: "auto [a, b]", "auto& [a, b]".
        if (is(tokens[i], "[") && i > 0 && (tokens[i - 1].text == "auto" || tokens[i - 1].text == "&" || tokens[i - 1].text == "&&")) {
            for (std::size_t k = i + 1; k < tokens.size() && !is(tokens[k], "]"); ++k)
                if (tokens[k].kind == TokenKind::Word) declared.emplace(tokens[k].text);
        }
        if (tokens[i].kind != TokenKind::Word) continue;
        if (after_a_type(tokens, i)) {
            declared.emplace(tokens[i].text);
            continue;
        }
        const bool qualified = i > 0 && (is(tokens[i - 1], ".") || is(tokens[i - 1], "->") || is(tokens[i - 1], "::"));
        const bool qualifier = i + 1 < tokens.size() && is(tokens[i + 1], "::");
        if (!qualified && !qualifier) used.emplace(tokens[i].text);
    }
    std::erase_if(used, [&](const std::string& name) { return declared.contains(name); });
    return used;
}

// The page functions a snippet on any page may call: the layout helpers and the list they take, the
// specimen filter and its overlay trigger, the icon, the text helpers, the element-id and list helpers
// and the shared demo data.
const std::set<std::string_view> SHARED = {
    "row", "spec_row", "col", "stretch_col", "wide_col", "field_col", "element_list", "demo_field", "fixed_demo",
    "spec", "spec_block", "icon", "overlay_demo", "specimen_body", "specimen_wanted", "para", "muted_para",
    "outcome_line", "centred_outcome_line", "code_block", "el_id", "els", "virtual_user", "languages",
    "language_items", "virtual_picker_items", "virtual_user_option", "picker_items",
};

// The functions a page names as its own and shows by name in its snippets (demo lists, content
// builders, validators, handlers), by page source.
const std::map<std::string_view, std::set<std::string_view>> PAGE_FUNCTIONS = {
    {"accordion_page.cpp", {"items", "toggle_key"}},
    {"alert_page.cpp", {"item"}},
    {"autocomplete_page.cpp", {"state_items"}},
    {"avatar_group_page.cpp", {"overlap_group", "users"}},
    {"badge_page.cpp", {"avatar_box"}},
    {"breadcrumbs_page.cpp", {"crumbs"}},
    {"button_page.cpp", {"start_upload"}},
    {"calendar_page.cpp", {"demo_calendar"}},
    {"card_page.cpp", {"card", "submitted_toast"}},
    {"checkbox_group_page.cpp", {"group_options"}},
    {"color_picker_page.cpp", {"palette"}},
    {"color_swatch_page.cpp", {"palette"}},
    {"color_swatch_picker_page.cpp", {"palette", "colors_from_texts"}},
    {"color_field_page.cpp", {"submitted_toast"}},
    {"combo_box_page.cpp", {"animal_items"}},
    {"date_field_page.cpp", {"submitted_toast"}},
    {"date_picker_page.cpp", {"demo_calendar", "submitted_toast"}},
    {"date_range_picker_page.cpp", {"demo_range", "submitted_toast"}},
    {"dropdown_page.cpp", {"plain"}},
    {"fieldset_page.cpp",
     {"profile_name_rule", "profile_bio_rule", "email_address_rule", "push_submitted_toast", "push_invalid_toast"}},
    {"form_page.cpp",
     {"email_address_rule", "password_strength_rule", "push_submitted_toast", "push_invalid_toast",
      "seed_server_record", "current_server_record", "new_response_pressed", "report_submission",
      "report_blocked_submission", "run_shared_press_handler"}},
    {"input_otp_page.cpp", {"submitted_toast"}},
    {"kbd_page.cpp", {"chord", "light_chord", "abbr", "content", "prose", "word"}},
    {"label_and_messages_page.cpp", {"password_length_rule", "username_rule"}},
    {"list_box_page.cpp",
     {"usage_person_row", "virtual_users", "virtual_users_described", "virtual_list_row", "large_tree_items",
      "large_tree_expanded_keys"}},
    {"modal_page.cpp", {"email_address_rule"}},
    {"number_field_page.cpp", {"submitted_toast"}},
    {"popover_page.cpp", {"set_popover_open"}},
    {"radio_group_page.cpp", {"plans", "v3_plans"}},
    {"range_calendar_page.cpp", {"demo_range"}},
    {"select_page.cpp",
     {"state_items", "variant_selects", "swatch_picker_items", "layout_picker_items", "check_mark_indicator",
      "open_sign_indicator", "numbered_language_value", "swatch_leading", "swatch_content"}},
    {"separator_page.cpp", {"resizable_pane", "layout_text", "separator_content_row"}},
    {"sheet_page.cpp", {"sheet_scroll_row"}},
    {"surface_page.cpp", {"panel"}},
    {"table_page.cpp", {"build", "cell"}},
    {"tabs_page.cpp", {"items", "tabs"}},  // `tabs(a, b, c)`: tab items are move-only, so no braced list
    {"tag_group_page.cpp", {"tags"}},
    {"time_field_page.cpp", {"submitted_toast"}},
    {"toast_page.cpp", {"toast_promise_work", "toast_setup"}},  // the Setup example's fixed text
    {"toolbar_page.cpp", {"bar"}},
    {"tooltip_page.cpp", {"token_legend"}},
};

// The names `header` declares directly in the library's namespace `orvane`: classes, enumerations,
// aliases, functions, variables and the namespaces inside it (but the detail ones).
std::set<std::string, std::less<>> exported_names(std::string_view header) {
    const std::vector<CodeToken> tokens = gallery::tokenize_code(header);
    std::set<std::string, std::less<>> names;
    constexpr std::string_view BLOCK = "{";  // a scope that is no namespace
    std::vector<std::string> scopes;         // per open "{": the namespace path it opens, or BLOCK
    int parens = 0;
    auto word = [&](std::size_t i) { return i < tokens.size() && tokens[i].kind == TokenKind::Word; };
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CodeToken& t = tokens[i];
        if (is(t, "(")) ++parens;
        if (is(t, ")")) --parens;
        if (is(t, "}") && !scopes.empty()) scopes.pop_back();
        if (is(t, "{")) {
            std::size_t k = i;
            while (k > 0 && (word(k - 1) || is(tokens[k - 1], "::")) && tokens[k - 1].text != "namespace") --k;
            if (k == 0 || tokens[k - 1].text != "namespace") {
                scopes.emplace_back(BLOCK);
                continue;
            }
            std::string path = scopes.empty() ? std::string() : scopes.back();
            for (std::size_t n = k; n < i; ++n) path += tokens[n].text;
            constexpr std::string_view LIBRARY = "orvane::";
            if (path.size() > LIBRARY.size() && path.starts_with(LIBRARY) &&
                path.find("::", LIBRARY.size()) == std::string::npos && !path.ends_with("detail"))
                names.emplace(path.substr(LIBRARY.size()));
            scopes.push_back(path + "::");
            continue;
        }
        if (parens != 0 || scopes.empty() || scopes.back() != "orvane::" || t.kind != TokenKind::Word) continue;
        if (t.text == "template" && i + 1 < tokens.size() && is(tokens[i + 1], "<")) {
            // The parameters are no declarations of the namespace.
            int depth = 0;
            for (++i; i < tokens.size(); ++i) {
                if (is(tokens[i], "<")) ++depth;
                if (is(tokens[i], ">")) --depth;
                if (is(tokens[i], ">>")) depth -= 2;
                if (depth <= 0) break;
            }
            continue;
        }
        if (t.text == "namespace") {
            while (i + 1 < tokens.size() && (word(i + 1) || is(tokens[i + 1], "::"))) ++i;
            continue;
        }
        std::size_t name = tokens.size();
        if (t.text == "class" || t.text == "struct" || t.text == "union" || t.text == "enum") {
            name = i + 1;
            if (word(name) && (tokens[name].text == "class" || tokens[name].text == "struct")) ++name;
            while (name < tokens.size() && is(tokens[name], "[")) name = after_brackets(tokens, name);  // [[nodiscard]]
            // The rest of the head (a base, an underlying type) declares nothing.
            i = name;
            while (i + 1 < tokens.size() && !is(tokens[i + 1], "{") && !is(tokens[i + 1], ";")) ++i;
        } else if (t.text == "using" && word(i + 1) && tokens[i + 1].text != "namespace") {
            name = i + 1;  // "using Name = ...", or the last name of "using a::b::Name;"
            while (name + 2 < tokens.size() && is(tokens[name + 1], "::") && word(name + 2)) name += 2;
        } else if ((t.text == "ORVANE_ENUM" || t.text == "ORVANE_ENUM_EXT") && i + 1 < tokens.size() &&
                   is(tokens[i + 1], "(")) {
            name = i + 2;
        } else if (t.text != "operator" && after_a_type(tokens, i) && i + 1 < tokens.size() &&
                   (is(tokens[i + 1], "(") || is(tokens[i + 1], "=") || is(tokens[i + 1], "{") ||
                    is(tokens[i + 1], ";") || is(tokens[i + 1], "["))) {
            name = i;
        }
        if (word(name)) names.emplace(tokens[name].text);
    }
    return names;
}

// Whether `tokens[i]` (a name) is declared here rather than used: it follows a type and no "::", template
// arguments, a declarator or another name follows it.
bool declared_here(const std::vector<CodeToken>& tokens, std::size_t i) {
    if (!after_a_type(tokens, i)) return false;
    if (i + 1 == tokens.size()) return true;
    const CodeToken& next = tokens[i + 1];
    return next.kind != TokenKind::Word && !is(next, "::") && !is(next, "<") && !is(next, "&") && !is(next, "&&") &&
           !is(next, "*") && !is(next, "...");
}

// The names `text` declares: variables, parameters, functions and structured bindings, and with
// `aliases` the names its alias declarations and using-declarations bring in ("using K = ...",
// "using o::Name;").
std::set<std::string, std::less<>> declared_names(std::string_view text, bool aliases) {
    const std::vector<CodeToken> tokens = gallery::tokenize_code(text);
    std::set<std::string, std::less<>> declared;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const CodeToken& t = tokens[i];
        if (is(t, "[") && i > 0 && (tokens[i - 1].text == "auto" || is(tokens[i - 1], "&") || is(tokens[i - 1], "&&"))) {
            for (std::size_t k = i + 1; k < tokens.size() && !is(tokens[k], "]"); ++k)
                if (tokens[k].kind == TokenKind::Word) declared.emplace(tokens[k].text);
        }
        if (t.kind != TokenKind::Word) continue;
        if (t.text == "using") {
            if (i + 1 == tokens.size() || tokens[i + 1].text == "namespace") continue;
            std::size_t name = i + 1;
            while (name + 2 < tokens.size() && is(tokens[name + 1], "::") && tokens[name + 2].kind == TokenKind::Word) name += 2;
            if (aliases && tokens[name].kind == TokenKind::Word) declared.emplace(tokens[name].text);
            i = name;
            continue;
        }
        if (declared_here(tokens, i)) declared.emplace(t.text);
    }
    return declared;
}

// The names `snippet` writes bare (not after ".", "->" or "::"; a qualifier such as "Variant" in
// "Variant::Primary" included), less those it declares itself.
std::set<std::string, std::less<>> bare_names(std::string_view snippet) {
    const std::vector<CodeToken> tokens = gallery::tokenize_code(snippet);
    std::set<std::string, std::less<>> used;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != TokenKind::Word) continue;
        const bool qualified = i > 0 && (is(tokens[i - 1], ".") || is(tokens[i - 1], "->") || is(tokens[i - 1], "::"));
        if (!qualified) used.emplace(tokens[i].text);
    }
    const std::set<std::string, std::less<>> declared = declared_names(snippet, true);
    std::erase_if(used, [&](const std::string& name) { return declared.contains(name); });
    return used;
}

struct Offence {
    std::string page, name, snippet;
};

struct PageSource {
    std::string name;                              // the file name
    std::string text;
    std::set<std::string, std::less<>> included;  // the functions of the page headers it includes
};

// Every use of a page function that neither the shared vocabulary nor the page's own list allows, in
// the snippets of `pages`.
std::vector<Offence> hidden_helpers(const std::vector<PageSource>& pages) {
    std::vector<Offence> found;
    for (const PageSource& page : pages) {
        std::set<std::string, std::less<>> functions = function_names(page.text);
        functions.insert(page.included.begin(), page.included.end());
        const auto own = PAGE_FUNCTIONS.find(page.name);
        for (const std::string& snippet : captured_arguments(page.text, "ORVANE_SPECIMEN")) {
            for (const std::string& name : names_used(snippet)) {
                if (!functions.contains(name) || SHARED.contains(name)) continue;
                if (own != PAGE_FUNCTIONS.end() && own->second.contains(name)) continue;
                found.push_back({page.name, name, snippet});
            }
        }
    }
    return found;
}

// Every library name that a snippet of `page` writes without its namespace and does not declare itself:
// copied into a program, such a snippet does not compile.
std::vector<Offence> bare_library_names(const PageSource& page, const std::set<std::string, std::less<>>& library) {
    // A name the page declares itself (a variable the snippet reads, a page function) is the page's;
    // an alias of a library name is not.
    const std::set<std::string, std::less<>> own = declared_names(page.text, false);
    std::vector<Offence> found;
    for (const std::string& snippet : captured_arguments(page.text, "ORVANE_SPECIMEN")) {
        for (const std::string& name : bare_names(snippet)) {
            if (library.contains(name) && !own.contains(name) && !page.included.contains(name))
                found.push_back({page.name, name, snippet});
        }
    }
    return found;
}

TEST(PageSnippets, FindLibraryNamesWrittenWithoutTheirNamespace) {
    const std::string header = R"(
namespace orvane {
namespace detail { struct Hidden {}; }
namespace icons { inline constexpr int PLUS = 1; }
ORVANE_ENUM(Variant, Primary, Secondary);
template <class T> class Slider { public: Slider&& label(T value) &&; int inner; };
struct SliderMark;
enum class Placement : unsigned char { Top };
using Keys = std::vector<ui::SharedString>;
[[nodiscard]] ui::AnyElement divider(int size = 1);
inline constexpr float RAIL = 4;
}  // namespace orvane
namespace orvane::util { struct Tool {}; }
namespace ui { struct Text {}; }
)";
    EXPECT_EQ(exported_names(header), (std::set<std::string, std::less<>>{"Keys", "Placement", "RAIL", "Slider", "SliderMark",
                                                                        "Variant", "divider", "icons", "util"}));
    // The page's own names (a variable, a function, one from a page header) are no offence, nor is a
    // name the snippet declares; an alias the page makes of a library name is.
    const std::string page = R"(
using Variant = o::Variant;
ui::AnyElement util(int n) { return col(n); }
ui::AnyElement demo_page(ui::App& app) {
    const KeySet Keys = app.keys();
    sections.emplace_back("A", ORVANE_SPECIMEN(col(o::Slider<int>("a").label(1), Slider<int>("b"), ui::Text("Slider"))));
    sections.emplace_back("B", ORVANE_SPECIMEN(row(o::Button("b").variant(Variant::Primary), divider(), util(Keys))));
    sections.emplace_back("C", ORVANE_SPECIMEN([](o::Placement RAIL, const Placement& p) { return col(RAIL, p, T(), icons()); }(o::Placement::Top, {})));
    sections.emplace_back("D", ORVANE_SPECIMEN([] { using o::icons::PLUS; using o::SliderMark; return col(std::vector<SliderMark>{}, PLUS, icons::PLUS); }()));
}
)";
    std::vector<std::string> names;
    for (const Offence& o : bare_library_names({"demo_page.cpp", page, {"icons"}}, exported_names(header)))
        names.push_back(o.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Slider", "Variant", "divider", "Placement"}));
}

TEST(PageSnippets, FindHelpersTheyCallOrPassAndTheLambdasTheyDoNotBind) {
    const std::string page = R"(
namespace gallery::pages {
namespace {
ui::AnyElement badge_row(std::string_view label) { return row(ui::Text(label)); }
template <class T>
[[nodiscard]] o::Kbd key_of(T key) { return o::Kbd().child(o::KbdAbbr(key)); }
struct Local { ui::AnyElement method(int n) { ui::AnyElement inner(n); return inner; } };
}  // namespace
ui::AnyElement demo_page(ui::App& app) {
    auto shared_slot = [&](ui::AnyElement e) { return col(std::move(e)); };
    sections.emplace_back("A", ORVANE_SPECIMEN(col(badge_row("x"), els(keys | std::views::transform(key_of)))));
    sections.emplace_back("B", ORVANE_SPECIMEN(shared_slot(o::Kbd().method(1))));
    const std::string_view computed = [&] { return std::string_view("c"); }();
    sections.emplace_back("C", ORVANE_SPECIMEN([&] { auto own = [](int n) { return n; }; return row(own(1), inner, computed); }()));
    sections.emplace_back("D", ORVANE_SPECIMEN(specimen_body("d", fixed_demo(80, shared_row()), app)));
}
}  // namespace gallery::pages
)";
    std::vector<std::string> names;
    for (const Offence& o : hidden_helpers({{"demo_page.cpp", page, {"shared_row"}}})) names.push_back(o.name);
    EXPECT_EQ(names, (std::vector<std::string>{"badge_row", "key_of", "shared_slot", "shared_row"}));
}

std::string read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The headers of the gallery's pages that `text` includes, directly or through another, as paths
// relative to the gallery's sources.
void included_pages_headers(const std::filesystem::path& sources, std::string_view text,
                            std::set<std::string, std::less<>>& headers) {
    for (const CodeToken& t : gallery::tokenize_code(text)) {
        if (t.kind != TokenKind::Directive) continue;
        const std::size_t open = t.text.find("#include \"pages/");
        if (open == std::string_view::npos) continue;
        const std::size_t start = open + std::string_view("#include \"").size();
        const std::string header(t.text.substr(start, t.text.find('"', start) - start));
        if (headers.insert(header).second) included_pages_headers(sources, read(sources / header), headers);
    }
}

// Every page source of the gallery, with the functions of the page headers it includes.
std::vector<PageSource> gallery_pages() {
    const std::filesystem::path sources = ORVANE_SOURCE_DIR "/gallery/src";
    std::vector<PageSource> pages;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sources / "pages")) {
        const std::filesystem::path& path = entry.path();
        if (!entry.is_regular_file() || (path.extension() != ".cpp" && path.extension() != ".inc")) continue;
        PageSource page{path.filename().string(), read(path), {}};
        std::set<std::string, std::less<>> headers;
        included_pages_headers(sources, page.text, headers);
        for (const std::string& header : headers) page.included.merge(function_names(read(sources / header)));
        pages.push_back(std::move(page));
    }
    return pages;
}

// The names the library's public headers declare in its namespace.
std::set<std::string, std::less<>> library_names() {
    std::set<std::string, std::less<>> names;
    for (const auto& module : std::filesystem::directory_iterator(ORVANE_SOURCE_DIR)) {
        const std::filesystem::path include = module.path() / "include" / "orvane";
        if (!std::filesystem::is_directory(include)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(include))
            if (entry.is_regular_file() && entry.path().extension() == ".hpp") names.merge(exported_names(read(entry.path())));
    }
    return names;
}

TEST(PageSnippets, ShowTheConstructionNotAPageHelper) {
    const std::vector<PageSource> pages = gallery_pages();
    ASSERT_GT(pages.size(), 60u);
    for (const Offence& o : hidden_helpers(pages))
        ADD_FAILURE() << o.page << ": a snippet calls the page helper `" << o.name << "`:\n" << o.snippet;
}

TEST(PageSnippets, NameTheLibraryThroughItsNamespace) {
    const std::set<std::string, std::less<>> library = library_names();
    ASSERT_TRUE(library.contains("Button") && library.contains("Variant")) << "the library's headers were not read";
    for (const PageSource& page : gallery_pages()) {
        for (const Offence& o : bare_library_names(page, library))
            ADD_FAILURE() << o.page << ": a snippet names `" << o.name << "` without `o::`:\n" << o.snippet;
    }
}

// The snippet of the section titled `title` in a page source: the first capture after the title.
std::string section_snippet(std::string_view source, std::string_view title) {
    const std::size_t at = source.find(std::string("\"") + std::string(title) + "\",");
    if (at == std::string_view::npos) return {};
    const std::vector<std::string> after = captured_arguments(source.substr(at), "ORVANE_SPECIMEN");
    return after.empty() ? std::string() : after.front();
}

TEST(PageSnippets, NamedSectionsSpellOutTheirConstruction) {
    struct {
        const char* page;
        const char* title;
        std::vector<std::string_view> shows, hides;
    } const cases[] = {
        {"overlays/popover_page.cpp", "Placement",
         {"gallery.demo_overlay(id)", "ui::Div placement_slot", "specimen_body(id, std::move(placement_slot), app)",
          "set_popover_open(g.popover_open, g.demo_flags, id, next)"},
         {"popover_placement_specimen"}},
        {"layout/separator_page.cpp", "Resizable Panels",
         {".border_color(colors.border)", ".on_resize(change(cx", "g.resizable_sizes = ", "resizable_pane(\"Sidebar\", app)"},
         {"panel_frame", "report_panel_sizes"}},
        {"layout/separator_page.cpp", "Collapsible Panels",
         {".border_color(colors.border)", ".on_resize_end(change(cx", "g.resizable_settled = "},
         {"panel_frame", "report_settled_sizes"}},
        {"display/kbd_page.cpp", "Variants",
         {".child(o::KbdAbbr(K::Shift))", ".variant(o::KbdVariant::Light)", "light_chord(K::Command, letter)"},
         {"variant_row", "redo()"}},
    };
    for (const auto& c : cases) {
        const std::string snippet =
            section_snippet(read(ORVANE_SOURCE_DIR "/gallery/src/pages/components/" + std::string(c.page)), c.title);
        ASSERT_FALSE(snippet.empty()) << c.page << " / " << c.title;
        for (std::string_view text : c.shows) EXPECT_NE(snippet.find(text), std::string::npos) << c.title << " lacks " << text;
        for (std::string_view text : c.hides) EXPECT_EQ(snippet.find(text), std::string::npos) << c.title << " calls " << text;
    }
}

}  // namespace
}  // namespace snippet_format
