// One counter of a resource list: the kind's icon and a count.
#pragma once

#include "core/resources_type.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"
#include "engine/time/tween.h"

namespace velmarin {

class Animator;
class Image;
class Label;

// Only `itemImage` is required. An Animator on the same object needs the states "Show", "Stay" and "Hide",
// and keeps the counter up while its flag "Static" is set.
class ResourceItemUI final : public Component {
 public:
  ResourcesType type = ResourcesType::Wood;
  Ref<Image> bg;
  Ref<Image> itemImage;
  Ref<Image> readyImage;
  Ref<Image> notReadyImage;
  Ref<Label> countText;
  Ref<Label> addText;
  bool isChangeTextColor = false;
  Color readyColor;
  // A tap on the icon explains the kind.
  bool isShowResDes = true;
  bool isDoScaleAnim = false;

  // Takes on the look of `type`.
  void Init();
  void SetCount(int count);
  // Shows what is owned over what is required.
  void SetCount(int count, int allCount);
  // Shows the latest change; 0 leaves the last one standing.
  void SetAddCount(int addCount);
  void SetReady(bool isReady);

  // For the counter's animation.
  void CheckAddText();
  void ClearAddText();
  void OnAnimEnd() { object.Hide(); }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowCount(std::string text);
  void ScaleIn();

  Ref<Animator> animator_;
  Color origColor_;
  Tween scaleTweener_;
};

}  // namespace velmarin
