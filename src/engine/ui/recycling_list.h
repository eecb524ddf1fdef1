// A scrolling column of any number of rows, shown with only as many cells as fit.
#pragma once

#include <functional>
#include <vector>

#include "engine/assets/template.h"
#include "engine/ui/control.h"

namespace velmarin {

// Its object needs a UiRect, which it makes clip.
class RecyclingList final : public Control {
 public:
  class DataSource {
   public:
    virtual int GetItemCount() const = 0;
    virtual void SetCell(Object& cell, int index) = 0;

   protected:
    ~DataSource() = default;
  };

  Template cellTemplate;
  float rowHeight = 120;
  float spacing = 0;
  // Room after the last row, so that it can be scrolled clear of what lies over the list's end.
  float endPadding = 0;
  // Must last as long as the list: a component of the same panel.
  DataSource* dataSource = nullptr;

  // Goes back to the top and fills the cells afresh.
  void ReloadData();

 private:
  struct Cell {
    Ref<Object> object;
    int row = -1;
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void ScrollTo(float scroll);

  std::vector<Cell> cells_;
  float scroll_ = 0;
  float lastFrameScroll_ = 0;
  float speed_ = 0;
  float fingerHeight_ = 0;
};

}  // namespace velmarin
