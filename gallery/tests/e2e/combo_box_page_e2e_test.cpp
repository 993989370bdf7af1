// The Combo Box page in the real program on the X display: it answers its sections and specimen keys
// through the control channel; a pick, a form submission by Enter and a walk to the thousandth user
// and a cleared selection kept across a page switch run through input steps; an open list is kept light and dark for a person to look at.
#include <chrono>
#include <string>
#include <thread>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/combo_box.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

class ComboBoxPageProcess : public gallery_test::GalleryProcessTest {
protected:
    // The screen once the frame that answered (and the panel's entry motion) has been presented.
    static void save_settled_screen(const std::string& name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        save_screen(name);
    }
};

// Where the headless shell lays out the text field of the combo box over `key` under a section filter.
std::string field_at(std::string_view sections, std::string_view key) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::ComboBox);
    h.filter(sections);
    ui::Handle<orvane::InputState> state = h.gallery().input_name;
    h.change([&](gallery::Gallery& g) { state = g.demo_text(key, "", h.app()); });
    const ui::Bounds b = h.t.bounds_of(ui::ElementId("input", state.entity_id())).value_or(ui::Bounds{});
    return std::to_string(static_cast<int>(b.origin.x + 24)) + "," +
           std::to_string(static_cast<int>(b.origin.y + b.size.height / 2));
}

TEST_F(ComboBoxPageProcess, ThePageAnswersItsSectionsAndSpecimens) {
    EXPECT_TRUE(send("page=Combo Box\nreset=1\nsection=styling overrides\n").acknowledged);
    for (const std::string key : {"cb-main", "cb-form-value", "cb-virtualization", "cb-styling"})
        EXPECT_TRUE(send("page=Combo Box\npreview=component\nspecimen=" + key + "\n").acknowledged) << key;
    // A text state's key is no specimen key.
    EXPECT_FALSE(send("page=Combo Box\npreview=component\nspecimen=cb-filter\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(ComboBoxPageProcess, APickASubmissionAndTheLastUserThroughInputSteps) {
    const std::string controlled = field_at("controlled", "cb-controlled");
    const std::string form = field_at("form value", "cb-form");
    const std::string virtual_list = field_at("virtualization", "cb-virtual");
    const std::string value_render = field_at("value render props", "cb-value");
    // Python picked: the paragraph echoes its key.
    ASSERT_TRUE(send("page=Combo Box\nreset=1\ntheme=light\nsection=controlled\ninput=click:" + controlled +
                     " type:py key:down key:enter\n")
                    .acknowledged);
    save_settled_screen("combo-box-picked-python");
    // Enter on the closed field with Tarn picked reaches the form.
    ASSERT_TRUE(send("page=Combo Box\nreset=1\nsection=form value\ninput=click:" + form +
                     " type:ta key:down key:enter key:enter\n")
                    .acknowledged);
    save_settled_screen("combo-box-submitted-tarn");
    ASSERT_TRUE(send("page=Combo Box\nreset=1\nsection=virtualization\ninput=click:" + virtual_list + " key:end\n")
                    .acknowledged);
    save_settled_screen("combo-box-user-999");
    // A cleared controlled selection stays cleared across a page switch.
    ASSERT_TRUE(send("page=Combo Box\nreset=1\nsection=value render props\ninput=click:" + value_render +
                     " key:ctrl-a key:backspace\n")
                    .acknowledged);
    ASSERT_TRUE(send("page=Switch\n").acknowledged);
    ASSERT_TRUE(send("page=Combo Box\nsection=value render props\n").acknowledged);
    save_settled_screen("combo-box-no-language-selected");
    EXPECT_TRUE(send("reset=1\n").acknowledged);
}

TEST_F(ComboBoxPageProcess, AnOpenListInLightAndDark) {
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Combo Box\nreset=1\n" + theme + "overlays=1\nsection=usage\n").acknowledged);
        save_settled_screen("combo-box-usage-open" + suffix);
        ASSERT_TRUE(send("page=Combo Box\nreset=1\n" + theme + "overlays=1\nsection=multiple selection\n").acknowledged);
        save_settled_screen("combo-box-multiple-open" + suffix);
        ASSERT_TRUE(send("page=Combo Box\nreset=1\n" + theme + "overlays=0\n").acknowledged);
        save_settled_screen("combo-box" + suffix);
    }
    EXPECT_TRUE(send("theme=light\noverlays=0\nreset=1\n").acknowledged);
}

}  // namespace
