#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "control/reply.hpp"
#include "control/replay.hpp"
#include "control/request.hpp"
#include "control_files.hpp"

namespace {

using namespace gallery::control;

std::vector<std::string> corpus() {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::directory_iterator(GALLERY_CORPUS_DIR "/request")) {
        texts.push_back(*gallery_test::read_file(entry.path().string()));
    }
    return texts;
}

// What must hold for any text: one message without a line feed, or a request that is whole.
void check_invariants(const std::string& text) {
    const auto request = parse_request(text);
    if (!request) {
        EXPECT_FALSE(request.error().empty());
        EXPECT_EQ(request.error().find('\n'), std::string::npos) << request.error();
    } else {
        EXPECT_FALSE(request->seq.empty());
        if (request->specimen) {
            EXPECT_EQ(request->preview, true);
        }
        EXPECT_EQ(recover_seq(text), request->seq);
        for (const InputStep& step : request->steps) (void)replay_events(step);
    }
    (void)error_reply_text(recover_seq(text), request ? "" : request.error());
}

TEST(Robustness, CorpusParsesOrFailsCleanly) {
    const auto texts = corpus();
    ASSERT_FALSE(texts.empty());
    for (const auto& text : texts) check_invariants(text);
}

// Fixed-seed mutations of the corpus: splices of bytes that matter to the grammar.
TEST(Robustness, MutatedRequestsParseOrFailCleanly) {
    const std::string pieces[] = {"=", "\n", "\r\n", ":", ",", " ", "_", "\xEF\xBB\xBF", "\xFF", "\xC3",
                                  "seq=", "input=", "scroll:", "wait:", "e9999", "-", "+", "\xE2\x80\x83"};
    std::mt19937 rng(20261213);
    for (const auto& base : corpus()) {
        for (int round = 0; round < 400; ++round) {
            std::string text = base;
            const int edits = 1 + static_cast<int>(rng() % 4);
            for (int e = 0; e < edits; ++e) {
                const std::size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
                switch (rng() % 3) {
                    case 0: text.insert(at, pieces[rng() % std::size(pieces)]); break;
                    case 1:
                        if (at < text.size()) text.erase(at, 1 + rng() % 3);
                        break;
                    default:
                        if (at < text.size()) text[at] = static_cast<char>(rng() % 256);
                        break;
                }
            }
            check_invariants(text);
        }
    }
}

}  // namespace
