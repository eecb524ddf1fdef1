// Keeps the player's two scores on the online boards, and fetches a board for the rank panel.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/rank.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "services/dreamlo_manager.h"

namespace velmarin {

class LeaderBoard : public Component {
 public:
  // A board's rows, and the player's own if it is among them.
  using RanksEvent = Event<const std::vector<Rank>&, const std::optional<Rank>&>;

  static inline Ref<LeaderBoard> Instance;

  // By board key, "TreeCutDown" or "Tower"; from the build settings.
  std::map<std::string, std::string> privateCode;
  std::map<std::string, std::string> publicCode;

  // Only the latest fetch reports, so rows never arrive for a board that the player has left. One that fails
  // reports an empty board; in a build without the service it does so inside the call.
  RanksEvent onTreeCutDownRank;
  RanksEvent onTowerRank;

  static const std::string& PlayerId();
  static const std::string& PlayerName();

  // Uploads, made on a timer.
  void SetTreeCutDownRank();
  void SetTowerRank();
  // Fetches, with and without an upload.
  void SetAndGetTreeCutDownRank();
  void SetAndGetTowerRank();
  void GetTreeCutDownRank();
  void GetTowerRank();

  // Empty for an unknown key.
  std::string GetLevelPublicCode(std::string_view key) const;
  std::string GetLevelPrivateCode(std::string_view key) const;

  // Leaves out flagged entries, whose places stay empty, and numbers the players who share this one's name.
  static void DreamloDataToRankData(std::span<const DreamloManager::DreamloData> dreamloDatas,
                                    std::vector<Rank>& ranks, std::optional<Rank>& selfRank);
  static void OnSelfRankDataError();

 private:
  void OnCreate() override;
  void OnStart() override;

  void Upload(std::string_view key, int value);
  void UploadAndFetch(std::string_view key, int value, RanksEvent& onFetched);
  void Fetch(std::string_view key, RanksEvent& onFetched);
  Routine UploadOnTimer();
  Routine AwaitUpload(WebRequest request);
  Routine AwaitBoard(std::optional<WebRequest> request, RanksEvent* onFetched);

  int fetchCount_ = 0;
};

}  // namespace velmarin
