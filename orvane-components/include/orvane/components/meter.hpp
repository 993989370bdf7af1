#pragma once
// Meter: a static measurement within a known range (disk usage, password strength), where the progress
// bar shows advancing work. It draws itself entirely through a `ProgressBar`, whose root is the
// meter's root: the same track, label row, value text and fill motion, reported to the accessibility
// tree as a meter. A meter is never indeterminate.

#include <optional>
#include <utility>

#include "orvane/components/parent.hpp"
#include "orvane/components/progress.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/format.hpp"
#include "orvane/types.hpp"
#include "ui/callback.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/shared_string.hpp"

namespace ui {
class App;
class Window;
}  // namespace ui

namespace orvane {

// Builds the element shown in place of the value text: (percentage 0..100, value text).
using MeterValueContent = ui::Callback<ui::AnyElement(float, ui::SharedString)>;

class [[nodiscard]] Meter : public util::Styled<Meter> {
public:
    Meter(ui::ElementId id, float value);
    Meter(Meter&&) noexcept = default;
    Meter& operator=(Meter&& other) noexcept;

    using ui::StyleSetters<Meter>::size;

    Meter&& value(float value) &&;
    Meter&& min_value(float min) &&;
    Meter&& max_value(float max) &&;
    Meter&& size(Size size) &&;
    Meter&& color(Color color) &&;
    // Text at the left of the label row; also the accessible name.
    Meter&& label(ui::SharedString text) &&;
    // Replaces the generated value text.
    Meter&& value_label(ui::SharedString text) &&;
    Meter&& value_content(MeterValueContent content) &&;
    // Shows the value text at the right of the label row.
    Meter&& show_value(bool on) &&;
    Meter&& format_options(NumberFormat format) &&;
    // The corner of the track and its fill.
    Meter&& radius(float px) &&;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    struct Fields {
        ui::ElementId id;
        float value = 0;
        float min_value = PROGRESS_MIN;
        float max_value = PROGRESS_MAX;
        Size size = Size::Md;
        Color color = Color::Accent;
        std::optional<ui::SharedString> label;
        std::optional<ui::SharedString> value_label;
        MeterValueContent value_content;
        bool show_value = false;
        std::optional<NumberFormat> format;
        std::optional<float> radius;
    };
    util::Record<Fields> f_;
};

}  // namespace orvane
