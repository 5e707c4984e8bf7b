#include "app/working_directory.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "platform/front_end_config.h"
#include "platform/placed_file.h"
#include "platform/program_location.h"
#include "platform/temporary_files.h"
#include "platform/translation.h"
#include "platform/user_dirs.h"
#include "settings/observer_settings.h"

namespace vorna {

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path) { return path.string(); }

std::string Reason() { return std::strerror(errno); }

// Each missing directory of `path`, from the top down, made with `mode`.
bool MakeDirectories(const fs::path& path, mode_t mode, std::string& error) {
  fs::path sofar;
  for (const fs::path& part : path) {
    sofar /= part;
    if (mkdir(sofar.c_str(), mode) == 0 || errno == EEXIST) continue;
    error = TrUtf8("nie można utworzyć katalogu ") + Quoted(sofar) + ": " + Reason();
    return false;
  }
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    error = Quoted(path) + TrUtf8(" nie jest katalogiem");
    return false;
  }
  return true;
}

// A file made and removed again: the only sure test that the program will be able to
// write its settings and lists there (the permission bits say nothing to root, nor of a
// read-only file system). It is made new under a name no one can foresee (mkstemp: never
// through a link or over a file that another user put there).
bool CanWriteIn(const fs::path& directory, std::string& error) {
  std::string probe = (directory / ".vorna-write-test-XXXXXX").string();
  int fd = mkostemp(probe.data(), O_CLOEXEC);
  if (fd < 0) {
    error = TrUtf8("nie można pisać w katalogu roboczym ") + Quoted(directory) + ": " + Reason();
    return false;
  }
  close(fd);
  unlink(probe.c_str());
  return true;
}

bool ReadWholeFile(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  bytes = text.str();
  return !in.bad();
}

// PlaceFile with the reason it failed: the program never finds half a data file,
// whenever the copy is cut short.
bool PlaceDataFile(const fs::path& target, const std::string& bytes, bool keepExisting, std::string& error) {
  if (PlaceFile(target.string(), bytes, keepExisting ? Existing::kKeep : Existing::kReplace)) return true;
  if (keepExisting && errno == EEXIST) return true;  // made meanwhile: it stays
  error = TrUtf8("nie można zapisać ") + Quoted(target) + ": " + Reason();
  return false;
}

// FNV-1a, 64 bits: tells a changed file from the one copied before. Its product is taken
// modulo 2^64 by an explicit conversion of the whole one, not by an unsigned wrap.
std::string HashOf(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char byte : bytes) {
    hash ^= static_cast<unsigned char>(byte);
    hash = static_cast<std::uint64_t>(static_cast<unsigned __int128>(hash) * 1099511628211ull);
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// What the record keeps of an installed file copied: its size, modification time and
// inode, "SIZE-NANOSECONDS-INODE", which an update that changes the file changes (a
// package installs a new file), so that a start needs no more than a stat of each. A
// record of an earlier version holds the hash of the file's bytes instead.
std::string SignatureOf(const struct stat& st) {
  const long long nanoseconds = static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000LL + st.st_mtim.tv_nsec;
  return std::to_string(st.st_size) + "-" + std::to_string(nanoseconds) + "-" + std::to_string(st.st_ino);
}

bool IsSignature(const std::string& recorded) { return recorded.find('-') != std::string::npos; }

using DataRecord = std::map<std::string, std::string>;  // path -> the installed file's signature (or hash)

DataRecord ReadDataRecord(const fs::path& file) {
  DataRecord record;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::size_t space = line.find(' ');
    if (line.empty() || line[0] == '#' || space == std::string::npos) continue;
    record[line.substr(space + 1)] = line.substr(0, space);
  }
  return record;
}

std::string DataRecordText(const DataRecord& record) {
  std::string text =
      "# The installed data files as vorna last copied them here: the size, time and inode of each.\n";
  for (const auto& [path, hash] : record) text += hash + " " + path + "\n";
  return text;
}

bool IsRegularFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

std::string PerUserDirectory(const char* xdgDataHome, const char* home, std::string& error) {
  if (xdgDataHome != nullptr && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "vorna").string();
  if (home != nullptr && home[0] == '/') return (fs::path(home) / ".local/share/vorna").string();
  error = TrUtf8(
      "nie wiadomo, gdzie trzymać dane: ani XDG_DATA_HOME, ani katalog domowy nie są ścieżką bezwzględną "
      "(podaj --data DIR)");
  return "";
}

fs::path InstalledDataDirectory() {
  fs::path prefix = VORNA_INSTALLED_DATA;
  const fs::path program = ProgramDirectory();
  if (program.empty()) return prefix;
  std::error_code failed;
  fs::path beside = (program / VORNA_DATA_FROM_BINDIR).lexically_normal();
  if (fs::is_directory(beside, failed) || !fs::is_directory(prefix, failed)) return beside;
  return prefix;
}

