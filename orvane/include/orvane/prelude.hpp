#pragma once
// What most code using the library needs: the common components and value types. Snippets write
// `namespace o = orvane;` and reach everything through `o::`.

#include "orvane/components/button.hpp"
#include "orvane/components/button_group.hpp"
#include "orvane/components/close_button.hpp"
#include "orvane/components/toggle_button.hpp"
#include "orvane/theme/provider.hpp"
#include "orvane/types.hpp"
