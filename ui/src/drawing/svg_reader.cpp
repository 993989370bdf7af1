/*
 * Reads a small subset of SVG into flat arrays of verbs and points, and replays them on a cairo
 * context. Parsing works on a string view whose front the helpers consume, and it gives up on the
 * whole document at the first thing outside the subset, so the caller can use another renderer.
 * Root attributes form a default style, which each shape copies and overrides before its geometry
 * goes through Builder. Drawing walks the shapes in document order and takes from the points
 * exactly what Builder stored for each verb, so the two must change together.
 */
#include "drawing/svg_reader.hpp"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

namespace ui::detail {

namespace {

using Verb = SimpleSvg::Verb;
using Style = SimpleSvg::Style;

// Icons are a few kilobytes; anything much larger is not one and goes to librsvg.
constexpr std::size_t MAX_DOCUMENT = 1 << 20;
// Geometry beyond this is no icon's, and keeps the viewport transform finite.
constexpr double MAX_COORDINATE = 1e9;

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Takes the view by reference and advances it, as the take_ helpers below do.
void skip_spaces(std::string_view& s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
}

// One number of the SVG grammar (sign, digits, fraction, exponent) from the front of `s`. A dot or an
// exponent marker not followed by digits ends the number there, so "1.e" reads as "1".
bool take_number(std::string_view& s, double& out) {
    // The view moves only on success, at the end. On failure `s` is unchanged, though `out` may
    // already have been written.
    std::size_t i = 0;
    const std::size_t n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t int_start = i;
    while (i < n && is_digit(s[i])) ++i;
    bool digits = i > int_start;
    // The dot needs a digit after it but none before: ".5" is a number, while "5." reads as 5 and
    // leaves the dot for the caller.
    if (i + 1 < n && s[i] == '.' && is_digit(s[i + 1])) {
        ++i;
        while (i < n && is_digit(s[i])) ++i;
        digits = true;
    }
    if (!digits) return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        // A second index looks ahead so that a failed exponent costs nothing: "1em" gives 1 and
        // leaves "em".
        std::size_t j = i + 1;
        if (j < n && (s[j] == '+' || s[j] == '-')) ++j;
        if (j < n && is_digit(s[j])) {
            while (j < n && is_digit(s[j])) ++j;
            i = j;
        }
    }
    // std::from_chars does not accept a leading plus, so it is stepped over; a minus is passed
    // through.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    const char* last = s.data() + i;
    auto [end, ec] = std::from_chars(first, last, out, std::chars_format::general);
    // A value such as "1e400" fails in from_chars. The negated comparison refuses large magnitudes
    // and would refuse a NaN too.
    if (ec != std::errc() || end != last || !(std::abs(out) <= MAX_COORDINATE)) return false;
    s.remove_prefix(i);
    return true;
}

// A whole attribute value that is one number, optionally in px.
bool number_value(std::string_view s, double& out, bool px_allowed = false) {
    // Surrounding spaces are not skipped, so " 5" is refused, as are units such as "%". "24px"
    // passes only where `px_allowed` is set.
    if (!take_number(s, out)) return false;
    if (px_allowed && s == "px") return true;
    return s.empty();
}

// Numbers separated by whitespace and at most one comma each ("0 0 24 24", "1,2 3,4").
bool number_list(std::string_view s, std::vector<double>& out) {
    skip_spaces(s);
    // A sign may also separate numbers: "1-2" gives 1 and -2. A doubled comma fails in take_number
    // and a trailing one below. An empty list succeeds with no numbers, so callers check the
    // count.
    while (!s.empty()) {
        double v = 0;
        if (!take_number(s, v)) return false;
        out.push_back(v);
        skip_spaces(s);
        if (!s.empty() && s.front() == ',') {
            s.remove_prefix(1);
            skip_spaces(s);
            if (s.empty()) return false;
        }
    }
    return true;
}

// Appends one outline to the document's shared arrays and tracks the current point for relative
// commands. Move and Line store two doubles, Curve six and Close none; draw_simple_svg relies on
// these counts.
struct Builder {
    std::vector<Verb>& verbs;
    std::vector<double>& points;
    double x = 0, y = 0;              // current point
    double start_x = 0, start_y = 0;  // of the current subpath

    void move(double px, double py) {
        verbs.push_back(Verb::Move);
        points.insert(points.end(), {px, py});
        x = start_x = px;
        y = start_y = py;
    }
    void line(double px, double py) {
        verbs.push_back(Verb::Line);
        points.insert(points.end(), {px, py});
        x = px;
        y = py;
    }
    void curve(double x1, double y1, double x2, double y2, double px, double py) {
        verbs.push_back(Verb::Curve);
        points.insert(points.end(), {x1, y1, x2, y2, px, py});
        x = px;
        y = py;
    }
    void close() {
        verbs.push_back(Verb::Close);
        // Closing returns to the start of the subpath: after "M1 1h2z" a following "l1 0" runs
        // from (1,1) to (2,1).
        x = start_x;
        y = start_y;
    }

