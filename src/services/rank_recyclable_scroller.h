// Holds a board's rows for the recycling list on its object, whose cells are RankCells.
#pragma once

#include <vector>

#include "core/rank.h"
#include "engine/ui/recycling_list.h"
#include "services/rank_cell.h"

namespace velmarin {

class RankRecyclableScroller final : public Component, public RecyclingList::DataSource {
 public:
  std::vector<Rank> _contactList;

  int GetItemCount() const override { return static_cast<int>(_contactList.size()); }
  void SetCell(Object& cell, int index) override {
    cell.Require<RankCell>().ConfigureCell(_contactList[index], index);
  }

  // Shows the rows afresh, from the top.
  void InitData() { object.Require<RecyclingList>().ReloadData(); }
  void Clear() {
    _contactList.clear();
    InitData();
  }

 private:
  void OnCreate() override { object.Require<RecyclingList>().dataSource = this; }
};

}  // namespace velmarin
