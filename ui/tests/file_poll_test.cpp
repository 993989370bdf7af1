#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "ui/file_poll.hpp"

namespace {

namespace fs = std::filesystem;
using Kind = ui::FilePoll::Kind;

class FilePoll : public ::testing::Test {
protected:
    FilePoll() {
        std::string pattern = (fs::temp_directory_path() / "file-poll-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        dir_ = pattern;
    }
    ~FilePoll() override { fs::remove_all(dir_); }

    std::string path(const char* name) const { return (dir_ / name).string(); }
    static void write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Moves the file's times `seconds` into the past, as if it was last written that long ago.
    static void age(const std::string& path, int seconds) {
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::seconds(seconds));
    }

    fs::path dir_;
};

TEST_F(FilePoll, ReadsRegularFilesAndRefusesEverythingElse) {
    const std::string file = path("req.txt");
    EXPECT_EQ(ui::poll_file(file, nullptr, 64).kind, Kind::Failed);  // missing
    write(file, "seq=1\n");
    const auto read = ui::poll_file(file, nullptr, 64);
    EXPECT_EQ(read.kind, Kind::Read);
    EXPECT_EQ(read.bytes, "seq=1\n");
    write(file, "");
    EXPECT_EQ(ui::poll_file(file, nullptr, 64).kind, Kind::Read);
    EXPECT_EQ(ui::poll_file(dir_, nullptr, 64).kind, Kind::Failed);  // a directory
    const std::string fifo = path("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ui::poll_file(fifo, nullptr, 64).kind, Kind::Failed);  // never blocks on a pipe
}

TEST_F(FilePoll, AFileOverTheCapIsRefusedUnread) {
    const std::string file = path("big.txt");
    write(file, std::string(65, 'x'));
    const auto big = ui::poll_file(file, nullptr, 64);
    EXPECT_EQ(big.kind, Kind::TooLarge);
    EXPECT_TRUE(big.bytes.empty());
    write(file, std::string(64, 'x'));
    EXPECT_EQ(ui::poll_file(file, nullptr, 64).kind, Kind::Read);  // exactly the cap fits
    // Refused by its stamp alone: the same version is not looked at again.
    write(file, std::string(100, 'x'));
    const auto refused = ui::poll_file(file, nullptr, 64);
    EXPECT_EQ(ui::poll_file(file, &refused.version, 64).kind, Kind::Unchanged);
}

TEST_F(FilePoll, ASettledFileIsNotReadAgainUntilItChanges) {
    const std::string file = path("theme.json");
    write(file, "one");
    age(file, 10);
    const auto first = ui::poll_file(file, nullptr, 64);
    ASSERT_EQ(first.kind, Kind::Read);
    const auto again = ui::poll_file(file, &first.version, 64);
    EXPECT_EQ(again.kind, Kind::Unchanged);
    EXPECT_TRUE(again.bytes.empty());

    write(file, "two!");  // another size and a fresh time
    const auto changed = ui::poll_file(file, &first.version, 64);
    EXPECT_EQ(changed.kind, Kind::Read);
    EXPECT_EQ(changed.bytes, "two!");

    fs::remove(file);
    EXPECT_EQ(ui::poll_file(file, &changed.version, 64).kind, Kind::Failed);
}

TEST_F(FilePoll, AReadRightAfterAWriteIsReadAgain) {
    // Coarse file times: a same-size rewrite within one tick of the clock keeps the stamp, so a
    // version read just after its last change is not trusted yet.
    const std::string file = path("req.txt");
    write(file, "seq=a");
    const auto first = ui::poll_file(file, nullptr, 64);
    write(file, "seq=b");
    const auto second = ui::poll_file(file, &first.version, 64);
    EXPECT_EQ(second.kind, Kind::Read);
    EXPECT_EQ(second.bytes, "seq=b");
}

TEST_F(FilePoll, PrefixReadsAtMostTheLimit) {
    const std::string file = path("req.txt");
    write(file, "seq=1\nline\n");
    EXPECT_EQ(ui::read_file_prefix(file, 6), "seq=1\n");
    EXPECT_EQ(ui::read_file_prefix(file, 100), "seq=1\nline\n");
    EXPECT_EQ(ui::read_file_prefix(path("missing"), 100), "");
}

}  // namespace