    // An elliptical arc from the current point, as cubic Béziers of at most a quarter turn each
    // (endpoint to centre parameterisation, with out-of-range radii scaled up).
    void arc(double rx, double ry, double angle, bool large, bool sweep, double x2, double y2) {
        const double x1 = x, y1 = y;
        // An arc that ends where it starts draws nothing, so a full circle has to be built from
        // several arcs.
        if (x1 == x2 && y1 == y2) return;
        rx = std::abs(rx);
        ry = std::abs(ry);
        if (rx == 0 || ry == 0) {
            line(x2, y2);
            return;
        }
        const double phi = std::fmod(angle, 360.0) * std::numbers::pi / 180.0;
        const double c = std::cos(phi), s = std::sin(phi);
        const double dx = (x1 - x2) / 2, dy = (y1 - y2) / 2;
        // Half the chord, rotated into the ellipse's own axes, where the centre can be solved
        // without the rotation.
        const double x1p = c * dx + s * dy, y1p = -s * dx + c * dy;
        // Above 1 the radii are too short to span the endpoints. From (0,0) to (10,0) with radius
        // 2, lambda is 25/4 = 6.25 and k is 2.5, which gives radius 5, just enough.
        const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
        if (lambda > 1) {
            const double k = std::sqrt(lambda);
            rx *= k;
            ry *= k;
        }
        const double rx2 = rx * rx, ry2 = ry * ry;
        const double den = rx2 * y1p * y1p + ry2 * x1p * x1p;
        // After scaling, the numerator is zero in theory but can round to slightly below it; the
        // max keeps the square root from returning NaN.
        double coef = den > 0 ? std::sqrt(std::max(0.0, (rx2 * ry2 - den) / den)) : 0;
        // Two ellipses pass through both endpoints. The sign picks the centre that agrees with the
        // two flags.
        if (large == sweep) coef = -coef;
        const double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
        const double cx = c * cxp - s * cyp + (x1 + x2) / 2, cy = s * cxp + c * cyp + (y1 + y2) / 2;
        // u and v point from the centre to the start and the end on the unit circle, so theta is
        // the start angle and delta the signed turn between them.
        const double ux = (x1p - cxp) / rx, uy = (y1p - cyp) / ry;
        const double vx = (-x1p - cxp) / rx, vy = (-y1p - cyp) / ry;
        const double theta = std::atan2(uy, ux);
        double delta = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
        // atan2 gives the shorter way round, so a turn against the sweep direction is replaced by
        // its complement: -90° with sweep set becomes 270°.
        if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
        if (sweep && delta < 0) delta += 2 * std::numbers::pi;
        if (!std::isfinite(delta) || !std::isfinite(cx) || !std::isfinite(cy)) {
            line(x2, y2);  // only reachable with extreme values; the caller checks the points
            return;
        }
        // The small subtraction stops rounding from adding a segment, so a turn a hair over 90°
        // remains one curve. A 270° turn gives three.
        const int segments = std::clamp(static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-3)), 1, 4);
        const double step = delta / segments;
        // Length of the control handles as a fraction of the tangent. For a quarter turn it is 4/3
        // · tan(22.5°), about 0.5523.
        const double t = 4.0 / 3.0 * std::tan(step / 4);
        // Gives the point on the rotated ellipse at angle `a`, and the derivative there, which
        // sets the direction of the handles.
        auto at = [&](double a, double& px, double& py, double& tx, double& ty) {
            const double ca = std::cos(a), sa = std::sin(a);
            px = cx + rx * ca * c - ry * sa * s;
            py = cy + rx * ca * s + ry * sa * c;
            tx = -rx * sa * c - ry * ca * s;
            ty = -rx * sa * s + ry * ca * c;
        };
        double px = 0, py = 0, tx = 0, ty = 0;
        at(theta, px, py, tx, ty);
        for (int i = 0; i < segments; ++i) {
            double qx = 0, qy = 0, ux2 = 0, uy2 = 0;
            at(theta + step * (i + 1), qx, qy, ux2, uy2);
            const bool last = i + 1 == segments;
            // The last curve ends on the requested endpoint itself rather than the computed one,
            // so rounding neither opens a gap nor shifts the current point.
            curve(px + t * tx, py + t * ty, qx - t * ux2, qy - t * uy2, last ? x2 : qx, last ? y2 : qy);
            px = qx;
            py = qy;
            tx = ux2;
            ty = uy2;
        }
    }
};

