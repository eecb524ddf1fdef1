// Whatever the leaderboard service sends, reading it does no harm and gives only valid text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/log.h"
#include "engine/base/utf8.h"
#include "services/dreamlo_manager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
  using namespace velmarin;
  // Most inputs are malformed, so an empty sink drops whatever the reader logs about them.
  Log::SetSink([](Log::Level, std::string_view) {});
  const std::string_view reply(reinterpret_cast<const char*>(bytes), count);
  for (const auto format : {DreamloManager::DataType::Pipe, DreamloManager::DataType::Json}) {
    const auto entries = DreamloManager::GetAllDataFromRequest(reply, format);
    if (!entries) continue;
    // A reply without entries must come back as no value, so a list that is there holds at least
    // one entry.
    if (entries->empty()) std::abort();
    for (const auto& entry : *entries) {
      // ValidUtf8 leaves valid text as it is, so a difference means that broken bytes got through.
      if (entry.name != ValidUtf8(entry.name) || entry.text != ValidUtf8(entry.text)) std::abort();
    }
  }
  return 0;
}
