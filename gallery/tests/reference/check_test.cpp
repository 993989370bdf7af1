// The build step's check of the pinned records, on small fixtures, and the real tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
#include <string>

#include "catalogue.hpp"
#include "reference/check.hpp"
#include "reference/display.hpp"

using namespace gallery::reference;

namespace {

// The expected shape of the one record below: two props in this order, one part, no states and one
// style. A fixture that adds, drops or renames a row has to change this table too, or the check
// stops on the mismatch instead of on what the test is about.
constexpr std::string_view KEYS = "record\tWidget\n"
                                  "documentation\t(layout)/widget\n"
                                  "links\t1\t1\t1\n"
                                  "compound\tWidget\n"
                                  "parts\tWidget\n"
                                  "states\n"
                                  "prop\tWidget\tisDisabled\n"
                                  "prop\tWidget\tclassName\n"
                                  "style\t.widget\n";

// Besides its constructor Widget declares a single builder, is_disabled, and util a single
// function, so any other name a record mentions is unknown to the headers.
constexpr std::string_view HEADER = "class [[nodiscard]] Widget {\n"
                                    "public:\n"
                                    "    explicit Widget(ui::ElementId id);\n"
                                    "    Widget&& is_disabled(bool on) &&;\n"
                                    "};\n"
                                    "namespace util {\nfloat widget_radius();\n}\n";

// Props and styles are pasted in as whole rows, so each string must end in a newline or it runs
// into the row that follows.
std::string record(std::string_view props, std::string_view styles = "style\t.widget\tp-2\tThe root.\tWidget root\tImplemented\n") {
    return std::string("name\tWidget\npage\tWidget Page\nmodule\twidget\nversion\t3.2.7\n"
                       "docs\tdocs/(layout)/widget.mdx\nsource\tsource/(layout)/widget/widget\nstyles\tstyles/(layout)/widget.css\n"
                       "compound\tWidget\n") +
           std::string(props) + "part\tWidget\troot\tThe root.\tWidget\tImplemented\n" + std::string(styles);
}

// The first row stops after its owner, which leaves builder and status to be worked out from the
// headers. The second writes a dash and WebOnly, so no builder is looked up for className.
constexpr std::string_view GOOD_PROPS =
    "prop\tWidget\tisDisabled\tboolean\tfalse\tDisables it.\tWidget\n"
    "prop\tWidget\tclassName\tstring\t—\tA class.\tWidget\t—\tWebOnly\n";

// A passing input unless an argument changes it. The catalogue entry is tied to the record by its
// title, which has to equal the record's page row, "Widget Page".
CheckInput input(std::string record_text, std::string header = std::string(HEADER),
                 std::string import_line = "#include <orvane/components/widget.hpp> // Widget") {
    CheckInput in;
    in.keys = *parse_keys(KEYS);
    in.records.push_back({"widget.tsv", std::move(record_text)});
    in.headers.push_back({"orvane/components/widget.hpp", std::move(header)});
    in.catalogue.push_back({"Widget Page", std::move(import_line)});
    return in;
}

// The one problem the check reports.
std::string problem(const CheckInput& in) {
    // Returns "passed" when there is no error, so one helper serves both outcomes. More than one
    // error fails the test as well: each fixture must break a single rule and cause no follow-up
    // problems.
    auto checked = check_records(in);
    if (checked) return "passed";
    EXPECT_EQ(checked.error().size(), 1u);
    return checked.error().front();
}

}  // namespace

TEST(RecordCheck, FillsADerivedBuilderFromTheHeaders) {
    auto checked = check_records(input(record(GOOD_PROPS)));
    ASSERT_TRUE(checked) << checked.error().front();
    ASSERT_EQ(checked->size(), 1u);
    const ComponentReference& r = checked->front();
    // The record holds no import line; this one comes from the catalogue page it names.
    EXPECT_EQ(r.import_line, "#include <orvane/components/widget.hpp> // Widget");
    // isDisabled becomes is_disabled, is found in the class Widget, and is kept without its return
    // type and trailing qualifier. The status follows from that match, since the row gave none.
    EXPECT_EQ(r.props[0].builder, "is_disabled(bool on)");
    EXPECT_EQ(r.props[0].status, ReferenceStatus::Implemented);
    // Cell 2 joins builder and status; for a web-only prop the status text stands alone and the
    // dash is not shown.
    EXPECT_EQ(prop_row(r.props[0])[2], "is_disabled(bool on) · Implemented");
    EXPECT_EQ(prop_row(r.props[1])[2], "Web-only — not callable from the `ui` framework");
}

