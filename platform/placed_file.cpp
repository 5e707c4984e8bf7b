#include "platform/placed_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace vorna {

bool PlaceFile(const std::string& target, std::string_view bytes, bool keepExisting) {
  static std::atomic<unsigned> copies{0};
  const std::string temporary = target + ".new-" + std::to_string(getpid()) + "-" + std::to_string(copies++);
  int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<std::size_t>(n);
  }
  if (fd >= 0 && close(fd) != 0) ok = false;
  if (ok && keepExisting) {
    ok = link(temporary.c_str(), target.c_str()) == 0 || errno == EEXIST;
    if (ok) unlink(temporary.c_str());
  } else if (ok) {
    ok = rename(temporary.c_str(), target.c_str()) == 0;
  }
  if (!ok) {
    const int failure = errno;
    unlink(temporary.c_str());
    errno = failure;
  }
  return ok;
}

}  // namespace vorna
