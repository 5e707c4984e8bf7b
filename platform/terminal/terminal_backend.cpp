#include "platform/terminal/terminal_backend.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "platform/cp852.h"
#include "platform/display.h"
#include "platform/record_file.h"
#include "platform/screen_picture.h"
#include "platform/terminal/terminal_input.h"

namespace vorna {
namespace {

// What the signal handlers need to give the terminal back.
termios savedTermios;
volatile std::sig_atomic_t terminalTaken = 0;
volatile std::sig_atomic_t repaintWanted = 0;

constexpr char kTakeSequence[] = "\x1b[?1049h\x1b[?1003h\x1b[?1006h\x1b[0m\x1b[2J";
constexpr char kRestoreSequence[] = "\x1b[?1003l\x1b[?1006l\x1b[0m\x1b[?25h\x1b[?1049l";

void WriteAll(const char* data, std::size_t size) {
  while (size > 0) {
    ssize_t n = ::write(STDOUT_FILENO, data, size);
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
}

termios RawMode() {
  termios raw = savedTermios;
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);  // Ctrl-C and Ctrl-Z still signal
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  return raw;
}

// Async-signal-safe: only write and tcsetattr.
void GiveTerminalBack() {
  if (!terminalTaken) return;
  terminalTaken = 0;
  WriteAll(kRestoreSequence, sizeof kRestoreSequence - 1);
  tcsetattr(STDIN_FILENO, TCSANOW, &savedTermios);
}

void TakeTerminal() {
  termios raw = RawMode();
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  WriteAll(kTakeSequence, sizeof kTakeSequence - 1);
  terminalTaken = 1;
  repaintWanted = 1;
}

void OnFatalSignal(int signal) {
  RemovePendingTemporaryFile();  // a list export cut short leaves the old list alone
  GiveTerminalBack();
  std::signal(signal, SIG_DFL);
  raise(signal);
}

// Ctrl-Z: give the terminal back and stop. SIGTSTP is blocked while its handler runs,
// so the default action is raised with it unblocked, and the process stops right there;
// once continued the handler is put back and the terminal taken again. (In a process
// group that no shell controls the system ignores the stop, and the terminal is taken
// again at once.) When the program runs under a script, the shell may see the job stop
// and take the terminal before the program has given it back: setting the terminal then
// stops the program (SIGTTOU) until the job is continued, and that was the stop.
volatile std::sig_atomic_t continuedSinceSuspend = 0;

void OnSuspend(int) {
  int saved = errno;
  bool taken = terminalTaken;
  continuedSinceSuspend = 0;
  GiveTerminalBack();
  if (!continuedSinceSuspend) {
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    sigemptyset(&stop.sa_mask);
    struct sigaction handler {};
    sigaction(SIGTSTP, &stop, &handler);
    sigset_t suspend;
    sigemptyset(&suspend);
    sigaddset(&suspend, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &suspend, nullptr);
    raise(SIGTSTP);
    sigprocmask(SIG_BLOCK, &suspend, nullptr);
    sigaction(SIGTSTP, &handler, nullptr);
  }
  if (taken) TakeTerminal();
  errno = saved;
}

// Continued after a stop that was not Ctrl-Z (SIGSTOP): the shell may have changed the
// terminal meanwhile, so it is taken again and the screen redrawn.
void OnContinue(int) {
  int saved = errno;
  continuedSinceSuspend = 1;
  if (terminalTaken) TakeTerminal();
  errno = saved;
}

void OnResize(int) { repaintWanted = 1; }

void InstallSignalHandlers() {
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS, SIGFPE}) {
    std::signal(signal, OnFatalSignal);
  }
  std::signal(SIGTSTP, OnSuspend);
  std::signal(SIGCONT, OnContinue);
  std::signal(SIGWINCH, OnResize);
}

// The PC's colour numbers in ANSI order (blue and red, cyan and brown change places).
constexpr std::array<int, 8> kAnsiOf = {0, 4, 2, 6, 1, 5, 3, 7};

std::string Sgr(int textColour, int background) {
  int fg = (textColour & 8 ? 90 : 30) + kAnsiOf[textColour & 7];
  int bg = (background & 8 ? 100 : 40) + kAnsiOf[background & 7];
  return "\x1b[0;" + std::to_string(fg) + ";" + std::to_string(bg) + "m";
}

// One terminal cell as drawn: a character and its colours.
struct ShownCell {
  char32_t character = 0;
  int textColour = -1;
  int background = -1;
  bool operator==(const ShownCell&) const = default;
};

class TerminalBackend : public Backend {
 public:
  TerminalBackend() {
    InstallSignalHandlers();
    TakeTerminal();
  }
  ~TerminalBackend() override { GiveTerminalBack(); }

  void PollKeyboard(std::deque<std::uint8_t>& keys, bool blocking) override {
    ShowChanges();
    // Wait a little unless the program has just paused itself, so that a polling loop
    // sleeps in poll() instead of spinning.
    int timeout = delayedSincePoll_ ? 0 : blocking ? 50 : 5;
    delayedSincePoll_ = false;
    ReadInput(timeout);
    keys.insert(keys.end(), keysRead_.begin(), keysRead_.end());
    keysRead_.clear();
  }

  MouseStatus ReadMouse() override {
    ReadInput(0);
    return DriverMouseStatus(decoder_.mouse, Display().mode);
  }

  void Delay(unsigned milliseconds) override {
    ShowChanges();
    timespec pause{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1'000'000};
    while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
    delayedSincePoll_ = true;
  }

