/*
 * Keeps two versions of a file and changes them through renames, so that an interrupted change
 * still leaves one to read. Read offers the versions to the caller's reader and queues the refused
 * ones in damaged_, which SetAsideDamaged empties. Write and Delete empty that queue first and
 * stop if they cannot. Write then fills and syncs the incoming file, lets PutInPlace swap the
 * names, and syncs the folder.
 */
#include "engine/storage/durable_file.h"

#include <tuple>

#include "engine/base/log.h"

namespace velmarin {
namespace {

Disk::Path WithSuffix(Disk::Path file, std::string_view suffix) { return file += suffix; }

Disk::Path UnusedDamagedName(const Disk::Path& file) {
  for (int number = 1;; ++number) {
    Disk::Path name = WithSuffix(file, fmt::format(".damaged-{}", number));
    if (!Disk::Exists(name)) return name;
  }
}

}  // namespace

DurableFile::DurableFile(const Disk::Path& folder, std::string_view name, Disk& disk)
    : disk_(disk),
      folder_(folder),
      current_(folder / name),
      previous_(WithSuffix(current_, ".previous")),
      incoming_(WithSuffix(current_, ".new")) {}

bool DurableFile::Exists() const {
  if (folder_.empty()) return false;
  return Disk::Exists(current_) || Disk::Exists(previous_);
}

bool DurableFile::Read(const Reader& reader) {
  damaged_.clear();
  foundOnlyDamage_ = false;
  foundLastMissing_ = false;
  if (!Exists()) return false;
  foundLastMissing_ = !Disk::Exists(current_) && !Disk::Exists(incoming_);
  bool isRead = false;
  for (const Disk::Path& version : {current_, previous_}) {
    if (isRead || !Disk::Exists(version)) continue;
    const Result<std::string> bytes = Disk::Read(version);
    const Result<> outcome = bytes ? reader(*bytes) : bytes.Error();
    isRead = static_cast<bool>(outcome);
    if (isRead) continue;
    Log::Warning("{} is damaged: {}", version.filename().string(), outcome.Error().reason);
    damaged_.push_back(version);
    foundDamage_ = true;
  }
  foundOnlyDamage_ = !isRead;
  if (const Result<> moved = SetAsideDamaged(); !moved) Log::Error("{}", moved.Error().reason);
  return isRead;
}

Result<> DurableFile::Write(std::string_view bytes) {
  if (folder_.empty()) return Failure{"there is no folder for the player's files"};
  Result<> step = SetAsideDamaged();
  if (step) step = disk_.Write(incoming_, bytes);
  // The bytes must be on the device before any rename, or a loss of power could leave the current
  // name on an incomplete file.
  if (step) step = disk_.Sync(incoming_);
  if (step) step = PutInPlace();
  if (step) return disk_.Sync(folder_);
  // With the current file gone, the incoming one stays, since Read takes its presence as the sign
  // of an interrupted change.
  if (Disk::Exists(current_)) std::ignore = disk_.Remove(incoming_);
  return step;
}

Result<> DurableFile::Delete() {
  if (folder_.empty()) return {};
  Result<> step = SetAsideDamaged();
  // The current version goes last, so that stopping halfway never lets the older one come back in
  // its place.
  for (const Disk::Path& version : {previous_, incoming_, current_}) {
    if (step) step = disk_.Remove(version);
  }
  return step;
}

Result<> DurableFile::SetAsideDamaged() {
  while (!damaged_.empty()) {
    // Moving a damaged current file away leaves its name empty. This empty marker, written first,
    // keeps a later Read from reporting the last version as lost from outside.
    Result<> step = disk_.Write(incoming_, {});
    if (step) step = disk_.Rename(damaged_.back(), UnusedDamagedName(current_));
    if (!step) return step;
    damaged_.pop_back();
  }
  return {};
}

Result<> DurableFile::PutInPlace() {
  if (!Disk::Exists(current_)) return disk_.Rename(incoming_, current_);
  if (Result<> kept = disk_.Rename(current_, previous_); !kept) return kept;
  Result<> placed = disk_.Rename(incoming_, current_);
  // Puts the old version back under its name. If this fails too, Read still finds it as the
  // previous one.
  if (!placed) std::ignore = disk_.Rename(previous_, current_);
  return placed;
}

}  // namespace velmarin
