// The Number Field and Input OTP pages in the real program on the X display: each answers a section
// and a previewed specimen through the control channel, steps, typing and pastes arrive through input
// steps, and the first screens are kept light and dark for a person to look at.
#include <string>

#include "orvane/element_id.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

using gallery_test::centre_of;
using gallery_test::near;
using gallery_test::Rgb;
using gallery_test::to_rgb;

using NumberOtpProcess = gallery_test::GalleryProcessTest;

TEST_F(NumberOtpProcess, EachPageAnswersASectionAndAPreviewedSpecimen) {
    for (const auto& [page, section, specimen] : {std::tuple{"Number Field", "controlled", "nf-step-values"},
                                                  std::tuple{"Input OTP", "with pattern", "otp-custom-slots"}}) {
        SCOPED_TRACE(page);
        EXPECT_TRUE(send(std::string("page=") + page + "\nreset=1\nsection=" + section + "\n").acknowledged);
        EXPECT_TRUE(send(std::string("page=") + page + "\npreview=component\nspecimen=" + specimen + "\n").acknowledged);
        EXPECT_FALSE(send(std::string("page=") + page + "\npreview=component\nspecimen=no-such-specimen\n").acknowledged);
        EXPECT_TRUE(send("preview=gallery\n").acknowledged);
    }
}

TEST_F(NumberOtpProcess, StepsAndTypingReachTheControlledFields) {
    // The Controlled section's stepper and field where the headless shell lays them out.
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::NumberField);
    h.filter("controlled");
    ui::Handle<orvane::NumberState> ctl;
    h.change([&](gallery::Gallery& g) { ctl = g.demo_number("nf-ctl", 5, 0, 20, 1, h.app()); });
    const auto plus = h.t.bounds_of(orvane::element_id::scoped(ui::ElementId("num", ctl.entity_id()), "increment"));
    const auto input = h.t.bounds_of(ui::ElementId("input", ctl.read(h.app()).input.entity_id()));
    ASSERT_TRUE(plus && input);
    ASSERT_TRUE(send("page=Number Field\nreset=1\ntheme=light\nsection=controlled\ninput=click:" + centre_of(*plus) +
                     " click:" + centre_of(*input) + " key:ctrl-a type:7.5\n")
                    .acknowledged);
    save_screen("number-field-controlled-typed");
    gallery_test::HeadlessGallery o(gallery_test::env({}), orvane::Theme::light(), gallery::Page::InputOtp);
    o.filter("controlled");
    ui::Handle<orvane::OtpState> code;
    o.change([&](gallery::Gallery& g) { code = g.demo_otp("otp-controlled", 6, o.app()); });
    const auto row = o.t.bounds_of(ui::ElementId("otp", code.entity_id()));
    ASSERT_TRUE(row);
    ASSERT_TRUE(send("page=Input OTP\nreset=1\nsection=controlled\ninput=click:" + centre_of(*row) + " type:42\n")
                    .acknowledged);
    save_screen("input-otp-controlled-typed");
}

TEST_F(NumberOtpProcess, FirstScreensInLightAndDark) {
    for (const char* page : {"Number Field", "Input OTP"}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::string(page) + (dark ? " dark" : " light"));
            ASSERT_TRUE(send(std::string("page=") + page + "\nreset=1\n" + (dark ? "theme=dark\n" : "theme=light\n"))
                            .acknowledged);
            const orvane::ThemeColors c = dark ? orvane::ThemeColors::dark() : orvane::ThemeColors::light();
            // The shell's page background shows at the window's right edge.
            const Rgb background = to_rgb(c.background);
            EXPECT_TRUE(near(settled_pixel({1270, 810}, background), background));
            save_screen(std::string(page == std::string("Number Field") ? "number-field" : "input-otp") +
                        (dark ? "-dark" : "-light"));
        }
    }
}

}  // namespace
