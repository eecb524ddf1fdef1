/*
 * Reads and writes whole files through POSIX descriptors, and reports failures as a Result with a
 * message and the system's error code. OpenFile holds a descriptor for the length of one call.
 * Write overwrites in place and does not sync, so replacing a file in one step takes a Write to
 * another name, a Sync and a Rename.
 */
#include "engine/storage/disk.h"

#include <array>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace velmarin {
namespace {

class OpenFile {
 public:
  // O_CLOEXEC keeps the descriptor from programs started later. The mode matters only when a file
  // is created, and lets its owner alone read and write it.
  OpenFile(const Disk::Path& path, int flags) : descriptor_(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (*this) close(descriptor_);
  }

  explicit operator bool() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

 private:
  int descriptor_;
};

// The default argument reads errno at the call, before the formatting here could change it.
Failure Failed(std::string_view step, const Disk::Path& path,
               std::error_code error = {errno, std::generic_category()}) {
  return {fmt::format("cannot {} {}: {}", step, path.string(), error.message()), error};
}

}  // namespace

Disk::Refusal Disk::RefusalOf(const Failure& failure) {
  const std::error_condition condition = failure.error.default_error_condition();
  // A used-up quota has no std::errc name, so its condition is built from EDQUOT.
  if (condition == std::errc::no_space_on_device ||
      condition == std::error_condition(EDQUOT, std::generic_category())) {
    return Refusal::NoRoom;
  }
  for (const std::errc denial :
       {std::errc::permission_denied, std::errc::operation_not_permitted, std::errc::read_only_file_system}) {
    if (condition == denial) return Refusal::NotAllowed;
  }
  return Refusal::Other;
}

Disk& Disk::Device() {
  static Disk device;
  return device;
}

bool Disk::Exists(const Path& file) {
  std::error_code error;
  return std::filesystem::exists(file, error);
}

Result<std::string> Disk::Read(const Path& file) {
  const OpenFile source(file, O_RDONLY);
  if (!source) return Failed("open", file);
  std::string bytes;
  std::array<char, 16384> block{};
  // Zero means the end of the file. A read interrupted by a signal gives -1 with EINTR and is
  // tried again.
  while (const ssize_t count = read(source.Descriptor(), block.data(), block.size())) {
    if (count < 0 && errno != EINTR) return Failed("read", file);
    if (count > 0) bytes.append(block.data(), count);
  }
  return bytes;
}

Result<> Disk::Write(const Path& file, std::string_view bytes) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error) return Failed("make the folder of", file, error);
  const OpenFile target(file, O_WRONLY | O_CREAT | O_TRUNC);
  if (!target) return Failed("create", file);
  while (!bytes.empty()) {
    const ssize_t count = write(target.Descriptor(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) return Failed("write", file);
    // A write may take only part: if 4 of 10 bytes went out, the next round sends the other 6.
    if (count > 0) bytes.remove_prefix(count);
  }
  return {};
}

Result<> Disk::Sync(const Path& fileOrFolder) {
  // Read-only, because a folder cannot be opened for writing.
  const OpenFile target(fileOrFolder, O_RDONLY);
  if (!target || fsync(target.Descriptor()) != 0) return Failed("sync", fileOrFolder);
  return {};
}

Result<> Disk::Rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  if (error) return Failed("rename", from, error);
  return {};
}

Result<> Disk::Remove(const Path& file) {
  std::error_code error;
  // A file that is not there sets no error, so removing it succeeds.
  std::filesystem::remove(file, error);
  if (error) return Failed("remove", file, error);
  return {};
}

}  // namespace velmarin
