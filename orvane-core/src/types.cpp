/*
 * Supplies the display labels of the enumerations: some reuse the member name, others spell out a
 * text where label and name differ. The switches have no default case, so a compiler with switch
 * warnings on can report a new member that was given no label.
 */
#include "orvane/types.hpp"

namespace orvane {

std::string_view Color::label() const noexcept {
    return name();
}

std::string_view Size::label() const noexcept {
    switch (value_) {
        case Sm:
            return "Small";
        case Md:
            return "Medium";
        case Lg:
            return "Large";
    }
    // Reached only when the stored value matches no member; the label is then empty.
    return {};
}

std::string_view SizeXl::label() const noexcept {
    return name();
}

std::string_view Variant::label() const noexcept {
    switch (value_) {
        case Primary:
        case Secondary:
        case Tertiary:
        case Outline:
        case Ghost:
        case Danger:
            // These names already read as labels; `DangerSoft` needs a blank between its words and
            // so is written out.
            return name();
        case DangerSoft:
            return "Danger Soft";
    }
    return {};
}

std::string_view FieldVariant::label() const noexcept {
    return name();
}

// Members that place a popup identically still have labels of their own, such as "Left top" for
// `LeftTop` and "Start top" for `StartTop`.
std::string_view Placement::label() const noexcept {
    switch (value_) {
        case Bottom:
            return "Bottom";
        case BottomStart:
            return "Bottom start";
        case BottomLeft:
            return "Bottom left";
        case BottomEnd:
            return "Bottom end";
        case BottomRight:
            return "Bottom right";
        case Top:
            return "Top";
        case TopStart:
            return "Top start";
        case TopLeft:
            return "Top left";
        case TopEnd:
            return "Top end";
        case TopRight:
            return "Top right";
        case Left:
            return "Left";
        case LeftTop:
            return "Left top";
        case LeftBottom:
            return "Left bottom";
        case Right:
            return "Right";
        case RightTop:
            return "Right top";
        case RightBottom:
            return "Right bottom";
        case Start:
            return "Start";
        case StartTop:
            return "Start top";
        case StartBottom:
            return "Start bottom";
        case End:
            return "End";
        case EndTop:
            return "End top";
        case EndBottom:
            return "End bottom";
    }
    return {};
}

std::string_view Backdrop::label() const noexcept {
    return name();
}

}  // namespace orvane
