/*
 * Builds a tree of styled divs from a seed, lists the trees one step simpler than a given tree,
 * and writes trees out as an HTML page. Generation is a depth-first walk in which a box draws its
 * declarations and then its children, with the random streams and a budget of boxes shared by the
 * whole walk. The order of draws therefore decides the tree: adding, dropping or moving one
 * changes what a seed yields from there on. Reductions work on paths of child indices, collected
 * once from the input and then followed in a fresh copy for each result.
 */
#include "random_tree.hpp"

#include <fmt/format.h>

#include <initializer_list>

namespace layout_check {

namespace {

// splitmix64: tiny, and the same sequence everywhere (the standard distributions are not).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        // Only this counter is kept between calls. It moves by a fixed step, wrapping at 64 bits,
        // and the mixing below works on a copy.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1. The remainder needs n to be at least 1.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(1, 4) is 1 + below(4), so 1, 2, 3 or 4.
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    // Takes one draw whatever the outcome; 0 never passes and 100 always does.
    bool chance(int percent) { return below(100) < percent; }
    // A repeated option weighs more: wrap, wrap, wrap-reverse gives wrap two times in three. The
    // list must not be empty.
    const char* pick(std::initializer_list<const char*> options) {
        return options.begin()[below(static_cast<int>(options.size()))];
    }

private:
    std::uint64_t state_;
};

// The values are whole pixels and round percentages, as component styles are.
std::string px(int v) { return fmt::format("{}px", v); }

// A percentage one time in four, otherwise 0px to 200px in steps of 5.
std::string size_value(Rng& rng) {
    if (rng.chance(25)) return fmt::format("{}%", rng.pick({"10", "25", "30", "50", "60", "75", "100"}));
    return px(rng.between(0, 40) * 5);
}

std::string min_max_value(Rng& rng) {
    if (rng.chance(25)) return fmt::format("{}%", rng.pick({"20", "40", "50", "80"}));
    return px(rng.between(0, 30) * 5);
}

// One draw splits three ways: 0 and 1 give auto, 2 gives a percentage, and 3 to 9 give -20px to
// 30px.
std::string margin_value(Rng& rng) {
    const int kind = rng.below(10);
    if (kind < 2) return "auto";
    if (kind < 3) return fmt::format("{}%", rng.pick({"-5", "2", "5", "10"}));
    return px(rng.between(-4, 6) * 5);
}

std::string inset_value(Rng& rng) {
    if (rng.chance(20)) return fmt::format("{}%", rng.pick({"-10", "0", "10", "25", "50"}));
    return px(rng.between(-2, 12) * 5);
}

// Sets a declaration, in place of an earlier one of the property.
void put(std::vector<std::string>& d, const std::string& property, const std::string& value) {
    const std::string declaration = property + ": " + value;
    for (std::string& e : d) {
        // The colon keeps longer names apart: "height:" matches neither "min-height: 5px" nor
        // "max-height: 5px".
        if (e.starts_with(property + ":")) {
            e = declaration;
            return;
        }
    }
    d.push_back(declaration);
}

bool has(const std::vector<std::string>& d, const std::string& property) {
    for (const std::string& e : d) {
        if (e.starts_with(property + ":")) return true;
    }
    return false;
}

// What a box needs to know of its ancestors. It is passed by value, so a box's changes reach its
// own subtree and not its siblings.
struct Shape {
    int depth = 0;
    bool parent_flex = false;
    bool in_scroller = false;  // below a scroll container
};

// One instance makes one tree. A second call to root() would go on from the advanced streams and
// the spent budget.
class Generator {
public:
    // Overflow below scroll containers is drawn from a stream of its own, so the rest of a seed's tree
    // stays what it was before there was any.
    explicit Generator(std::uint64_t seed)
        : rng_(seed), overflow_(seed ^ 0x6F766572666C6F77ull), budget_(4 + rng_.below(16)) {}

