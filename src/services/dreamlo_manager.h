// The protocol of the leaderboard service: it prepares requests and reads replies, and sends nothing itself.
//
// The service keeps boards, each with a private code for writing and a public code for reading.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/web_request.h"
#include "engine/time/date_time.h"

namespace velmarin {

class DreamloManager {
 public:
  enum class DataType { Pipe = 0, Json = 1 };

  // One entry of a board. Its texts are valid UTF-8, and otherwise whatever a stranger sent.
  struct DreamloData {
    std::string name;
    int score = 0;
    int seconds = 0;
    std::string text;
    DateTime addTime = kNever;
  };

  // Each gives no request when the build names no service or the code is blank.
  // Reads a whole board.
  static std::optional<WebRequest> GetPublicWebRequest(std::string_view publicCode, DataType dataType);
  // Adds an entry.
  static std::optional<WebRequest> GetPrivateWebRequest(std::string_view privateCode, std::string_view name,
                                                        int score, std::string_view text);
  // Adds an entry and reads the board back.
  static std::optional<WebRequest> GetReturnedPrivateWebRequest(std::string_view privateCode,
                                                                std::string_view name, int score,
                                                                std::string_view text, DataType dataType);
  // Reads one entry, in the pipe format.
  static std::optional<WebRequest> GetWebRequestByName(std::string_view publicCode, std::string_view name);

  // Nothing for an empty board, and nothing, with the reason logged, for a reply with any fault in it.
  static std::optional<std::vector<DreamloData>> GetAllDataFromRequest(std::string_view reply,
                                                                       DataType dataType);
  static std::optional<DreamloData> GetFirstDataFromRequest(std::string_view reply, DataType dataType);
};

}  // namespace velmarin
