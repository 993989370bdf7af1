#pragma once
// The builder reference read from a component's own headers: which module an import line names,
// which types a page documents, and every public builder of those types with its declaration, the
// default its settings record gives the field of the same name and the first paragraph of its doc
// comment. A line scanner over this codebase's header style, not a C++ parser: it recognises a class
// or struct line of a documented name, the public declarations at the class's first level up to the
// "for groups and other components of the library" marker, the `//` lines above them and the
// in-class `Fields` record; everything else is skipped. Pure text in, values out: the gallery and the
// build-time record check share it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gallery::reference {

// One public builder of a documented type.
struct BuilderEntry {
    std::string owner;
    std::string name;
    std::string signature;    // the declaration on one line, without its `;` or body
    std::string default_;     // the settings record's initial value for the field of this name, or "—"
    std::string description;  // the doc comment's first paragraph, or a generated sentence
    friend bool operator==(const BuilderEntry&, const BuilderEntry&) = default;
};

// Braces opened minus braces closed on one line, outside string literals and line comments.
[[nodiscard]] int brace_delta(std::string_view line);

// The module an import line names: the header stem after "components/", "button" for the prelude.
[[nodiscard]] std::optional<std::string> source_module_for_import(std::string_view import_line);

// The type names a page documents: the capitalised words of its import line and every capitalised
// name after "o::" in its snippets; in byte order, without duplicates.
[[nodiscard]] std::vector<std::string> documented_type_names(std::string_view import_line,
                                                             const std::vector<std::string_view>& snippets);

// The builders the text declares for the documented types, finished: sorted by owner then name,
// duplicates dropped, defaults and generated descriptions filled, the composed-content `child` added
// for types that take children through the library's child mixin.
[[nodiscard]] std::vector<BuilderEntry> source_builder_entries(std::string_view text,
                                                               const std::vector<std::string>& documented);

// Every type the text declares with a class or struct body (documented or not, class templates
// too), with its builders and base classes; what the record check reads. Keyed by type name in byte order.
struct DeclaredType {
    std::string name;
    std::vector<BuilderEntry> builders;  // finished like `source_builder_entries`
    std::vector<std::string> bases;      // the base classes' names, without template arguments
};
[[nodiscard]] std::vector<DeclaredType> declared_types(std::string_view text);

// The generated sentence for an entry without doc comment.
[[nodiscard]] std::string describe_builder(std::string_view owner, std::string_view name);

// The one order of member rows: owner, then name, byte-wise; stable.
[[nodiscard]] bool row_less(const BuilderEntry& a, const BuilderEntry& b);

[[nodiscard]] bool is_appearance_builder(const BuilderEntry& entry);
[[nodiscard]] bool is_composition_builder(const BuilderEntry& entry);

}  // namespace gallery::reference
