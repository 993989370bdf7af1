/*
 * Reads image bytes from disk or over HTTP under a size cap, and parses the addresses that lead
 * there. uri_scheme lets the caller choose the route: file_uri_path turns a file address into a
 * path for read_file, while fetch_http drives libcurl through function pointers looked up at run
 * time. Expected failures come back as message text in the result. Reading and fetching block
 * until done, so they belong on a worker.
 */
#include "drawing/image_fetch.hpp"

#include <curl/curl.h>
#include <dlfcn.h>

#include <fstream>
#include <mutex>

namespace ui::detail {

namespace {

// Written out by hand so that the result does not depend on the locale and negative char values
// are fine, unlike with the <cctype> functions.
bool ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Gives 0 to 15, or -1 for anything that is not a hex digit.
int hex_value(char c) {
    if (ascii_digit(c)) return c - '0';
    const char l = ascii_lower(c);
    return l >= 'a' && l <= 'f' ? l - 'a' + 10 : -1;
}

std::expected<std::string, std::string> percent_decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out.push_back(text[i]);
            continue;
        }
        // Both digits must exist before either is read: "%41" passes with 2 < 3 and gives 4 * 16 +
        // 1 = 65, an "A", while "%4" at the end is malformed.
        const int hi = i + 2 < text.size() ? hex_value(text[i + 1]) : -1;
        const int lo = hi >= 0 ? hex_value(text[i + 2]) : -1;
        if (lo < 0) return std::unexpected("a malformed escape in the address");
        // A NUL would cut the path short wherever it is used as a C string.
        if (hi == 0 && lo == 0) return std::unexpected("a NUL character in the address");
        out.push_back(static_cast<char>(hi * 16 + lo));
        // The loop's own step skips the third character. Output is not decoded again, so "%2541"
        // gives "%41".
        i += 2;
    }
    return out;
}

// The body of a response, stopped once it passes the cap.
struct Body {
    std::string bytes;
    std::size_t max_bytes = 0;
    // Tells a transfer stopped by the cap from other write failures, which libcurl reports with
    // the same code.
    bool too_large = false;
};

std::size_t take_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t n = size * count;
    // libcurl calls this once per chunk. Testing before the append keeps bytes within max_bytes at
    // all times.
    if (body->bytes.size() + n > body->max_bytes) {
        body->too_large = true;
        return 0;  // makes libcurl abort the transfer
    }
    body->bytes.append(data, n);
    return n;
}

// libcurl and the TLS, SSH and directory libraries it brings are opened on the first fetch rather
// than linked: mapping and relocating them costs every process several megabytes of resident memory,
// and most runs never fetch anything.
struct Curl {
    decltype(&::curl_global_init) global_init = nullptr;
    decltype(&::curl_easy_init) easy_init = nullptr;
    decltype(&::curl_easy_setopt) easy_setopt = nullptr;
    decltype(&::curl_easy_perform) easy_perform = nullptr;
    decltype(&::curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&::curl_easy_strerror) easy_strerror = nullptr;
};

template <class F>
bool resolve(void* library, F& fn, const char* name) {
    // F comes from the Curl member, so the untyped address from dlsym takes the signature declared
    // in curl's header.
    fn = reinterpret_cast<F>(dlsym(library, name));
    return fn != nullptr;
}

// The library, initialised once for the process (never closed); none when it cannot be opened.
const Curl* curl_library() {
    // A local static is initialised once even when several workers fetch at the same time. A
    // failure is remembered as well, so the library is not looked for again.
    static const std::optional<Curl> curl = []() -> std::optional<Curl> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library) return std::nullopt;
        Curl c;
        // The chain stops at the first missing function, so global_init is called only after every
        // pointer has been found.
        if (!resolve(library, c.global_init, "curl_global_init") || !resolve(library, c.easy_init, "curl_easy_init") ||
            !resolve(library, c.easy_setopt, "curl_easy_setopt") || !resolve(library, c.easy_perform, "curl_easy_perform") ||
            !resolve(library, c.easy_cleanup, "curl_easy_cleanup") ||
            !resolve(library, c.easy_strerror, "curl_easy_strerror") || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            dlclose(library);
            return std::nullopt;
        }
        return c;
    }();
    return curl ? &*curl : nullptr;
}

}  // namespace

