/*
 * Measures rectangles by their content and sets a group's children out in lines. OwnWidth and
 * OwnHeight build a Line for a group, and Line calls them again for its members, so sizes are
 * found from the innermost content outwards. Arrange and LinesHeight cut a grid into lines in the
 * same way, so the rows placed are the rows measured.
 */
#include "engine/ui/measure.h"

#include "engine/ui/label.h"

namespace velmarin {
namespace {

// A fitted group adds its padding and later takes it off again; the float error of that must not
// wrap the last member of a row.
constexpr float kRoundingSlack = 0.01f;

// A run of a group's children that lie along one axis: all those of a row or column, or one row of a grid.
class Line {
 public:
  // Takes children from `begin` on, for as long as they fit where the group wraps.
  Line(const LayoutGroup& group, float width, int begin = 0)
      : group_(group), along_(group.kind == LayoutGroup::Kind::Column ? 1 : 0), width_(width), begin_(begin) {
    // Cancels the spacing that the first member adds.
    float length = -group.spacing;
    for (end_ = begin; end_ < group.object.ChildCount(); ++end_) {
      const UiRect* member = Member(end_);
      if (!member) continue;
      // A row asks for OwnWidth here, as WidthOf needs `length_` and `shares_`, which are not
      // complete until the loop ends.
      const float own = along_ == 0 ? OwnWidth(*member) : OwnHeight(*member, WidthOf(*member));
      const bool overflows = length + group.spacing + own > width + kRoundingSlack;
      // With a width of 320 and a spacing of 10, three members of 100 reach exactly 320 and a
      // fourth starts the next row. At the first member `length` is -10, so even one wider than
      // the group gets a row, and the callers' loops move on.
      if (group.kind == LayoutGroup::Kind::Grid && overflows && length > 0) break;
      length += group.spacing + own;
      shares_ += member->grow;
    }
    length_ = std::max(length, 0.0f);
  }

  int End() const { return end_; }
  float Width() const {
    return along_ == 0 ? length_ : Largest([](const UiRect& member) { return OwnWidth(member); });
  }
  float Height() const {
    if (along_ == 1) return length_;
    return Largest([this](const UiRect& member) { return OwnHeight(member, WidthOf(member)); });
  }

  void Place(Rect room, const PlaceChild& place) const {
    const float spare = room.Size()[along_] - length_;
    // Growing members use up the spare room, so alignment along the line counts only without them:
    // 200 spare at an alignment of 0.5 starts 100 in.
    const float unused = shares_ > 0 ? 0 : spare;
    float cursor = unused * (along_ == 0 ? group_.alignment.x : 1 - group_.alignment.y);
    for (int i = begin_; i < end_; ++i) {
      const UiRect* member = Member(i);
      if (!member) continue;
      Vec2 size(WidthOf(*member));
      size.y = along_ == 0 && Stretches(*member, 1) ? room.Size().y : OwnHeight(*member, size.x);
      if (along_ == 1) size.y += spare * Ratio(member->grow, shares_);
      Vec2 min = room.min + (room.Size() - size) * group_.alignment;
      // A column runs down from the top while y points up, so its cursor is taken off
      // `room.max.y`.
      min[along_] = along_ == 0 ? room.min.x + cursor : room.max.y - cursor - size.y;
      place(*member, {min, min + size});
      cursor += size[along_] + group_.spacing;
    }
  }

 private:
  static bool Stretches(const UiRect& rect, int axis) { return rect.anchorMin[axis] != rect.anchorMax[axis]; }

  const UiRect* Member(int index) const {
    const Object& child = group_.object.Child(index);
    const UiRect* rect = child.IsShown() && !child.IsDoomed() ? child.Get<UiRect>() : nullptr;
    return rect && !rect->ignoresLayout ? rect : nullptr;
  }
  float WidthOf(const UiRect& member) const {
    if (along_ == 1) return Stretches(member, 0) ? width_ : std::min(OwnWidth(member), width_);
    // `grow` is a weight: of 200 to spare, members with 1 and 3 take 50 and 150. In a line that is
    // too long the difference is negative and they shrink.
    return OwnWidth(member) + (member.grow > 0 ? (width_ - length_) * member.grow / shares_ : 0);
  }
  float Largest(auto measure) const {
    float largest = 0;
    for (int i = begin_; i < end_; ++i) {
      if (const UiRect* member = Member(i)) largest = std::max(largest, measure(*member));
    }
    return largest;
  }

  const LayoutGroup& group_;
  int along_;
  float width_;
  int begin_;
  int end_ = 0;
  float length_ = 0;
  float shares_ = 0;
};

float LinesHeight(const LayoutGroup& group, float width) {
  float height = -group.spacing;
  for (int next = 0; next < group.object.ChildCount();) {
    const Line line(group, width, next);
    height += group.spacing + line.Height();
    next = line.End();
  }
  return std::max(height, 0.0f);
}

}  // namespace

float OwnWidth(const UiRect& rect) {
  float content = 0;
  if (!rect.fitsWidth) return std::max(rect.size.x, content);
  if (const LayoutGroup* group = rect.object.Get<LayoutGroup>()) {
    const float padding = group->padding.Total().x;
    content = Line(*group, rect.maxSize.x - padding).Width() + padding;
  } else if (const Label* label = rect.object.Get<Label>()) {
    content = label->PreferredSize(rect.maxSize.x).x;
  }
  // The upper limit is applied last, so it wins over a larger `size`.
  return std::min(std::max(rect.size.x, content), rect.maxSize.x);
}

float OwnHeight(const UiRect& rect, float width) {
  float content = 0;
  if (!rect.fitsHeight) return std::max(rect.size.y, content);
  if (const LayoutGroup* group = rect.object.Get<LayoutGroup>()) {
    const Vec2 padding = group->padding.Total();
    content = LinesHeight(*group, width - padding.x) + padding.y;
  } else if (const Label* label = rect.object.Get<Label>()) {
    content = label->PreferredSize(width).y;
  }
  return std::min(std::max(rect.size.y, content), rect.maxSize.y);
}

void Arrange(const LayoutGroup& group, Vec2 size, const PlaceChild& place) {
  const Insets& padding = group.padding;
  const Rect room{{padding.left, padding.bottom}, size - Vec2(padding.right, padding.top)};
  const float width = room.Size().x;
  if (group.kind != LayoutGroup::Kind::Grid) {
    Line(group, width).Place(room, place);
    return;
  }
  // Rows are stacked downwards. When 300 of rows stand in 400 of room at an alignment of 0.5, the
  // first starts 50 below the top.
  float top = room.max.y - (room.Size().y - LinesHeight(group, width)) * (1 - group.alignment.y);
  for (int next = 0; next < group.object.ChildCount();) {
    const Line line(group, width, next);
    const float bottom = top - line.Height();
    line.Place({{room.min.x, bottom}, {room.max.x, top}}, place);
    top = bottom - group.spacing;
    next = line.End();
  }
}

}  // namespace velmarin