// Path data with every command, implicit repeats and relative forms. Any error refuses the path
// (librsvg then draws what precedes the error, as SVG asks).
bool read_path(std::string_view d, Builder& b) {
    skip_spaces(d);
    // Path data must open with a move. Empty data is refused as well.
    if (d.empty() || (d.front() != 'M' && d.front() != 'm')) return false;
    // The reflected control points of S and T follow only their own kind of curve.
    double last_cubic_x = 0, last_cubic_y = 0, last_quad_x = 0, last_quad_y = 0;
    // The last command carried out, upper-cased, or 0 before the first. S and T consult it to
    // decide whether there is a control point to reflect.
    char previous = 0;
    auto separator = [&] {
        skip_spaces(d);
        if (!d.empty() && d.front() == ',') {
            d.remove_prefix(1);
            skip_spaces(d);
        }
    };
    // A flag is exactly one character and needs no separator after it, so "a1 1 0 01.5 .5" reads
    // flags 0 and 1 and then the end point .5 .5. Reading flags with take_number would swallow
    // "01.5" whole.
    auto flag = [&](bool& out) {
        separator();
        if (d.empty() || (d.front() != '0' && d.front() != '1')) return false;
        out = d.front() == '1';
        d.remove_prefix(1);
        return true;
    };
    auto starts_number = [&] {
        return !d.empty() && (is_digit(d.front()) || d.front() == '.' || d.front() == '-' || d.front() == '+');
    };
    while (true) {
        skip_spaces(d);
        if (d.empty()) return true;
        char cmd = d.front();
        d.remove_prefix(1);
        const bool relative = cmd >= 'a' && cmd <= 'z';
        const char upper = relative ? static_cast<char>(cmd - 'a' + 'A') : cmd;
        // Z takes no arguments, so it goes straight to the next command and never reaches the
        // repeat loop.
        if (upper == 'Z') {
            b.close();
            previous = 'Z';
            continue;
        }
        // Each command letter is followed by the number of arguments it takes, so C finds "6".
        static constexpr std::string_view ARGUMENTS = "M2L2H1V1C6S4Q4T2A7";
        const std::size_t at = ARGUMENTS.find(upper);
        // The letter test is needed because the table also holds digits: a stray "2" would be
        // found in it and taken for a command.
        if (upper < 'A' || upper > 'Z' || at == std::string_view::npos) return false;
        const int count = ARGUMENTS[at + 1] - '0';
        bool first = true;
        do {
            double v[7] = {};
            bool large = false, sweep = false;
            for (int i = 0; i < count; ++i) {
                if (upper == 'A' && (i == 3 || i == 4)) {
                    if (!flag(i == 3 ? large : sweep)) return false;
                    continue;
                }
                // A comma may stand between arguments but not straight after the command letter,
                // so "M,1 1" is refused.
                if (i > 0 || !first) separator();
                else skip_spaces(d);
                if (!take_number(d, v[i])) return false;
            }
            // Taken afresh for each set of arguments, before anything is added, so all the points
            // of one relative curve are measured from where that curve starts.
            const double ox = relative ? b.x : 0, oy = relative ? b.y : 0;
            char kind = upper;
            switch (upper) {
                case 'M':
                    if (first) {
                        b.move(ox + v[0], oy + v[1]);
                    } else {
                        // Extra pairs after a move are lines: "M0 0 10 0" moves to the origin and
                        // then draws to (10,0). Relative moves repeat as relative lines.
                        b.line(ox + v[0], oy + v[1]);
                        kind = 'L';
                    }
                    break;
                case 'L': b.line(ox + v[0], oy + v[1]); break;
                case 'H': b.line(ox + v[0], b.y); break;
                case 'V': b.line(b.x, oy + v[0]); break;
                case 'C':
                    b.curve(ox + v[0], oy + v[1], ox + v[2], oy + v[3], ox + v[4], oy + v[5]);
                    // Kept in absolute form, so a later S can reflect it whichever case either
                    // command uses.
                    last_cubic_x = ox + v[2];
                    last_cubic_y = oy + v[3];
                    break;
                case 'S': {
                    // After a cubic with second control (8,0) that ends at (10,0), the first
                    // control becomes (12,0). After any other command it is the current point.
                    const bool reflect = previous == 'C' || previous == 'S';
                    const double x1 = reflect ? 2 * b.x - last_cubic_x : b.x;
                    const double y1 = reflect ? 2 * b.y - last_cubic_y : b.y;
                    b.curve(x1, y1, ox + v[0], oy + v[1], ox + v[2], oy + v[3]);
                    last_cubic_x = ox + v[0];
                    last_cubic_y = oy + v[1];
                    break;
                }
                case 'Q':
                case 'T': {
                    double qx = 0, qy = 0, ex = 0, ey = 0;
                    if (upper == 'Q') {
                        qx = ox + v[0];
                        qy = oy + v[1];
                        ex = ox + v[2];
                        ey = oy + v[3];
                    } else {
                        const bool reflect = previous == 'Q' || previous == 'T';
                        qx = reflect ? 2 * b.x - last_quad_x : b.x;
                        qy = reflect ? 2 * b.y - last_quad_y : b.y;
                        ex = ox + v[0];
                        ey = oy + v[1];
                    }
                    // Saved because b.curve moves the current point, and used to raise the
                    // quadratic to a cubic. From (0,0) with control (3,6) to (6,0), the cubic's
                    // controls are (2,4) and (4,4).
                    const double sx = b.x, sy = b.y;
                    b.curve(sx + 2.0 / 3.0 * (qx - sx), sy + 2.0 / 3.0 * (qy - sy), ex + 2.0 / 3.0 * (qx - ex),
                            ey + 2.0 / 3.0 * (qy - ey), ex, ey);
                    // T must reflect the quadratic's own control point, not one of the derived
                    // cubic ones. A T also stores the point it worked out, so chains of T keep
                    // reflecting.
                    last_quad_x = qx;
                    last_quad_y = qy;
                    break;
                }
                case 'A':
                    // Builder::arc would take absolute values, so negative radii have to be
                    // refused before it is called.
                    if (v[0] < 0 || v[1] < 0) return false;
                    b.arc(v[0], v[1], v[2], large, sweep, ox + v[5], oy + v[6]);
                    break;
                default: return false;
            }
            previous = kind;
            first = false;
            // Another set of arguments may follow, after whitespace or one comma.
            skip_spaces(d);
            // A comma promises another set of arguments, so "L1 1,L2 2" is refused.
            if (!d.empty() && d.front() == ',') {
                d.remove_prefix(1);
                skip_spaces(d);
                if (!starts_number()) return false;
            }
        } while (starts_number());
    }
}

