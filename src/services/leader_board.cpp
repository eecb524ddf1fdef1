/*
 * Sends the player's felled trees and tower floors to two online boards, and turns fetched boards
 * into rows for display. The timer begun in OnStart makes plain uploads, which end in AwaitUpload.
 * Fetches, with or without a score to send, end in AwaitBoard, which raises the event of the board
 * asked for. Both boards share fetchCount_, so a newer fetch of either one silences an older
 * fetch. OnCreate must have filled the code maps before a request is built.
 */
#include "services/leader_board.h"

#include <utility>

#include "core/build_settings.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/records/player_data.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

constexpr const char* kTreeBoard = "TreeCutDown";
constexpr const char* kTowerBoard = "Tower";
constexpr double kFirstUploadDelay = 1;
constexpr double kUploadInterval = 600;
// The game always writes 0 in the seconds field; the boards' keeper marks a cheat with this.
constexpr int kFlaggedSeconds = 1;
// The request and the parsing of its reply both take this format, which keeps the two in step.
constexpr auto kBoardFormat = DreamloManager::DataType::Json;

int FelledTrees() { return GameDataManager::totalGamePlayData.cutDownTreeCount; }
int TowerFloors() { return GameDataManager::bigTowerData.floorCount; }

}  // namespace

const std::string& LeaderBoard::PlayerId() { return GameDataManager::playerData.playerId; }
const std::string& LeaderBoard::PlayerName() { return GameDataManager::playerData.playerName; }

void LeaderBoard::OnCreate() {
  Instance = this;
  const BuildSettings& settings = BuildSettings::Current();
  privateCode = {{kTreeBoard, settings.treeWriteCode}, {kTowerBoard, settings.towerWriteCode}};
  publicCode = {{kTreeBoard, settings.treeReadCode}, {kTowerBoard, settings.towerReadCode}};
}

void LeaderBoard::OnStart() { Start(UploadOnTimer()); }

void LeaderBoard::SetTreeCutDownRank() { Upload(kTreeBoard, FelledTrees()); }
void LeaderBoard::SetTowerRank() { Upload(kTowerBoard, TowerFloors()); }
void LeaderBoard::SetAndGetTreeCutDownRank() { UploadAndFetch(kTreeBoard, FelledTrees(), onTreeCutDownRank); }
void LeaderBoard::SetAndGetTowerRank() { UploadAndFetch(kTowerBoard, TowerFloors(), onTowerRank); }
void LeaderBoard::GetTreeCutDownRank() { Fetch(kTreeBoard, onTreeCutDownRank); }
void LeaderBoard::GetTowerRank() { Fetch(kTowerBoard, onTowerRank); }

std::string LeaderBoard::GetLevelPublicCode(std::string_view key) const {
  return GameTools::TryGetValue(publicCode, std::string(key));
}

std::string LeaderBoard::GetLevelPrivateCode(std::string_view key) const {
  return GameTools::TryGetValue(privateCode, std::string(key));
}

void LeaderBoard::DreamloDataToRankData(std::span<const DreamloManager::DreamloData> dreamloDatas,
                                        std::vector<Rank>& ranks, std::optional<Rank>& selfRank) {
  int flaggedCount = 0;
  int namesakeCount = 0;
  for (int place = 0; const DreamloManager::DreamloData& entry : dreamloDatas) {
    // The place is counted before the flag is looked at: if the second of three entries is
    // flagged, the rows kept have rankIndex 0 and 2.
    Rank row{.playerId = entry.name, .rankIndex = place++, .value = entry.score, .playerName = entry.text};
    // Filled in before the comparison of names below, so a default name can count as a namesake
    // too.
    if (IsBlank(row.playerName)) row.playerName = PlayerData::DefaultName(row.playerId);
    const bool isPlayer = row.playerId == PlayerId();
    if (entry.seconds == kFlaggedSeconds) {
      ++flaggedCount;
      if (isPlayer) OnSelfRankDataError();
      continue;
    }
    // The player's own row takes the local name in place of the board's. Only the first unflagged
    // entry with the player's id fills selfRank; a further one is still listed, under the name it
    // came with.
    if (isPlayer && !selfRank) {
      row.playerName = PlayerName();
      selfRank = row;
    } else if (!isPlayer && row.playerName == PlayerName()) {
      // If the player is Ann, two others called Ann become Ann_1 and Ann_2, in the order of the
      // board.
      row.playerName = fmt::format("{}_{}", row.playerName, ++namesakeCount);
    }
    ranks.push_back(std::move(row));
  }
  Log::Info("RanksCount: {} | ErrorCount: {}", ranks.size(), flaggedCount);
}

