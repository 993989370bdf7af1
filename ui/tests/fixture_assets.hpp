/*
 * Loads the fixture folder into a map when constructed and answers asset lookups and listings from
 * memory afterwards. Keys are bare file names, without the folder.
 */
#pragma once
// Serves the files of ui/tests/fixtures as assets, read once.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "ui/assets.hpp"

namespace ui::testing {

inline std::filesystem::path fixtures_dir() { return std::filesystem::path(ORVANE_SOURCE_DIR) / "ui/tests/fixtures"; }

inline std::vector<std::uint8_t> read_fixture(const std::string& name) {
    // A file that cannot be opened yields an empty vector, not an error.
    std::ifstream in(fixtures_dir() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FixtureAssets final : public AssetSource {
public:
    FixtureAssets() {
        for (const auto& entry : std::filesystem::directory_iterator(fixtures_dir())) {
            const std::string name = entry.path().filename().string();
            files_[name] = read_fixture(name);
        }
    }
    std::optional<AssetBytes> load(std::string_view path) const override {
        auto it = files_.find(std::string(path));
        if (it == files_.end()) return std::nullopt;
        // The span points into files_, so the bytes are valid only while this object lives; the
        // map is not changed after construction.
        return AssetBytes::borrowed(std::span<const std::uint8_t>(it->second));
    }
    std::vector<std::string> list(std::string_view prefix) const override {
        std::vector<std::string> out;
        // The map is ordered, so names come out sorted whatever order the directory gave.
        for (const auto& [name, bytes] : files_) {
            if (name.starts_with(prefix)) out.push_back(name);
        }
        return out;
    }

private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

}  // namespace ui::testing
