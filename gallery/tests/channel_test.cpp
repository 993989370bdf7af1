/*
 * Walks a file-based control channel through its life one tick at a time: a request text is read
 * and begun, its outcome is set by hand through a shared cell, and settle then decides whether to
 * wait, run input steps or write a reply. Replies go to two files beside the request, one for
 * acknowledgements and one for errors, and each repeats the request's seq. A tick reads before it
 * settles, because settle's answer also depends on whether that read worked. Text equal to the
 * last one taken is not a new request, which is why the tests vary the seq or restore the very
 * same text on purpose.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "control/channel.hpp"
#include "control_files.hpp"
#include "fake_env.hpp"

namespace {

using namespace gallery::control;
using gallery_test::read_file;
using gallery_test::ScratchDir;
using gallery_test::write_file;

// Drives a channel the way the timer loop does, minus the sleeps and the window: applied requests
// are remembered so the test can settle their outcome as a frame check would.
class ChannelTest : public ::testing::Test {
protected:
    // All three paths come from the one request name: the replies take its stem with the
    // extensions .ack and .error. The scratch name is accepted, so the optional is dereferenced
    // unchecked.
    ChannelTest()
        : paths_{*channel_paths(dir_.file("req.txt"))},
          channel_(paths_, [this](std::string_view line) { diagnostics_.emplace_back(line); }) {}

    // One tick's reading and taking of a request; returns the applied request's outcome, if any.
    OutcomeCell read_tick() {
        // Empty when there is nothing new, when the file cannot be read and when its text is
        // refused, so a null result from read_tick alone does not tell these apart; tests look at
        // the error file or at settle's answer.
        auto request = channel_.poll_file();
        if (!request) return nullptr;
        OutcomeCell outcome = channel_.begin(*request);
        if (!request->input_only) applied_.push_back(*request);
        return outcome;
    }

    void send(const std::string& text) { write_file(paths_.request, text); }
    std::optional<std::string> ack() const { return read_file(paths_.ack); }
    std::optional<std::string> error() const { return read_file(paths_.error); }
    // Lets a later check see only replies written from here on. Removing a file that does not
    // exist is no error.
    void clear_replies() {
        std::filesystem::remove(paths_.ack);
        std::filesystem::remove(paths_.error);
    }

    // Members are built in this order: the directory must exist before the paths that lie in it,
    // and the diagnostics list before the channel whose callback appends to it.
    ScratchDir dir_;
    ChannelPaths paths_;
    std::vector<std::string> diagnostics_;
    ControlChannel channel_;
    std::vector<ControlRequest> applied_;
};

TEST_F(ChannelTest, SeqOnlyIsAcknowledgedOnTheFirstTickAndOnlyOnce) {
    send("seq=1");
    const OutcomeCell outcome = read_tick();
    ASSERT_TRUE(outcome);
    // No frame has to confirm a request that changes nothing, so begin hands back a cell that is
    // already settled.
    EXPECT_EQ(outcome->state, OutcomeState::Satisfied);
    EXPECT_TRUE(applied_.empty());  // input-only requests change nothing
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
    EXPECT_EQ(ack(), "1");

    clear_replies();
    send("seq=1");  // identical text: not a new request
    EXPECT_FALSE(read_tick());
    EXPECT_EQ(channel_.settle(), ChannelNext::Idle);
    EXPECT_EQ(ack(), std::nullopt);

    send("seq=2");
    ASSERT_TRUE(read_tick());
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
    EXPECT_EQ(ack(), "2");
}

TEST_F(ChannelTest, ParseErrorsAreAnsweredWithTheRecoveredSeq) {
    // The spaces around 9 are trimmed in the reply, while "Dark" is refused because the theme's
    // value is matched by exact case.
    send("seq= 9 \ntheme=Dark\n");
    EXPECT_FALSE(read_tick());
    EXPECT_EQ(error(), "seq=9\nerror=theme must be light or dark\n");
    // Idle, not Answered: the error was written during the read, and no request was left in
    // flight.
    EXPECT_EQ(channel_.settle(), ChannelNext::Idle);

    send("page=Button\nbogus");
    EXPECT_FALSE(read_tick());
    // No seq line could be recovered from this text, so the reply carries an empty one.
    EXPECT_EQ(error(), "seq=\nerror=expected key=value\n");
    EXPECT_TRUE(diagnostics_.empty());
}

TEST_F(ChannelTest, AppliedRequestWaitsForItsFrameThenIsAnswered) {
    send("seq=3\npage=Button\nsection=sizes");
    OutcomeCell outcome = read_tick();
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_EQ(channel_.settle(), ChannelNext::Pending);
    outcome->state = OutcomeState::Satisfied;
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
    EXPECT_EQ(ack(), "3");

    send("seq=4\npage=Button\nsection=nope");
    outcome = read_tick();
    outcome->state = OutcomeState::Unsatisfied;
    // Answered means that a reply was written, not that the request succeeded; here it lands in
    // the error file.
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
    EXPECT_EQ(error(), "seq=4\nerror=section did not match the requested page\n");
    EXPECT_FALSE(channel_.in_flight());
}

TEST_F(ChannelTest, ANewerRequestDropsTheOlderUnanswered) {
    send("seq=old\npage=Button");
    const OutcomeCell old_outcome = read_tick();
    EXPECT_EQ(channel_.settle(), ChannelNext::Pending);
    send("seq=new\npage=Switch");
    const OutcomeCell new_outcome = read_tick();
    old_outcome->state = OutcomeState::Satisfied;  // too late: nobody listens
    // Still pending although the older cell was satisfied: settle looks only at the newest
    // request's cell.
    EXPECT_EQ(channel_.settle(), ChannelNext::Pending);
    new_outcome->state = OutcomeState::Satisfied;
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
    EXPECT_EQ(ack(), "new");
}

TEST_F(ChannelTest, AnUnreadableFileChangesNothing) {
    send("seq=5\npage=Button");
    const OutcomeCell outcome = read_tick();
    std::filesystem::remove(paths_.request);
    EXPECT_FALSE(read_tick());
    EXPECT_TRUE(channel_.in_flight());
    // The byte 0xFF never occurs in valid UTF-8, so the whole text counts as unreadable and no
    // parse error is written.
    send("seq=5\n\xFF");  // not UTF-8: unreadable too
    EXPECT_FALSE(read_tick());
    send("seq=5\npage=Button");  // the same text again is not new
    // The last text taken is remembered across the failed reads, so a file that vanishes and
    // returns does not apply its request twice.
    EXPECT_FALSE(read_tick());
    outcome->state = OutcomeState::Satisfied;
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
    EXPECT_EQ(ack(), "5");
    EXPECT_EQ(applied_.size(), 1u);
}

TEST_F(ChannelTest, ATickThatCannotReadTheFileAnswersNothing) {
    // The request settles while its file is gone (or unreadable): that tick ends with no reply; the
    // answer comes once the same text can be read again.
    const std::string text = "seq=6\npage=Button";
    // Three ways to fail a read: no file, bytes that are not UTF-8, and a directory in the file's
    // place.
    const std::function<void()> make_unreadable[] = {
        [&] { std::filesystem::remove(paths_.request); },
        [&] { send("seq=6\n\xFF"); },
        [&] {
            std::filesystem::remove(paths_.request);
            std::filesystem::create_directory(paths_.request);
        },
    };
    for (const auto& unreadable : make_unreadable) {
        send(text);
        const OutcomeCell outcome = read_tick();
        ASSERT_TRUE(outcome);
        outcome->state = OutcomeState::Satisfied;
        unreadable();
        EXPECT_FALSE(read_tick());
        // The outcome is already satisfied, but the failed read takes precedence and the reply is
        // held back, not lost.
        EXPECT_EQ(channel_.settle(), ChannelNext::Unread);
        EXPECT_EQ(ack(), std::nullopt);
        EXPECT_FALSE(read_tick());
        EXPECT_EQ(channel_.settle(), ChannelNext::Unread);  // every tick, for as long as it lasts
        EXPECT_EQ(ack(), std::nullopt);

        // In the third round a directory holds this name and must go before send can write a file
        // there.
        std::filesystem::remove(paths_.request);
        send(text);
        EXPECT_FALSE(read_tick());  // the same text: not new
        EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
        EXPECT_EQ(ack(), "6");
        clear_replies();
        send("seq=reset");  // a different text, so the next round's request is new again
        read_tick();
        channel_.settle();
        clear_replies();
    }
}

TEST_F(ChannelTest, AFileOverTheCapIsRefusedOnceWithItsSeq) {
    send("seq=7\npage=Button");
    ASSERT_TRUE(read_tick());
    // The first line is 8 bytes with its newline, so the text is 8 bytes over the cap. The seq is
    // still recovered from the start of the file.
    send("seq=big\n" + std::string(MAX_REQUEST_BYTES, '#'));
    EXPECT_FALSE(read_tick());
    EXPECT_FALSE(channel_.in_flight());  // it supersedes the request before it
    EXPECT_EQ(error(), "seq=big\nerror=request file is larger than 1048576 bytes\n");
    clear_replies();
    EXPECT_FALSE(read_tick());
    send("seq=big\n" + std::string(MAX_REQUEST_BYTES + 10, '#'));  // still growing: the same refusal
    EXPECT_FALSE(read_tick());
    // The text differs from the one refused before, yet no second error appears: staying over the
    // cap is one lasting condition, not a new request each time.
    EXPECT_EQ(error(), std::nullopt);

    send("seq=7\npage=Button");  // the text before it is new again after it
    // This exact text was taken once already; the refusal in between replaced it as the last one
    // seen, so it is applied a second time.
    ASSERT_TRUE(read_tick());
    EXPECT_EQ(applied_.size(), 2u);
}

TEST_F(ChannelTest, StepsRunAfterTheFirstCheckAndAreCheckedAgain) {
    send("seq=6\npage=Button\ninput=click:1,2 wait:0");
    OutcomeCell outcome = read_tick();
    EXPECT_EQ(channel_.settle(), ChannelNext::Pending);
    outcome->state = OutcomeState::Satisfied;
    // The request is satisfied but not acknowledged yet, because its steps are still to run.
    ASSERT_EQ(channel_.settle(), ChannelNext::RunSteps);
    const auto steps = channel_.take_steps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(ControlChannel::delay_after(steps[0]), STEP_INTERVAL);
    EXPECT_EQ(ControlChannel::delay_after(steps[1]), std::chrono::milliseconds(0));
    // The steps may have changed what is on screen, so the caller gets a fresh cell and the
    // outcome has to be confirmed again before the reply.
    outcome = channel_.steps_done();
    EXPECT_EQ(channel_.settle(), ChannelNext::Pending);
    outcome->state = OutcomeState::Satisfied;
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);  // no steps left: acknowledged
    EXPECT_EQ(ack(), "6");
}

TEST_F(ChannelTest, InputOnlyStepsRunAtOnceAndAFailingStepIsAnswered) {
    send("seq=7\ninput=key:ctrl-k type:x");
    const OutcomeCell outcome = read_tick();
    EXPECT_EQ(outcome->state, OutcomeState::Satisfied);
    ASSERT_EQ(channel_.settle(), ChannelNext::RunSteps);
    EXPECT_EQ(channel_.take_steps().size(), 2u);
    // Writes the error at once, with no settle in between, and ends the request, so the next
    // settle finds nothing to do.
    channel_.step_failed("bad key ctrl-k: unknown modifier");
    EXPECT_EQ(error(), "seq=7\nerror=bad key ctrl-k: unknown modifier\n");
    EXPECT_EQ(channel_.settle(), ChannelNext::Idle);
}

TEST_F(ChannelTest, UnsatisfiedFirstCheckNeverRunsTheSteps) {
    send("seq=8\nsection=nope\ninput=click:1,1");
    const OutcomeCell outcome = read_tick();
    outcome->state = OutcomeState::Unsatisfied;
    EXPECT_EQ(channel_.settle(), ChannelNext::Answered);
    // The steps are dropped together with the request, so the click cannot land on a page that was
    // never reached.
    EXPECT_TRUE(channel_.take_steps().empty());
}

TEST(ControlChannel, AFailedAcknowledgementIsRetriedEveryTick) {
    ScratchDir dir;
    std::vector<std::string> lines;
    // Built by hand so that the acknowledgement lies in a directory that does not exist yet, which
    // makes the write fail until the test creates it.
    ChannelPaths paths{dir.file("req.txt"), dir.file("out/req.ack"), dir.file("req.error")};
    ControlChannel channel(paths, [&](std::string_view line) { lines.emplace_back(line); });
    write_file(paths.request, "seq=42");
    const auto request = channel.poll_file();
    ASSERT_TRUE(request);
    channel.begin(*request);
    EXPECT_EQ(channel.settle(), ChannelNext::Retry);
    EXPECT_EQ(channel.settle(), ChannelNext::Retry);
    // One diagnostic for each failed attempt. The request stays in flight meanwhile, so the later
    // success needs no new read.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("gallery control could not acknowledge 42: ")) << lines[0];
    std::filesystem::create_directory(dir.file("out"));
    EXPECT_EQ(channel.settle(), ChannelNext::Answered);
    EXPECT_EQ(read_file(paths.ack), "42");
}

TEST(ControlChannel, PathsFromEnvironment) {
    using gallery_test::env;
    std::vector<std::string> lines;
    const Diagnostics collect = [&](std::string_view line) { lines.emplace_back(line); };
    EXPECT_FALSE(channel_paths_from_env(env({}), collect));
    // A value that is not valid UTF-8 is treated like an unset variable, without a diagnostic,
    // unlike the names refused below.
    EXPECT_FALSE(channel_paths_from_env(env({{"ORVANE_CONTROL", "/tmp/r\xFF.txt"}}), collect));
    EXPECT_TRUE(lines.empty());  // silently absent

    const auto paths = channel_paths_from_env(env({{"ORVANE_CONTROL", "/tmp/r.txt"}}), collect);
    ASSERT_TRUE(paths);
    EXPECT_EQ(paths->ack, "/tmp/r.ack");

    // A request file ending in .ack or .error would be the same file as one of its own replies.
    for (const char* refused : {"/tmp/r.error", "/tmp/r.ack", ""}) {
        EXPECT_FALSE(channel_paths_from_env(env({{"ORVANE_CONTROL", refused}}), collect)) << refused;
    }
    EXPECT_EQ(lines, std::vector<std::string>(3, "ORVANE_CONTROL must use a different extension from .ack and .error"));
}

TEST(ControlChannel, WaitDelaysSaturate) {
    EXPECT_EQ(ControlChannel::delay_after(StepWait{250}), std::chrono::milliseconds(250));
    // The count does not fit the signed type behind milliseconds; a plain conversion could turn it
    // into a negative delay, so it is capped at the maximum.
    EXPECT_EQ(ControlChannel::delay_after(StepWait{UINT64_MAX}), std::chrono::milliseconds::max());
    EXPECT_EQ(ControlChannel::delay_after(StepExit{}), STEP_INTERVAL);
}

}  // namespace