// Invalid makes the caller give up on the document. NotPresentation lets it try the name as
// geometry or as one of the few other attributes it accepts.
enum class Parsed { Handled, NotPresentation, Invalid };

// Colour names, rgb() and the like return false and so send the document elsewhere; `out` is then
// left as it was.
bool paint_value(std::string_view v, bool& out) {
    if (v == "none") {
        out = false;
        return true;
    }
    // The mask is coverage only: any opaque colour paints like currentColor.
    if (v == "currentColor") {
        out = true;
        return true;
    }
    // Only the three- and six-digit forms count, such as "#fff" and "#1a2b3c". The forms with an
    // alpha digit could be translucent and are not accepted.
    if ((v.size() == 4 || v.size() == 7) && v[0] == '#' &&
        std::all_of(v.begin() + 1, v.end(), [](char c) {
            return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        })) {
        out = true;
        return true;
    }
    return false;
}

// A keyword attribute's value (a cairo enum) stored as its byte; false for a word not in `table`.
template <class E, std::size_t N>
bool keyword_value(std::string_view v, const std::array<std::pair<std::string_view, E>, N>& table,
                   std::uint8_t& out) {
    for (const auto& [text, value] : table) {
        if (v == text) {
            // draw_simple_svg casts the byte back to the same cairo enum.
            out = static_cast<std::uint8_t>(value);
            return true;
        }
    }
    return false;
}

bool opacity_value(std::string_view v, double& out) {
    if (!number_value(v, out)) return false;
    // Out-of-range numbers are clamped rather than refused, so 1.5 becomes 1. A percentage fails
    // in number_value.
    out = std::clamp(out, 0.0, 1.0);
    return true;
}

// Applies one attribute to `style`. A failed value may already have been written there, so the
// style must be dropped on Invalid, as read_simple_svg does by returning.
Parsed presentation(std::string_view name, std::string_view v, Style& style) {
    auto ok = [](bool good) { return good ? Parsed::Handled : Parsed::Invalid; };
    if (name == "fill") return ok(paint_value(v, style.fill));
    if (name == "stroke") return ok(paint_value(v, style.stroke));
    if (name == "stroke-width") return ok(number_value(v, style.stroke_width) && style.stroke_width >= 0);
    if (name == "stroke-miterlimit") return ok(number_value(v, style.miter_limit) && style.miter_limit >= 1);
    if (name == "fill-opacity") return ok(opacity_value(v, style.fill_opacity));
    if (name == "stroke-opacity") return ok(opacity_value(v, style.stroke_opacity));
    if (name == "opacity") return ok(opacity_value(v, style.opacity));
    if (name == "fill-rule") {
        if (v != "nonzero" && v != "evenodd") return Parsed::Invalid;
        style.even_odd = v == "evenodd";
        return Parsed::Handled;
    }
    if (name == "stroke-linecap") {
        static constexpr std::array<std::pair<std::string_view, cairo_line_cap_t>, 3> CAPS = {
            {{"butt", CAIRO_LINE_CAP_BUTT}, {"round", CAIRO_LINE_CAP_ROUND}, {"square", CAIRO_LINE_CAP_SQUARE}}};
        return ok(keyword_value(v, CAPS, style.cap));
    }
    if (name == "stroke-linejoin") {
        static constexpr std::array<std::pair<std::string_view, cairo_line_join_t>, 3> JOINS = {
            {{"miter", CAIRO_LINE_JOIN_MITER}, {"round", CAIRO_LINE_JOIN_ROUND}, {"bevel", CAIRO_LINE_JOIN_BEVEL}}};
        return ok(keyword_value(v, JOINS, style.join));
    }
    return Parsed::NotPresentation;
}

