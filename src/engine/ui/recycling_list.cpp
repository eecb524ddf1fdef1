#include "engine/ui/recycling_list.h"

#include "engine/ui/ui_rect.h"

namespace velmarin {
namespace {

// A flung list keeps this much of its speed each second, and rests below that many reference pixels a second.
constexpr float kSpeedKept = 0.1f;
constexpr float kRestingSpeed = 10;
constexpr float kSpeedSmoothing = 0.5f;

}  // namespace

void RecyclingList::OnCreate() { object.Require<UiRect>().clips = true; }

void RecyclingList::ReloadData() {
  for (Cell& cell : cells_) cell.row = -1;
  speed_ = 0;
  ScrollTo(0);
}

void RecyclingList::OnFrame() {
  const float step = Time::RealDelta();
  if (IsHeld()) {
    speed_ = Lerp(speed_, Ratio(scroll_ - lastFrameScroll_, step), kSpeedSmoothing);
  } else {
    speed_ = std::abs(speed_) < kRestingSpeed ? 0 : speed_ * std::pow(kSpeedKept, step);
    ScrollTo(scroll_ + speed_ * step);
  }
  lastFrameScroll_ = scroll_;
}

void RecyclingList::OnPress(Vec2 point) {
  speed_ = 0;
  fingerHeight_ = object.Require<UiRect>().ScreenToLocal(point).y;
}

void RecyclingList::OnDrag(Vec2 point) {
  const float height = object.Require<UiRect>().ScreenToLocal(point).y;
  ScrollTo(scroll_ + height - std::exchange(fingerHeight_, height));
}

void RecyclingList::ScrollTo(float scroll) {
  const int rows = dataSource ? dataSource->GetItemCount() : 0;
  const float view = object.Require<UiRect>().ResolvedSize().y;
  const float step = rowHeight + spacing;
  scroll_ = std::max(0.0f, std::min(scroll, rows * step - spacing + endPadding - view));

  const int needed = std::min(rows, static_cast<int>(std::ceil(view / step)) + 1);
  while (std::ssize(cells_) < needed) cells_.push_back({cellTemplate.Instantiate(object)});

  // Row r always goes to cell r modulo their number, so scrolling refills only the cells that wrap round.
  const int first = static_cast<int>(scroll_ / step);
  for (int row = first; row < first + std::ssize(cells_); ++row) {
    Cell& cell = cells_[row % cells_.size()];
    cell.object->SetShown(row < rows);
    if (row >= rows) continue;
    cell.object->GetOrAdd<UiRect>().Tall(rowHeight).Pin(anchor::kTop, {0, scroll_ - row * step});
    if (std::exchange(cell.row, row) != row) dataSource->SetCell(*cell.object, row);
  }
}

}  // namespace velmarin
