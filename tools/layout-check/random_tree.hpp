#pragma once
// Random trees for the differential run: a seeded generator of nested divs over the properties the
// engine supports, and the one-step reductions a shrinker tries on a tree that lays out differently.

#include <cstdint>
#include <string>
#include <vector>

namespace layout_check {

// A div: its declarations ("width: 40px"), without the box-sizing every fixture element carries.
struct TreeNode {
    std::vector<std::string> declarations;
    std::vector<TreeNode> children;
};

// The tree of one seed; the same seed gives the same tree on every machine.
TreeNode random_tree(std::uint64_t seed);

// Every tree one step simpler: a box removed with its subtree, a box replaced by its children, or one
// declaration dropped or simplified. Smaller trees come first.
std::vector<TreeNode> reductions(const TreeNode& tree);

std::size_t box_count(const TreeNode& tree);

// A whole fixture document holding these trees as top-level divs, under a comment.
std::string fixture_document(const std::vector<const TreeNode*>& roots, const std::string& comment);

}  // namespace layout_check
