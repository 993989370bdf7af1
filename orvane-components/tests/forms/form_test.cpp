/*
 * Pins down how form values turn into text, which of them count as empty, and how a list of named
 * entries answers lookups when a name occurs twice.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "orvane/components/form.hpp"

namespace {

using orvane::FormData;
using orvane::FormValue;

// Emptiness is not the same as having no text: blanks, including a no-break space, keep their text
// yet count as empty, while 0 and NaN do not. Large and small numbers are written without an
// exponent.
TEST(FormValue, TextFormAndEmptiness) {
    const struct {
        FormValue value;
        const char* text;
        bool empty;
    } cases[] = {
        {FormValue::text("hello"), "hello", false},
        {FormValue::text(" \t\u00A0"), " \t\u00A0", true},
        {FormValue::number(41.0), "41", false},
        {FormValue::number(0.1), "0.1", false},
        {FormValue::number(1e21), "1000000000000000000000", false},
        {FormValue::number(1.5e-7), "0.00000015", false},
        {FormValue::number(-0.0), "-0", false},
        {FormValue::number(0), "0", false},
        {FormValue::number(std::nan("")), "NaN", false},
        {FormValue::number(-std::numeric_limits<double>::infinity()), "-inf", false},
        {FormValue::flag(true), "on", false},
        {FormValue::flag(false), "", true},
        {FormValue::keys({"a", "b c"}), "a,b c", false},
        {FormValue::keys({}), "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.as_text(), c.text);
        EXPECT_EQ(c.value.is_empty(), c.empty) << c.text;
    }
}

TEST(FormData, LooksUpInEntryOrder) {
    FormData data;
    data.push("tags", FormValue::keys({"x", "y"}));
    data.push("name", FormValue::text("Ada"));
    data.push("tags", FormValue::text("z"));
    data.push("agree", FormValue::flag(false));
    EXPECT_EQ(data.text("name"), "Ada");
    // A single lookup takes the first entry of that name, joined as "x,y"; get_all splits the keys
    // and goes on to the later "z".
    EXPECT_EQ(data.text("tags"), "x,y");
    EXPECT_EQ(data.text("missing"), std::nullopt);
    EXPECT_EQ(data.get_all("tags"), (std::vector<std::string>{"x", "y", "z"}));
    // "agree" is present but false, hence empty, and "email" has no entry.
    EXPECT_EQ(data.missing_required({"agree", "name", "email"}), (std::vector<ui::SharedString>{"agree", "email"}));
    // Entries are counted, not distinct names.
    EXPECT_EQ(data.len(), 4u);
    EXPECT_FALSE(data.is_empty());
    EXPECT_TRUE(FormData().is_empty());
}

}  // namespace
