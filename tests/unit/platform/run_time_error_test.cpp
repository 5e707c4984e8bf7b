#include <gtest/gtest.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/record_file.h"

namespace vorna {
namespace {

// Marks on standard error when the screen is restored, to check the order.
class RestoringBackend : public Backend {
 public:
  void PollKeyboard(std::deque<std::uint8_t>&, bool) override {}
  MouseStatus ReadMouse() override { return {}; }
  void Delay(unsigned) override {}
  ClockReading ReadClock() override { return {}; }
  void Shutdown() override { std::fputs("[screen restored]\n", stderr); }
};

TEST(RunTimeErrorDeathTest, RestoresTheScreenThenReportsAndExitsWithTheCode) {
  EXPECT_EXIT(
      {
        static RestoringBackend backend;
        InstallBackend(&backend);
        RunTimeError(101, "write lista.txt");
      },
      testing::ExitedWithCode(101), "^\\[screen restored\\]\nRuntime error 101 at write lista.txt\\.\n$");
}

TEST(RunTimeErrorDeathTest, MissingFileIsErrorTwo) {
  EXPECT_EXIT(
      {
        RecordFile file(42);
        file.Open("no-such-file.dat");
      },
      testing::ExitedWithCode(2), "^Runtime error 2 at open no-such-file.dat\\.\n$");
}

}  // namespace
}  // namespace vorna
