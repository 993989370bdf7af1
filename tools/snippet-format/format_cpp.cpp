// The one translation unit that sees the clang and LLVM headers. The formatting library is opened with
// dlopen and its three entry points resolved by their C++ names, so nothing links against LLVM (whose
// headers are not warning-clean under our flags and which is built without RTTI).

#define LLVM_DISABLE_ABI_BREAKING_CHECKS_ENFORCING 1

#include <dlfcn.h>

#include <clang/Format/Format.h>
#include <clang/Tooling/Core/Replacement.h>
#include <llvm/Config/abi-breaking.h>

#include <cstdio>
#include <type_traits>

#include "format.hpp"

// Without these checks an llvm::Error may be dropped unread, which keeps this file free of any other
// LLVM symbol that would have to be resolved by hand.
static_assert(LLVM_ENABLE_ABI_BREAKING_CHECKS == 0,
              "the formatter expects LLVM built without ABI-breaking checks");

namespace gallery {

namespace {

namespace cf = clang::format;
namespace ct = clang::tooling;

using GetStyleFn = cf::FormatStyle (*)(cf::FormatStyle::LanguageKind);
using ReformatFn = ct::Replacements (*)(const cf::FormatStyle&, llvm::StringRef, llvm::ArrayRef<ct::Range>,
                                        llvm::StringRef, cf::FormattingAttemptStatus*);
using ApplyFn = llvm::Expected<std::string> (*)(llvm::StringRef, const ct::Replacements&);

// The pointer types must match the declarations exactly; these checks name the functions without using them.
static_assert(std::is_same_v<decltype(&cf::getGoogleStyle), GetStyleFn>);
static_assert(std::is_same_v<decltype(static_cast<ReformatFn>(&cf::reformat)), ReformatFn>);
static_assert(std::is_same_v<decltype(static_cast<ApplyFn>(&ct::applyAllReplacements)), ApplyFn>);

constexpr const char* LIBRARY = "libclang-cpp.so.14";
constexpr const char* GET_GOOGLE_STYLE = "_ZN5clang6format14getGoogleStyleENS0_11FormatStyle12LanguageKindE";
constexpr const char* REFORMAT =
    "_ZN5clang6format8reformatERKNS0_11FormatStyleEN4llvm9StringRefENS4_8ArrayRefINS_7tooling5RangeEEES5_"
    "PNS0_23FormattingAttemptStatusE";
constexpr const char* APPLY_ALL_REPLACEMENTS =
    "_ZN5clang7tooling20applyAllReplacementsB5cxx11EN4llvm9StringRefERKNS0_12ReplacementsE";

struct Formatter {
    ReformatFn reformat = nullptr;
    ApplyFn apply = nullptr;
    cf::FormatStyle style;
};

// The project's style, the same as the repository's formatting settings but for the line width,
// which each call gives.
cf::FormatStyle project_style(GetStyleFn google_style) {
    cf::FormatStyle style = google_style(cf::FormatStyle::LK_Cpp);
    style.IndentWidth = 4;
    style.AccessModifierOffset = -4;
    style.AllowShortFunctionsOnASingleLine = cf::FormatStyle::SFS_Inline;
    style.AllowShortLambdasOnASingleLine = cf::FormatStyle::SLS_All;
    style.DerivePointerAlignment = false;
    style.PointerAlignment = cf::FormatStyle::PAS_Left;
    style.IncludeStyle.IncludeBlocks = ct::IncludeStyle::IBS_Preserve;
    return style;
}

std::optional<Formatter> load() {
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "snippet-format: cannot open the formatting library: %s\n", dlerror());
        return std::nullopt;
    }
    // Resolved by name: dlsym gives an object pointer, which POSIX lets us convert to a function pointer.
    auto google_style = reinterpret_cast<GetStyleFn>(dlsym(library, GET_GOOGLE_STYLE));
    auto reformat = reinterpret_cast<ReformatFn>(dlsym(library, REFORMAT));
    auto apply = reinterpret_cast<ApplyFn>(dlsym(library, APPLY_ALL_REPLACEMENTS));
    if (google_style == nullptr || reformat == nullptr || apply == nullptr) {
        std::fprintf(stderr, "snippet-format: %s lacks an expected entry point\n", LIBRARY);
        return std::nullopt;  // the library stays loaded; unloading LLVM is not worth the risk
    }
    return Formatter{reformat, apply, project_style(google_style)};
}

const std::optional<Formatter>& formatter() {
    static const std::optional<Formatter> instance = load();
    return instance;
}

}  // namespace

bool cpp_formatter_available() {
    return formatter().has_value();
}

std::optional<std::string> format_cpp_source(std::string_view source, unsigned columns, ArgumentBreaks breaks) {
    const std::optional<Formatter>& f = formatter();
    if (!f) return std::nullopt;
    const llvm::StringRef code(source.data(), source.size());
    const ct::Range whole(0, static_cast<unsigned>(source.size()));
    cf::FormatStyle style = f->style;
    style.ColumnLimit = columns;
    style.BinPackArguments = breaks == ArgumentBreaks::Packed;
    cf::FormattingAttemptStatus status;
    const ct::Replacements replacements = f->reformat(style, code, whole, "<snippet>", &status);
    if (!status.FormatComplete) return std::nullopt;
    llvm::Expected<std::string> formatted = f->apply(code, replacements);
    if (!formatted) return std::nullopt;  // the error is dropped unread (no ABI-breaking checks)
    return std::move(*formatted);
}

}  // namespace gallery
