// The player's disk, which refuses every change with a system error while one is set, as a full disk or a
// read-only folder does.
#pragma once

#include <optional>
#include <system_error>

#include "engine/storage/disk.h"

namespace velmarin {

class RefusingDisk final : public Disk {
 public:
  // An errno, such as ENOSPC.
  std::optional<int> refusal;

  Result<> Write(const Path& file, std::string_view bytes) override {
    return refusal ? Refused(file) : Disk::Write(file, bytes);
  }
  Result<> Sync(const Path& path) override { return refusal ? Refused(path) : Disk::Sync(path); }
  Result<> Rename(const Path& from, const Path& to) override {
    return refusal ? Refused(from) : Disk::Rename(from, to);
  }
  Result<> Remove(const Path& file) override { return refusal ? Refused(file) : Disk::Remove(file); }

 private:
  Failure Refused(const Path& file) const {
    const std::error_code error(*refusal, std::generic_category());
    return {file.string() + ": " + error.message(), error};
  }
};

}  // namespace velmarin
