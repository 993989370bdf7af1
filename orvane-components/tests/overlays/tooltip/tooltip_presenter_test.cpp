// Presenters: the lease bookkeeping that dismisses each presentation once, and the built-in pop-up
// window presenter on the headless platform.
#include <memory>
#include <string>
#include <vector>

#include "harness.hpp"
#include "orvane/components/button.hpp"
#include "orvane/components/tooltip.hpp"
#include "ui/headless.hpp"

namespace {

using orvane::Tooltip;

// Records what it is asked to do.
struct RecordingPresenter final : orvane::TooltipPresenter {
    // Calls are kept in arrival order, so a test can compare the whole list for an exact history
    // or look at back() for the latest call.
    std::vector<std::string> log;
    void present(const orvane::TooltipPresentationRequest& r, ui::Window&, ui::App&) override {
        log.push_back("present " + r.key.to_string());
    }
    void dismiss(const ui::ElementId& key, ui::Window* w, ui::App&) override {
        // A null window adds a suffix to the entry, so an expected "dismiss a" also proves that a
        // window was passed.
        log.push_back("dismiss " + key.to_string() + (w ? "" : " without window"));
    }
};

struct Leases : orvane_test::ComponentTest {
    std::shared_ptr<RecordingPresenter> presenter = std::make_shared<RecordingPresenter>();
    // Every call makes a separate lease on the test window with no presentation recorded yet. It
    // comes straight from app.make and not from an element's slot, which matters for its cleanup.
    ui::Handle<orvane::PresenterLease> lease() {
        return app.make<orvane::PresenterLease>(orvane::PresenterLease{t.window().id(), t.window().handle(), {}});
    }
    // Only the bookkeeping runs here: present() is not called, so the log shows nothing but
    // dismissals. A null p stands for the fixture's own presenter.
    void record(const ui::Handle<orvane::PresenterLease>& l, std::string_view key,
                const orvane::TooltipPresenterRef& p = nullptr) {
        orvane::record_active_presentation(l, ui::ElementId(key), p ? p : presenter, t.window(), app);
    }
    // The lease must have an active presentation, so call this only after record().
    std::uint64_t generation(const ui::Handle<orvane::PresenterLease>& l) { return l.read(app).active->generation; }
};

TEST_F(Leases, TheCasesOfRecordingAndDismissing) {
    // Nothing has been recorded for "a" yet, so there is no presentation to take, whatever
    // generation is asked for.
    EXPECT_FALSE(orvane::take_active_presentation_if_current({t.window().id(), "a"}, 1, app));

    const auto first = lease();
    record(first, "a");
    record(first, "a");
    EXPECT_EQ(generation(first), 1u) << "the same key and presenter keep their generation";
    EXPECT_TRUE(presenter->log.empty());

    // A new key on the same lease ends the old presentation: "a" is dismissed and the generation
    // goes from 1 to 2.
    record(first, "b");
    EXPECT_EQ(presenter->log, std::vector<std::string>{"dismiss a"});
    EXPECT_EQ(generation(first), 2u);

    // Another presenter for the same key: the old one is told once.
    const auto other = std::make_shared<RecordingPresenter>();
    record(first, "b", other);
    EXPECT_EQ(presenter->log.back(), "dismiss b");
    EXPECT_EQ(generation(first), 3u);

    // Two leases on one key: the later owns it, and the earlier one's dismissal calls nothing.
    const auto second = lease();
    // This records with the fixture's presenter again, so "b" passes from other to presenter as
    // well as from the first lease to the second.
    record(second, "b");
    // Whatever the handover logged is dropped, so the check after dismiss_lease sees that call
    // alone.
    other->log.clear();
    orvane::dismiss_lease(first, t.window(), app);
    EXPECT_TRUE(other->log.empty());
    // The first lease had reached 3, and a new lease still gets a higher number: generations are
    // not counted per lease.
    EXPECT_GT(generation(second), 3u);
}

TEST_F(Leases, AReleasedLeaseDismissesAfterTheUpdate) {
    {
        // The inner block drops the only handle the test holds to this lease before the log is
        // checked.
        const auto gone = lease();
        record(gone, "a");
    }
    EXPECT_TRUE(presenter->log.empty());
    t.draw();
    // The lease was made outside a slot, so nothing observes it: only slot-made leases clean up.
    auto shown = std::make_shared<bool>(true);
    // The builder runs again on later frames. It holds the flag by shared pointer, so clearing the
    // flag outside takes the tooltip out of the next frame.
    show([this, shown] {
        ui::Div box = ui::div().p(ui::px(40));
        if (*shown)
            box.child(Tooltip("gone").presenter(presenter).delay(0).child(orvane::Button("g").label("G")));
        return box;
    });
    hover("g");
    ASSERT_FALSE(presenter->log.empty());
    EXPECT_EQ(presenter->log.back(), "present gone");
    *shown = false;
    t.redraw();
    t.draw();
    EXPECT_EQ(presenter->log.back(), "dismiss gone");
}

struct SeparateWindows : orvane_test::ComponentTest {
    std::shared_ptr<ui::Hsla> colour = std::make_shared<ui::Hsla>(ui::rgba(0x000000ff));