enum class Kind { Path, Circle, Ellipse, Rect, Line, Polyline, Polygon };

// A name outside this table, such as "g" or "defs", ends the reading of the whole document.
std::optional<Kind> kind_of(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, Kind>, 7> KINDS = {{
        {"path", Kind::Path},
        {"circle", Kind::Circle},
        {"ellipse", Kind::Ellipse},
        {"rect", Kind::Rect},
        {"line", Kind::Line},
        {"polyline", Kind::Polyline},
        {"polygon", Kind::Polygon},
    }};
    for (auto [text, kind] : KINDS) {
        if (name == text) return kind;
    }
    return std::nullopt;
}

// The geometry attribute names of each kind, in the order their values are kept.
std::span<const std::string_view> geometry_names(Kind kind) {
    // add_shape picks values by position in these lists, so their order is fixed by the code
    // there. Six names is the most its arrays can hold.
    static constexpr std::string_view PATH[] = {"d"};
    static constexpr std::string_view CIRCLE[] = {"cx", "cy", "r"};
    static constexpr std::string_view ELLIPSE[] = {"cx", "cy", "rx", "ry"};
    static constexpr std::string_view RECT[] = {"x", "y", "width", "height", "rx", "ry"};
    static constexpr std::string_view LINE[] = {"x1", "y1", "x2", "y2"};
    static constexpr std::string_view POINTS[] = {"points"};
    switch (kind) {
        case Kind::Path: return PATH;
        case Kind::Circle: return CIRCLE;
        case Kind::Ellipse: return ELLIPSE;
        case Kind::Rect: return RECT;
        case Kind::Line: return LINE;
        case Kind::Polyline:
        case Kind::Polygon: return POINTS;
    }
    return {};
}

bool is_name_start(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':'; }
bool is_name_char(char c) { return is_name_start(c) || is_digit(c) || c == '-' || c == '.'; }

// Returns a view into the input, or an empty one when no name starts here. A colon belongs to the
// name, so "svg:path" comes back whole and matches no shape.
std::string_view take_name(std::string_view& s) {
    std::size_t i = 0;
    if (s.empty() || !is_name_start(s[0])) return {};
    while (i < s.size() && is_name_char(s[i])) ++i;
    const std::string_view name = s.substr(0, i);
    s.remove_prefix(i);
    return name;
}

// Skips whitespace and comments. False on a malformed comment.
bool skip_misc(std::string_view& s) {
    while (true) {
        skip_spaces(s);
        if (!s.starts_with("<!--")) return true;
        s.remove_prefix(4);
        const std::size_t end = s.find("--");
        // The first "--" has to be the one that closes the comment; "<!-- a -- b -->" is refused.
        if (end == std::string_view::npos || s.substr(end).substr(0, 3) != "-->") return false;
        s.remove_prefix(end + 3);
    }
}

// Views into the document's bytes, valid only while those bytes are.
struct Attribute {
    std::string_view name, value;
};

// An element's attributes up to its ">" or "/>"; `empty` tells which. Values with entity or character
// references, and repeated names, are refused.
bool take_attributes(std::string_view& s, std::vector<Attribute>& out, bool& empty) {
    out.clear();
    while (true) {
        const std::size_t before = s.size();
        skip_spaces(s);
        const bool spaced = s.size() != before;
        if (s.starts_with("/>")) {
            s.remove_prefix(2);
            empty = true;
            return true;
        }
        if (s.starts_with(">")) {
            s.remove_prefix(1);
            empty = false;
            return true;
        }
        // Each attribute needs whitespace before it. This also rejects an element name that merely
        // begins with "svg", since the caller has removed only those four characters of "<svg".
        if (!spaced) return false;
        const std::string_view name = take_name(s);
        if (name.empty()) return false;
        skip_spaces(s);
        if (s.empty() || s.front() != '=') return false;
        s.remove_prefix(1);
        skip_spaces(s);
        if (s.empty() || (s.front() != '"' && s.front() != '\'')) return false;
        const char quote = s.front();
        s.remove_prefix(1);
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const std::size_t end = s.find(quote);
        if (end == std::string_view::npos) return false;
        const std::string_view value = s.substr(0, end);
        if (value.find_first_of("<&") != std::string_view::npos) return false;
        s.remove_prefix(end + 1);
        for (const Attribute& a : out) {
            if (a.name == name) return false;
        }
        out.push_back({name, value});
    }
}

