// The program against odd start options, oversized files and sequences that once crashed it: it
// starts, answers and says once what it refused, whatever it is given.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gallery_process.hpp"
#include "ui/testing_display.hpp"

namespace {

using namespace gallery_test;

std::vector<std::string> lines_starting(const std::string& text, std::string_view head) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        if (line.starts_with(head)) out.push_back(line);
        if (end == std::string::npos) break;
        at = end + 1;
    }
    return out;
}

class Reliability : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY (run scripts/test)";
    }
};

TEST_F(Reliability, OddWindowSizesStartAtASensibleSizeAndNeverAbort) {
    struct Case {
        const char* value;
        bool refused;  // parsed, but no window of that size can open: one line on stderr
    };
    const Case cases[] = {
        {"0.5x0.5", true},     {"0.9999x600", true}, {"16385x100", true}, {"3x20000", true},
        {"32767x32767", true}, {"16384x16384", true}, {"0x0", true},      {"-800x600", true},
        {"0", false},          {"NaNxNaN", false},    {"abc", false},     {"800x600", false},
    };
    // All at once: each start takes a moment on software GL.
    std::vector<std::unique_ptr<StartedGallery>> galleries;
    for (const Case& c : cases) {
        galleries.push_back(std::make_unique<StartedGallery>(std::vector<std::string>{
            std::string("ORVANE_WINDOW_SIZE=") + c.value, "ORVANE_REDUCE_MOTION=1", "ORVANE_UNFOCUSED=1"}));
        galleries.back()->post("seq=up\n");
    }
    for (std::size_t i = 0; i < galleries.size(); ++i) {
        const StartedGallery& g = *galleries[i];
        const Case& c = cases[i];
        ASSERT_GT(g.pid, 0);
        EXPECT_TRUE(g.wait_reply("control.ack", "up")) << c.value << ": " << g.log();
        EXPECT_FALSE(g.gone()) << c.value;
        EXPECT_EQ(lines_starting(g.log(), "ORVANE_WINDOW_SIZE: ").size(), c.refused ? 1u : 0u)
            << c.value << ": " << g.log();
        EXPECT_EQ(g.log().find("window size out of range"), std::string::npos) << c.value;
    }
}

// With DISPLAY naming no server and no video driver chosen, the program stops with a status that says
// so and names the display, instead of running on an offscreen driver with a window nobody sees.
TEST_F(Reliability, ADisplayWithNoServerEndsTheProgramNamingTheDisplay) {
    const std::string display = ui::display_without_server();
    StartedGallery g({"DISPLAY=" + display, "SDL_VIDEODRIVER=", "ORVANE_REDUCE_MOTION=1"});
    ASSERT_GT(g.pid, 0);
    int status = 0;
    pid_t ended = 0;
    const auto until = std::chrono::steady_clock::now() + REPLY_LIMIT;
    while ((ended = ::waitpid(g.pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(ended, g.pid) << "still running with no display: " << g.log();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << "status " << status;
    EXPECT_NE(g.log().find("DISPLAY=\"" + display + "\""), std::string::npos) << g.log();
}

TEST_F(Reliability, HugeRequestAndThemeFilesAreRefusedOnceUnread) {
    ScratchDir themes;
    write_file(themes.file("huge.json"), R"({"id":"huge","base":"dark")");
    std::filesystem::resize_file(themes.file("huge.json"), 100'000'000);
    StartedGallery g({"ORVANE_THEME_DIR=" + themes.path().string(), "ORVANE_REDUCE_MOTION=1", "ORVANE_UNFOCUSED=1"});
    ASSERT_GT(g.pid, 0);
    write_file(g.request() + ".writing", "seq=huge\npage=Button\n");
    std::filesystem::resize_file(g.request() + ".writing", 100'000'000);
    std::filesystem::rename(g.request() + ".writing", g.request());

    EXPECT_TRUE(g.wait_reply("control.error", "seq=huge\nerror=request file is larger than 1048576 bytes\n"))
        << g.log();
    // The channel still answers, and the oversized files were each said once.
    std::filesystem::remove(g.dir.file("control.error"));
    g.post("seq=after\n");
    EXPECT_TRUE(g.wait_reply("control.ack", "after")) << g.log();
    std::this_thread::sleep_for(std::chrono::milliseconds(1200));  // two more theme polls
    EXPECT_EQ(lines_starting(g.log(), "ORVANE_THEME_DIR: "),
              std::vector<std::string>{"ORVANE_THEME_DIR: " + themes.file("huge.json") +
                                       ": theme document is larger than 1048576 bytes"});
    EXPECT_FALSE(read_file(g.dir.file("control.error")).has_value());
}

// Each sequence once ended the program inside a frame drawn only where it changed, on the CPU: a
// dimmed group's area sharing rows with the change but lying beside it was cleared with a fill whose
// end came before its start.
TEST_F(Reliability, GoingFromOneDimmedPlaceToAnotherKeepsAnswering) {
    const std::vector<std::vector<std::string>> sequences = {
        {"page=Checkbox\nsection=Disabled\npreview=component\n", "page=Radio Group\nsection=Disabled\npreview=component\n"},
        {"page=Checkbox Group\nsection=Disabled\npreview=component\n",
         "page=Button Group\nsection=Disabled State\npreview=component\n"},
        {"page=Design Principles\n", "input=key:shift-tab key:shift-tab key:shift-tab key:shift-tab key:shift-tab "
                                      "key:shift-tab key:shift-tab\n"},
        {"page=Pagination\ntheme=dark\nmotion=full\ninput=scroll:640,500,1 scroll:640,500,1 scroll:640,500,1\n",
         "theme=light\noverlays=1\ninput=scroll:640,500,1\n", "theme=dark\n"},
    };
    for (const auto& sequence : sequences) {
        StartedGallery g({"ORVANE_WINDOW_SIZE=1280x820", "ORVANE_REDUCE_MOTION=1"});
        ASSERT_GT(g.pid, 0);
        for (std::size_t i = 0; i < sequence.size(); ++i) {
            const std::string seq = "s" + std::to_string(i);
            g.post("seq=" + seq + "\n" + sequence[i]);
            if (!g.wait_reply("control.ack", seq)) {
                ADD_FAILURE() << "no answer to " << sequence[i] << (g.gone() ? "(the program ended)\n" : "\n") << g.log();
                break;
            }
        }
        EXPECT_FALSE(g.gone()) << g.log();
    }
}

}  // namespace
