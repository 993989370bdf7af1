#pragma once
// The id of an element: a name, an integer, a name with an integer, or a named child of another id.
// Ids compare structurally and hash by structure, so equal derivations in different frames give
// equal ids; that is what lets state slots and focus handles survive from frame to frame.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ui/shared_string.hpp"

namespace ui {

class ElementId {
public:
    enum class Kind : std::uint8_t { Name, Integer, NamedInteger, Child };

    ElementId() : ElementId(SharedString()) {}
    ElementId(SharedString name);  // NOLINT(google-explicit-constructor)
    template <std::size_t N>
    ElementId(const char (&literal)[N]) : ElementId(SharedString(literal)) {}  // NOLINT: a literal name
    ElementId(std::string_view name) : ElementId(SharedString(name)) {}      // NOLINT
    ElementId(const std::string& name) : ElementId(SharedString(name)) {}    // NOLINT
    ElementId(int integer) : ElementId(static_cast<std::uint64_t>(integer)) {}  // NOLINT
    ElementId(std::uint64_t integer);                                        // NOLINT
    ElementId(SharedString name, std::uint64_t integer);

    // The named child of `parent`: nesting, not text joining, makes the id.
    static ElementId child(const ElementId& parent, SharedString name);

    [[nodiscard]] Kind kind() const noexcept { return kind_; }
    // The name of a Name, NamedInteger or Child id; empty for an Integer id.
    [[nodiscard]] const SharedString& name() const noexcept { return name_; }
    [[nodiscard]] std::uint64_t integer() const noexcept { return integer_; }
    // The parent of a Child id; null otherwise.
    [[nodiscard]] const ElementId* parent() const noexcept { return parent_.get(); }
    [[nodiscard]] std::size_t hash() const noexcept { return hash_; }

    // Stable text form: "name", "7", "name#7", and "parent/name" for a child.
    [[nodiscard]] std::string to_string() const;

    // Inline: slot lookups compare whole id paths, id by id, many times a frame.
    friend bool operator==(const ElementId& a, const ElementId& b) noexcept {
        if (a.hash_ != b.hash_ || a.kind_ != b.kind_ || a.integer_ != b.integer_ || !(a.name_ == b.name_))
            return false;
        return a.kind_ != Kind::Child || a.parent_ == b.parent_ || same_parent(a, b);
    }

private:
    // Whether two children with equal own fields have equal parents held apart.
    static bool same_parent(const ElementId& a, const ElementId& b) noexcept;
    // A child's own fields; `child` hashes the name once, into the child's hash.
    ElementId(Kind kind, SharedString name) : kind_(kind), name_(std::move(name)) {}

    Kind kind_;
    SharedString name_;
    std::uint64_t integer_ = 0;
    std::shared_ptr<const ElementId> parent_;
    std::size_t hash_ = 0;
};

// The global id of an element: the ids of its id'd ancestors and its own, outermost first. What
// state slots, focus and bounds queries are keyed by.
class GlobalElementId {
public:
    GlobalElementId() = default;
    explicit GlobalElementId(std::span<const ElementId> path) : path_(path.begin(), path.end()), hash_(hash_path(path)) {}

    // Becomes the id of `path` (whose hash_path is `path_hash`), in the storage it already has.
    void assign(std::span<const ElementId> path, std::size_t path_hash) {
        path_.assign(path.begin(), path.end());
        hash_ = path_hash;
    }
    [[nodiscard]] std::span<const ElementId> path() const noexcept { return path_; }
    [[nodiscard]] std::size_t hash() const noexcept { return hash_; }
    [[nodiscard]] bool empty() const noexcept { return path_.empty(); }
    // The element's own id (the last of the path).
    [[nodiscard]] const ElementId& last() const noexcept { return path_.back(); }
    // The ids' text forms joined by " > " ("list > row#2").
    [[nodiscard]] std::string to_string() const;

    static std::size_t hash_path(std::span<const ElementId> path) noexcept;
    // hash_path of an empty path, and of a path one id longer than one whose hash is `prefix`: a
    // path's hash grows with it, id by id.
    static constexpr std::size_t EMPTY_PATH_HASH = 0x51ed2701;
    static std::size_t extend_hash(std::size_t prefix, const ElementId& id) noexcept {
        return prefix ^ (id.hash() + 0x9e3779b97f4a7c15ull + (prefix << 6) + (prefix >> 2));
    }

    friend bool operator==(const GlobalElementId& a, const GlobalElementId& b) noexcept {
        return a.hash_ == b.hash_ && std::equal(a.path_.begin(), a.path_.end(), b.path_.begin(), b.path_.end());
    }

private:
    std::vector<ElementId> path_;
    std::size_t hash_ = 0;
};

}  // namespace ui

template <>
struct std::hash<ui::GlobalElementId> {
    std::size_t operator()(const ui::GlobalElementId& id) const noexcept { return id.hash(); }
};

template <>
struct std::hash<ui::ElementId> {
    std::size_t operator()(const ui::ElementId& id) const noexcept { return id.hash(); }
};
