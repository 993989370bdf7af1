/*
 * Asks several asset sources in order, so that one pushed to the front overrides the later ones
 * for any path both can load, and merges their listings.
 */
#include "ui/assets.hpp"

#include <unordered_set>

namespace ui {

ChainedAssetSource::ChainedAssetSource(std::vector<std::shared_ptr<const AssetSource>> sources)
    : sources_(std::move(sources)) {}

void ChainedAssetSource::push_front(std::shared_ptr<const AssetSource> source) {
    sources_.insert(sources_.begin(), std::move(source));
}

void ChainedAssetSource::push_back(std::shared_ptr<const AssetSource> source) {
    sources_.push_back(std::move(source));
}

std::optional<AssetBytes> ChainedAssetSource::load(std::string_view path) const {
    for (const auto& source : sources_) {
        if (auto bytes = source->load(path)) return bytes;
    }
    return std::nullopt;
}

std::vector<std::string> ChainedAssetSource::list(std::string_view prefix) const {
    std::vector<std::string> paths;
    std::unordered_set<std::string> seen;
    for (const auto& source : sources_) {
        for (auto& path : source->list(prefix)) {
            // The set keeps its own copy, so the path can still be moved; lists a, b and b, c give
            // a, b, c.
            if (seen.insert(path).second) paths.push_back(std::move(path));
        }
    }
    return paths;
}

}  // namespace ui
