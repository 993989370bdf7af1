#include <gtest/gtest.h>

#include <string>

#include "control/request.hpp"

namespace {

using namespace gallery::control;
using gallery::Page;

std::string error_of(std::string_view text) {
    const auto r = parse_request(text);
    return r ? std::string("<ok>") : r.error();
}

TEST(ControlRequest, RejectionsFirstErrorWinsInLineOrder) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"seq=1\nhello", "expected key=value"},
        {"seq=1\nseq=2", "duplicate key: seq"},
        {"seq=1\n seq = 2", "duplicate key: seq"},
        {"bogus=1\nseq=", "unknown key: bogus"},
        {"bogus=1\nbogus=2", "unknown key: bogus"},
        {"seq=1\n=x", "unknown key: "},
        {"Seq=1", "unknown key: Seq"},
        {"seq=1\npage=button", "unknown page: button"},
        {"seq=1\npage=FieldSlots", "unknown page: FieldSlots"},
        {"seq=1\ntheme=Dark", "theme must be light or dark"},
        {"seq=1\ntheme=", "theme must be light or dark"},
        {"seq=1\nmotion=reduced", "motion must be full or reduce"},
        {"seq=1\npreview=true", "preview must be gallery or component"},
        {"seq=1\noverlays=yes", "overlays must be 0 or 1"},
        {"seq=1\nreset=true", "reset must be 0 or 1"},
        {"seq=1\nspecimen=", "specimen must be nonempty"},
        {"seq=1\nspecimen=btn\npreview=gallery", "specimen requires preview=component"},
        {"seq=1\nspecimen=btn", "specimen requires preview=component"},
        {"seq=\npage=Button", "seq must be nonempty"},
        {"page=Button", "seq must be nonempty"},
        {"", "seq must be nonempty"},
        {"seq=1\ninput=click:1,2 key: type:x", "unknown input step: key:"},
        {"seq=1\ninput=hover:1,2", "unknown input step: hover:1,2"},
        // Order: the earlier bad line decides, whatever follows.
        {"seq=1\ntheme=x\nbogus=1", "theme must be light or dark"},
        {"seq=1\nbogus=1\ntheme=x", "unknown key: bogus"},
        {"theme=x\nseq=", "theme must be light or dark"},
        {"seq=\nspecimen=a", "seq must be nonempty"},
    };
    for (const Case& c : cases) EXPECT_EQ(error_of(c.text), c.message) << c.text;
}

TEST(ControlRequest, SeqAloneIsInputOnly) {
    const auto r = parse_request("seq=7");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->seq, "7");
    EXPECT_TRUE(r->input_only);
    EXPECT_TRUE(r->steps.empty());
    EXPECT_FALSE(r->page.has_value());
    EXPECT_FALSE(r->dark);
    EXPECT_FALSE(r->preview.has_value());
    EXPECT_FALSE(r->reduce_motion.has_value());

    const auto with_input = parse_request("seq=7\ninput=");
    ASSERT_TRUE(with_input);
    EXPECT_TRUE(with_input->input_only);
    EXPECT_TRUE(with_input->steps.empty());
    EXPECT_FALSE(parse_request("seq=7\ntheme=light")->input_only);
    EXPECT_FALSE(parse_request("seq=7\nsection=")->input_only);
}

TEST(ControlRequest, EveryKeyParsed) {
    const auto r = parse_request(
        "seq = a=b \n"
        "page=Label & Messages\n"
        "section= Sizes, Disabled \n"
        "specimen=btn-v-Primary\n"
        "preview=component\n"
        "theme=dark\n"
        "motion=reduce\n"
        "overlays=1\n"
        "reset=1\n"
        "input=click:10,20  wait:+250\ttype:hi_there\n");
    ASSERT_TRUE(r) << r.error();
    EXPECT_EQ(r->seq, "a=b");  // split at the first "="
    EXPECT_EQ(r->page, Page::FieldSlots);
    EXPECT_EQ(r->section, "Sizes, Disabled");
    EXPECT_EQ(r->specimen, "btn-v-Primary");
    EXPECT_EQ(r->preview, true);
    EXPECT_TRUE(r->dark);
    EXPECT_EQ(r->reduce_motion, true);
    EXPECT_TRUE(r->overlays);
    EXPECT_TRUE(r->reset);
    EXPECT_FALSE(r->input_only);
    const std::vector<InputStep> steps = {StepClick{{10, 20}}, StepWait{250}, StepType{"hi there"}};
    EXPECT_EQ(r->steps, steps);

    const auto off = parse_request("seq=1\npreview=gallery\nmotion=full\ntheme=light\noverlays=0\nreset=0");
    ASSERT_TRUE(off);
    EXPECT_EQ(off->preview, false);
    EXPECT_EQ(off->reduce_motion, false);
    EXPECT_FALSE(off->dark || off->overlays || off->reset);
}

