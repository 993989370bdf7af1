// Where images come from: assets, files, addresses (file:, http:, https: over a loopback server),
// held pictures, pictures already in the atlas and callers' loaders. Headless: loads run on the
// background workers the test app settles.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>

#include "ui/drawing/drawing.hpp"
#include "ui/testing.hpp"

namespace ui {
namespace {

using Status = ImageLoad::Status;

// Temporary files are named per process: ctest runs each test as its own process, several at once.
std::filesystem::path temp_file(std::string_view name) {
    return std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + std::string(name));
}

// A 3 × 2 PNG, written to the temporary directory once and read back as bytes.
const std::filesystem::path& png_path() {
    static const std::filesystem::path path = [] {
        // Four bytes per pixel, 24 in all. Width and height differ, so a loader that swapped them
        // would fail the size check of the file test.
        Image image{3, 2, std::vector<std::uint8_t>(3 * 2 * 4, 0xff)};
        auto p = temp_file("orvane-image-source-test.png");
        EXPECT_TRUE(write_png(p, image));
        return p;
    }();
    return path;
}
std::string png_bytes() {
    std::ifstream in(png_path(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A loopback HTTP server: each connection gets the response `answer` gives for its request path; an
// empty answer holds the connection without replying until the server stops.
class TestServer {
public:
    using Answer = std::function<std::string(std::string_view path)>;
    // The thread starts last, because serve() reads `listener_` and `answer_`, and url() needs the
    // port to be known once the constructor returns.
    explicit TestServer(Answer answer) : answer_(std::move(answer)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, which asks the system for any free one; getsockname() then tells which
        // it chose. Tests running at the same time therefore don't fight over a fixed port.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        // From here on the kernel queues connections, so a client may connect before the thread
        // reaches its first accept().
        EXPECT_EQ(listen(listener_, 8), 0);
        socklen_t length = sizeof addr;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length);
        port_ = ntohs(addr.sin_port);
        thread_ = std::jthread([this](std::stop_token stop) { serve(stop); });
    }
    // The listener is closed only after the thread has been joined, since serve() still polls it
    // until it sees the stop request.
    ~TestServer() {
        thread_.request_stop();
        thread_.join();
        close(listener_);
    }
    [[nodiscard]] std::string url(std::string_view scheme, std::string_view path) const {
        return std::string(scheme) + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }
    // The length tells the client where the body ends, and "Connection: close" matches serve(),
    // which sends one response per connection.
    static std::string ok(const std::string& body) {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    void serve(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            pollfd ready{listener_, POLLIN, 0};
            // The wait ends after 50 ms without a connection, so that the loop gets back to the
            // stop token instead of blocking in accept().
            if (poll(&ready, 1, 50) <= 0) continue;
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            std::string request;
            char buffer[1024];
            // The request may arrive in pieces; a blank line ends its headers. The loop also ends
            // when the client closes or the read fails.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t n = read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
                // A TLS hello has no blank line to end it and its sender waits for a reply, so
                // reading on would leave both sides waiting.
                if (request.front() == '\x16') break;  // a TLS handshake: answered in plain text below
            }
            // For "GET /a.png HTTP/1.1" the first space is at 3, so the path starts at 4 and runs
            // 10 - 4 = 6 characters. Without a space, npos + 1 wraps to 0 and the substr stays in
            // range.
            const std::size_t start = request.find(' ') + 1;
            const std::string response =
                request.starts_with('\x16') ? "HTTP/1.1 400 Bad Request\r\n\r\n"
                                             : answer_(std::string_view(request).substr(start, request.find(' ', start) - start));
            // The hold takes up the only serving thread, so no later connection is answered. After
            // the stop, the send loop has nothing to write and the client is closed.
            if (response.empty()) {
                while (!stop.stop_requested()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            // write() may take only part of the response, so the rest is sent from where it
            // stopped.
            for (std::size_t sent = 0; sent < response.size();) {
                const ssize_t n = write(client, response.data() + sent, response.size() - sent);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            close(client);
        }
    }

    Answer answer_;
    int listener_ = -1;
    int port_ = 0;
    std::jthread thread_;
};

// Settles every background load, then answers.
ImageState settled(TestWindow& t, const ImageSource& source) {
    (void)image_state(t.app(), source);
    t.draw();
    return image_state(t.app(), source);
}

TEST(ImageSource, TextWithASchemeIsAnAddressAndAnyOtherTextAnAssetPathNeverAFile) {
    struct Row {
        const char* text;
        ImageSource::Kind kind;
    };
    // A scheme starts with a letter and has no spaces, in either case of letters: "FILE:" and even
    // "c:" count as one, "1x:" and "a b:" do not.
    for (const Row& r : {Row{"orvane/sample.png", ImageSource::Kind::Asset}, Row{"/tmp/x.png", ImageSource::Kind::Asset},
                         Row{"https://example.com/a.png", ImageSource::Kind::Uri}, Row{"FILE:///a.png", ImageSource::Kind::Uri},
                         Row{"c:/a.png", ImageSource::Kind::Uri}, Row{"1x:/a.png", ImageSource::Kind::Asset},
                         Row{"a b:c", ImageSource::Kind::Asset}}) {
        EXPECT_EQ(ImageSource(r.text).kind(), r.kind) << r.text;
    }

    TestWindow t;
    const std::string path = png_path().string();
    const ImageState as_text = settled(t, ImageSource(path.c_str()));
    EXPECT_EQ(as_text.status, Status::Failed);  // an asset path: the disk is not looked at
    EXPECT_NE(as_text.error.find("no asset"), std::string::npos) << as_text.error;

    const ImageSource file = ImageSource::file(png_path());
    // The first query returns at once, before the file has been read; the status changes only when
    // the background load settles.
    EXPECT_EQ(image_state(t.app(), file).status, Status::Pending);
    const ImageState loaded = settled(t, file);
    ASSERT_EQ(loaded.status, Status::Loaded) << loaded.error;
    EXPECT_EQ(loaded.sprite.size, (Size{3, 2}));
    // The path starts with a slash, so the address has three of them and an empty host. A named
    // host, such as "elsewhere" in the next test, makes the load fail.
    EXPECT_EQ(settled(t, ImageSource(("file://" + path).c_str())).status, Status::Loaded);
}

TEST(ImageSource, OtherSchemesAndDataThatIsNotPngFailWithAMessage) {
    TestWindow t;
    // No draw is needed: the scheme is refused on the first query, before any background work.
    const ImageState ftp = image_state(t.app(), "ftp://example.com/a.png");
    EXPECT_EQ(ftp.status, Status::Failed);
    EXPECT_NE(ftp.error.find("\"ftp:\""), std::string::npos) << ftp.error;

    const auto text_file = temp_file("orvane-image-source-test.txt");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the load reads it.
    std::ofstream(text_file) << "GIF89a, or anything else";
    const ImageState text = settled(t, ImageSource::file(text_file));
    EXPECT_EQ(text.status, Status::Failed);
    EXPECT_NE(text.error.find("not a PNG image"), std::string::npos) << text.error;
    EXPECT_EQ(settled(t, "file://elsewhere/a.png").status, Status::Failed);
    EXPECT_EQ(settled(t, ImageSource::file("/no/such/picture.png")).status, Status::Failed);
}

TEST(ImageSource, AddressesAreFetchedInTheBackgroundAndTheSettlingLoadRedraws) {
    const std::string png = png_bytes();
    // The lambda runs on the server's thread and refers to `png`, which must be declared first so
    // that it outlives the server.
    TestServer server([&](std::string_view path) -> std::string {
        if (path == "/a.png") return TestServer::ok(png);
        if (path == "/big.png") return TestServer::ok(std::string(4096, 'x'));
        if (path == "/stall.png") return {};
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    });
    TestWindow t({100, 100});
    const std::string address = server.url("http", "/a.png");
    // Nothing asks for the load by hand here: showing the element starts it, and one draw() call
    // carries it through to the frame with the sprite.
    t.render([&](Window&, App&) -> AnyElement { return img(ImageSource(address.c_str())).size(px(30)); });
    const Scene& scene = t.draw();
    // The frame drawn while the download ran showed nothing; the finished download drew another.
    ASSERT_EQ(scene.polychrome_sprites().size(), 1u);
    EXPECT_GE(t.window().frame_count(), 2u);

    // Generous limits for the answering server, so a loaded machine still reads its answers; only the
    // stalled connection is cut short.
    t.app().set_global(ImageFetchLimits{1024, std::chrono::milliseconds(10'000), std::chrono::milliseconds(10'000)});
    struct Row {
        std::string url;
        const char* message;
    };
    // The 4096 bytes of /big.png exceed the limit of 1024 set above. The https row reaches the
    // same server, which answers the handshake with a plain 400.
    for (const Row& r : {Row{server.url("http", "/missing.png"), "404"}, Row{server.url("http", "/big.png"), "larger than"},
                         // No plain-text fallback: a TLS address to a server without TLS fails.
                         Row{server.url("https", "/a.png"), "SSL"}}) {
        const ImageState state = settled(t, ImageSource(r.url.c_str()));
        EXPECT_EQ(state.status, Status::Failed) << r.url;
        EXPECT_NE(state.error.find(r.message), std::string::npos) << state.error;
    }
    // Last: the server holds this connection until it stops.
    t.app().set_global(ImageFetchLimits{1024, std::chrono::milliseconds(10'000), std::chrono::milliseconds(300)});
    // The time limit is now 300 ms instead of 10 s, so the test waits briefly for the answer that
    // never comes.
    const ImageState stalled = settled(t, ImageSource(server.url("http", "/stall.png").c_str()));
    EXPECT_EQ(stalled.status, Status::Failed);
    EXPECT_NE(stalled.error.find("timed out"), std::string::npos) << stalled.error;
}

TEST(ImageSource, HeldPicturesDecodeOncePerContentAndRenderReadyOnesShowAtOnce) {
    TestWindow t;
    const std::string png = png_bytes();
    // Each call builds a new object from the same bytes, so `a` and `b` can share a decode only
    // through their content, not their address.
    const auto held = [&] { return std::make_shared<const HeldImage>(std::vector<std::uint8_t>(png.begin(), png.end())); };
    const auto a = held(), b = held();
    EXPECT_EQ(a->content_id(), b->content_id());
    EXPECT_EQ(image_state(t.app(), ImageSource::held(a)).status, Status::Pending);
    const ImageState first = settled(t, ImageSource::held(a));
    ASSERT_EQ(first.status, Status::Loaded) << first.error;
    // Asked without a draw in between: `b` was never loaded itself, yet it must already have the
    // sprite decoded for `a`.
    const ImageState second = image_state(t.app(), ImageSource::held(b));
    EXPECT_EQ(second.sprite.id, first.sprite.id);  // one decode, one allocation

    // The source carries the finished sprite, so the first query already answers Loaded, with the
    // same atlas tile.
    const ImageState ready = image_state(t.app(), ImageSource::render(first.sprite));
    EXPECT_EQ(ready.status, Status::Loaded);
    EXPECT_EQ(ready.sprite.tile, first.sprite.tile);
}

TEST(ImageSource, ACustomLoaderIsAskedWithItsWindowEveryFrameItIsShown) {
    TestWindow t({100, 100});
    int asked = 0;
    const ImageSource custom = ImageSource::custom([&](Window&, App&) {
        ++asked;
        return ImageState{};
    });
    // This query has an app but no window to hand to the loader, so it fails without calling it. A
    // call here would be counted in `per_frame` and upset the doubled count at the end.
    EXPECT_EQ(image_state(t.app(), custom).status, Status::Failed);
    t.render([&](Window&, App&) -> AnyElement { return img(custom).size(px(10)); });
    t.draw();
    // How often one frame asks is left open; what counts is that the second frame asks just as
    // often, so the loader's answer is not kept between frames.
    const int per_frame = asked;
    EXPECT_GT(per_frame, 0);
    t.redraw();
    EXPECT_EQ(asked, 2 * per_frame);
}

}  // namespace
}  // namespace ui
