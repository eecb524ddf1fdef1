/*
 * Holds each value as JSON text in texts_ and moves the whole map to and from one encrypted file.
 * Load empties the map and has DurableFile offer its versions to Accept, which decrypts and parses
 * them. Store joins the texts into one object, seals it and writes it.
 */
#include "engine/storage/key_value_file.h"

namespace velmarin {

KeyValueFile::KeyValueFile(const Disk::Path& folder, std::string_view name, std::string_view password,
                           Disk& disk)
    : file_(folder, name, disk), cipher_(password) {}

bool KeyValueFile::Load() {
  texts_.clear();
  return file_.Read([this](std::string_view sealed) { return Accept(sealed); });
}

Result<> KeyValueFile::Store() {
  std::string document = "{";
  // The values are JSON already and only the keys need quoting: a with 1 and b with [2] give
  // {"a":1,"b":[2]}.
  for (const auto& [key, text] : texts_) {
    if (document.size() > 1) document += ',';
    document.append(JsonText(key)).append(":").append(text);
  }
  const Result<std::string> sealed = cipher_.Seal(document += '}');
  return sealed ? file_.Write(*sealed) : sealed.Error();
}

Result<> KeyValueFile::Delete() {
  texts_.clear();
  return file_.Delete();
}

// The map is filled only after every check has passed, so a refused version leaves nothing behind
// to mix with the older one tried next.
Result<> KeyValueFile::Accept(std::string_view sealed) {
  const Result<std::string> text = cipher_.Open(sealed);
  if (!text) return text.Error();
  const Result<Json> document = ParseJson(*text);
  if (!document) return document.Error();
  if (!document->is_object()) return Failure{"it is not a JSON object"};
  for (const auto& [key, value] : document->items()) texts_[key] = JsonText(value);
  return {};
}

}  // namespace velmarin
