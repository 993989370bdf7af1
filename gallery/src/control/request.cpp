#include "control/request.hpp"

#include <algorithm>
#include <array>
#include <type_traits>

#include "text_util.hpp"
#include "ui/text/utf8.hpp"

namespace gallery::control {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

std::unexpected<std::string> fail(std::string_view what, std::string_view detail = {}) {
    std::string message(what);
    message += detail;
    return std::unexpected(std::move(message));
}

// A two-word value: `first` reads as false, `second` as true.
std::expected<bool, std::string> two_words(std::string_view key, std::string_view value, std::string_view first,
                                           std::string_view second) {
    if (value == first) return false;
    if (value == second) return true;
    std::string message(key);
    message += " must be ";
    message += first;
    message += " or ";
    message += second;
    return std::unexpected(std::move(message));
}

std::expected<float, std::string> coordinate(std::string_view part) {
    if (auto v = text::parse_decimal_f32(ui::text::trim_white_space(part))) return *v;
    return fail("bad coordinate: ", part);
}

std::expected<StepScroll, std::string> parse_scroll(std::string_view arg) {
    const std::size_t comma = arg.rfind(',');
    if (comma == std::string_view::npos) return fail("expected x,y,dy: ", arg);
    const std::string_view delta_text = arg.substr(comma + 1);
    const auto dy = text::parse_decimal_f32(ui::text::trim_white_space(delta_text));
    if (!dy) return fail("bad delta: ", delta_text);
    auto at = parse_point(arg.substr(0, comma));
    if (!at) return std::unexpected(std::move(at.error()));
    return StepScroll{*at, *dy};
}

std::expected<std::vector<InputStep>, std::string> parse_steps(std::string_view value) {
    std::vector<InputStep> steps;
    for (std::string_view token : text::split_white_space(value)) {
        auto step = parse_input_step(token);
        if (!step) return std::unexpected(std::move(step.error()));
        steps.push_back(std::move(*step));
    }
    return steps;
}

template <class T>
struct Point1 {
    static InputStep make(ui::Point p) { return T{p}; }
};

}  // namespace

bool operator==(const InputStep& a, const InputStep& b) {
    if (a.index() != b.index()) return false;
    return std::visit(
        [&](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            const T& y = std::get<T>(b);
            if constexpr (std::is_same_v<T, StepScroll>) return x.at == y.at && x.dy == y.dy;
            else if constexpr (std::is_same_v<T, StepKey>) return x.keystroke == y.keystroke;
            else if constexpr (std::is_same_v<T, StepType>) return x.text == y.text;
            else if constexpr (std::is_same_v<T, StepExit>) return true;
            else if constexpr (std::is_same_v<T, StepWait>) return x.ms == y.ms;
            else return x.at == y.at;
        },
        a);
}

std::expected<ui::Point, std::string> parse_point(std::string_view text) {
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return fail("expected x,y: ", text);
    const auto x = coordinate(text.substr(0, comma));
    if (!x) return std::unexpected(x.error());
    const auto y = coordinate(text.substr(comma + 1));
    if (!y) return std::unexpected(y.error());
    return ui::Point{*x, *y};
}

std::expected<InputStep, std::string> parse_input_step(std::string_view token) {
    const std::size_t colon = token.find(':');
    const std::string_view verb = token.substr(0, colon);
    const std::string_view arg = colon == std::string_view::npos ? std::string_view{} : token.substr(colon + 1);

    using PointStep = InputStep (*)(ui::Point);
    constexpr std::array<std::pair<std::string_view, PointStep>, 5> point_steps = {{
        {"move", Point1<StepMove>::make},
        {"drag", Point1<StepDrag>::make},
        {"down", Point1<StepDown>::make},
        {"up", Point1<StepUp>::make},
        {"click", Point1<StepClick>::make},
    }};
    for (const auto& [name, make] : point_steps) {
        if (verb != name) continue;
        auto at = parse_point(arg);
        if (!at) return std::unexpected(std::move(at.error()));
        return make(*at);
    }
    if (verb == "scroll") {
        auto scroll = parse_scroll(arg);
        if (!scroll) return std::unexpected(std::move(scroll.error()));
        return *scroll;
    }
    if (verb == "key" && !arg.empty()) return StepKey{std::string(arg)};
    if (verb == "type" && !arg.empty()) {
        std::string typed(arg);
        std::replace(typed.begin(), typed.end(), '_', ' ');
        return StepType{std::move(typed)};
    }
    if (verb == "exit") return StepExit{};
    if (verb == "wait") {
        if (auto ms = text::parse_unsigned_u64(arg)) return StepWait{*ms};
        return fail("bad wait: ", arg);
    }
    return fail("unknown input step: ", token);
}

std::expected<ControlRequest, std::string> parse_request(std::string_view text) {
    while (text.starts_with(UTF8_BOM)) text.remove_prefix(UTF8_BOM.size());

    ControlRequest request;
    std::vector<std::string_view> seen;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view raw_line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);

        const std::string_view line = ui::text::trim_white_space(raw_line);
        if (line.empty()) continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) return fail("expected key=value");
        const std::string_view key = ui::text::trim_white_space(line.substr(0, eq));
        const std::string_view value = ui::text::trim_white_space(line.substr(eq + 1));

        if (std::find(seen.begin(), seen.end(), key) != seen.end()) return fail("duplicate key: ", key);
        seen.push_back(key);

        std::expected<bool, std::string> word;
        if (key == "seq") {
            request.seq = value;
        } else if (key == "section") {
            request.section = value;
        } else if (key == "specimen") {
            if (value.empty()) return fail("specimen must be nonempty");
            request.specimen = std::string(value);
        } else if (key == "page") {
            request.page = Page::from_title(value);
            if (!request.page) return fail("unknown page: ", value);
        } else if (key == "input") {
            auto steps = parse_steps(value);
            if (!steps) return std::unexpected(std::move(steps.error()));
            request.steps = std::move(*steps);
        } else if (key == "theme") {
            if (!(word = two_words(key, value, "light", "dark"))) return std::unexpected(word.error());
            request.dark = *word;
        } else if (key == "motion") {
            if (!(word = two_words(key, value, "full", "reduce"))) return std::unexpected(word.error());
            request.reduce_motion = *word;
        } else if (key == "preview") {
            if (!(word = two_words(key, value, "gallery", "component"))) return std::unexpected(word.error());
            request.preview = *word;
        } else if (key == "overlays") {
            if (!(word = two_words(key, value, "0", "1"))) return std::unexpected(word.error());
            request.overlays = *word;
        } else if (key == "reset") {
            if (!(word = two_words(key, value, "0", "1"))) return std::unexpected(word.error());
            request.reset = *word;
        } else {
            return fail("unknown key: ", key);
        }
        if (key != "seq" && key != "input") request.input_only = false;
    }

    if (request.seq.empty()) return fail("seq must be nonempty");
    if (request.specimen && request.preview != true) return fail("specimen requires preview=component");
    return request;
}

}  // namespace gallery::control