TEST(RecordCheck, ARenamedBuilderFailsNamingRecordRowAndHeader) {
    std::string header(HEADER);
    // 11 is the length of is_disabled. Only the header changes, so the record still asks for the
    // old name.
    header.replace(header.find("is_disabled"), 11, "is_inactive");
    EXPECT_EQ(problem(input(record(GOOD_PROPS), header)),
              "record widget.tsv (Widget), props row 1 (Widget · isDisabled): leaves its builder to the headers, but "
              "Widget in orvane/components/widget.hpp declares no builder is_disabled");
}

TEST(RecordCheck, AStrayOwnerFails) {
    std::string props(GOOD_PROPS);
    // Widget occurs several times in the row, so the search starts from the description to reach
    // the owner column. The 19 characters are "Disables it." (12), a tab and Widget (6).
    props.replace(props.find("Disables it.\tWidget"), 19, "Disables it.\tGadget");
    EXPECT_EQ(problem(input(record(props))),
              "record widget.tsv (Widget), props row 1 (Widget · isDisabled): owner Gadget is declared by no header "
              "(looked for it in orvane/components/widget.hpp and the others)");
}

TEST(RecordCheck, WrittenBuildersNameDeclaredThings) {
    // Fills in the builder and status columns that the first good row leaves out, so the check
    // tests the written text instead of deriving a builder.
    const auto with_builder = [](std::string_view builder) {
        return record(std::string("prop\tWidget\tisDisabled\tboolean\tfalse\tDisables it.\tWidget\t") +
                      std::string(builder) + "\tPartial\nprop\tWidget\tclassName\tstring\t—\tA class.\tWidget\t—\tWebOnly\n");
    };
    // The header declares nothing called new, yet this form is accepted for a class with a
    // constructor.
    EXPECT_EQ(problem(input(with_builder("new(id)"))), "passed");
    EXPECT_EQ(problem(input(with_builder("util::widget_radius()"))), "passed");
    // Plain words without a call are accepted as a note, although the header declares neither of
    // the things they mention.
    EXPECT_EQ(problem(input(with_builder("track_interaction + theme hover"))), "passed");
    EXPECT_EQ(problem(input(with_builder("util::no_such_thing()"))),
              "record widget.tsv (Widget), props row 1 (Widget · isDisabled): library function util::no_such_thing is "
              "declared by no header");
    EXPECT_EQ(problem(input(with_builder("set_inactive(bool)"))),
              "record widget.tsv (Widget), props row 1 (Widget · isDisabled): Widget in orvane/components/widget.hpp "
              "declares no builder set_inactive");
}

TEST(RecordCheck, OneStyleRowTooManyFails) {
    // The second row is well formed by itself; only the count differs from the single style in
    // KEYS. The mismatch is reported once for the record, without a row number.
    const std::string styles = "style\t.widget\tp-2\tThe root.\tWidget root\tImplemented\n"
                               "style\t.widget--x\tp-3\tMore.\tWidget root\tImplemented\n";
    EXPECT_EQ(problem(input(record(GOOD_PROPS, styles))),
              "record widget.tsv (Widget): 2 styles rows, the reference table has 1");
}

TEST(RecordCheck, ARowKeyOutOfPlaceFails) {
    std::string props(GOOD_PROPS);
    // Both names have 10 letters, but the prop now differs from the key at its position.
    props.replace(props.find("isDisabled"), 10, "isInactive");
    // Writing the dash and WebOnly keeps the row from deriving a builder is_inactive, which the
    // header lacks, so the key is the only thing out of place. The 20 characters replaced include
    // the newline, which the new text puts back.
    props.replace(props.find("Disables it.\tWidget\n"), 20, "Disables it.\tWidget\t—\tWebOnly\n");
    EXPECT_EQ(problem(input(record(props))),
              "record widget.tsv (Widget), props row 1 (Widget · isInactive): the reference table has Widget · isDisabled");
}

