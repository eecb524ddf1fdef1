// What the driver answers when it is asked about the game.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace velmarin {

class Harness;

using Answer = nlohmann::ordered_json;

Answer ReportWidgets(Harness& game);
Answer ReportObjects(Harness& game, std::string_view tagOrClass);
Answer ReportState(Harness& game);
Answer ReportStats(Harness& game);

}  // namespace velmarin
