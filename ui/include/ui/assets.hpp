#pragma once
// Where the framework gets SVG and image bytes: a path is asked of each source in turn and the first
// that answers wins, so an application can put its own source in front of a library's.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The bytes at `path`, or nullopt when this source has no such asset. The span stays valid for the
    // source's lifetime (sources serve embedded or cached data).
    virtual std::optional<std::span<const std::uint8_t>> load(std::string_view path) const = 0;
    // Every path this source serves that begins with `prefix`, sorted.
    virtual std::vector<std::string> list(std::string_view prefix) const = 0;
};

// Sources asked in order; list() merges their answers (sorted, without duplicates).
class ChainedAssetSource final : public AssetSource {
public:
    explicit ChainedAssetSource(std::vector<std::shared_ptr<const AssetSource>> sources = {});
    // Puts `source` in front of the others.
    void push_front(std::shared_ptr<const AssetSource> source);
    void push_back(std::shared_ptr<const AssetSource> source);
    std::optional<std::span<const std::uint8_t>> load(std::string_view path) const override;
    std::vector<std::string> list(std::string_view prefix) const override;

private:
    std::vector<std::shared_ptr<const AssetSource>> sources_;
};

}  // namespace ui
