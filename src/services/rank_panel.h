// Shows one leaderboard at a time, with the player's own row pinned below it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/rank.h"
#include "engine/scene/object.h"

namespace velmarin {

class Image;
class Label;
class RankCell;
class RankRecyclableScroller;

class RankPanel final : public Component {
 public:
  Ref<RankRecyclableScroller> rankRecyclableScroller;
  Ref<Label> desText;
  Ref<Label> valueNameText;
  Ref<RankCell> selfRank;
  Ref<Object> Loading;
  // Shown in place of a board that has no rows.
  Ref<Object> emptyNote;
  // Shields the arrows for a moment after each request, so that the service is not flooded.
  Ref<Image> stopTouch;

  // Empties the panel for another board.
  void Init(const std::string& rankDes, const std::string& valueName);
  void ShowLoading(bool isLoading);
  // Does nothing once the panel has been closed.
  void Refresh(const std::vector<Rank>& ranks, const std::optional<Rank>& selfRankData);
  void SetSelfRank(const std::optional<Rank>& rank);

  void OnClose();
  static void OnLeftButtonClick();
  static void OnRightButtonClick();
  void SetStopTouchTrue();
  void SetStopTouchFalse();

 private:
  Job unshielding_;
};

}  // namespace velmarin
