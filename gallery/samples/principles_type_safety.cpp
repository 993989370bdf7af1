#include <orvane/prelude.hpp>  // Button, Variant

namespace o = orvane;

const char* meaning(o::Variant variant) {
    // A variant is an enum, so this does not compile:
    //     o::Button("b").variant(o::Variant::Solid)
    //                                        ^^^^^ no member named `Solid`
    //
    // and a switch without `default` cannot miss one: the build rejects it.
    switch (variant) {
        case o::Variant::Primary: return "moves forward";
        case o::Variant::Secondary: return "an alternative";
        case o::Variant::Tertiary: return "dismissive";
        case o::Variant::Outline: return "bordered";
        case o::Variant::Ghost: return "quiet";
        case o::Variant::Danger: return "destructive";
        case o::Variant::DangerSoft: return "destructive, softly";
    }
    return "";
}
