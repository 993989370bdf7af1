// reference-check --keys <file> --out <file> --include <root>... --records <file>...
// Checks every record against the headers under the include roots and the catalogue, and writes the
// resolved records. On a problem it prints one line per problem and exits with status 1.

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue.hpp"
#include "reference/check.hpp"

namespace fs = std::filesystem;
using namespace gallery::reference;

namespace {

// Binary mode keeps the bytes as they are, with no newline translation.
std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Exits with 2 for a wrong command line, 1 for a problem in the keys or records, and 0 once the
// output is written.
int main(int argc, char** argv) {
    std::string keys_path, out_path;
    std::vector<std::string> roots, records;
    // The list that plain arguments currently go to. It stays null until --include or --records,
    // and arguments before that are dropped.
    std::vector<std::string>* list = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--keys" && i + 1 < argc) keys_path = argv[++i];
        else if (arg == "--out" && i + 1 < argc) out_path = argv[++i];
        else if (arg == "--include") list = &roots;
        else if (arg == "--records") list = &records;
        else if (list) list->push_back(arg);
    }
    if (keys_path.empty() || out_path.empty()) {
        fmt::print(stderr, "usage: reference-check --keys <file> --out <file> --include <root>... --records <file>...\n");
        return 2;
    }

    CheckInput input;
    auto keys = parse_keys(read_file(keys_path));
    if (!keys) {
        fmt::print(stderr, "{}: {}\n", keys_path, keys.error());
        return 1;
    }
    input.keys = std::move(*keys);
    // Records are known by file name alone, without their directory.
    for (const std::string& path : records) input.records.push_back({fs::path(path).filename().string(), read_file(path)});
    for (const std::string& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".hpp") continue;
            // The path is relative to its root and uses forward slashes on every platform, the
            // form an include line takes.
            input.headers.push_back({fs::relative(entry.path(), root).generic_string(), read_file(entry.path())});
        }
    }
    // Directory iteration has no specified order, so sorting keeps the input the same from run to
    // run.
    std::ranges::sort(input.headers, {}, &HeaderFile::path);
    for (gallery::Page page : gallery::Page::all()) {
        // Pages without an import line stay out of the catalogue.
        if (!page.import_line().empty())
            input.catalogue.push_back({std::string(page.title()), std::string(page.import_line())});
    }

    auto checked = check_records(input);
    if (!checked) {
        for (const std::string& problem : checked.error()) fmt::print(stderr, "reference-check: {}\n", problem);
        return 1;
    }
    // Reached only when the check passes, so a failed one leaves an earlier output file untouched.
    std::ofstream(out_path, std::ios::binary) << write_records(*checked);
    return 0;
}