// The numbers read are bounded, but arcs divide by squared radii, and a tiny radius can square to
// zero and give infinity.
bool finite_points(const std::vector<double>& points) {
    return std::all_of(points.begin(), points.end(), [](double v) { return std::isfinite(v); });
}

// Adds one shape element's outline to the document; false when its geometry is outside the subset.
bool add_shape(Kind kind, std::span<const std::optional<std::string_view>> geometry, SimpleSvg& svg) {
    Builder b{svg.verbs, svg.points};
    const auto names = geometry_names(kind);
    std::array<double, 6> n{};
    if (kind != Kind::Path && kind != Kind::Polyline && kind != Kind::Polygon) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!geometry[i]) {
                // Positions default to zero; sizes and radii must be given (their automatic forms
                // are left to librsvg).
                const std::string_view name = names[i];
                // An ellipse's rx and ry are required, while a rect's may be absent; hence the
                // check on the kind as well as the name.
                if (name == "r" || name == "width" || name == "height" || (kind == Kind::Ellipse && name[0] == 'r')) {
                    return false;
                }
                n[i] = (kind == Kind::Rect && i >= 4) ? -1 : 0;  // rect radii: -1 means absent
                continue;
            }
            if (!number_value(*geometry[i], n[i])) return false;
        }
    }
    switch (kind) {
        case Kind::Path:
            if (!geometry[0] || !read_path(*geometry[0], b)) return false;
            break;
        case Kind::Circle:
        case Kind::Ellipse: {
            const double cx = n[0], cy = n[1], rx = n[2], ry = kind == Kind::Circle ? n[2] : n[3];
            if (rx < 0 || ry < 0) return false;
            // Success with nothing added; the caller leaves out a shape that has no verbs.
            if (rx == 0 || ry == 0) return true;  // not drawn
            // Starts at the rightmost point and goes round in four quarter arcs. A circle of
            // radius 5 at (12,12) passes (17,12), (12,17), (7,12) and (12,7).
            b.move(cx + rx, cy);
            b.arc(rx, ry, 0, false, true, cx, cy + ry);
            b.arc(rx, ry, 0, false, true, cx - rx, cy);
            b.arc(rx, ry, 0, false, true, cx, cy - ry);
            b.arc(rx, ry, 0, false, true, cx + rx, cy);
            b.close();
            break;
        }
        case Kind::Rect: {
            const double x = n[0], y = n[1], w = n[2], h = n[3];
            double rx = n[4], ry = n[5];
            // The radii are checked only when the attribute is present, because -1 is also the
            // marker for an absent one.
            if (w < 0 || h < 0 || (geometry[4] && rx < 0) || (geometry[5] && ry < 0)) return false;
            if (w == 0 || h == 0) return true;  // not drawn
            // A missing radius copies the other, and two missing ones become 0. The cap comes
            // after that: on a rect 10 wide, rx 8 becomes 5, so opposite corners meet at the
            // middle.
            if (rx < 0) rx = ry < 0 ? 0 : ry;
            if (ry < 0) ry = rx;
            rx = std::min(rx, w / 2);
            ry = std::min(ry, h / 2);
            if (rx == 0 || ry == 0) {
                b.move(x, y);
                b.line(x + w, y);
                b.line(x + w, y + h);
                b.line(x, y + h);
                b.close();
                break;
            }
            // Runs from the end of the top-left corner along the top and round to the same point,
            // one line and one arc per corner.
            b.move(x + rx, y);
            b.line(x + w - rx, y);
            b.arc(rx, ry, 0, false, true, x + w, y + ry);
            b.line(x + w, y + h - ry);
            b.arc(rx, ry, 0, false, true, x + w - rx, y + h);
            b.line(x + rx, y + h);
            b.arc(rx, ry, 0, false, true, x, y + h - ry);
            b.line(x, y + ry);
            b.arc(rx, ry, 0, false, true, x + rx, y);
            b.close();
            break;
        }
        case Kind::Line:
            b.move(n[0], n[1]);
            b.line(n[2], n[3]);
            break;
        case Kind::Polyline:
        case Kind::Polygon: {
            std::vector<double> list;
            // Needs whole pairs, and at least one of them, because list[0] and list[1] are read
            // next.
            if (!geometry[0] || !number_list(*geometry[0], list) || list.size() < 2 || list.size() % 2 != 0) {
                return false;
            }
            b.move(list[0], list[1]);
            for (std::size_t i = 2; i < list.size(); i += 2) b.line(list[i], list[i + 1]);
            if (kind == Kind::Polygon) b.close();
            break;
        }
    }
    return finite_points(svg.points);
}

}  // namespace

