// An encrypted file of JSON values by key, with a copy in memory. Only Load and Store touch the disk.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/storage/durable_file.h"
#include "engine/storage/file_cipher.h"
#include "engine/storage/json_reader.h"
#include "engine/storage/json_writer.h"

namespace velmarin {

class KeyValueFile {
 public:
  KeyValueFile(const Disk::Path& folder, std::string_view name, std::string_view password,
               Disk& disk = Disk::Device());

  bool Exists() const { return file_.Exists(); }
  // Replaces the copy with the newest version that can be read. With none, it is left empty: false.
  bool Load();
  // Whether a load has met a version that it could not read, and has set it aside.
  bool FoundDamage() const { return file_.FoundDamage(); }
  // Whether the last load met only versions that it could not read, and so left the copy empty.
  bool FoundOnlyDamage() const { return file_.FoundOnlyDamage(); }
  // Whether the last load found the newest version gone, and so loaded the one before it.
  bool FoundLastMissing() const { return file_.FoundLastMissing(); }
  // Whether each version that a load could not read has been moved out of the way by now.
  bool HasSetDamageAside() const { return file_.HasSetDamageAside(); }
  Result<> Store();
  // Empties the copy too.
  Result<> Delete();

  bool Has(std::string_view key) const { return texts_.contains(key); }
  template <class T>
  void Set(std::string_view key, const T& value) {
    texts_[std::string(key)] = JsonText(ToJson(value));
  }
  // `fallback` stands in for a key or a record's field that is missing, and for a value of the wrong shape,
  // which is logged.
  template <class T>
  T Get(std::string_view key, const T& fallback) const {
    const auto text = texts_.find(key);
    if (text == texts_.end()) return fallback;
    T value = fallback;
    const Result<> read = JsonReader(JsonReader::kForgiving).Read(Json::parse(text->second), value, key);
    if (read) return value;
    Log::Warning("a saved value is ignored: {}", read.Error().reason);
    return fallback;
  }

 private:
  Result<> Accept(std::string_view sealed);

  DurableFile file_;
  FileCipher cipher_;
  // Each value is kept as its JSON text, so that storing only has to join them.
  std::map<std::string, std::string, std::less<>> texts_;
};

}  // namespace velmarin