    TreeNode root() {
        TreeNode n;
        auto& d = n.declarations;
        const bool flex = rng_.chance(70);
        if (flex) {
            d.emplace_back("display: flex");
            container(d);
        }
        if (rng_.chance(85)) d.push_back("width: " + px(rng_.between(20, 120) * 5));
        if (rng_.chance(50)) d.push_back("height: " + px(rng_.between(10, 80) * 5));
        if (rng_.chance(20)) d.push_back("padding: " + px(rng_.between(1, 4) * 5));
        if (rng_.chance(10)) d.push_back("border: " + px(rng_.between(1, 5)) + " solid");
        const bool scroller = overflow_.chance(25);
        if (scroller) {
            d.push_back(fmt::format("overflow: {}", overflow_.pick({"hidden", "scroll", "scroll"})));
            overflowed_size(d);
        }
        // The root counts as depth 0 and is not charged to the budget.
        add_children(n, {1, flex, scroller}, 1 + rng_.below(4));
        return n;
    }

private:
    // Must stay declared before budget_: members are initialised in declaration order, and the
    // budget's value is drawn from this stream.
    Rng rng_;
    Rng overflow_;
    // Boxes still allowed below the root, 4 to 19 at the start, so a tree has at most 20 boxes.
    int budget_;

    // A scroll container's height, often one its content overflows.
    void overflowed_size(std::vector<std::string>& d) {
        // A height already present is kept, and then nothing is drawn. Otherwise the new one is
        // 20px to 100px.
        if (!has(d, "height") && overflow_.chance(60)) d.push_back("height: " + px(overflow_.between(4, 20) * 5));
    }

    // Below a scroll container, boxes smaller than what they hold and leaves larger than it, so that
    // content overflows the boxes between it and the scroll container.
    void nested_overflow(std::vector<std::string>& d, bool leaf) {
        if (!leaf) {
            // Goes through put because the box may already have a size. The range here is 0px to
            // 60px, against 150px to 400px for leaves.
            if (overflow_.chance(30)) put(d, "height", px(overflow_.between(0, 12) * 5));
            if (overflow_.chance(15)) put(d, "width", px(overflow_.between(0, 12) * 5));
            return;
        }
        if (overflow_.chance(35)) put(d, "height", px(overflow_.between(30, 80) * 5));
        if (overflow_.chance(20)) put(d, "width", px(overflow_.between(30, 80) * 5));
    }

    void container(std::vector<std::string>& d) {
        if (rng_.chance(60))
            d.push_back(fmt::format("flex-direction: {}", rng_.pick({"row", "column", "column", "row-reverse", "column-reverse"})));
        if (rng_.chance(35)) d.push_back(fmt::format("flex-wrap: {}", rng_.pick({"wrap", "wrap", "wrap-reverse"})));
        if (rng_.chance(40))
            d.push_back(fmt::format("align-items: {}", rng_.pick({"flex-start", "flex-end", "center", "stretch", "baseline"})));
        if (rng_.chance(30))
            d.push_back(fmt::format("justify-content: {}", rng_.pick({"flex-start", "flex-end", "center", "space-between",
                                                                      "space-around", "space-evenly"})));
        if (rng_.chance(25))
            d.push_back(fmt::format("align-content: {}", rng_.pick({"flex-start", "flex-end", "center", "stretch",
                                                                    "space-between", "space-around", "space-evenly"})));
        if (rng_.chance(20)) d.push_back("row-gap: " + (rng_.chance(20) ? std::string("10%") : px(rng_.between(1, 4) * 3)));
        if (rng_.chance(20)) d.push_back("column-gap: " + (rng_.chance(20) ? std::string("5%") : px(rng_.between(1, 4) * 3)));
    }

    void add_children(TreeNode& n, Shape shape, int count) {
        for (int i = 0; i < count && budget_ > 0; ++i) {
            // Charged before the child is built, since the child's own subtree spends from the
            // same budget. An early child can use it up and leave later siblings out.
            --budget_;
            n.children.push_back(node(shape));
        }
    }

