// The steps by which files are changed. A test overrides them to make any one of them fail.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace velmarin {

class Disk {
 public:
  using Path = std::filesystem::path;

  // What the player can be told of why a step failed.
  enum class Refusal { Other, NoRoom, NotAllowed };
  static Refusal RefusalOf(const Failure& failure);

  static Disk& Device();
  virtual ~Disk() = default;

  static bool Exists(const Path& file);
  static Result<std::string> Read(const Path& file);

  // Makes the folder if need be. The bytes may still be in the system's cache afterwards.
  virtual Result<> Write(const Path& file, std::string_view bytes);
  // Waits until a file's bytes, or a folder's names, would survive a loss of power.
  virtual Result<> Sync(const Path& fileOrFolder);
  // Replaces `to` in one step.
  virtual Result<> Rename(const Path& from, const Path& to);
  // A file that is not there counts as removed.
  virtual Result<> Remove(const Path& file);
};

}  // namespace velmarin
