// Starts a program on the X server that DISPLAY names and tells how long it
// took, from the exec to the moment the server shows the program's first
// window (mapped, inside its frame when a window manager frames it), and the
// program's resident memory (VmRSS) at that moment; then ends the program.
//
//   ledgerdesk_first_window PROGRAM [ARGUMENT...]
//
// Prints one line, "<milliseconds> <kB>". The server's map events are
// watched as they come, not sampled: a window is seen the moment it is
// mapped with its frame, whichever of the two is mapped last. A window is the
// program's when it carries the program's process id (_NET_WM_PID), which
// Qt sets on every window it makes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// How long a program may take to show a window before it counts as failed.
constexpr auto kLimit = std::chrono::seconds(30);

// The process that made a window, 0 when it says none.
long PidOf(Display* display, Window window, Atom pidAtom) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      data != nullptr) {
    if (type == XA_CARDINAL && format == 32 && count == 1) {
      pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    }
    XFree(data);
  }
  return pid;
}

// Whether the window, or a window inside it down to `depth` levels (a
// frame holds the program's window, maybe inside a second frame), is the
// program's and shown.
bool ShowsProgram(Display* display, Window window, long pid, Atom pidAtom, int depth) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) {
    return false;
  }
  if (PidOf(display, window, pidAtom) == pid) return true;
  if (depth == 0) return false;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return false;
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    found = ShowsProgram(display, children[i], pid, pidAtom, depth - 1);
  }
  if (children != nullptr) XFree(children);
  return found;
}

long ResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

// A window may go between its map event and the look at it: no error here.
int IgnoreErrors(Display*, XErrorEvent*) { return 0; }

void End(pid_t child) {
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "%s: cannot open the X display\n", argv[0]);
    return 2;
  }
  XSetErrorHandler(IgnoreErrors);
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  const Window root = DefaultRootWindow(display);
  // Every window made or mapped at the top of the screen, frames included,
  // is told.
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    execvp(argv[1], argv + 1);
    std::perror(argv[1]);
    _exit(127);
  }

  pollfd server{ConnectionNumber(display), POLLIN, 0};
  bool shown = false;
  while (!shown) {
    while (!shown && XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
        // A window manager's new frame: the program's window is mapped
        // inside it, before or after the frame itself.
        XSelectInput(display, event.xcreatewindow.window, SubstructureNotifyMask);
      } else if (event.type == MapNotify) {
        shown = ShowsProgram(display, event.xmap.window, child, pidAtom, 2);
      }
    }
    if (shown) break;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "%s: %s ended before it showed a window\n", argv[0], argv[1]);
      return 1;
    }
    if (Clock::now() - start > kLimit) {
      std::fprintf(stderr, "%s: %s showed no window in %lld s\n", argv[0], argv[1],
                   static_cast<long long>(std::chrono::seconds(kLimit).count()));
      End(child);
      return 1;
    }
    // Woken by the server's next event, or after a few milliseconds to see
    // whether the program is still there.
    poll(&server, 1, 5);
  }
  const Clock::time_point seen = Clock::now();
  const long resident = ResidentKb(child);
  End(child);
  XCloseDisplay(display);
  std::printf("%.1f %ld\n", std::chrono::duration<double, std::milli>(seen - start).count(),
              resident);
  return 0;
}
