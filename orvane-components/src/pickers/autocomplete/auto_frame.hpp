#pragma once
// One frame of an autocomplete, shared by its trigger, clear button, key handler, panel and rows. The
// render resolves every slot once into this record; listeners keep it alive through a shared pointer
// and act on the selection and open flag the user saw in that frame.
//
// The effects of the gesture table live here, each writing a slot only while the autocomplete owns the
// value and calling a callback only when it is set.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "../picker/picker_frame.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/autocomplete.hpp"
#include "orvane/components/focus.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/list_core.hpp"
#include "orvane/components/overlay.hpp"
#include "orvane/components/popover_placement.hpp"
#include "orvane/components/records.hpp"
#include "orvane/components/virtual_list.hpp"
#include "orvane/theme/theme.hpp"
#include "ui/app.hpp"
#include "ui/scroll.hpp"

namespace orvane::autocomplete {

struct Frame : picker::FrameBase {
    Autocomplete::Fields f;
    std::optional<util::FocusLeave> blur;  // the watch on trigger and panel together
    std::optional<ui::FocusHandle> focus;  // the trigger's tab stop; none while disabled
    ui::UniformListScrollHandle list_scroll;
    ui::Handle<std::optional<bool>> query_edit;
    ui::Handle<bool> plain_edit_key;

    // The clear button.
    util::InteractionHandle clear_slot;
    bool clear_active = false;
    bool clear_hovered = false;
    bool clear_pressed = false;

    bool can_open = false;
    bool toggle_allowed = false;
    std::shared_ptr<bool> trigger_pressed;

    [[nodiscard]] bool is_disabled_key(const ui::SharedString& key) const {
        return f.disabled_keys.contains(key);
    }

    // Uncontrolled "open" := `open`, then the report.
    void set_open(bool open, ui::Window& window, ui::App& app) const;
    // A row pick: the next selection, its reports, and in single mode the close.
    void pick(const ui::SharedString& key, ui::Window& window, ui::App& app) const;
    void clear(ui::Window& window, ui::App& app) const;
};

using FramePtr = std::shared_ptr<const Frame>;
using Fields = decltype(Frame::f);

void on_key_down(const FramePtr& frame, const ui::KeyDownEvent& event, ui::Window& window, ui::App& app);
// The floating panel with its search row and rows.
[[nodiscard]] ui::AnyElement popover(const FramePtr& frame, ui::Window& window, ui::App& app);

}  // namespace orvane::autocomplete