// Nullopt means the document is not in the subset, which says nothing about whether it is valid
// SVG.
std::optional<SimpleSvg> read_simple_svg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > MAX_DOCUMENT) return std::nullopt;
    // ASCII only: the subset has no use for other text, and librsvg judges encodings itself.
    for (std::uint8_t c : bytes) {
        if (c >= 0x80 || (c < 0x20 && c != '\t' && c != '\n' && c != '\r')) return std::nullopt;
    }
    std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // Only the end of the XML declaration is looked for. Whatever encoding it names makes no
    // difference, since the bytes were just found to be ASCII.
    if (s.starts_with("<?xml") && s.size() > 5 && is_space(s[5])) {
        const std::size_t end = s.find("?>");
        if (end == std::string_view::npos) return std::nullopt;
        s.remove_prefix(end + 2);
    }
    // A DOCTYPE is not skipped by skip_misc, so a document that has one is refused here.
    if (!skip_misc(s) || !s.starts_with("<svg")) return std::nullopt;
    s.remove_prefix(4);

    SimpleSvg svg;
    Style root;
    std::vector<Attribute> attributes;
    bool empty = false;
    if (!take_attributes(s, attributes, empty)) return std::nullopt;
    bool namespaced = false, has_view_box = false;
    for (const Attribute& a : attributes) {
        const Parsed parsed = presentation(a.name, a.value, root);
        if (parsed == Parsed::Invalid) return std::nullopt;
        if (parsed == Parsed::Handled) continue;
        double ignored = 0;
        if (a.name == "xmlns") {
            if (a.value != "http://www.w3.org/2000/svg") return std::nullopt;
            namespaced = true;
        } else if (a.name == "viewBox") {
            std::vector<double> box;
            if (!number_list(a.value, box) || box.size() != 4) return std::nullopt;
            svg.view_x = box[0];
            svg.view_y = box[1];
            svg.view_width = box[2];
            svg.view_height = box[3];
            // Tiny boxes would scale past what the viewport transform can hold.
            if (!(svg.view_width >= 1e-6 && svg.view_height >= 1e-6)) return std::nullopt;
            has_view_box = true;
        } else if (a.name == "width" || a.name == "height") {
            // The viewport is the caller's; the size only has to be one the subset can read.
            if (!number_value(a.value, ignored, true) || ignored < 0) return std::nullopt;
        } else if (a.name != "class" && a.name != "id") {
            // Attributes that would change the drawing in ways not handled here, such as
            // transform, style or preserveAspectRatio, end up in this branch.
            return std::nullopt;
        }
    }
    if (!namespaced || !has_view_box) return std::nullopt;
    // Opacity applies to the drawing as a whole and is not inherited. Without the reset each shape
    // would copy it too, and 0.5 would be applied twice to give 0.25.
    svg.opacity = root.opacity;
    root.opacity = 1;

    // A self-closed root has no content and skips the loop.
    while (!empty) {
        if (!skip_misc(s)) return std::nullopt;
        if (s.starts_with("</")) {
            s.remove_prefix(2);
            if (take_name(s) != "svg") return std::nullopt;
            skip_spaces(s);
            if (!s.starts_with(">")) return std::nullopt;
            s.remove_prefix(1);
            break;
        }
        if (!s.starts_with("<")) return std::nullopt;  // text, CDATA, processing instructions
        s.remove_prefix(1);
        const std::string_view name = take_name(s);
        const auto kind = kind_of(name);
        if (!kind || !take_attributes(s, attributes, empty)) return std::nullopt;
        // Copying the root style is how shapes inherit; their own attributes then overwrite it.
        Style style = root;
        const auto names = geometry_names(*kind);
        std::array<std::optional<std::string_view>, 6> geometry;
        for (const Attribute& a : attributes) {
            const Parsed parsed = presentation(a.name, a.value, style);
            if (parsed == Parsed::Invalid) return std::nullopt;
            if (parsed == Parsed::Handled) continue;
            const auto it = std::find(names.begin(), names.end(), a.name);
            if (it != names.end()) {
                geometry[static_cast<std::size_t>(it - names.begin())] = a.value;
            } else if (a.name != "class" && a.name != "id") {
                return std::nullopt;
            }
        }
        if (!empty) {
            // Only whitespace and comments may come before the closing tag.
            if (!skip_misc(s) || !s.starts_with("</")) return std::nullopt;
            s.remove_prefix(2);
            if (take_name(s) != name) return std::nullopt;
            skip_spaces(s);
            if (!s.starts_with(">")) return std::nullopt;
            s.remove_prefix(1);
        }
        // The flag also controls the loop, where it stands for a self-closed root. Left set by a
        // self-closed shape, it would end the reading there.
        empty = false;
        // The start offsets are recorded before add_shape appends. They are indices because the
        // arrays may reallocate as they grow.
        SimpleSvg::Shape shape{style, static_cast<std::uint32_t>(svg.verbs.size()), 0,
                               static_cast<std::uint32_t>(svg.points.size())};
        if (!add_shape(*kind, geometry, svg)) return std::nullopt;
        shape.verb_count = static_cast<std::uint32_t>(svg.verbs.size()) - shape.first_verb;
        if (shape.verb_count > 0) svg.shapes.push_back(shape);
    }
    // Only whitespace and comments may follow the root element.
    if (!skip_misc(s) || !s.empty()) return std::nullopt;
    return svg;
}

