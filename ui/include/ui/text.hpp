#pragma once
// The text system: fonts, shaping, wrapping, hit testing, glyph painting and Unicode helpers.

#include "ui/text/font.hpp"
#include "ui/text/shaped_text.hpp"
#include "ui/text/text_system.hpp"
#include "ui/text/unicode.hpp"
