#pragma once
// One frame of a combo box, shared by its chevron, field, key and text handlers, panel and rows. The
// render resolves every slot once into this record; listeners keep it alive through a shared pointer,
// so each compares the state it finds when it runs with what the user saw in that frame.
//
// The effects every gesture is made of live here, each writing a slot only while the combo box owns
// that value and calling a callback only when it is set; the gestures (combo_keys.cpp, the rows) call
// them in the order the gesture table gives.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../picker/picker_frame.hpp"
#include "orvane/components/combo_box.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/list_core.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/scroll.hpp"

namespace orvane::combo_box {

// Keeps `MenuTrigger::Focus` from reopening a list the user dismissed while the field kept the focus.
struct FocusOpen {
    bool can_open = true;  // this spell of focus may still open the list
    bool was_open = false;  // the open flag the previous frame's check saw
};

// A cursor key kept across a multiple-mode pick while the text reads the query.
using Retained = std::optional<std::pair<ui::SharedString, ui::SharedString>>;

struct Frame : picker::FrameBase {
    ComboBox::Fields f;
    float container_radius = 0;
    ui::FocusHandle focus;
    std::optional<ui::Handle<bool>> show_all;
    bool display_full = false;
    std::optional<ListCore::CursorSlot> cursor;
    std::optional<ui::Handle<Retained>> retained;
    std::optional<ui::Handle<std::optional<OpenFocus>>> open_focus;
    std::optional<ui::Handle<FocusOpen>> focus_open;
    std::shared_ptr<bool> inside_pressed;
    VirtualListHandle list_scroll = VirtualListHandle::uniform(0);
    std::optional<util::FocusLeave> blur;

    [[nodiscard]] bool is_disabled_key(const ui::SharedString& key) const {
        return f.disabled_keys.contains(key);
    }
    // The label of the first selected key, or the empty text.
    [[nodiscard]] ui::SharedString selected_label() const;
    [[nodiscard]] bool is_open_now(ui::App& app) const { return open_own ? open_own->read(app) : open_state; }
    [[nodiscard]] ui::SharedString text_now(ui::App& app) const;

    // ---- effects
    // Open: "open" := true (uncontrolled), then the report; used by every opening gesture.
    void open(ui::Window& window, ui::App& app) const;
    // The close action: nothing when not open; else "open" := false, then the report.
    void close_open(ui::Window& window, ui::App& app) const;
    void write_selection(const selection::Keys& keys, ui::App& app) const;
    void write_text(std::string_view text, ui::App& app) const;
    void write_show_all(bool on, ui::App& app) const;
    void write_open_focus(std::optional<OpenFocus> strategy, ui::App& app) const;
    void write_retained(Retained value, ui::App& app) const;
    // The cursor and its retention dropped together.
    void clear_cursor(ui::App& app) const;
    void spend_focus_open(ui::App& app) const;
    void report_all(const selection::Keys& keys, ui::Window& window, ui::App& app) const;
    void report_one(const ui::SharedString& key, ui::Window& window, ui::App& app) const;
    void report_input(const ui::SharedString& text, ui::Window& window, ui::App& app) const;
    // The field shows what its validation finds at the next render: a settled value says why it is
    // refused, or stops saying so.
    void commit_display(ui::App& app) const;

    // ---- gestures shared by keys and rows
    // Single-mode pick: close, label into the text, the key selected, reports. A key pick also drops
    // the cursor, and a Tab pick consumes the focus-leave scope so the Tab's blur does not commit again.
    enum class PickBy : std::uint8_t { Pointer, Enter, Tab };
    void pick(const ui::SharedString& key, PickBy by, ui::Window& window, ui::App& app) const;
    // Multiple-mode toggle: empty text, cursor retained on the key, the toggled selection, reports.
    void toggle(const ui::SharedString& key, ui::Window& window, ui::App& app) const;
    // The commit a focus loss or a press outside runs.
    void commit_value(ui::Window& window, ui::App& app) const;
};

using FramePtr = std::shared_ptr<const Frame>;
// The builder's fields as the frame keeps them.
using Fields = decltype(Frame::f);

// The rows the keys walk: the frame's matches while open or holding a custom value, else the capped
// collection.
[[nodiscard]] std::vector<PickerItem> key_rows(const Frame& fr);
// The key-down listener of the root.
void on_key_down(const FramePtr& frame, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app);
// The inner field's change listener.
void on_text_change(const FramePtr& frame, const ui::SharedString& text, ui::Window& window, ui::App& app);
// The floating panel with its rows.
[[nodiscard]] ui::AnyElement popover(const FramePtr& frame, ui::Window& window, ui::App& app);

}  // namespace orvane::combo_box
