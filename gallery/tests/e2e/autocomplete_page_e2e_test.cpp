// The Autocomplete page in the real program on the X display: it answers its sections and specimen
// keys through the control channel, a pick runs through input steps, and an open panel is kept light
// and dark for a person to look at.
#include <chrono>
#include <string>
#include <thread>

#include "../shell/shell_fixture.hpp"
#include "orvane/components/autocomplete.hpp"
#include "gallery_process.hpp"  // last: it brings in the X headers

namespace {

class AutocompletePageProcess : public gallery_test::GalleryProcessTest {
protected:
    static void save_settled_screen(const std::string& name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        save_screen(name);
    }
};

// Where the headless shell lays out the trigger of the autocomplete over `key` under a section filter.
std::string trigger_at(std::string_view sections, std::string_view key) {
    gallery_test::HeadlessGallery h(gallery_test::env({}), orvane::Theme::light(), gallery::Page::Autocomplete);
    h.filter(sections);
    ui::Handle<orvane::InputState> state = h.gallery().ac_entity;
    if (key != "@ac") h.change([&](gallery::Gallery& g) { state = g.demo_text(key, "", h.app()); });
    const ui::ElementId id = orvane::element_id::scoped(orvane::autocomplete::base_id(state.entity_id()), "trigger");
    const ui::Bounds b = h.t.bounds_of(id).value_or(ui::Bounds{});
    return std::to_string(static_cast<int>(b.origin.x + 24)) + "," +
           std::to_string(static_cast<int>(b.origin.y + b.size.height / 2));
}

TEST_F(AutocompletePageProcess, ThePageAnswersItsSectionsAndSpecimens) {
    EXPECT_TRUE(send("page=Autocomplete\nreset=1\nsection=hover colours\n").acknowledged);
    for (const std::string key : {"ac-main", "ac-variant-Secondary", "ac-controlled-open", "ac-styling"})
        EXPECT_TRUE(send("page=Autocomplete\npreview=component\nspecimen=" + key + "\n").acknowledged) << key;
    EXPECT_FALSE(send("page=Autocomplete\npreview=component\nspecimen=ac-usage\n").acknowledged);
    EXPECT_TRUE(send("preview=gallery\n").acknowledged);
}

TEST_F(AutocompletePageProcess, APickAndTheOpenButtonThroughInputSteps) {
    const std::string controlled = trigger_at("controlled", "ac-controlled");
    ASSERT_TRUE(send("page=Autocomplete\nreset=1\ntheme=light\nsection=controlled\ninput=click:" + controlled +
                     " type:py key:enter\n")
                    .acknowledged);
    save_settled_screen("autocomplete-picked-python");
    EXPECT_TRUE(send("reset=1\n").acknowledged);
}

TEST_F(AutocompletePageProcess, AnOpenPanelInLightAndDark) {
    const std::string usage = trigger_at("usage", "@ac");
    for (const bool dark : {false, true}) {
        const std::string theme = dark ? "theme=dark\n" : "theme=light\n";
        const std::string suffix = dark ? "-dark" : "-light";
        ASSERT_TRUE(send("page=Autocomplete\nreset=1\n" + theme + "section=usage\ninput=click:" + usage + " type:a\n")
                        .acknowledged);
        save_settled_screen("autocomplete-usage-open" + suffix);
        ASSERT_TRUE(send("page=Autocomplete\nreset=1\n" + theme).acknowledged);
        save_settled_screen("autocomplete" + suffix);
    }
    EXPECT_TRUE(send("theme=light\nreset=1\n").acknowledged);
}

}  // namespace
