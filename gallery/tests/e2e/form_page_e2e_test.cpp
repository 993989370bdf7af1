// The Form page in the real program on the X display: both sections answer their filters, and the
// submissions and the server-error cycle run through input steps, light and dark.
#include <chrono>
#include <string>
#include <thread>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/input.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

class FormPageProcess : public gallery_test::GalleryProcessTest {
protected:
    // The screen a moment after the reply, once the frame that answered it has been presented.
    static void save_settled_screen(const std::string& name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        save_screen(name);
    }
};

std::string at(const ui::Bounds& b) {
    return std::to_string(static_cast<int>(b.origin.x + b.size.width / 2)) + "," +
           std::to_string(static_cast<int>(b.origin.y + b.size.height / 2));
}

// Where the page lays out a button, or the field over a keyed text state, under a section filter.
struct FormLayout {
    // The server messages the form delivered after the first frame show once their rows have opened.
    explicit FormLayout(std::string_view sections) {
        h.filter(sections);
        h.t.advance(1000);
    }
    ui::Bounds button(const char* id) { return h.bounds(id); }
    ui::Bounds field(std::string_view key) {
        ui::Handle<orvane::InputState> state = h.gallery().input_name;
        h.change([&](gallery::Gallery& g) { state = g.demo_text(key, "", h.app()); });
        return h.t.bounds_of(ui::ElementId("input", state.entity_id())).value_or(ui::Bounds{});
    }
    gallery_test::HeadlessGallery h{gallery_test::env({}), orvane::Theme::light(), gallery::Page::Form};
};

TEST_F(FormPageProcess, BothSectionsAnswerAndNoSpecimenIsEverFound) {
    EXPECT_TRUE(send("page=Form\nreset=1\nsection=usage\n").acknowledged);
    EXPECT_TRUE(send("page=Form\nsection=server errors\n").acknowledged);
    EXPECT_TRUE(send("page=Form\npreview=component\nsection=server\n").acknowledged);
    EXPECT_FALSE(send("page=Form\npreview=component\nspecimen=form-submit\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(FormPageProcess, SubmissionsAndTheServerErrorCycleRunThroughInputSteps) {
    FormLayout usage("usage");
    const std::string submit = at(usage.button("form-submit"));
    const std::string email = at(usage.field("form-email"));
    const std::string password = at(usage.field("form-password"));
    FormLayout server("server errors");
    const std::string srv_email = at(server.field("form-srv-email"));
    const std::string srv_submit = at(server.button("form-srv-submit"));
    const std::string rearm = at(server.button("form-srv-rearm"));
    // Outside every specimen, so the pointer leaves no hover behind.
    const std::string away = " move:5,810";

    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        // Blocked: both rules' messages and the failure toast.
        ASSERT_TRUE(send("page=Form\nreset=1\nsection=usage\n" + theme + "input=click:" + submit + away + "\n").acknowledged);
        save_settled_screen("form-blocked" + suffix);
        // Valid, submitted by Enter in the password field (from a fresh form: no message moves the fields).
        ASSERT_TRUE(send("page=Form\nreset=1\nsection=usage\n" + theme + "input=click:" + email + " type:jane@example.com click:" +
                         password + " type:Secret123 key:enter" + away + "\n")
                        .acknowledged);
        save_settled_screen("form-submitted" + suffix);

        // Both server messages at once; an edit clears the email's alone; a submission is blocked.
        ASSERT_TRUE(send("page=Form\nreset=1\nsection=server errors\n" + theme + "input=click:" + srv_email +
                         " key:end type:x click:" + srv_submit + away + "\n")
                        .acknowledged);
        save_settled_screen("form-server-blocked" + suffix);
        // New response: both messages again.
        ASSERT_TRUE(send("page=Form\nsection=server errors\n" + theme + "input=click:" + rearm + away + "\n").acknowledged);
        save_settled_screen("form-server-rearmed" + suffix);
    }
    EXPECT_TRUE(send("reset=1\ntheme=light\n").acknowledged);
}

}  // namespace