    TreeNode node(Shape shape) {
        TreeNode n;
        auto& d = n.declarations;
        // 0 to 49 is flex, 97 to 99 is none, and the rest leave display undeclared.
        const int display = rng_.below(100);
        const bool flex = display < 50;
        if (flex) d.emplace_back("display: flex");
        else if (display > 96) d.emplace_back("display: none");
        if (flex) container(d);

        // 0 to 11 is absolute, 12 to 19 relative, and the rest leave position undeclared.
        const int position = rng_.below(100);
        const bool absolute = position < 12;
        if (absolute) {
            d.emplace_back("position: absolute");
            for (const char* side : {"top", "right", "bottom", "left"}) {
                if (rng_.chance(45)) d.push_back(fmt::format("{}: {}", side, inset_value(rng_)));
            }
            if (rng_.chance(25)) d.push_back(fmt::format("align-self: {}", rng_.pick({"flex-start", "flex-end", "center", "stretch"})));
        } else if (position < 20) {
            d.emplace_back("position: relative");
            if (rng_.chance(60)) {
                // Kept out of the format call because C++ does not fix the order in which
                // arguments are evaluated, so compilers could build different trees from one seed.
                const char* side = rng_.pick({"top", "left", "bottom", "right"});  // one draw, then the other
                d.push_back(fmt::format("{}: {}", side, inset_value(rng_)));
            }
        }
        // An absolutely positioned child is not a flex item, so the flex properties are left to
        // in-flow children.
        if (shape.parent_flex && !absolute) {
            if (rng_.chance(35)) d.push_back(fmt::format("flex-grow: {}", rng_.pick({"0", "1", "1", "2"})));
            if (rng_.chance(25)) d.push_back(fmt::format("flex-shrink: {}", rng_.pick({"0", "0", "1", "3"})));
            if (rng_.chance(30)) {
                d.push_back("flex-basis: " + (rng_.chance(25) ? std::string(rng_.pick({"auto", "0"})) : size_value(rng_)));
            }
            if (rng_.chance(20))
                d.push_back(fmt::format("align-self: {}", rng_.pick({"flex-start", "flex-end", "center", "stretch", "baseline"})));
        }

        // The last draw happens only if depth and budget allow children. A box that is not a leaf
        // has budget left, so it gets at least one child. Depth 4 is the deepest level.
        const bool leaf = shape.depth >= 4 || budget_ <= 0 || rng_.chance(35);
        const int sized = leaf ? 65 : 35;
        if (rng_.chance(sized)) d.push_back("width: " + (rng_.chance(8) ? std::string("auto") : size_value(rng_)));
        if (rng_.chance(sized)) d.push_back("height: " + (rng_.chance(8) ? std::string("auto") : size_value(rng_)));
        for (const char* p : {"min-width", "min-height", "max-width", "max-height"}) {
            if (rng_.chance(10)) d.push_back(fmt::format("{}: {}", p, min_max_value(rng_)));
        }
        if (rng_.chance(5)) d.push_back(fmt::format("aspect-ratio: {}", rng_.pick({"1", "2 / 1", "1 / 2", "3 / 2"})));
        for (const char* side : {"margin-top", "margin-right", "margin-bottom", "margin-left"}) {
            if (rng_.chance(15)) d.push_back(fmt::format("{}: {}", side, margin_value(rng_)));
        }
        for (const char* side : {"padding-top", "padding-right", "padding-bottom", "padding-left"}) {
            if (rng_.chance(12)) d.push_back(fmt::format("{}: {}", side, rng_.chance(15) ? std::string("5%") : px(rng_.between(1, 3) * 4)));
        }
        if (rng_.chance(10)) d.push_back("border: " + px(rng_.between(1, 5)) + " solid");
        const bool scroller = rng_.chance(12);
        if (scroller) d.push_back(fmt::format("overflow: {}", rng_.pick({"hidden", "hidden", "scroll"})));
        if (rng_.chance(2)) d.emplace_back("visibility: hidden");
        // Runs before overflowed_size, which then sees any height set here and adds no second one.
        // The flag tested is the ancestors', so a scroll container does not count as being inside
        // itself.
        if (shape.in_scroller) nested_overflow(d, leaf);
        if (scroller) overflowed_size(d);
        if (!leaf) add_children(n, {shape.depth + 1, flex, shape.in_scroller || scroller}, 1 + rng_.below(4));
        return n;
    }
};

// The nodes in pre-order, each with the path of child indices leading to it.
void paths(const TreeNode& n, std::vector<int>& path, std::vector<std::vector<int>>& out) {
    out.push_back(path);
    for (std::size_t i = 0; i < n.children.size(); ++i) {
        path.push_back(static_cast<int>(i));
        paths(n.children[i], path, out);
        // Undoes the push, so the shared path is back at this node for the next child.
        path.pop_back();
    }
}

// A length one short of the path's gives the parent. Node is deduced with its constness, so one
// function serves both the input tree and the copies.
template <class Node>
Node& at(Node& root, const std::vector<int>& path, std::size_t length) {
    Node* n = &root;
    for (std::size_t i = 0; i < length; ++i) n = &n->children[static_cast<std::size_t>(path[i])];
    return *n;
}

// A box without children opens and closes on one line; otherwise the children go on lines of their
// own, indented two more spaces.
void emit(const TreeNode& n, int indent, std::string& out) {
    out.append(static_cast<std::size_t>(indent) * 2, ' ');
    out += "<div style=\"box-sizing: border-box";
    for (const std::string& d : n.declarations) out += "; " + d;
    out += "\">";
    if (!n.children.empty()) {
        out += "\n";
        for (const TreeNode& c : n.children) emit(c, indent + 1, out);
        out.append(static_cast<std::size_t>(indent) * 2, ' ');
    }
    out += "</div>\n";
}

}  // namespace