TEST(ControlRequest, ByteOrderMarksAndCrLfParseLikePlainText) {
    const auto plain = parse_request("seq=5\npage=Button\n");
    const auto decorated = parse_request("\xEF\xBB\xBF\xEF\xBB\xBFseq=5\r\n\r\n   \r\npage=Button\r\n");
    ASSERT_TRUE(plain);
    ASSERT_TRUE(decorated) << decorated.error();
    EXPECT_EQ(decorated->seq, plain->seq);
    EXPECT_EQ(decorated->page, plain->page);
    // Only the very start is skipped: a mark inside the text is part of a key.
    EXPECT_EQ(error_of("seq=5\n\xEF\xBB\xBFpage=Button"), "unknown key: \xEF\xBB\xBFpage");
}

TEST(ControlRequest, InputSteps) {
    struct Case {
        const char* token;
        InputStep step;
    };
    const Case cases[] = {
        {"move:1,2", StepMove{{1, 2}}},
        {"drag:-1.5,2e1", StepDrag{{-1.5f, 20}}},
        {"down:0,0", StepDown{{0, 0}}},
        {"up:3,4", StepUp{{3, 4}}},
        {"click:+5,.5", StepClick{{5, 0.5f}}},
        {"scroll:10,20,-120", StepScroll{{10, 20}, -120}},
        {"key:ctrl-k", StepKey{"ctrl-k"}},
        {"key:a:b", StepKey{"a:b"}},  // split at the first ":"
        {"type:a_b__c", StepType{"a b  c"}},
        {"type:_", StepType{" "}},
        {"exit", StepExit{}},
        {"exit:whatever", StepExit{}},
        {"wait:0", StepWait{0}},
        {"wait:+250", StepWait{250}},
        {"wait:18446744073709551615", StepWait{18446744073709551615ull}},
    };
    for (const Case& c : cases) {
        const auto step = parse_input_step(c.token);
        ASSERT_TRUE(step) << c.token << ": " << step.error();
        EXPECT_EQ(*step, c.step) << c.token;
    }
}

TEST(ControlRequest, InputStepErrors) {
    struct Case {
        const char* token;
        const char* message;
    };
    const Case cases[] = {
        {"key:", "unknown input step: key:"},
        {"key", "unknown input step: key"},
        {"type:", "unknown input step: type:"},
        {"Click:1,2", "unknown input step: Click:1,2"},
        {"press:1,2", "unknown input step: press:1,2"},
        {"click:12", "expected x,y: 12"},
        {"click", "expected x,y: "},
        {"click:1,2,3", "bad coordinate: 2,3"},
        {"click:a,2", "bad coordinate: a"},
        {"move:1,", "bad coordinate: "},
        {"move:inf,1", "bad coordinate: inf"},
        {"move:nan,1", "bad coordinate: nan"},
        {"move:0x10,1", "bad coordinate: 0x10"},
        {"drag:1e,1", "bad coordinate: 1e"},
        {"scroll:1,2", "expected x,y: 1"},
        {"scroll:5", "expected x,y,dy: 5"},
        {"scroll:", "expected x,y,dy: "},
        {"scroll:1,2,x", "bad delta: x"},
        {"scroll:1,2,", "bad delta: "},
        {"scroll:q,2,3", "bad coordinate: q"},
        {"wait:", "bad wait: "},
        {"wait", "bad wait: "},
        {"wait:-5", "bad wait: -5"},
        {"wait:+", "bad wait: +"},
        {"wait:1.5", "bad wait: 1.5"},
        {"wait:++1", "bad wait: ++1"},
        {"wait:18446744073709551616", "bad wait: 18446744073709551616"},
    };
    for (const Case& c : cases) {
        const auto step = parse_input_step(c.token);
        ASSERT_FALSE(step) << c.token;
        EXPECT_EQ(step.error(), c.message) << c.token;
    }
}

TEST(ControlRequest, StepsStopAtTheFirstBadToken) {
    EXPECT_EQ(error_of("seq=1\ninput=click:1,2 wait:x scroll:1"), "bad wait: x");
}

}  // namespace
