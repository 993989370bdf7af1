#pragma once
// A program of the desktop (a window manager, a compositing manager) run beside a test on the test's
// display and ended with it. Brings in Xlib: include it after every other header.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

extern char** environ;

namespace ui::testing {

// The properties on the root window.
inline std::vector<Atom> root_properties(::Display* display) {
    int count = 0;
    Atom* atoms = XListProperties(display, DefaultRootWindow(display), &count);
    std::vector<Atom> out(atoms, atoms + (atoms ? count : 0));
    if (atoms) XFree(atoms);
    return out;
}

class DesktopPeer {
public:
    // Starts `argv` (found on PATH) with its output discarded and waits until `ready` holds on the
    // display. Not being installed is a failure, not a reason to skip: scripts/setup installs it.
    DesktopPeer(std::vector<std::string> argv, std::function<bool(::Display*)> ready) {
        if (::Display* display = XOpenDisplay(nullptr)) {
            root_before_ = root_properties(display);
            XCloseDisplay(display);
        }
        std::vector<char*> args;
        for (std::string& a : argv) args.push_back(a.data());
        args.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int failed = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed) {
            pid_ = 0;
            ADD_FAILURE() << argv[0] << " cannot start (" << std::strerror(failed) << "): scripts/setup installs it";
            return;
        }
        ::Display* display = XOpenDisplay(nullptr);
        for (int i = 0; display && i < 500 && !(ready_ = ready(display)); ++i) {
            if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
                pid_ = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (display) XCloseDisplay(display);
        if (!ready_) ADD_FAILURE() << argv[0] << " did not come up on the display";
    }
    // Ends the program and takes the properties it put on the root away again (a window manager leaves
    // its name there), so the display is as it was for the tests after.
    ~DesktopPeer() {
        if (pid_ != 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        ::Display* display = XOpenDisplay(nullptr);
        if (!display) return;
        for (const Atom property : root_properties(display))
            if (std::find(root_before_.begin(), root_before_.end(), property) == root_before_.end())
                XDeleteProperty(display, DefaultRootWindow(display), property);
        XCloseDisplay(display);
    }
    DesktopPeer(const DesktopPeer&) = delete;
    DesktopPeer& operator=(const DesktopPeer&) = delete;

    [[nodiscard]] bool ready() const noexcept { return ready_; }

private:
    pid_t pid_ = 0;
    bool ready_ = false;
    std::vector<Atom> root_before_;
};

// A window manager has taken over the root (it redirects the root's children to itself and names its
// check window there) and handles windows mapped from now on: it frames a window mapped to find out.
// (A manager starting up may drop what it was asked before it was ready.)
inline bool window_manager_running(::Display* display) {
    const ::Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, root, &attributes) || !(attributes.all_event_masks & SubstructureRedirectMask))
        return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool named = XGetWindowProperty(display, root, XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), 0, 1,
                                          False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
                       type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    if (!named) return false;
    const ::Window probe = XCreateSimpleWindow(display, root, 0, 0, 10, 10, 0, 0, 0);
    XSelectInput(display, probe, StructureNotifyMask);
    XMapWindow(display, probe);
    XSync(display, False);
    bool framed = false;
    for (int i = 0; i < 25 && !framed; ++i) {
        XEvent e;
        framed = XCheckTypedWindowEvent(display, probe, ReparentNotify, &e);
        if (!framed) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XDestroyWindow(display, probe);
    XSync(display, False);
    return framed;
}

// A compositing manager owns the screen's _NET_WM_CM_S<n> selection.
inline bool compositing_manager_running(::Display* display) {
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

inline std::unique_ptr<DesktopPeer> start_openbox() {
    return std::make_unique<DesktopPeer>(std::vector<std::string>{"openbox", "--sm-disable"}, window_manager_running);
}

inline std::unique_ptr<DesktopPeer> start_xcompmgr() {
    return std::make_unique<DesktopPeer>(std::vector<std::string>{"xcompmgr"}, compositing_manager_running);
}

}  // namespace ui::testing
