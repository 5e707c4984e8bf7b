#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

#include "tools/windowtest/windowtest.h"

namespace vorna {

int CloseWindow(int argc, char** argv) {
  if (argc != 1) return 2;
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "vorna-windowtest: cannot open the display\n");
    return 2;
  }
  Window window = static_cast<Window>(std::strtoul(argv[0], nullptr, 0));
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XCloseDisplay(display);
  return 0;
}

}  // namespace vorna
