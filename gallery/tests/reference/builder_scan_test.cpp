// The builder reference read from C++ headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reference/builder_scan.hpp"

using namespace gallery::reference;

namespace {

// The scanner reads this text and the compiler never sees it as code, so each oddity in it is an
// input to some expectation below: the attribute on its own line, the signature split over two
// lines, the body written inline, the two overloads of variant, the marker comment. The private
// Fields struct supplies the default values. Changing a line here means finding the assertion that
// depends on it.
constexpr std::string_view HOLDER = R"(#pragma once
namespace orvane {

// A holder.
class [[nodiscard]] Holder : public util::StyledParent<Holder> {
public:
    explicit Holder(ui::ElementId id);
    Holder(Holder&&) noexcept = default;
    Holder& operator=(Holder&& other) noexcept;
    ~Holder();

    // Sets the label.
    //
    // A second paragraph that is `dropped`.
    Holder&& label(ui::SharedString text) &&;
    // Kept across the attribute line: the `size` in px.
    [[nodiscard]]
    Holder&& size(float px) &&;

    // Dropped by the blank line.

    Holder&& is_disabled(bool on) &&;
    Holder&& on_press(ui::Callback<void(int)> handler,
                      bool twice) &&;
    Holder&& max_width(float px) && { f_.max_width = px; return std::move(*this); }
    Holder&& variant(Variant v) &&;
    Holder& variant(Variant v) &;
    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

    // ---- for groups and other components of the library
    Holder&& internal_flag(bool on) &&;

private:
    struct Fields {
        std::optional<ui::SharedString> label = std::nullopt;
        bool is_disabled = false;
        float size{24};
    };
    Fields f_;
    Holder&& hidden(bool) &&;
};

class HolderHeader {
public:
    HolderHeader&& color(int c) &&;
};

template <class T>
class Templated {
public:
    Templated&& value(T v) &&;
};

class Internal {
public:
    Internal&& thing(int v) &&;
};

}  // namespace orvane
)";

// Templated is asked for by name yet yields no entry, so its absence comes from being a template.
// Internal is absent for another reason: it is not in this list.
std::vector<BuilderEntry> scan(std::vector<std::string> names = {"Holder", "HolderHeader", "Templated"}) {
    return source_builder_entries(HOLDER, names);
}

// Gives the first match, or null when there is none. The pointer points into the vector passed in,
// so the caller must keep that vector in a variable for as long as it uses the result.
const BuilderEntry* find(const std::vector<BuilderEntry>& entries, std::string_view owner, std::string_view name) {
    for (const BuilderEntry& e : entries) {
        if (e.owner == owner && e.name == name) return &e;
    }
    return nullptr;
}

}  // namespace

TEST(BuilderScan, ListsPublicBuildersSortedByOwnerThenName) {
    // Names compare by character code, which puts Holder::Holder before Holder::child: an
    // upper-case H sorts below a lower-case c.
    std::vector<std::string> keys;
    for (const BuilderEntry& e : scan()) keys.push_back(e.owner + "::" + e.name);
    // Card-before-CardHeader order: a shorter owner that prefixes a longer one comes first; special
    // members, operators, render, everything past the marker, private members and the template class
    // are left out; the composed-content child is added for the child mixin.
    EXPECT_EQ(keys, (std::vector<std::string>{"Holder::Holder", "Holder::child", "Holder::is_disabled",
                                              "Holder::label", "Holder::max_width", "Holder::on_press",
                                              "Holder::size", "Holder::variant", "HolderHeader::color"}));
}

TEST(BuilderScan, SignaturesDocsAndDefaults) {
    const auto entries = scan();
    const BuilderEntry* label = find(entries, "Holder", "label");
    ASSERT_TRUE(label);
    // The description ends at the empty comment line, so the second paragraph is not joined on.
    EXPECT_EQ(label->description, "Sets the label.");
    // Defaults come from the member of the private Fields struct with the builder's name, whether
    // written with an equals sign, as here, or in braces, as for size, whose {24} reads as 24.
    EXPECT_EQ(label->default_, "std::nullopt");
    const BuilderEntry* size = find(entries, "Holder", "size");
    ASSERT_TRUE(size);
    // The attribute between the comment and the declaration does not part them, and the backticks
    // around size are removed.
    EXPECT_EQ(size->description, "Kept across the attribute line: the size in px.");
    EXPECT_EQ(size->default_, "24");
    const BuilderEntry* disabled = find(entries, "Holder", "is_disabled");
    ASSERT_TRUE(disabled);
    // A blank line cuts the comment off from is_disabled, so the text is made up from the owner
    // and builder names instead.
    EXPECT_EQ(disabled->description, "Sets whether the holder is disabled.");
    EXPECT_EQ(disabled->default_, "false");
    const BuilderEntry* press = find(entries, "Holder", "on_press");
    ASSERT_TRUE(press);
    // The line break and indentation between the two parameters shrink to one space.
    EXPECT_EQ(press->signature, "Holder&& on_press(ui::Callback<void(int)> handler, bool twice) &&");
    EXPECT_EQ(press->description, "Registers the press callback.");
    // Fields has no on_press member, so the default is a dash.
    EXPECT_EQ(press->default_, "—");
    const BuilderEntry* max_width = find(entries, "Holder", "max_width");
    ASSERT_TRUE(max_width);
    // The inline body is cut away and the signature ends at its ref-qualifier, as it does for a
    // plain declaration.
    EXPECT_EQ(max_width->signature, "Holder&& max_width(float px) &&");
    EXPECT_EQ(find(entries, "Holder", "Holder")->description, "Creates a holder.");
    // The first of two overloads is kept.
    EXPECT_EQ(find(entries, "Holder", "variant")->signature, "Holder&& variant(Variant v) &&");
    // Holder declares no child itself; the entry exists because its base is util::StyledParent.
    const BuilderEntry* child = find(entries, "Holder", "child");
    ASSERT_TRUE(child);
    EXPECT_EQ(child->description, "Adds composed content to Holder.");
}

