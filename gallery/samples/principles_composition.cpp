#include <orvane/components/input.hpp>        // Input, InputState
#include <orvane/components/input_group.hpp>  // InputAddon, InputGroup

namespace o = orvane;

o::InputGroup amount_field(ui::Handle<o::InputState> amount) {
    // The same parts, as slots. `input` takes an `Input`, not an
    // element, so the group can strip the field's own chrome.
    return o::InputGroup()
        .prefix(o::InputAddon("$"))
        .input(o::Input(amount).placeholder("0.00"))
        .suffix(o::InputAddon("USD"));
}
