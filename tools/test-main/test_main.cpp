// The main of every test executable. Beyond running the tests it does what ctest needs of a process
// that runs one suite (cmake/Orvane.cmake registers a test per suite):
// - a suite whose every test skipped exits with SKIPPED, which ctest counts as skipped, not passed;
// - a test given one of scripts/test's X displays by ctest's resource allocation points DISPLAY at
//   it before anything opens a display, for itself and for every program it starts;
// - under AddressSanitizer, libraries stay loaded to the end and the leaks that system libraries make
//   inside themselves are not reported, so a leak of ours fails a suite that opens windows too.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The exit status ctest's SKIP_RETURN_CODE names.
constexpr int SKIPPED = 77;

// ctest describes the display it allotted as CTEST_RESOURCE_GROUP_0_DISPLAYS="id:91,slots:1", the id
// being the display number scripts/test gave its resource.
void use_allotted_display() {
    const char* group = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");
    if (!group) return;
    std::string_view id(group);
    if (!id.starts_with("id:")) return;
    id.remove_prefix(3);
    id = id.substr(0, id.find(','));
    ::setenv("DISPLAY", (":" + std::string(id)).c_str(), 1);
}

}  // namespace

#ifdef __SANITIZE_ADDRESS__
// Libraries stay loaded to the end of the process: the GL driver, which the GL loader unloads at exit,
// keeps allocations its own globals still hold, and LeakSanitizer, which cannot name an unloaded
// module, would report them as leaks of no one's. Every test executable exports this (Orvane.cmake),
// so the libraries it loads call it rather than the C library's.
extern "C" int dlclose(void*) { return 0; }

// LeakSanitizer reads these before it reports. fontconfig keeps its configuration for the life of the
// process (only FcFini frees it, which nothing may call while other libraries share it) and loses part
// of what its parser allocated; libxml2, under librsvg, keeps its parser's global state. SDL's video
// start leaves what it read of the X server's settings and input devices, D-Bus the buffer of its
// session-bus connection (SDL never closes it), Xlib a few replies of the first connection. Their
// frames have no frame pointers, so such a stack ends in the library: none of ours matches.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libxml2.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:libdbus-1.so\n"
           "leak:libX11.so\n";
}
#endif

int main(int argc, char** argv) {
    use_allotted_display();
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (result == 0 && run.successful_test_count() == 0 && run.skipped_test_count() > 0) return SKIPPED;
    return result;
}
