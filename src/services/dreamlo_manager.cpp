/*
 * Builds requests for a leaderboard service and reads its replies, in pipe or JSON form, into
 * entries. The request methods only assemble an address and return nothing if the service is not
 * configured; sending is up to the caller. Both readers reduce an entry to the same five texts and
 * pass them to ReadEntry, so numbers, dates and names obey one set of rules. Failures travel as a
 * Result up to GetAllDataFromRequest, which logs them and returns no value.
 */
#include "services/dreamlo_manager.h"

#include <array>
#include <span>
#include <utility>

#include "core/build_settings.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/net/url.h"
#include "engine/storage/json.h"

namespace velmarin {
namespace {

using DataType = DreamloManager::DataType;
using Entry = DreamloManager::DreamloData;
using Entries = std::vector<Entry>;

// In the order of the pipe format.
enum Field { kName, kScore, kSeconds, kText, kDate, kFieldCount };
// Must follow the order of Field, as ReadJsonEntry fills the fields by index.
constexpr std::array<const char*, kFieldCount> kJsonMembers{"name", "score", "seconds", "text", "date"};

std::string_view FormatName(DataType dataType) { return dataType == DataType::Json ? "json" : "pipe"; }

std::optional<WebRequest> Request(std::string_view code, std::string_view operation) {
  const std::string& base = BuildSettings::Current().leaderboardUrl;
  if (IsBlank(base) || IsBlank(code)) return std::nullopt;
  // The base and the code are joined without a separator, so the configured base has to end with
  // its own slash.
  return WebRequest(fmt::format("{}{}/{}", base, code, operation));
}

std::string EntryPath(std::string_view name, int score, std::string_view text) {
  // Ann with 120 points and the text "hi" gives "Ann/120/0/hi". Escaping keeps a slash within a
  // name from starting a new part of the path.
  return fmt::format("{}/{}/0/{}", EscapeUrl(name), score, EscapeUrl(text));
}

// Either "2026-03-02T09:00:00" or "3/2/2026 9:00:00 AM".
std::optional<DateTime> ReadDate(std::string_view text) {
  const auto time = ParseDateTime(text);
  return time ? time : ParseDateTime(text, "%m/%d/%Y %I:%M:%S %p");
}

Result<Entry> ReadEntry(std::span<const std::string_view> fields) {
  // Fields beyond the fifth are ignored.
  if (fields.size() < kFieldCount) return Failure{"an entry has too few fields"};
  const auto score = ParseInt(Trimmed(fields[kScore]));
  const auto seconds = ParseInt(Trimmed(fields[kSeconds]));
  if (!score || !seconds) return Failure{"an entry has a bad number"};
  const auto addTime = ReadDate(Trimmed(fields[kDate]));
  if (!addTime) return Failure{"an entry has a bad date"};
  // Names are shown, and a stranger's must not break a row, turn the text around or hide in it.
  return Entry{VisibleUtf8(UnescapeUrl(fields[kName])), *score, *seconds,
               VisibleUtf8(UnescapeUrl(fields[kText])), *addTime};
}

Result<Entries> ReadPipe(std::string_view reply) {
  Entries entries;
  for (const std::string_view line : Split(reply, '\n')) {
    if (IsBlank(line)) continue;
    // The split list is a temporary that lasts until ReadEntry returns, which is long enough, as
    // the entry keeps its own texts.
    Result<Entry> entry = ReadEntry(Split(line, '|'));
    // One bad entry fails the whole reply, so callers do not get a board with rows silently
    // missing.
    if (!entry) return entry.Error();
    entries.push_back(std::move(*entry));
  }
  return entries;
}

const Json* Member(const Json* object, const char* name) {
  // Accepting null lets lookups be chained: a missing outer member simply makes the inner one null
  // too.
  return object && object->contains(name) ? &object->at(name) : nullptr;
}

Result<Entry> ReadJsonEntry(const Json& object) {
  std::array<std::string, kFieldCount> texts;
  std::array<std::string_view, kFieldCount> fields;
  for (std::size_t i = 0; i < kFieldCount; ++i) {
    const Json* member = Member(&object, kJsonMembers[i]);
    if (!member || !(member->is_string() || member->is_number())) {
      return Failure{fmt::format("an entry has no {}", kJsonMembers[i])};
    }
    // The views in `fields` point into `texts`, which has to live until ReadEntry is done. A
    // number is written out as text, 120 as "120", so that both formats are parsed alike.
    fields[i] = texts[i] = member->is_string() ? member->get<std::string>() : member->dump();
  }
  return ReadEntry(fields);
}

Result<Entries> ReadJson(std::string_view reply) {
  // Mended first, or one player's broken name would cost everyone the board.
  const Result<Json> root = ParseJson(ValidUtf8(reply));
  if (!root) return Failure{fmt::format("the reply is not JSON: {}", root.Error().reason)};
  const Json* board = Member(Member(&*root, "dreamlo"), "leaderboard");
  // A null board or a null entry means that nobody is listed, which is a valid empty result; a
  // missing one is a failure.
  if (board && board->is_null()) return Entries();
  const Json* listed = Member(board, "entry");
  if (!listed) return Failure{"the reply holds no board"};

  Entries entries;
  if (listed->is_null()) return entries;
  // A board with one entry gives it without a list around it.
  for (std::size_t i = 0, count = listed->is_array() ? listed->size() : 1; i < count; ++i) {
    Result<Entry> entry = ReadJsonEntry(listed->is_array() ? (*listed)[i] : *listed);
    if (!entry) return entry.Error();
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace

std::optional<WebRequest> DreamloManager::GetPublicWebRequest(std::string_view publicCode,
                                                              DataType dataType) {
  return Request(publicCode, FormatName(dataType));
}

std::optional<WebRequest> DreamloManager::GetPrivateWebRequest(std::string_view privateCode,
                                                               std::string_view name, int score,
                                                               std::string_view text) {
  // Ann's entry is sent as "add/Ann/120/0/hi".
  return Request(privateCode, "add/" + EntryPath(name, score, text));
}

std::optional<WebRequest> DreamloManager::GetReturnedPrivateWebRequest(std::string_view privateCode,
                                                                       std::string_view name, int score,
                                                                       std::string_view text,
                                                                       DataType dataType) {
  // The format is part of the operation, as in "add-json/Ann/120/0/hi"; the reply has to be read
  // with the same DataType.
  return Request(privateCode, fmt::format("add-{}/{}", FormatName(dataType), EntryPath(name, score, text)));
}

std::optional<WebRequest> DreamloManager::GetWebRequestByName(std::string_view publicCode,
                                                              std::string_view name) {
  // The reply is in pipe form whatever the caller uses elsewhere, so it has to be read with
  // DataType::Pipe.
  return Request(publicCode, "pipe-get/" + EscapeUrl(name));
}

std::optional<Entries> DreamloManager::GetAllDataFromRequest(std::string_view reply, DataType dataType) {
  Result<Entries> entries = dataType == DataType::Json ? ReadJson(reply) : ReadPipe(reply);
  if (!entries) Log::Warning("GetAllDataFromRequest Error: {}", entries.Error().reason);
  // An empty board gives no value, just as a failure does, but only the failure is logged. A list
  // that is returned therefore has at least one entry.
  if (!entries || entries->empty()) return std::nullopt;
  return std::move(*entries);
}

std::optional<Entry> DreamloManager::GetFirstDataFromRequest(std::string_view reply, DataType dataType) {
  auto entries = GetAllDataFromRequest(reply, dataType);
  if (!entries) return std::nullopt;
  // Taking the front needs no check of its own, because an empty list does not get this far. The
  // first entry is the first in the reply; nothing is sorted here.
  return std::move(entries->front());
}

}  // namespace velmarin