bool draw_simple_svg(const SimpleSvg& svg, cairo_t* cr, int width, int height) {
    // The smaller ratio fits the whole view box, and the rest is split evenly. A 24 × 24 box in 48
    // × 32 gets scale 4/3, drawn size 32, tx 8 and ty 0.
    const double scale = std::min(width / svg.view_width, height / svg.view_height);
    const double tx = (width - svg.view_width * scale) / 2 - svg.view_x * scale;
    const double ty = (height - svg.view_height * scale) / 2 - svg.view_y * scale;
    if (!(scale > 0) || !std::isfinite(scale) || !std::isfinite(tx) || !std::isfinite(ty)) return false;
    cairo_save(cr);
    // The offsets are in output pixels, so the translation has to come before the scale.
    cairo_translate(cr, tx, ty);
    cairo_scale(cr, scale, scale);
    const bool root_group = svg.opacity < 1;
    // Drawing into a group first makes overlapping shapes fade as one image; fading each alone
    // would let the lower ones show through.
    if (root_group) cairo_push_group(cr);
    for (const SimpleSvg::Shape& shape : svg.shapes) {
        const Style& style = shape.style;
        const bool fill = style.fill && style.fill_opacity > 0;
        const bool stroke = style.stroke && style.stroke_opacity > 0 && style.stroke_width > 0;
        // Skipped before any group is pushed, so pushes and pops stay paired.
        if (style.opacity <= 0 || (!fill && !stroke)) continue;
        // The stroke overlaps the fill along its inner half, so the shape's opacity is applied to
        // both together.
        const bool group = style.opacity < 1;
        if (group) cairo_push_group(cr);
        cairo_new_path(cr);
        // Advances by the number of doubles each verb owns; a wrong step would shift every later
        // point of the shape.
        const double* p = svg.points.data() + shape.first_point;
        for (std::uint32_t i = 0; i < shape.verb_count; ++i) {
            switch (svg.verbs[shape.first_verb + i]) {
                case Verb::Move:
                    cairo_move_to(cr, p[0], p[1]);
                    p += 2;
                    break;
                case Verb::Line:
                    cairo_line_to(cr, p[0], p[1]);
                    p += 2;
                    break;
                case Verb::Curve:
                    cairo_curve_to(cr, p[0], p[1], p[2], p[3], p[4], p[5]);
                    p += 6;
                    break;
                case Verb::Close: cairo_close_path(cr); break;
            }
        }
        if (fill) {
            cairo_set_fill_rule(cr, style.even_odd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
            // Only alpha reaches an A8 surface, so black stands for any paint.
            cairo_set_source_rgba(cr, 0, 0, 0, style.fill_opacity);
            // Keeps the path for the stroke that may follow, which is then drawn over the fill.
            cairo_fill_preserve(cr);
        }
        if (stroke) {
            // Measured in view box units and scaled with the geometry: width 2 in a 24 unit box
            // drawn at 48 pixels comes out 4 pixels wide.
            cairo_set_line_width(cr, style.stroke_width);
            cairo_set_line_cap(cr, static_cast<cairo_line_cap_t>(style.cap));
            cairo_set_line_join(cr, static_cast<cairo_line_join_t>(style.join));
            cairo_set_miter_limit(cr, style.miter_limit);
            cairo_set_source_rgba(cr, 0, 0, 0, style.stroke_opacity);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
        if (group) {
            cairo_pop_group_to_source(cr);
            cairo_paint_with_alpha(cr, style.opacity);
        }
    }
    if (root_group) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, svg.opacity);
    }
    cairo_restore(cr);
    // A cairo context keeps its first error and ignores later drawing, so one check at the end
    // covers all the calls above.
    return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

}  // namespace ui::detail
