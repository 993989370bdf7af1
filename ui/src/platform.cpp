/*
 * Holds the size and URL checks that platforms share, and a platform whose windows exist only in
 * memory. Each headless window adds itself to the platform's list when built and leaves it when
 * destroyed, so the platform must outlive its windows. The list owns nothing; it lets one window's
 * activation deactivate the others.
 */
#include "ui/headless.hpp"
#include "ui/platform.hpp"

#include <algorithm>

namespace ui {

Size largest_window(const std::vector<DisplayInfo>& displays) noexcept {
    Size largest{MAX_WINDOW_SIDE, MAX_WINDOW_SIDE};
    if (displays.empty()) return largest;
    const auto primary = std::find_if(displays.begin(), displays.end(), [](const DisplayInfo& d) { return d.primary; });
    // Without a display marked primary the first one listed decides. A side of its work area below
    // MIN_WINDOW_SIDE, or NaN, leaves that side's limit at MAX_WINDOW_SIDE.
    const Size area = (primary == displays.end() ? displays.front() : *primary).work_area.size;
    // A display that reports no usable area says nothing about the limit.
    if (area.width >= MIN_WINDOW_SIDE) largest.width = std::min(largest.width, area.width);
    if (area.height >= MIN_WINDOW_SIDE) largest.height = std::min(largest.height, area.height);
    return largest;
}

bool window_size_fits(Size size, Size largest) noexcept {
    const auto fits = [](float side, float limit) {
        return side >= MIN_WINDOW_SIDE && side <= std::min(limit, MAX_WINDOW_SIDE);  // false for NaN
    };
    return fits(size.width, largest.width) && fits(size.height, largest.height);
}

// Raises each side on its own: 300 x 500 with a minimum of 400 x 200 becomes 400 x 500. A minimum
// side that is zero, negative, NaN or above MAX_WINDOW_SIDE is ignored.
Size at_least(Size size, std::optional<Size> minimum) noexcept {
    if (!minimum) return size;
    const auto side = [](float value, float least) {
        return least > 0 && least <= MAX_WINDOW_SIDE && value < least ? least : value;
    };
    return {side(size.width, minimum->width), side(size.height, minimum->height)};
}

bool is_openable_url(std::string_view url) noexcept {
    const auto lower_starts = [&](std::string_view prefix) {
        if (url.size() <= prefix.size()) return false;
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            char c = url[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != prefix[i]) return false;
        }
        return true;
    };
    const bool scheme_ok = lower_starts("http://") || lower_starts("https://") || lower_starts("mailto:");
    // Control characters and spaces never belong in a URL handed to another program.
    return scheme_ok && std::none_of(url.begin(), url.end(), [](char c) {
               // Without the cast, bytes of 0x80 and up would be negative where char is signed,
               // and would be refused as control characters.
               return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f;
           });
}

HeadlessWindow::HeadlessWindow(HeadlessPlatform& platform, const WindowOptions& options,
                               PlatformWindowHandler& handler)
    : platform_(&platform),
      handler_(&handler),
      title_(options.title.str()),
      size_(at_least({sanitize_length(options.size.width), sanitize_length(options.size.height)}, options.min_size)),
      min_size_(options.min_size),
      position_(options.position.value_or(Point{})),
      kind_(options.kind),
      background_(options.background),
      active_(options.kind == WindowKind::Normal && options.focus) {
    platform_->windows_.push_back(this);
}

HeadlessWindow::~HeadlessWindow() {
    auto& list = platform_->windows_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void HeadlessWindow::resize(Size size) {
    // The size is kept even after close(); only the handler call stops then.
    size_ = at_least({sanitize_length(size.width), sanitize_length(size.height)}, min_size_);
    if (!closed_) handler_->on_resize(size_, scale_);
}

void HeadlessWindow::set_scale_factor(float scale) {
    // Scales outside 0 to 64, both ends excluded, and NaN become 1.
    scale_ = scale > 0 && scale < 64 ? scale : 1;
    if (!closed_) handler_->on_resize(size_, scale_);
}

void HeadlessWindow::activate() { set_active(true); }

void HeadlessWindow::set_active(bool active) {
    if (closed_ || active == active_) return;
    if (active) {
        // The other windows go first, so their handlers hear of the loss before this one hears of
        // the gain.
        for (HeadlessWindow* other : platform_->windows_)
            if (other != this && other->active_) other->set_active(false);
    }
    active_ = active;
    handler_->on_active_changed(active);
}

// Silences later handler calls without reporting the loss of focus; the window stays in the
// platform's list until it is destroyed.
void HeadlessWindow::close() {
    closed_ = true;
    active_ = false;
}

HeadlessPlatform::HeadlessPlatform() {
    displays_.push_back({1, {{0, 0}, {1920, 1080}}, {{0, 0}, {1920, 1040}}, 1, true});
}

HeadlessPlatform::~HeadlessPlatform() = default;

std::expected<std::unique_ptr<PlatformWindow>, std::string> HeadlessPlatform::open_window(
    const WindowOptions& options, PlatformWindowHandler& handler) {
    if (options.kind == WindowKind::Popup && popup_failure_) return std::unexpected(*popup_failure_);
    // The constructor sets active_ directly, so the window active until now has to be told here.
    if (options.kind == WindowKind::Normal && options.focus)
        for (HeadlessWindow* other : windows_) other->set_active(false);
    return std::make_unique<HeadlessWindow>(*this, options, handler);
}

}  // namespace ui
