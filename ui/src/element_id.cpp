#include "ui/element_id.hpp"

#include <fmt/format.h>

#include <array>

namespace ui {
namespace {

std::size_t mix(std::size_t seed, std::size_t value) noexcept {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

// The shared node holding a child's parent. Pages derive the same children from the same parents
// every frame, so the last node made for each parent is kept and reused instead of copying the
// parent into a fresh allocation per child per frame.
std::shared_ptr<const ElementId> parent_node(const ElementId& parent) {
    constexpr std::size_t slots = 512;  // a power of two
    thread_local std::array<std::shared_ptr<const ElementId>, slots> recent;
    auto& slot = recent[parent.hash() & (slots - 1)];
    if (!slot || !(*slot == parent)) slot = std::make_shared<const ElementId>(parent);
    return slot;
}

}  // namespace

ElementId::ElementId(SharedString name)
    : kind_(Kind::Name), name_(std::move(name)), hash_(mix(1, hash_bytes(name_.view()))) {}

ElementId::ElementId(std::uint64_t integer)
    : kind_(Kind::Integer), integer_(integer), hash_(mix(2, std::hash<std::uint64_t>{}(integer))) {}

ElementId::ElementId(SharedString name, std::uint64_t integer)
    : kind_(Kind::NamedInteger),
      name_(std::move(name)),
      integer_(integer),
      hash_(mix(mix(3, hash_bytes(name_.view())), std::hash<std::uint64_t>{}(integer))) {}

ElementId ElementId::child(const ElementId& parent, SharedString name) {
    ElementId id(Kind::Child, std::move(name));
    id.parent_ = parent_node(parent);
    id.hash_ = mix(mix(4, parent.hash_), hash_bytes(id.name_.view()));
    return id;
}

bool ElementId::same_parent(const ElementId& a, const ElementId& b) noexcept {
    return *a.parent_ == *b.parent_;
}

std::string ElementId::to_string() const {
    switch (kind_) {
        case Kind::Name:
            return name_.str();
        case Kind::Integer:
            return fmt::format("{}", integer_);
        case Kind::NamedInteger:
            return fmt::format("{}#{}", name_.view(), integer_);
        case Kind::Child:
            return fmt::format("{}/{}", parent_->to_string(), name_.view());
    }
    return {};
}

std::size_t GlobalElementId::hash_path(std::span<const ElementId> path) noexcept {
    std::size_t h = EMPTY_PATH_HASH;
    for (const auto& id : path) h = extend_hash(h, id);
    return h;
}

std::string GlobalElementId::to_string() const {
    std::string out;
    for (const auto& id : path_) {
        if (!out.empty()) out += " > ";
        out += id.to_string();
    }
    return out;
}

}  // namespace ui
