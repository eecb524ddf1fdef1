/*
 * Fills the labels and the medal of one row from a Rank, or blanks them.
 */
#include "services/rank_cell.h"

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace velmarin {

void RankCell::ConfigureCell(const Rank& info, int index) {
  rank = info;
  cellIndex = index;
  // rankIndex counts from 0, so the best row, with index 0, reads 1.
  rankText->text = rank.rankIndex == Rank::kUnranked ? "未上榜" : std::to_string(rank.rankIndex + 1);
  nameText->text = rank.playerName;
  scoreText->text = std::to_string(rank.value);

  const std::array medals{&first, &second, &third};
  // Guards the array access below: 0 to 2 pick a medal, while 3, shown as 4, hides the image.
  const bool hasMedal = rank.rankIndex >= 0 && rank.rankIndex < std::ssize(medals);
  rankImage->object.SetShown(hasMedal);
  if (hasMedal) rankImage->sprite = rankImage->overrideSprite = *medals[rank.rankIndex];
}

void RankCell::Clear() {
  rankText->text.clear();
  nameText->text.clear();
  scoreText->text.clear();
  rankImage->object.Hide();
}

}  // namespace velmarin
