#include "ui/assets.hpp"

#include <algorithm>

namespace ui {

ChainedAssetSource::ChainedAssetSource(std::vector<std::shared_ptr<const AssetSource>> sources)
    : sources_(std::move(sources)) {}

void ChainedAssetSource::push_front(std::shared_ptr<const AssetSource> source) {
    sources_.insert(sources_.begin(), std::move(source));
}

void ChainedAssetSource::push_back(std::shared_ptr<const AssetSource> source) {
    sources_.push_back(std::move(source));
}

std::optional<std::span<const std::uint8_t>> ChainedAssetSource::load(std::string_view path) const {
    for (const auto& source : sources_) {
        if (auto bytes = source->load(path)) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> ChainedAssetSource::list(std::string_view prefix) const {
    std::vector<std::string> paths;
    for (const auto& source : sources_) {
        auto more = source->list(prefix);
        paths.insert(paths.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

}  // namespace ui
