#include "drawing/image_fetch.hpp"

#include <curl/curl.h>

#include <fstream>

#include "dynamic_library.hpp"

namespace ui::detail {

namespace {

bool ascii_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool ascii_digit(char c) { return c >= '0' && c <= '9'; }
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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
        const int hi = i + 2 < text.size() ? hex_value(text[i + 1]) : -1;
        const int lo = hi >= 0 ? hex_value(text[i + 2]) : -1;
        if (lo < 0) return std::unexpected("a malformed escape in the address");
        if (hi == 0 && lo == 0) return std::unexpected("a NUL character in the address");
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 2;
    }
    return out;
}

// The body of a response, stopped once it passes the cap.
struct Body {
    std::string bytes;
    std::size_t max_bytes = 0;
    bool too_large = false;
};

std::size_t take_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto* body = static_cast<Body*>(user);
    const std::size_t n = size * count;
    if (body->bytes.size() + n > body->max_bytes) {
        body->too_large = true;
        return 0;  // makes libcurl abort the transfer
    }
    body->bytes.append(data, n);
    return n;
}

// libcurl, with the TLS, LDAP and SSH libraries it brings, is opened on the first remote fetch: most
// runs fetch nothing, and loading it with the program slows every start.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
};

// Loaded and initialised once, by whichever thread fetches first.
const std::expected<Curl, std::string>& curl_library() {
    static const std::expected<Curl, std::string> library = []() -> std::expected<Curl, std::string> {
        auto lib = DynamicLibrary::open("libcurl.so.4");
        if (!lib) return std::unexpected("the network library is unavailable (" + lib.error() + ")");
        Curl curl;
        const bool complete = lib->resolve(curl.global_init, "curl_global_init") &&
                              lib->resolve(curl.easy_init, "curl_easy_init") &&
                              lib->resolve(curl.easy_setopt, "curl_easy_setopt") &&
                              lib->resolve(curl.easy_perform, "curl_easy_perform") &&
                              lib->resolve(curl.easy_cleanup, "curl_easy_cleanup") &&
                              lib->resolve(curl.easy_strerror, "curl_easy_strerror");
        if (!complete) return std::unexpected(std::string("the network library is incomplete"));
        if (curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            return std::unexpected(std::string("the network library could not start"));
        }
        return curl;
    }();
    return library;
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
    std::string_view rest = uri.substr(5);
    if (rest.starts_with("//")) {
        rest.remove_prefix(2);
        const std::size_t slash = rest.find('/');
        const std::string_view host = rest.substr(0, slash);
        if (!host.empty() && host != "localhost") {
            return std::unexpected("a file: address on another host (" + std::string(host) + ")");
        }
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash);
    }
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
    if (size > max_bytes) return std::unexpected(path.string() + " is larger than " + std::to_string(max_bytes) + " bytes");
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::unexpected("cannot open " + path.string());
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.gcount() != static_cast<std::streamsize>(bytes.size())) return std::unexpected("cannot read " + path.string());
    return bytes;
}

std::expected<std::string, std::string> fetch_http(const std::string& url, const ImageFetchLimits& limits) {
    const auto& library = curl_library();
    if (!library) return std::unexpected("cannot fetch " + url + ": " + library.error());
    const Curl& lib = *library;
    CURL* curl = lib.easy_init();
    if (!curl) return std::unexpected("the network library could not start");
    Body body;
    body.max_bytes = limits.max_bytes;
    char error_text[CURL_ERROR_SIZE] = {};
    lib.easy_setopt(curl, CURLOPT_URL, url.c_str());
    lib.easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    lib.easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    lib.easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    lib.easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect_timeout.count()));
    lib.easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total_timeout.count()));
    lib.easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.max_bytes));
    lib.easy_setopt(curl, CURLOPT_WRITEFUNCTION, &take_body);
    lib.easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    lib.easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);
    const CURLcode code = lib.easy_perform(curl);
    lib.easy_cleanup(curl);
    if (body.too_large || code == CURLE_FILESIZE_EXCEEDED) {
        return std::unexpected(url + " is larger than " + std::to_string(limits.max_bytes) + " bytes");
    }
    if (code != CURLE_OK) {
        return std::unexpected("cannot fetch " + url + ": " + (error_text[0] ? error_text : lib.easy_strerror(code)));
    }
    return std::move(body.bytes);
}

}  // namespace ui::detail
