// The start of a run that opens no screen: the built `vorna --script S` against
// `vorna-headless S`, the same small script (leave the splash, quit through the quit
// box) in the same prepared working directory, each a whole process (fork, exec, wait).
// What lies between them is the launcher's work and what the dynamic linker maps and
// binds for vorna's front ends: the window's SDL2 is a module loaded only for a window,
// so that this stays small.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/scratch_directory.h"

namespace {

namespace fs = std::filesystem;

// A home of its own (no user's configuration), the working directory filled once by a
// first start of vorna, and the script; removed at the end.
struct Scratch {
  vorna::testing::ScratchDirectory directory{"vorna-startup"};
  fs::path root = directory.Path();
  fs::path work;
  fs::path script;
  fs::path snapshots;

  Scratch() {
    work = root / "work";
    script = root / "quit.script";
    snapshots = root / "snapshots";
    fs::create_directories(snapshots);
    std::ofstream(script) << "key Enter\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\nkey Enter\n";
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
  }
};

// Runs the program in `directory` with its output dropped; its exit status, -1 when it
// could not be run.
int Run(const std::vector<std::string>& arguments, const fs::path& directory) {
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (chdir(directory.c_str()) != 0) _exit(127);
    if (freopen("/dev/null", "w", stdout) == nullptr || freopen("/dev/null", "w", stderr) == nullptr) _exit(127);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void BM_Start(benchmark::State& state) {
  static const Scratch scratch;
  const bool headless = state.range(0) == 1;
  const std::vector<std::string> vorna = {VORNA_PROGRAM,   "--data", scratch.work.string(), "--script",
                                          scratch.script.string(), "--snapshots", scratch.snapshots.string()};
  const std::vector<std::string> driver = {VORNA_HEADLESS, scratch.script.string(), scratch.snapshots.string()};
  // The working directory as vorna leaves it: its data in place, which vorna-headless
  // reads too.
  if (Run(vorna, scratch.root) != 0) {
    state.SkipWithError("vorna --script did not run to its end");
    return;
  }
  const std::vector<std::string>& command = headless ? driver : vorna;
  for (auto _ : state) {
    if (Run(command, scratch.work) != 0) {
      state.SkipWithError("the program did not run to its end");
      return;
    }
  }
  state.SetLabel(headless ? "vorna-headless S" : "vorna --script S");
}
BENCHMARK(BM_Start)->ArgName("program")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