TEST(RecordCheck, AnImportLineNamingATypeItsHeaderLacksFails) {
    // The record is untouched, so the problem is reported against the catalogue page.
    EXPECT_EQ(problem(input(record(GOOD_PROPS), std::string(HEADER),
                            "#include <orvane/components/widget.hpp> // Widget, WidgetPart")),
              "catalogue page \"Widget Page\": its import line names WidgetPart, which orvane/components/widget.hpp "
              "does not declare");
}

// A record of one prop and one styling target, with the keys that fit it, for what the rows show.
CheckInput shown(std::string_view prop, std::string_view type, std::string_view description,
                 std::string_view target = ".widget") {
    // Prop and target go into the keys exactly as they go into the record, so a case can't fail on
    // a key mismatch and only the displayed text is judged.
    const std::string keys = std::string(
                                 "record\tWidget\ndocumentation\t(layout)/widget\nlinks\t1\t1\t1\n"
                                 "compound\tWidget\nparts\tWidget\nstates\nprop\tWidget\t") +
                             std::string(prop) + "\nstyle\t" + std::string(target) + "\n";
    // The dash for the default is what makes the shown text begin with "Default: none". WebOnly
    // means that no builder is needed, whatever the prop is called.
    const std::string props = std::string("prop\tWidget\t") + std::string(prop) + "\t" + std::string(type) +
                              "\t—\t" + std::string(description) + "\tWidget\t—\tWebOnly\n";
    CheckInput in = input(
        record(props, std::string("style\t") + std::string(target) + "\tp-2\tThe root.\t—\tImplemented\n"));
    // input() filled in the shared table with two props, which this one-prop record would not fit.
    in.keys = *parse_keys(keys);
    return in;
}

TEST(RecordCheck, LeftoversOfAGarbledTranslationFail) {
    constexpr std::string_view ROW = "record widget.tsv (Widget), props row 1 (Widget · isDisabled): ";
    // The rules look at the text as a reader would see it, after conversion, so the messages quote
    // that text and not the row. For instance the backticked `boolean[]` is shown as "(upstream
    // CSS)", and the loss of its brackets is the problem.
    const struct {
        CheckInput in;
        std::string problem;
    } cases[] = {
        {shown("isDisabled", "boolean", "Dims the field field."),
         std::string(ROW) + "\"field\" twice in \"Default: none — Dims the field field.\""},
        {shown("isDisabled", "boolean", "Dims the group__item."),
         std::string(ROW) + "a dangling \"__\" in \"Default: none — Dims the group__item.\""},
        {shown("isDisabled", "boolean", "Dims it (while set."),
         std::string(ROW) + "a stray or spaced parenthesis in \"Default: none — Dims it (while set.\""},
        {shown("isDisabled", "`boolean[]`", "Dims it."),
         std::string(ROW) + "the type \"(upstream CSS)\" lost an array mark of \"`boolean[]`\""},
        {shown("isDisabled / (legacy)", "boolean", "Dims it."),
         "record widget.tsv (Widget), props row 1 (Widget · isDisabled / (legacy)): the name \"(legacy)\" is "
         "no "
         "snake_case identifier"},
        {shown("isDisabled", "boolean", "Dims it.", "`[data-x]`"),
         "record widget.tsv (Widget), styles row 1 (`[data-x]`): the target names nothing: \"(upstream CSS) "
         "— "
         "(upstream CSS)\""},
    };
    for (const auto& c : cases) EXPECT_EQ(problem(c.in), c.problem);
    // The same type without backticks keeps its array mark when shown, so the rule stays quiet.
    EXPECT_EQ(problem(shown("isDisabled", "boolean[]", "Dims it.")), "passed");
}

TEST(RecordCheck, TwoPropsShownUnderOneNameFail) {
    // The two props have different keys but convert to the same shown name: isDisabled and
    // is-disabled both read is_disabled. The second is WebOnly, so it needs no builder of its own.
    CheckInput in =
        input(record("prop\tWidget\tisDisabled\tboolean\tfalse\tDisables it.\tWidget\n"
                     "prop\tWidget\tis-disabled\tboolean\tfalse\tDisables it too.\tWidget\t—\tWebOnly\n"));
    // The keys get the second spelling as well, so each row matches its key and only the clash of
    // shown names is left. 9 is the length of className.
    in.keys = *parse_keys(std::string(KEYS).replace(std::string(KEYS).find("className"), 9, "is-disabled"));
    EXPECT_EQ(problem(in),
              "record widget.tsv (Widget), props row 2 (Widget · is-disabled): reads \"Widget::is_disabled\" "
              "like props row 1");
}