  ClockReading ReadClock() override { return ReadLocalClock(); }

  void Shutdown() override { GiveTerminalBack(); }

 private:
  // Reads what the terminal has sent, waiting up to `timeout` ms for the first byte. A
  // lone Esc gets a moment for the rest of a sequence before it counts as the key.
  void ReadInput(int timeout) {
    for (;;) {
      pollfd in{STDIN_FILENO, POLLIN, 0};
      int ready = ::poll(&in, 1, timeout);
      if (ready > 0 && (in.revents & POLLIN)) {
        char buffer[256];
        ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n > 0) decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      }
      decoder_.Decode(keysRead_, false);
      if (!decoder_.Waiting()) return;
      if (ready <= 0 && timeout == kEscapeWait) {
        decoder_.Decode(keysRead_, true);
        return;
      }
      timeout = kEscapeWait;
    }
  }

  // Shows the display's changes as the rule in backend.h asks, before every keyboard
  // poll and every delay: only the cells that differ from what the terminal shows.
  void ShowChanges() {
    const DisplayState& display = Display();
    const TerminalMouse& mouse = decoder_.mouse;
    bool pointerMoved = mouse.column != drawnPointerColumn_ || mouse.row != drawnPointerRow_;
    if (display.revision == drawnRevision_ && !repaintWanted && !(pointerMoved && display.PointerShown())) return;
    if (repaintWanted) {
      repaintWanted = 0;
      MeasureTerminal();
      for (ShownCell& cell : shown_) cell = ShownCell{};
      frame_ = "\x1b[0m\x1b[2J";
    }
    drawnRevision_ = display.revision;
    drawnPointerColumn_ = mouse.column;
    drawnPointerRow_ = mouse.row;

    frame_ += "\x1b[?25l";
    int lastColumn = -1, lastRow = -1, lastText = -1, lastBackground = -1;
    for (int row = 1; row <= kTextRows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column) {
        ShownCell cell = display.mode == DisplayMode::kGraphics ? GraphicsCell(column, row) : TextCell(column, row);
        ShownCell& old = shown_[(row - 1) * kTextColumns + (column - 1)];
        if (cell == old || column > width_ || row > height_) continue;  // what a small window cannot show
        old = cell;
        if (row != lastRow || column != lastColumn) {
          frame_ += "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
        }
        if (cell.textColour != lastText || cell.background != lastBackground) {
          frame_ += Sgr(cell.textColour, cell.background);
          lastText = cell.textColour;
          lastBackground = cell.background;
        }
        AppendUtf8(frame_, cell.character);
        lastRow = row;
        lastColumn = column + 1;
      }
    }
    if (display.mode == DisplayMode::kText && display.cursorColumn <= width_ && display.cursorRow <= height_) {
      frame_ += "\x1b[" + std::to_string(display.cursorRow) + ";" + std::to_string(display.cursorColumn) + "H\x1b[?25h";
    }
    WriteAll(frame_.data(), frame_.size());
    frame_.clear();
  }

  // A text cell, in the pointer's look where the shown pointer is (the terminal draws
  // its own cursor).
  ShownCell TextCell(int column, int row) const {
    const DisplayState& display = Display();
    ScreenOverlay overlay;
    overlay.pointerVisible = display.PointerShown();
    overlay.pointerColumn = decoder_.mouse.column;
    overlay.pointerRow = decoder_.mouse.row;
    const vorna::TextCell& cell = display.Cell(column, row);
    std::uint8_t attribute = ShownAttribute(display, overlay, column, row);
    return ShownCell{cell.character == 0 ? U' ' : Cp852ToUnicode(cell.character), TextColourOf(attribute),
                     BackgroundOf(attribute)};
  }

  // Two stacked blocks of the graphics screen as an upper half block: the colour found
  // most often in each, black only when nothing else is there.
  static ShownCell GraphicsCell(int column, int row) {
    auto blockColour = [&](int half) {
      int y0 = (2 * (row - 1) + half) * kGraphicsHeight / (2 * kTextRows);
      int y1 = (2 * (row - 1) + half + 1) * kGraphicsHeight / (2 * kTextRows);
      std::array<int, 16> counts{};
      for (int y = y0; y < y1; ++y) {
        for (int x = (column - 1) * 8; x < column * 8; ++x) ++counts[Display().Pixel(x, y) & 0x0F];
      }
      int best = 0;
      for (int colour = 1; colour < 16; ++colour) {
        if (counts[colour] > 0 && (best == 0 || counts[colour] > counts[best])) best = colour;
      }
      return best;
    };
    return ShownCell{U'\u2580', blockColour(0), blockColour(1)};
  }

  void MeasureTerminal() {
    winsize size{};
    width_ = kTextColumns;
    height_ = kTextRows;
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
      width_ = size.ws_col;
      height_ = size.ws_row;
    }
  }

  static constexpr int kEscapeWait = 30;
  int width_ = kTextColumns, height_ = kTextRows;

  TerminalInputDecoder decoder_;
  std::deque<std::uint8_t> keysRead_;
  bool delayedSincePoll_ = false;
  std::uint64_t drawnRevision_ = ~std::uint64_t{0};
  int drawnPointerColumn_ = 0, drawnPointerRow_ = 0;
  std::array<ShownCell, kTextColumns * kTextRows> shown_{};
  std::string frame_;
};

}  // namespace

std::unique_ptr<Backend> CreateTerminalBackend() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
  if (tcgetattr(STDIN_FILENO, &savedTermios) != 0) return nullptr;
  return std::make_unique<TerminalBackend>();
}

}  // namespace vorna
