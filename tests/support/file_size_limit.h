// A disk that takes no more than a given size in any one file, for the tests of a full
// disk: a write past it fails as it would there (EFBIG, with SIGXFSZ ignored).
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace vorna {

inline void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{bytes, bytes};
  setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace vorna