void RemoveStaleTemporaries(const fs::path& work, const std::vector<DataFile>& files) {
  std::set<fs::path> folders = {work};
  for (const DataFile& file : files) folders.insert((work / file.path).parent_path());
  for (const fs::path& folder : folders) RemoveStaleTemporaryFiles(folder.string());
}

Preparation PrepareWorkingDirectory(const fs::path& work, const fs::path& installed,
                                    const std::vector<DataFile>& files) {
  Preparation result;
  auto refuse = [&result](int code, std::string message) {
    result.exitCode = code;
    result.message = std::move(message);
    return result;
  };
  std::string error;
  if (!MakeDirectories(work, 0700, error) || !CanWriteIn(work, error)) return refuse(kExitUnusableDirectory, error);
  RemoveStaleTemporaries(work, files);

  const fs::path recordFile = work / kDataRecordFileName;
  DataRecord record = ReadDataRecord(recordFile);
  const DataRecord before = record;
  for (const DataFile& file : files) {
    const fs::path source = installed / file.path;
    const fs::path target = work / file.path;
    struct stat st;
    if (stat(source.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    const std::string signature = SignatureOf(st);
    auto known = record.find(file.path);
    const bool there = IsRegularFile(target);
    // A file that is there but was never copied (put there by hand) counts as the
    // installed one of today: it stays until the installed data change.
    if (known == record.end() && there) {
      record[file.path] = signature;
      continue;
    }
    if (known != record.end() && known->second == signature && there) continue;
    std::string bytes;
    if (!ReadWholeFile(source, bytes)) continue;
    // Recorded by an earlier version, by the bytes' hash: read once to tell.
    if (known != record.end() && !IsSignature(known->second) && known->second == HashOf(bytes) && there) {
      record[file.path] = signature;
      continue;
    }
    if (!MakeDirectories(target.parent_path(), 0755, error) || !PlaceDataFile(target, bytes, false, error)) {
      return refuse(kExitUnusableDirectory, error);
    }
    record[file.path] = signature;
  }
  if (record != before && !PlaceDataFile(recordFile, DataRecordText(record), false, error)) {
    return refuse(kExitUnusableDirectory, error);
  }

  const fs::path settings = work / kSettingsFileName;
  std::error_code absent;
  if (!fs::exists(fs::symlink_status(settings, absent))) {
    std::string bytes;
    if (ReadWholeFile(installed / kSettingsFileName, bytes) && !PlaceDataFile(settings, bytes, true, error)) {
      return refuse(kExitUnusableDirectory, error);
    }
  }

  std::vector<std::string> missing;
  for (const DataFile& file : files) {
    if (file.required && !IsRegularFile(work / file.path)) missing.push_back(file.path);
  }
  if (!IsRegularFile(settings)) missing.push_back(kSettingsFileName);
  if (!missing.empty()) {
    std::error_code ignored;
    std::string message = TrUtf8("brak pliku danych ") + missing.front() + TrUtf8(" w ") + Quoted(work) +
                          TrUtf8(" ani w zainstalowanych danych w ") + Quoted(installed);
    if (!fs::is_directory(installed, ignored)) message += TrUtf8(" (nie znaleziono)");
    if (missing.size() == 2) message += TrUtf8("; brak też 1 innego pliku");
    if (missing.size() > 2) message += TrUtf8("; brak też ") + std::to_string(missing.size() - 1) + TrUtf8(" innych plików");
    return refuse(kExitMissingData, message);
  }
  return result;
}

Preparation EnterWorkingDirectory(const std::string& dataDirectory, std::optional<CatalogueChoice> catalogue) {
  std::error_code failed;
  const fs::path started = fs::current_path(failed);
  if (failed) return {kExitUnusableDirectory, TrUtf8("nie można ustalić bieżącego katalogu: ") + failed.message()};
  fs::path work = dataDirectory;
  std::string error;
  if (work.empty()) {
    const std::string home = HomeDirectory();
    work = PerUserDirectory(std::getenv("XDG_DATA_HOME"), home.c_str(), error);
    if (work.empty()) return {kExitUnusableDirectory, error};
  }
  work = (started / work).lexically_normal();
  std::string warning;
  const CatalogueChoice chosen = ChosenCatalogue(catalogue, FrontEndConfigPath(), warning);
  if (!warning.empty()) std::fprintf(stderr, "vorna: %s\n", warning.c_str());
  Preparation prepared = PrepareWorkingDirectory(work, CatalogueDataDirectory(InstalledDataDirectory(), chosen));
  if (prepared.exitCode != 0) return prepared;
  if (chdir(work.c_str()) != 0) return {kExitUnusableDirectory, TrUtf8("nie można wejść do ") + work.string() + ": " + Reason()};
  return {};
}

}  // namespace vorna