TEST(BuilderScan, Filters) {
    const auto entries = scan();
    std::vector<std::string> appearance, composition;
    for (const BuilderEntry& e : entries) {
        if (is_appearance_builder(e)) appearance.push_back(e.name);
        if (is_composition_builder(e)) composition.push_back(e.name);
    }
    // Both lists keep the order of the scan, so color, whose owner is HolderHeader, follows the
    // builders of Holder. Of the nine entries five land here and three in composition; the
    // constructor belongs to neither.
    EXPECT_EQ(appearance, (std::vector<std::string>{"is_disabled", "max_width", "size", "variant", "color"}));
    EXPECT_EQ(composition, (std::vector<std::string>{"child", "label", "on_press"}));
}

TEST(BuilderScan, DescribeBuilder) {
    // The on_ prefix selects the callback wording and is_ the state wording, and underscores
    // become spaces. A builder named like its owner is described as a constructor.
    EXPECT_EQ(describe_builder("Dropdown", "on_open_change"), "Registers the open change callback.");
    EXPECT_EQ(describe_builder("Dropdown", "is_disabled"), "Sets whether the dropdown is disabled.");
    EXPECT_EQ(describe_builder("Dropdown", "max_width"), "Sets the dropdown max width.");
    EXPECT_EQ(describe_builder("MenuItem", "MenuItem"), "Creates a menu item.");
    // A space goes before each capital, so a run of capitals falls apart into single letters.
    EXPECT_EQ(describe_builder("InputOTP", "size"), "Sets the input o t p size.");
}

TEST(BuilderScan, RowOrderIsStableByOwnerThenName) {
    // The signature field carries the row's starting position, which makes the final order
    // readable. Rows 3 and 5 have equal keys, so 3 staying ahead of 5 shows that the tie is left
    // to the stable sort.
    std::vector<BuilderEntry> rows = {{"CardHeader", "child", "1", "", ""}, {"Card", "on_press", "2", "", ""},
                                      {"Card", "child", "3", "", ""},       {"Card", "on_close", "4", "", ""},
                                      {"Card", "child", "5", "", ""}};
    std::ranges::stable_sort(rows, row_less);
    std::vector<std::string> order;
    for (const BuilderEntry& e : rows) order.push_back(e.signature);
    EXPECT_EQ(order, (std::vector<std::string>{"3", "5", "4", "2", "1"}));
}

TEST(ImportLines, ModuleAndDocumentedNames) {
    // A prelude import names no component header, so the module is the first name in its comment,
    // in lower case. A header that is neither the prelude nor under components gives no module.
    EXPECT_EQ(source_module_for_import("#include <orvane/prelude.hpp> // Button, Size, Variant"), "button");
    EXPECT_EQ(source_module_for_import("#include <orvane/components/toast.hpp> // Toast, ToastViewport"), "toast");
    EXPECT_EQ(source_module_for_import("#include <orvane/other.hpp> // X"), std::nullopt);
    EXPECT_EQ(documented_type_names("#include <orvane/prelude.hpp> // Button, Size, Variant", {}),
              (std::vector<std::string>{"Button", "Size", "Variant"}));
    // Type names are also collected from the code snippets. TextField occurs in both places and is
    // listed once, lo::Chip counts as well as the o:: form, and o::icons::CHECK adds nothing.
    EXPECT_EQ(documented_type_names("#include <orvane/components/input.hpp> // TextField",
                                    {"o::TextField(\"a\").child(o::icons::CHECK)", "auto x = lo::Chip"}),
              (std::vector<std::string>{"Chip", "TextField"}));
}

TEST(BraceDelta, IgnoresStringsAndComments) {
    EXPECT_EQ(brace_delta("class X {"), 1);
    // The opening brace inside the string is skipped, which leaves the closing one: -1.
    EXPECT_EQ(brace_delta("f(\"{\") }"), -1);
    // The escaped quote does not end the string, so the first brace is still inside it, and the
    // second sits in a comment: 0.
    EXPECT_EQ(brace_delta("x = \"\\\"{\"; // {"), 0);
    // Only double quotes hide a brace; one in single quotes is counted.
    EXPECT_EQ(brace_delta("'{'"), 1);
}