// Reads the source tree at run time, so an edit to a record, a component header, the key table or
// a page's import line can make this test fail without a change here.
TEST(RecordCheck, TheRealTreePasses) {
    namespace fs = std::filesystem;
    const fs::path root = ORVANE_SOURCE_DIR;
    // Binary mode keeps line ends as they are in the file. A path that can't be opened gives an
    // empty string, not an error.
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    CheckInput in;
    in.keys = *parse_keys(read(root / "gallery/reference/keys.tsv"));
    for (const auto& e : fs::directory_iterator(root / "gallery/reference/records"))
        in.records.push_back({e.path().filename().string(), read(e.path())});
    // Paths are stored relative to each include folder and with forward slashes, so they have the
    // form used in an include line, such as orvane/components/widget.hpp, on each platform.
    for (const char* dir : {"orvane-components/include", "orvane/include", "orvane-core/include", "orvane-theme/include"}) {
        for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
            if (e.path().extension() == ".hpp")
                in.headers.push_back({fs::relative(e.path(), root / dir).generic_string(), read(e.path())});
        }
    }
    // Directory iteration has no fixed order; sorting gives the check the same header order on
    // each machine.
    std::ranges::sort(in.headers, {}, &HeaderFile::path);
    for (gallery::Page page : gallery::Page::all()) {
        // Pages without an import line stay out of the catalogue.
        if (!page.import_line().empty()) in.catalogue.push_back({std::string(page.title()), std::string(page.import_line())});
    }
    auto checked = check_records(in);
    ASSERT_TRUE(checked) << checked.error().front();
    // On success there is one reference for each record file.
    EXPECT_EQ(checked->size(), in.records.size());
}

