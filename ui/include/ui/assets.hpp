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

// An asset's bytes: borrowed from static data (embedded assets) or owned (built on demand).
class AssetBytes {
public:
    static AssetBytes borrowed(std::span<const std::uint8_t> bytes) { return AssetBytes(bytes, nullptr); }
    static AssetBytes borrowed(std::string_view text) {
        return borrowed({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    static AssetBytes owned(std::string bytes) {
        auto block = std::make_shared<const std::string>(std::move(bytes));
        const std::span<const std::uint8_t> view(reinterpret_cast<const std::uint8_t*>(block->data()), block->size());
        return AssetBytes(view, std::move(block));
    }
    [[nodiscard]] std::span<const std::uint8_t> bytes() const noexcept { return view_; }
    [[nodiscard]] std::string_view text() const noexcept {
        return {reinterpret_cast<const char*>(view_.data()), view_.size()};
    }
    [[nodiscard]] bool is_owned() const noexcept { return owned_ != nullptr; }

private:
    AssetBytes(std::span<const std::uint8_t> view, std::shared_ptr<const std::string> owned)
        : view_(view), owned_(std::move(owned)) {}
    std::span<const std::uint8_t> view_;
    std::shared_ptr<const std::string> owned_;
};

class AssetSource {
public:
    virtual ~AssetSource() = default;
    // The bytes at `path`, or nullopt when this source has no such asset.
    virtual std::optional<AssetBytes> load(std::string_view path) const = 0;
    // Every path this source serves that begins with `prefix`, in the source's own order.
    virtual std::vector<std::string> list(std::string_view prefix) const = 0;
};

// Sources asked in order; list() concatenates their answers in that order, each path once.
class ChainedAssetSource final : public AssetSource {
public:
    explicit ChainedAssetSource(std::vector<std::shared_ptr<const AssetSource>> sources = {});
    // Puts `source` in front of the others.
    void push_front(std::shared_ptr<const AssetSource> source);
    void push_back(std::shared_ptr<const AssetSource> source);
    std::optional<AssetBytes> load(std::string_view path) const override;
    std::vector<std::string> list(std::string_view prefix) const override;

private:
    std::vector<std::shared_ptr<const AssetSource>> sources_;
};

}  // namespace ui
