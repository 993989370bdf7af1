#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "control/reply.hpp"
#include "control_files.hpp"

namespace {

using namespace gallery::control;
using gallery_test::read_file;
using gallery_test::ScratchDir;
using gallery_test::write_file;

TEST(ReplyPaths, ExtensionRules) {
    struct Case {
        const char* request;
        const char* ack;
    };
    const Case cases[] = {
        {"/tmp/req.txt", "/tmp/req.ack"},
        {"/tmp/req", "/tmp/req.ack"},
        {"req", "req.ack"},
        {"/tmp/req.tar.gz", "/tmp/req.tar.ack"},
        {"/tmp/.hidden", "/tmp/.hidden.ack"},  // a leading dot is no extension
        {"/tmp/.hidden.txt", "/tmp/.hidden.ack"},
        {"/tmp/req.", "/tmp/req.ack"},
        {"/tmp.d/req", "/tmp.d/req.ack"},  // dots in directories do not count
        {"/tmp/", "/tmp/"},                // no file name: unchanged
        {"", ""},
        {"/tmp/..", "/tmp/.."},
        {".", "."},
    };
    for (const Case& c : cases) EXPECT_EQ(with_extension(c.request, "ack"), c.ack) << c.request;
    EXPECT_EQ(with_extension("/tmp/req.txt", "error"), "/tmp/req.error");
}

TEST(ReplyPaths, RefusesARequestPathThatIsAReplyPath) {
    for (const char* refused : {"/tmp/req.ack", "/tmp/req.error", "", "/tmp/dir/", "req.ack"}) {
        const auto paths = channel_paths(refused);
        ASSERT_FALSE(paths) << refused;
        EXPECT_EQ(paths.error(), "ORVANE_CONTROL must use a different extension from .ack and .error");
    }
    const auto ok = channel_paths("/tmp/req.txt");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->request, "/tmp/req.txt");
    EXPECT_EQ(ok->ack, "/tmp/req.ack");
    EXPECT_EQ(ok->error, "/tmp/req.error");
    EXPECT_TRUE(channel_paths("/tmp/req.Ack"));  // extensions compare exactly
}

TEST(ReplyPaths, SamePathComparesComponents) {
    EXPECT_TRUE(same_path("a//b/./c", "a/b/c"));
    EXPECT_TRUE(same_path("/a/b/", "/a/b"));
    EXPECT_FALSE(same_path("/a/b", "a/b"));
    EXPECT_FALSE(same_path("a/b", "a/B"));
}

TEST(Reply, RecoverSeqFromAnyText) {
    struct Case {
        const char* raw;
        const char* seq;
    };
    const Case cases[] = {
        {"seq=12\npage=x", "12"},
        {"garbage\n  seq  =  12 \r\n", "12"},
        {"page=Nope\nseq=9\nseq=10", "9"},
        {"\xEF\xBB\xBF" "seq=3", "3"},
        {"a=1\n\xEF\xBB\xBF\xEF\xBB\xBF" "seq=4", "4"},
        {"seq=\nseq=5", ""},
        {"sequence=1\nno equals", ""},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(recover_seq(c.raw), c.seq) << c.raw;
}

TEST(Reply, ErrorReplyText) {
    EXPECT_EQ(error_reply_text("", "expected key=value"), "seq=\nerror=expected key=value\n");
    EXPECT_EQ(error_reply_text("7", "m"), "seq=7\nerror=m\n");
}

TEST(Reply, WriteReplaysAtomicallyAndLeavesNoTemporary) {
    ScratchDir dir;
    const std::string path = dir.file("req.ack");
    ASSERT_TRUE(write_reply(path, "first"));
    ASSERT_TRUE(write_reply(path, "second"));
    EXPECT_EQ(read_file(path), "second");
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"req.ack"});
}

TEST(Reply, TemporaryNameClashesMoveToTheNextCounterAndNeverFollowLinks) {
    ScratchDir dir;
    const std::string path = dir.file("req.ack");
    const std::string target = dir.file("victim");
    write_file(target, "untouched");
    const std::uint64_t next = peek_reply_counter();
    const std::string stale = temp_reply_path(path, ::getpid(), next);
    const std::string planted = temp_reply_path(path, ::getpid(), next + 1);
    write_file(stale, "stale");
    ASSERT_EQ(::symlink(target.c_str(), planted.c_str()), 0);

    ASSERT_TRUE(write_reply(path, "reply"));
    EXPECT_EQ(read_file(path), "reply");
    EXPECT_EQ(read_file(stale), "stale");
    EXPECT_EQ(read_file(target), "untouched");
    EXPECT_TRUE(std::filesystem::is_symlink(planted));
    EXPECT_FALSE(std::filesystem::exists(temp_reply_path(path, ::getpid(), next + 2)));
    EXPECT_EQ(peek_reply_counter(), next + 3);
}

TEST(Reply, TemporaryNameIsThePathPidAndCounter) {
    EXPECT_EQ(temp_reply_path("/tmp/r.ack", 42, 7), "/tmp/r.ack.42-7.tmp");
}

TEST(Reply, UnwritablePathsReturnErrorsAndCleanUp) {
    ScratchDir dir;
    // The reply path is a directory: the rename fails and the temporary goes.
    const std::string as_dir = dir.file("busy.ack");
    std::filesystem::create_directory(as_dir);
    write_file(as_dir + "/inside", "x");
    const auto renamed = write_reply(as_dir, "x");
    EXPECT_FALSE(renamed);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1u);

    EXPECT_FALSE(write_reply(dir.file("missing/req.ack"), "x"));
}

TEST(Reply, ReportErrorWritesTheReplyOrOneDiagnosticLine) {
    ScratchDir dir;
    std::vector<std::string> lines;
    const Diagnostics collect = [&](std::string_view line) { lines.emplace_back(line); };

    report_error(dir.file("req.error"), "page=Nope\nseq= 4 \n", "unknown page: Nope", collect);
    EXPECT_EQ(read_file(dir.file("req.error")), "seq=4\nerror=unknown page: Nope\n");
    EXPECT_TRUE(lines.empty());

    report_error(dir.file("missing/req.error"), "seq=4", "boom", collect);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("gallery control could not report boom: ")) << lines[0];
}

}  // namespace