    // The builder keeps only a view of wrapper_id and reads it on later frames, so the text has to
    // outlive the shown page, as a string literal does.
    void show_tip(std::string_view wrapper_id = "outer") {
        show([wrapper_id] {
            return ui::div().id(ui::ElementId(wrapper_id)).p(ui::px(80)).child(
                ui::div().id("inner").child(Tooltip("popped")
                                                .presenter_mode(orvane::TooltipPresenterMode::SeparateWindow)
                                                .delay(0)
                                                .close_delay(0)
                                                .child(orvane::Button("sep").label("Separate"))));
        });
    }
    // The page's own window is counted too: 1 means no pop-up and 2 means one pop-up.
    [[nodiscard]] std::size_t window_count() { return t.platform().windows().size(); }
    [[nodiscard]] const orvane::SeparateTooltipRegistry& registry() {
        return app.global<orvane::SeparateTooltipRegistry>();
    }
};

TEST_F(SeparateWindows, OnePopupPerOpeningAndUnchangedFramesWriteNothing) {
    show_tip();
    hover("sep");
    t.draw();
    ASSERT_EQ(window_count(), 2u);
    // A pop-up window through whose background the page shows around the tip.
    const ui::HeadlessWindow& popup = *t.platform().windows().back();
    EXPECT_EQ(popup.kind(), ui::WindowKind::Popup);
    EXPECT_EQ(popup.background(), ui::WindowBackground::Transparent);
    // If a redraw recorded the unchanged tip again, this number would move, so it reveals writes
    // that the window count can't show.
    const std::uint64_t generation = registry().next_generation;
    t.redraw();
    t.redraw();
    EXPECT_EQ(registry().next_generation, generation);
    EXPECT_EQ(window_count(), 2u);
    // Leaving closes the pop-up.
    t.mouse_move({790, 590});
    t.draw();
    EXPECT_EQ(window_count(), 1u);
}

TEST_F(SeparateWindows, AColourChangeUpdatesInPlaceAndAMoveReplaces) {
    orvane::SeparateWindowTooltipPresenter presenter;
    orvane::TooltipPresentationRequest request;
    request.key = "k";
    request.content = "tip";
    request.trigger_screen_bounds = {{100, 100}, {40, 20}};
    request.tip_size = ui::Size{80, 24};
    request.placement = orvane::TooltipPlacement::BottomStart;
    // The request is captured by reference, so edits between calls reach the next present(). The
    // draw lets the deferred window work run before the windows are counted.
    const auto present = [&] {
        presenter.present(request, t.window(), app);
        t.draw();
    };
    present();
    ASSERT_EQ(window_count(), 2u);
    // Kept only to compare identity. Don't read through it after the move below, which replaces
    // the window.
    const ui::HeadlessWindow* first = t.platform().windows().back();

    request.background = ui::rgba(0xff0000ff);
    present();
    EXPECT_EQ(t.platform().windows().back(), first) << "updated in place";

    request.tip_size = ui::Size{120, 24};  // BottomStart: the origin holds, the window resizes
    present();
    EXPECT_EQ(t.platform().windows().back(), first);

    // The trigger goes from x 100 to 150, so the tip's origin shifts with it, unlike the resize
    // above. The count staying at 2 shows that the old pop-up went away.
    request.trigger_screen_bounds.origin.x += 50;
    present();
    EXPECT_EQ(window_count(), 2u);
    EXPECT_NE(t.platform().windows().back(), first) << "a move replaces the pop-up";
}

TEST_F(SeparateWindows, ADismissBeforeTheDeferredStepOpensNothing) {
    orvane::SeparateWindowTooltipPresenter presenter;
    orvane::TooltipPresentationRequest request;
    request.key = "k";
    // Both calls share one update, so the dismissal arrives before the opening that present() put
    // off.
    app.update([&](ui::App& app) {
        presenter.present(request, t.window(), app);
        presenter.dismiss("k", &t.window(), app);
    });
    t.draw();
    EXPECT_EQ(window_count(), 1u);
}

TEST_F(SeparateWindows, FailingPopupsFallBackInlineUntilTheTipCloses) {
    t.platform().fail_popups("no pop-ups here");
    show_tip();
    hover("sep");
    t.draw();
    // No second window exists, so the tip found next must be a node in the page's own tree.
    EXPECT_EQ(window_count(), 1u);
    const ui::AccessNode* tip = node_named("popped");
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->props.role, ui::Role::Tooltip);

    // Pop-ups work again from here, but the tip has to close first, because the inline fallback
    // lasts as long as the tip is open.
    t.platform().fail_popups(std::nullopt);
    t.mouse_move({790, 590});
    t.advance(200);
    hover("sep");
    t.draw();
    EXPECT_EQ(window_count(), 2u);
}

TEST_F(SeparateWindows, EscapeInThePopupClosesANestedTriggersTipAndActivatesTheOwner) {
    show_tip();
    tab_to("Separate");
    t.draw();
    ASSERT_EQ(window_count(), 2u);
    // The key goes to the pop-up's own handler, as if that window had the keyboard, and not
    // through the page's window.
    t.platform().windows().back()->handler().on_input(ui::KeyDownInput{ui::parse_keystroke("escape").value(), false});
    t.draw();
    EXPECT_EQ(window_count(), 1u);
    EXPECT_TRUE(t.platform_window().is_active());
    t.advance(1000);
    EXPECT_EQ(window_count(), 1u) << "the tip stays closed while focus stays";
}

}  // namespace