void LeaderBoard::OnSelfRankDataError() { Ui().ShowTips(GameTools::GetTranslation("检测到本地数据错误")); }

void LeaderBoard::Upload(std::string_view key, int value) {
  // Ends quietly, while UploadAndFetch shows a tip for a blank name.
  if (value <= 0 || IsBlank(PlayerName())) return;
  auto request =
      DreamloManager::GetPrivateWebRequest(GetLevelPrivateCode(key), PlayerId(), value, PlayerName());
  if (request) Start(AwaitUpload(std::move(*request)));
}

void LeaderBoard::UploadAndFetch(std::string_view key, int value, RanksEvent& onFetched) {
  // With a blank name no fetch begins and onFetched is not raised; the tip is the only answer.
  if (IsBlank(PlayerName())) {
    Ui().ShowTips(GameTools::GetTranslation("PlayerName is NUll"));
  } else if (value == 0) {
    // With no score to send, the board is still read, through its public code.
    Fetch(key, onFetched);
  } else {
    Start(AwaitBoard(DreamloManager::GetReturnedPrivateWebRequest(GetLevelPrivateCode(key), PlayerId(), value,
                                                                  PlayerName(), kBoardFormat),
                     &onFetched));
  }
}

void LeaderBoard::Fetch(std::string_view key, RanksEvent& onFetched) {
  Start(AwaitBoard(DreamloManager::GetPublicWebRequest(GetLevelPublicCode(key), kBoardFormat), &onFetched));
}

// Uploads 1 second after the start and then every 600 seconds. A board whose score is still 0 is
// passed over by Upload, and is tried again on the next round.
Routine LeaderBoard::UploadOnTimer() {
  co_await Seconds(kFirstUploadDelay);
  while (true) {
    SetTreeCutDownRank();
    SetTowerRank();
    co_await Seconds(kUploadInterval);
  }
}

// Takes the request by value, so that it lives in the routine while the reply is awaited.
Routine LeaderBoard::AwaitUpload(WebRequest request) {
  co_await request.Send();
  if (request.Reply()) {
    Log::Info("{}", *request.Reply());
  } else {
    Log::Warning("Update Error: {}", request.Reply().Error().reason);
  }
}

Routine LeaderBoard::AwaitBoard(std::optional<WebRequest> request, RanksEvent* onFetched) {
  // If one fetch takes number 1 and another takes 2 before the first is answered, the first later
  // finds 1 against 2 and ends without raising its event.
  const int fetch = ++fetchCount_;
  std::vector<Rank> ranks;
  std::optional<Rank> selfRank;
  if (request) {
    // An overtaken request still runs to its end, as it may carry a score.
    co_await request->Send();
    const Result<std::string>& reply = request->Reply();
    if (!reply) Log::Warning("Update Error: {}", reply.Error().reason);
    if (fetch != fetchCount_) co_return;
    if (reply && !IsBlank(*reply)) {
      if (const auto entries = DreamloManager::GetAllDataFromRequest(*reply, kBoardFormat)) {
        DreamloDataToRankData(*entries, ranks, selfRank);
      }
    }
  }
  // Reached also without a request and after a failed, blank or unreadable reply, so a listener is
  // answered unless a newer fetch has taken over.
  onFetched->Raise(ranks, selfRank);
}

}  // namespace velmarin
