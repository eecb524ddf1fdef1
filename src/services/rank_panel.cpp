/*
 * Empties the panel for a board in Init and fills it in Refresh once the rows have come. An arrow
 * moves the game's rankPanelIndex by one and has the game open the panel again; OnClose sets the
 * index back to 0.
 */
#include "services/rank_panel.h"

#include "control/game_control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "services/rank_recyclable_scroller.h"

namespace velmarin {
namespace {

constexpr double kShieldSeconds = 1;

void TurnBoard(int step) {
  Game().rankPanelIndex += step;
  Game().OpenMainRankPanel();
}

}  // namespace

void RankPanel::Init(const std::string& rankDes, const std::string& valueName) {
  desText->text = rankDes;
  valueNameText->text = valueName;
  SetSelfRank(std::nullopt);
  rankRecyclableScroller->Clear();
  emptyNote->Hide();
  SetStopTouchTrue();
  // Without this, an Init at 0 s would lift the shield at 1 s, although a second Init at 0.6 s
  // wants it kept until 1.6 s.
  unshielding_.Stop();
  unshielding_ = After(kShieldSeconds, [this] { SetStopTouchFalse(); });
}

void RankPanel::ShowLoading(bool isLoading) { Loading->SetShown(isLoading); }

void RankPanel::Refresh(const std::vector<Rank>& ranks, const std::optional<Rank>& selfRankData) {
  if (!IsRunning()) return;
  ShowLoading(false);
  // The rows go in before InitData, as the reload counts and reads them from this list.
  rankRecyclableScroller->_contactList = ranks;
  rankRecyclableScroller->InitData();
  emptyNote->SetShown(ranks.empty());
  SetSelfRank(selfRankData);
}

void RankPanel::SetSelfRank(const std::optional<Rank>& rank) {
  if (!rank) return selfRank->Clear();
  selfRank->ConfigureCell(*rank, 0);
}

void RankPanel::OnClose() {
  Game().rankPanelIndex = 0;
  SetStopTouchFalse();
}

void RankPanel::OnLeftButtonClick() { TurnBoard(-1); }
void RankPanel::OnRightButtonClick() { TurnBoard(1); }
void RankPanel::SetStopTouchTrue() { stopTouch->catchesTouches = true; }
void RankPanel::SetStopTouchFalse() { stopTouch->catchesTouches = false; }

}  // namespace velmarin
