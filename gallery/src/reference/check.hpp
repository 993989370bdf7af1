#pragma once
// The build step's check of the pinned reference records against the component headers, the
// catalogue and the record table's fixed keys. It fills every prop row that leaves its builder to the
// headers from the owner's builder of the prop's native name, and refuses, with a message naming the
// record, the row and the header, a row whose owner, builder, constructor or library function the
// headers do not declare; a record whose keys or counts differ from the table's; a catalogue import
// line naming a header that lacks a type its comment lists; and a display row a reader could not trust:
// a styling target that names nothing, a word twice in a row, a dangling "__", a stray or spaced
// parenthesis, a name that is no identifier, a type that lost its array mark, or two props under one name.

#include <expected>
#include <string>
#include <string_view>
#include <vector>

#include "reference/records.hpp"

namespace gallery::reference {

struct HeaderFile {
    std::string path;  // as messages name it, e.g. "orvane/components/button.hpp"
    std::string text;
};

struct RecordFile {
    std::string path;
    std::string text;
};

// One catalogue page with an import line.
struct CataloguePage {
    std::string title;
    std::string import_line;
};

struct CheckInput {
    std::vector<RecordKeys> keys;          // in table order
    std::vector<RecordFile> records;       // any order; one record each
    std::vector<HeaderFile> headers;       // every library header
    std::vector<CataloguePage> catalogue;  // the pages with import lines
};

// The records in table order, checked and filled; or every problem found, one message each.
[[nodiscard]] std::expected<std::vector<ComponentReference>, std::vector<std::string>> check_records(
    const CheckInput& input);

}  // namespace gallery::reference