TreeNode random_tree(std::uint64_t seed) { return Generator(seed).root(); }

// Counts the node itself, so the result is at least 1.
std::size_t box_count(const TreeNode& tree) {
    std::size_t n = 1;
    for (const TreeNode& c : tree.children) n += box_count(c);
    return n;
}

// Each result is a full copy with one change, and the input stays as it was. A lone root without
// declarations gives an empty list.
std::vector<TreeNode> reductions(const TreeNode& tree) {
    std::vector<std::vector<int>> all;
    std::vector<int> path;
    paths(tree, path, all);
    std::vector<TreeNode> out;
    // Whole boxes first, then boxes replaced by their children, then single declarations.
    for (const auto& p : all) {
        // The root has no parent to be removed from, and size() - 1 on its empty path would wrap
        // around.
        if (p.empty()) continue;
        TreeNode t = tree;
        auto& siblings = at(t, p, p.size() - 1).children;
        siblings.erase(siblings.begin() + p.back());
        out.push_back(std::move(t));
    }
    for (const auto& p : all) {
        // Without children, lifting would equal the removal already listed above.
        if (p.empty() || at(tree, p, p.size()).children.empty()) continue;
        TreeNode t = tree;
        auto& siblings = at(t, p, p.size() - 1).children;
        // The children are moved out first, because erasing the box destroys them. They then take
        // its place: a, b(c, d), e becomes a, c, d, e.
        std::vector<TreeNode> lifted = std::move(siblings[static_cast<std::size_t>(p.back())].children);
        siblings.erase(siblings.begin() + p.back());
        siblings.insert(siblings.begin() + p.back(), lifted.begin(), lifted.end());
        out.push_back(std::move(t));
    }
    // Unlike the loops above, this one includes the root.
    for (const auto& p : all) {
        const std::size_t count = at(tree, p, p.size()).declarations.size();
        for (std::size_t i = 0; i < count; ++i) {
            TreeNode t = tree;
            auto& decls = at(t, p, p.size()).declarations;
            decls.erase(decls.begin() + static_cast<long>(i));
            out.push_back(std::move(t));
        }
    }
    return out;
}

// The roots are borrowed for the call and must not be null. An empty comment leaves its line out.
std::string fixture_document(const std::vector<const TreeNode*>& roots, const std::string& comment) {
    std::string out = "<!DOCTYPE html>\n<html>\n<body style=\"margin: 0\">\n";
    if (!comment.empty()) out += "<!-- " + comment + " -->\n";
    for (const TreeNode* r : roots) emit(*r, 0, out);
    out += "</body>\n</html>\n";
    return out;
}

}  // namespace layout_check
