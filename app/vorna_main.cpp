// vorna: the installed program. Reads its options, makes its working directory ready (the
// per-user one or --data DIR: filled with the installed data, checked), then runs the
// program there: in a window when a display can be opened, else in the terminal, or as
// --window, --terminal or --script say.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch_options.h"
#include "app/log_command.h"
#include "app/plan_command.h"
#include "app/scripted_run.h"
#include "app/split_command.h"
#include "app/window_loader.h"
#include "app/working_directory.h"
#include "platform/backend.h"
#include "platform/front_end_config.h"
#include "platform/night_vision.h"
#include "platform/temporary_files.h"
#include "platform/user_dirs.h"
#include "platform/terminal/terminal_backend.h"
#include "platform/translation.h"
#include "shell/program.h"

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitNoScreen = 1;

int Refuse(int code, const std::string& message) {
  std::fprintf(stderr, "vorna: %s\n", message.c_str());
  return code;
}

std::unique_ptr<vorna::Backend> OpenWindow(bool fallingBack) {
#if VORNA_HAVE_SDL
  std::string whyNot;
  std::unique_ptr<vorna::Backend> backend = vorna::LoadWindowBackend(whyNot);
  if (!backend) {
    std::fprintf(stderr, "vorna: %s%s)%s\n", vorna::TrUtf8("nie można otworzyć okna (").c_str(), whyNot.c_str(),
                 fallingBack ? vorna::TrUtf8("; program działa w terminalu").c_str() : "");
  }
  return backend;
#else
  if (!fallingBack) std::fprintf(stderr, "vorna: %s\n", vorna::TrUtf8("ten program vorna zbudowano bez okna (SDL2)").c_str());
  return nullptr;
#endif
}

// A subcommand's answer written out; its status is the program's.
int RunCommand(const vorna::CommandOutcome& outcome) {
  std::fputs(outcome.output.c_str(), stdout);
  std::fputs(outcome.error.c_str(), stderr);
  return outcome.status;
}

}  // namespace

int main(int argc, char** argv) {
  // The messages speak the user's language; a script's screens start in Polish again.
  vorna::UseEnvironmentLanguage();
  // Before the first write (the launcher's copies, a subcommand's files): a kill or a
  // file size limit leaves no temporary file behind.
  vorna::ProtectTemporaryFiles();
  // The subcommands, each with options of its own.
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "plan") return vorna::RunPlanCommand({argv + 2, argv + argc});
  if (command == "split") return RunCommand(vorna::RunSplitCommand({argv + 2, argv + argc}));
  if (command == "log") return vorna::RunLogCommand(std::vector<std::string>(argv + 2, argv + argc));
  vorna::LaunchOptions options;
  std::string error;
  if (!vorna::ParseLaunchOptions(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    return Refuse(kExitUsage, error + vorna::TrUtf8(" (vorna --help wymienia opcje)"));
  }
  if (options.help) {
    std::fputs(vorna::LaunchHelp().c_str(), stdout);
    return 0;
  }
  if (options.version) {
    std::printf("vorna %s\n", VORNA_VERSION);
    return 0;
  }

  // Paths given on the command line are the caller's, relative to where vorna started.
  std::error_code failed;
  const std::filesystem::path started = std::filesystem::current_path(failed);
  if (failed) {
    return Refuse(vorna::kExitUnusableDirectory, vorna::TrUtf8("nie można ustalić bieżącego katalogu: ") + failed.message());
  }
  const std::string script = options.script.empty() ? "" : (started / options.script).string();
  const std::string snapshots = (started / options.snapshotDirectory).lexically_normal().string();

  vorna::Preparation prepared = vorna::EnterWorkingDirectory(options.dataDirectory, options.catalogue);
  if (prepared.exitCode != 0) return Refuse(prepared.exitCode, prepared.message);

  // Night vision as the user left it in the last run, or as --night asks, in the
  // brightness last chosen.
  std::string problem;
  const std::string config = vorna::FrontEndConfigPath();
  if (!config.empty()) vorna::RemoveStaleTemporaryFiles(std::filesystem::path(config).parent_path().string());
  const bool night = vorna::ReadNightVisionChoice(config, problem);
  if (!problem.empty()) std::fprintf(stderr, "vorna: %s%s\n", problem.c_str(), vorna::TrUtf8("; użyto ustawień domyślnych").c_str());
  vorna::SetNightVision(options.night || night);
  vorna::SetNightBrightness(vorna::ReadNightBrightness(config));
  std::unique_ptr<vorna::Backend> backend;
  switch (options.frontEnd) {
    case vorna::FrontEnd::kScript:
      return vorna::RunScriptedProgram(script, snapshots, "vorna");
    case vorna::FrontEnd::kWindow:
      backend = OpenWindow(false);
      if (!backend) return kExitNoScreen;
      break;
    case vorna::FrontEnd::kTerminal:
      backend = vorna::CreateTerminalBackend();
      if (!backend) {
        return Refuse(kExitNoScreen, vorna::TrUtf8("--terminal wymaga terminala: standardowe wejście i wyjście nim nie są"));
      }
      break;
    case vorna::FrontEnd::kAny:
      backend = OpenWindow(true);
      if (!backend) backend = vorna::CreateTerminalBackend();
      if (!backend) {
        return Refuse(kExitNoScreen, vorna::TrUtf8("potrzebuje ekranu dla swojego okna albo terminala, w którym ma działać"));
      }
      break;
  }
  vorna::InstallBackend(backend.get());
  vorna::RunProgram();
}
