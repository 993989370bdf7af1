/*
 * Turns a symbolic style colour into a concrete one from a theme's palette, and picks the handler
 * that hears about unknown recipes. A handler set for the current thread wins over the
 * process-wide one, which is guarded by a reader-writer lock. Handlers travel as shared pointers,
 * so one that was fetched stays alive even if it is replaced meanwhile.
 */
#include "orvane/theme/components.hpp"

#include <algorithm>
#include <mutex>
#include <shared_mutex>

#include "orvane/theme/theme.hpp"

namespace orvane {

ui::Hsla StyleColor::resolve(const ThemeColors& colors) const noexcept {
    switch (kind_) {
        case StyleColorKind::Custom:
            return custom_;
        case StyleColorKind::Background:
            return colors.background;
        case StyleColorKind::Foreground:
            return colors.foreground;
        case StyleColorKind::Muted:
            return colors.muted;
        case StyleColorKind::Surface:
            return colors.surface.background;
        case StyleColorKind::SurfaceForeground:
            return colors.surface.foreground;
        case StyleColorKind::SurfaceSecondary:
            return colors.surface_secondary;
        case StyleColorKind::SurfaceTertiary:
            return colors.surface_tertiary;
        case StyleColorKind::Border:
            return colors.border;
        case StyleColorKind::Field:
            return colors.field.background;
        case StyleColorKind::FieldForeground:
            return colors.field.foreground;
        case StyleColorKind::FieldPlaceholder:
            return colors.field.placeholder;
        case StyleColorKind::Role:
            return colors.role(role_).color;
        case StyleColorKind::RoleForeground:
            return colors.role(role_).foreground;
        case StyleColorKind::RoleHover:
            return colors.role(role_).hover();
        case StyleColorKind::RoleSoft:
            return colors.role(role_).soft();
    }
    // Reached only when kind_ holds none of the values listed above.
    return custom_;
}

namespace {

struct ProcessSlot {
    std::shared_mutex lock;
    UnknownRecipeHandler handler;
};

ProcessSlot& process_slot() {
    // Built on first use, so it also exists for calls made while other static objects are still
    // being initialised.
    static ProcessSlot slot;
    return slot;
}

thread_local UnknownRecipeHandler scoped_slot;

}  // namespace

void set_unknown_recipe_diagnostic_handler(std::function<void(const UnknownRecipe&)> handler) {
    UnknownRecipeHandler shared;
    // An empty function leaves the pointer null, which removes the process-wide handler.
    if (handler)
        shared = std::make_shared<const std::function<void(const UnknownRecipe&)>>(std::move(handler));
    ProcessSlot& slot = process_slot();
    std::unique_lock guard(slot.lock);
    slot.handler.swap(shared);
    // The previous handler (in `shared`) is released after the lock.
    guard.unlock();
}

namespace recipe_detail {

UnknownRecipeHandler current_handler() {
    if (scoped_slot) return scoped_slot;
    ProcessSlot& slot = process_slot();
    std::shared_lock guard(slot.lock);
    // The copy is made before the guard unlocks, so the caller can run the handler without holding
    // the lock.
    return slot.handler;
}

UnknownRecipeHandler exchange_scoped_handler(UnknownRecipeHandler handler) {
    // After the swap the parameter holds the previous handler; the caller can put it back later. A
    // null handler makes this thread use the process-wide one again.
    scoped_slot.swap(handler);
    return handler;
}

void report(const std::function<void(const UnknownRecipe&)>& handler, ui::SharedString component,
            const ui::SharedString& recipe, std::vector<ui::SharedString> known) {
    // The list was taken by value, so sorting it gives the handler a stable order without touching
    // the caller's copy.
    std::sort(known.begin(), known.end());
    const UnknownRecipe record{std::move(component), recipe, std::move(known)};
    handler(record);
}

}  // namespace recipe_detail

}  // namespace orvane
