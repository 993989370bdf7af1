// Replays the fixed fuzzing corpus through the same checks the fuzzer runs.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "../fuzz/theme_input.hpp"

namespace {

TEST(ThemeInputCorpus, EveryEntryKeepsTheInvariants) {
    // Built from the source directory, so the working directory of the test run does not matter.
    const auto dir = std::filesystem::path(ORVANE_SOURCE_DIR) / "orvane-theme/tests/corpus";
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        // Binary mode keeps line endings and other bytes exactly as stored.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(orvane::fuzz::exercise_theme_input(input)) << entry.path();
        ++entries;
    }
    // Without this check an empty directory would pass with nothing tested.
    EXPECT_GT(entries, 0);
}

}  // namespace
