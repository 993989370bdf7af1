/*
 * Gives the file tests a private directory that lives as long as its `TempDir` object, and a
 * helper that builds a minimal theme document as text.
 */
#pragma once
// A temporary directory for theme file tests, removed at the end.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace orvane_test {

// Copying is disabled because each object deletes its directory when destroyed, and two owners
// would share one.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvane-theme-XXXXXX").string();
        // `mkdtemp` replaces the X's in place, so `pattern` holds the real name afterwards.
        const char* made = ::mkdtemp(pattern.data());
        EXPECT_NE(made, nullptr);
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    void write(std::string_view name, std::string_view text) const {
        // Binary mode writes the bytes unchanged.
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out << text;
    }

private:
    std::filesystem::path path_;
};

// A theme document with the given id and background.
inline std::string theme_text(std::string_view id, std::string_view background = "#101010") {
    return std::string(R"({"id":")") + std::string(id) + R"(","base":"light","background":")" +
           std::string(background) + "\"}";
}

}  // namespace orvane_test