std::optional<std::string> uri_scheme(std::string_view text) {
    if (text.empty() || !ascii_alpha(text.front())) return std::nullopt;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ':') {
            std::string scheme(text.substr(0, i));
            for (char& s : scheme) s = ascii_lower(s);
            return scheme;
        }
        if (!ascii_alpha(c) && !ascii_digit(c) && c != '+' && c != '-' && c != '.') return std::nullopt;
    }
    return std::nullopt;
}

std::expected<std::filesystem::path, std::string> file_uri_path(std::string_view uri) {
    const std::optional<std::string> scheme = uri_scheme(uri);
    if (!scheme || *scheme != "file") return std::unexpected("not a file: address");
    // Five characters are "file:", whose presence in any letter case was just checked.
    std::string_view rest = uri.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") {
            return std::unexpected("a file: address on another host (" + std::string(host) + ")");
        }
        // With no slash after the host nothing is left, and the absolute path test below refuses
        // the address.
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    }
    // Cut before decoding, so an escaped "%23" stays in the file name as "#" instead of starting a
    // fragment.
    if (const std::size_t cut = rest.find_first_of("?#"); cut != std::string_view::npos) rest = rest.substr(0, cut);
    if (!rest.starts_with('/')) return std::unexpected("a file: address without an absolute path");
    auto decoded = percent_decode(rest);
    if (!decoded) return std::unexpected(decoded.error());
    return std::filesystem::path(*decoded);
}

std::expected<std::string, std::string> read_file(const std::filesystem::path& path, std::size_t max_bytes) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::unexpected("cannot read " + path.string() + ": " + error.message());
    // Checked before the buffer is allocated; a file of exactly max_bytes is accepted.
    if (size > max_bytes) return std::unexpected(path.string() + " is larger than " + std::to_string(max_bytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::unexpected("cannot open " + path.string());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken gives a short count and fails; one that grew is
    // read up to the earlier size.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::unexpected("cannot read " + path.string());
    return bytes;
}

std::expected<std::string, std::string> fetch_http(const std::string& url, const ImageFetchLimits& limits) {
    const Curl* api = curl_library();
    // A missing library and a failed handle both end up as null and share one message.
    CURL* curl = api ? api->easy_init() : nullptr;
    if (!curl) return std::unexpected("the network library could not start");
    Body body;
    body.max_bytes = limits.max_bytes;
    char error_text[CURL_ERROR_SIZE] = {};
    api->easy_setopt(curl, CURLOPT_URL, url.c_str());
    api->easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets have their own list, which the one above does not cover.
    api->easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    api->easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    api->easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    api->easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // Turns a status of 400 or above into an error, so that an error page is not passed on as
    // image bytes.
    api->easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for timeouts, which matters because this runs on worker
    // threads.
    api->easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout.count()));
    api->easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout.count()));
    // Stops early when the server announces a length over the cap; take_body catches bodies that
    // announce none.
    api->easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
    api->easy_setopt(curl, CURLOPT_WRITEFUNCTION, &take_body);
    api->easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    api->easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
    const CURLcode code = api->easy_perform(curl);
    // body and error_text are locals, so they can still be read once the handle is gone.
    api->easy_cleanup(curl);
    // Tested before the general error, since a transfer stopped by take_body would otherwise be
    // reported as a write failure.
    if (body.too_large || code == CURLE_FILESIZE_EXCEEDED) {
        return std::unexpected(url + " is larger than " + std::to_string(limits.max_bytes) + " bytes");
    }
    if (code != CURLE_OK) {
        return std::unexpected("cannot fetch " + url + ": " + (error_text[0] ? error_text : api->easy_strerror(code)));
    }
    // A member is not moved implicitly on return; without std::move the whole body would be
    // copied.
    return std::move(body.bytes);
}

}  // namespace ui::detail
