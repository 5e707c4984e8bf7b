// A fresh directory for a test, removed with everything in it when the object goes;
// while it lives it may be the working directory.
#pragma once

#include <filesystem>
#include <string>

namespace vorna::testing {

class ScratchDirectory {
 public:
  // NAME-XXXXXX under `base`, by default the system's temporary directory (TMPDIR).
  explicit ScratchDirectory(const std::string& name = "vorna-test",
                            const std::filesystem::path& base = std::filesystem::temp_directory_path());
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // The working directory from now on; the one before comes back when the directory is
  // removed.
  void Enter();

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

}  // namespace vorna::testing
