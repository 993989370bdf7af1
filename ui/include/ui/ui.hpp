#pragma once
// The framework in one include.

#include "ui/app.hpp"
#include "ui/callback.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/element_id.hpp"
#include "ui/geometry.hpp"
#include "ui/path.hpp"
#include "ui/platform.hpp"
#include "ui/scene.hpp"
#include "ui/shared_string.hpp"
#include "ui/style.hpp"
#include "ui/task.hpp"
#include "ui/window.hpp"
