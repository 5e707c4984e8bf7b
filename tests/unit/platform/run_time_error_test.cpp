#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "platform/record_file.h"
#include "tests/support/fake_backend.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_directory.h"

namespace vorna {
namespace {

TEST(RunTimeErrorDeathTest, RestoresTheScreenThenReportsAndExitsWithTheCode) {
  EXPECT_EXIT(
      {
        // Marks on standard error when the screen is restored, to check the order.
        static testing::FakeBackend backend;
        backend.onShutdown = [] { std::fputs("[screen restored]\n", stderr); };
        RunTimeError(101, "write lista.txt");
      },
      ::testing::ExitedWithCode(101), "^\\[screen restored\\]\nRuntime error 101 at write lista.txt\\.\n$");
}

TEST(RunTimeErrorDeathTest, MissingFileIsErrorTwo) {
  EXPECT_EXIT(
      {
        RecordFile file(42);
        file.Open("no-such-file.dat");
      },
      ::testing::ExitedWithCode(2), "^Runtime error 2 at open no-such-file.dat\\.\n$");
}

// The largest file while a full disk is tried; room for the death test's own record of
// standard error.
constexpr rlim_t kFileSizeLimit = 4096;

// Each kind of failure gives its DOS error number and names the operation and the file.
// Data files are regular files: a directory, a FIFO (which would block the open) or a
// device (which never ends) is refused at once.
TEST(RunTimeErrorDeathTest, FailuresGiveTheirDosNumbers) {
  const testing::ScratchDirectory scratch("vorna-run-time-errors");
  const std::string dir = scratch.Path().string();
  mkfifo((dir + "/fifo").c_str(), 0644);
  std::ofstream(dir + "/ten.dat") << "0123456789";
  std::ofstream(dir + "/read-only.dat") << "x";
  chmod((dir + "/read-only.dat").c_str(), 0444);
  char record[4];
  struct Case {
    std::function<void()> action;
    int code;
    std::string message;
  };
  const Case cases[] = {
      {[&] { RecordFile(4).Open(dir + "/none/x.dat"); }, 3, "open " + dir + "/none/x.dat"},
      {[&] { RecordFile(4).Open(dir + "/ten.dat/x.dat"); }, 3, "open " + dir + "/ten.dat/x.dat"},
      {[&] { RecordFile(4).Open(dir); }, 5, "open " + dir},
      {[&] { RecordFile(4).Open(dir + "/read-only.dat", FileAccess::kReadWrite); }, 5, "open " + dir + "/read-only.dat"},
      {[&] {
         RecordFile file(4);
         file.Open(dir + "/ten.dat");
         file.Seek(2);  // only two bytes left
         file.Read(record);
       },
       100, "read " + dir + "/ten.dat"},
      {[&] {
         RecordFile file(4);
         file.Open(dir + "/ten.dat");
         file.Read(record);  // the next record is read ahead with it
         file.Close();
         file.Read(record);
       },
       103, "read " + dir + "/ten.dat"},
      {[&] { RecordFile(4).Open(dir + "/fifo"); }, 5, "open " + dir + "/fifo"},
      {[&] { RecordFile(4).Open(dir + "/fifo", FileAccess::kReadWrite); }, 5, "open " + dir + "/fifo"},
      {[&] { RecordFile(4).Open("/dev/zero"); }, 5, "open /dev/zero"},
      {[&] { RecordFile(4).Open("/dev/full", FileAccess::kReadWrite); }, 5, "open /dev/full"},
      {[&] {
         RecordFile file(4);
         file.Open(dir + "/ten.dat", FileAccess::kReadWrite);
         LimitFileSize(kFileSizeLimit);
         file.Seek(kFileSizeLimit / 4);  // the record just past the limit
         file.Write("abcd");
       },
       101, "write " + dir + "/ten.dat"},
      {[&] { TextFileWriter().Create(dir + "/none/lista.txt"); }, 3, "create " + dir + "/none/lista.txt"},
      {[&] { TextFileWriter().Create(dir + "/read-only.dat"); }, 5, "create " + dir + "/read-only.dat"},
      {[&] { TextFileWriter().Create(dir); }, 5, "create " + dir},
      {[&] { TextFileWriter().Create(dir + "/fifo"); }, 5, "create " + dir + "/fifo"},
      {[&] { TextFileWriter().Create("/dev/full"); }, 5, "create /dev/full"},
      {[&] {
         TextFileWriter file;
         file.Create(dir + "/lista.txt");
         LimitFileSize(kFileSizeLimit);
         file.WriteLine(std::string(2 * kFileSizeLimit, 'x'));
         file.Close();
       },
       101, "write " + dir + "/lista.txt"},
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(c.action(), ::testing::ExitedWithCode(c.code),
                "^Runtime error " + std::to_string(c.code) + " at " + c.message + "\\.\n$")
        << c.message;
  }
}

}  // namespace
}  // namespace vorna
