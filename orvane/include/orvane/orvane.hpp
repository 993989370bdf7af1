#pragma once
// The whole library: every component built so far, the shared component modules and the theme.

#include "orvane/prelude.hpp"

#include "orvane/components/a11y.hpp"
#include "orvane/components/anim.hpp"
#include "orvane/components/checkbox.hpp"
#include "orvane/components/field.hpp"
#include "orvane/components/field_parts.hpp"
#include "orvane/components/form.hpp"
#include "orvane/components/group_edge.hpp"
#include "orvane/components/i18n.hpp"
#include "orvane/components/icons.hpp"
#include "orvane/components/interaction.hpp"
#include "orvane/components/radio_group.hpp"
#include "orvane/components/selection.hpp"
#include "orvane/components/switch.hpp"
#include "orvane/components/sx.hpp"
#include "orvane/components/validation.hpp"
#include "orvane/theme/metrics.hpp"
#include "orvane/theme/theme.hpp"
#include "orvane/theme/theme_registry.hpp"