// These totals pin the size of the key table. Adding or removing a row in keys.tsv means changing
// the matching number here, so rows can't disappear unnoticed.
TEST(ReferenceKeys, TheTableHoldsEveryRecordAndRow) {
    std::ifstream file(std::string(ORVANE_SOURCE_DIR) + "/gallery/reference/keys.tsv", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    auto keys = parse_keys(text.str());
    ASSERT_TRUE(keys);
    std::size_t props = 0, styles = 0, states = 0, parts = 0, one_part = 0;
    for (const RecordKeys& k : *keys) {
        props += k.props.size();
        styles += k.styles.size();
        states += k.states.size();
        parts += k.part_rows.size();
        // The comparison adds 1 for a record with exactly one compound part and 0 otherwise.
        one_part += k.compound_parts.size() == 1;
    }
    EXPECT_EQ(keys->size(), 68u);
    EXPECT_EQ(props, 1542u);
    EXPECT_EQ(styles, 736u);
    EXPECT_EQ(states, 369u);
    EXPECT_EQ(parts, 364u);
    EXPECT_EQ(one_part, 11u);
}

TEST(ReferenceDisplay, RowsAndHeader) {
    PropReference prop{"Dropdown", "isOpen", "boolean", "—", "Sets the open state of the menu (controlled).",
                       "Dropdown", "is_open(bool)", ReferenceStatus::Implemented, false};
    // The cells are name, type, builder with status, and description. isOpen turns into is_open
    // behind its owner, boolean into bool, and a dash as default into "none".
    EXPECT_EQ(prop_row(prop),
              (ReferenceRow{"Dropdown::is_open", "bool", "is_open(bool) · Implemented",
                            "Default: none — Sets the open state of the menu (controlled)."}));
    prop.default_value = "false";
    EXPECT_EQ(prop_row(prop)[3], "Default: false — Sets the open state of the menu (controlled).");
    prop.default_value = "—";
    prop.prop = "className / render";
    // With the first field still Dropdown, the prefix changes to ListBox, so it is taken from the
    // owner. Each name around the slash is converted separately: className becomes style_class and
    // render stays.
    prop.owner = "ListBox";
    EXPECT_EQ(prop_row(prop)[0], "ListBox::style_class / render");
    StateReference state{"Hovered", ".dropdown__trigger:hover / .menu-item[data-hovered]", "", "—",
                         ReferenceStatus::WebOnly};
    // Selectors are turned into words: the dot goes, dashes, double underscores and the colon
    // become spaces, and [data-hovered] is reduced to hovered. The slash still separates the
    // alternatives.
    EXPECT_EQ(state_row(state)[1], "dropdown trigger hover / menu item hovered");
    EXPECT_EQ(state_row(state)[2], "— · Web-only — not callable from the `ui` framework");
    StyleReference style{".dropdown", "flex flex-col gap-1", "", "Dropdown root", ReferenceStatus::Implemented};
    // flex and flex-col are kept, while gap-1 is replaced by the placeholder. With a dash for
    // utilities, as in the next case, the whole suffix disappears.
    EXPECT_EQ(style_row(style)[0], "dropdown — flex flex-col (upstream CSS)");
    style.utilities = "—";
    EXPECT_EQ(style_row(style)[0], "dropdown");
    // The same text is handled differently in the two places: as target it becomes the words "text
    // sm", as utility it becomes the placeholder.
    style.target = "text-sm";
    style.utilities = "text-sm";
    EXPECT_EQ(style_row(style)[0], "text sm — (upstream CSS)");
    PartReference part{"Dropdown.Trigger", "dropdown-trigger", "", "Dropdown", ReferenceStatus::Partial};
    EXPECT_EQ(part_row(part), (ReferenceRow{"Dropdown · dropdown trigger", "dropdown trigger", "Partial", ""}));

    ComponentReference r;
    r.name = "Dropdown";
    r.module = "dropdown";
    r.version = "3.2.7";
    r.docs_links = "d";
    // Splitting at the plus signs gives s, an empty piece and t. The empty piece is not counted,
    // so the total is 1 docs + 2 source + 1 style = 4, but the header line still shows the text as
    // written.
    r.source_links = "s +  + t";
    r.style_links = "c";
    r.compound_parts = {"Dropdown"};
    EXPECT_EQ(count_source_links(r), 4);
    EXPECT_EQ(reference_header(r, count_source_links(r)),
              (ReferenceRow{"Pinned contract", "Velora v3.2.7", "4 pinned source links",
                            "Dropdown · source module dropdown · 1 required compound part · pinned upstream: d · s +  + t · c"}));
}

TEST(ReferenceDisplay, AListTypeKeepsItsArrayMark) {
    PropReference prop{"CheckboxGroup",
                       "value",
                       "string[]",
                       "[]",
                       "The checked keys.",
                       "CheckboxGroup",
                       "value(const R& keys)",
                       ReferenceStatus::Implemented,
                       false};
    EXPECT_EQ(prop_row(prop)[1], "string[]");
    EXPECT_EQ(prop_row(prop)[3], "Default: [] — The checked keys.");
    // A function type is rewritten as Fn with an empty result in place of void, and the brackets
    // inside its parameter list survive.
    prop.upstream_type = "(value: string[]) => void";
    EXPECT_EQ(prop_row(prop)[1], "Fn(value: string[]) -> ()");
}

TEST(ReferenceDisplay, PropsOfOneNameFromDifferentPartsSayTheirPart) {
    ComponentReference r;
    r.name = "Disclosure";
    const auto prop = [](std::string part, std::string name, ReferenceStatus status) {
        return PropReference{std::move(part),
                             std::move(name),
                             "string",
                             "—",
                             "Extra styling.",
                             "Disclosure",
                             "—",
                             status,
                             false};
    };
    // All four rows have the owner Disclosure, so the three className rows would read the same
    // without a suffix. The row of the root part keeps the bare name; the others add what follows
    // the dot in their part, in lower case.
    r.props = {prop("Disclosure", "className", ReferenceStatus::Partial),
               prop("Disclosure.Trigger", "className", ReferenceStatus::WebOnly),
               prop("Disclosure.Content", "className", ReferenceStatus::WebOnly),
               prop("Disclosure.Content", "render", ReferenceStatus::WebOnly)};
    const ReferenceDisplay d = reference_display_of(r);
    ASSERT_EQ(d.props.size(), 4u);
    EXPECT_EQ(d.props[0][0], "Disclosure::style_class");
    EXPECT_EQ(d.props[1][0], "Disclosure::style_class · trigger");
    EXPECT_EQ(d.props[2][0], "Disclosure::style_class · content");
    // A name no other row shares needs no part.
    EXPECT_EQ(d.props[3][0], "Disclosure::render");
}
