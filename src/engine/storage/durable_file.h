// A file that is replaced whole or not at all, with the version before it kept as a fallback.
//
//   NAME            the last version
//   NAME.previous   the one before
//   NAME.new        a change that is under way
//   NAME.damaged-N  a version that could not be read; never touched again
//
// NAME is missing for a moment during each change, and NAME.new tells that a change was under way. Without
// it, NAME has been lost from outside and NAME.previous is all that is left: it is read all the same, and the
// reader learns that the last version had gone.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/storage/disk.h"

namespace velmarin {

class DurableFile {
 public:
  using Reader = std::function<Result<>(std::string_view bytes)>;

  // With an empty folder nothing is ever found, and every write fails.
  DurableFile(const Disk::Path& folder, std::string_view name, Disk& disk = Disk::Device());

  bool Exists() const;
  // Offers the versions to `reader`, newest first, and sets aside each that it refuses. False if it took
  // none.
  bool Read(const Reader& reader);
  bool FoundDamage() const { return foundDamage_; }
  // Whether the last read found versions and could read none of them.
  bool FoundOnlyDamage() const { return foundOnlyDamage_; }
  // Whether the last read found the last version gone, with no change under way to explain it.
  bool FoundLastMissing() const { return foundLastMissing_; }
  // Whether every version found damaged is out of the way by now. One that could not be moved is left as it
  // is, and nothing is written until it has been.
  bool HasSetDamageAside() const { return damaged_.empty(); }

  // After a failure, or a kill, Read finds either the old bytes or the new.
  Result<> Write(std::string_view bytes);
  Result<> Delete();

 private:
  Result<> SetAsideDamaged();
  Result<> PutInPlace();

  Disk& disk_;
  Disk::Path folder_;
  Disk::Path current_;
  Disk::Path previous_;
  Disk::Path incoming_;
  // Found damaged but not yet moved. Nothing is written while any is left.
  std::vector<Disk::Path> damaged_;
  bool foundDamage_ = false;
  bool foundOnlyDamage_ = false;
  bool foundLastMissing_ = false;
};

}  // namespace velmarin
