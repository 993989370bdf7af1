/*
 * Ranks four buttons by the role of their action; Save sets no variant and relies on the default,
 * marked primary.
 */
#include <orvane/prelude.hpp>  // Button, Variant

namespace o = orvane;

void hierarchy() {
    // Hierarchy, not appearance.
    auto save = o::Button("save").label("Save");                                 // primary
    auto edit = o::Button("edit").label("Edit").variant(o::Variant::Secondary);
    auto cancel = o::Button("cancel").label("Cancel").variant(o::Variant::Tertiary);
    auto del = o::Button("del").label("Delete").variant(o::Variant::Danger);
}
