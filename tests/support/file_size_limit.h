// A disk that takes no more than a given size in any one file, for the tests of a full
// disk: a write past it fails as it would there (EFBIG, with SIGXFSZ ignored). For use in
// a death test's child: the limit is lifted again as the process exits, so that what is
// written then (a coverage build's counters) is not cut short.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

namespace vorna {

inline void LimitFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::atexit([] {
    rlimit lifted{};
    getrlimit(RLIMIT_FSIZE, &lifted);
    lifted.rlim_cur = lifted.rlim_max;
    setrlimit(RLIMIT_FSIZE, &lifted);
  });
}

}  // namespace vorna
