// The popups that explain a kind of resource or of person when its icon is tapped.
#pragma once

#include <optional>
#include <string>

#include "core/human_type.h"
#include "core/resources_type.h"
#include "engine/render/bitmap.h"
#include "engine/scene/object.h"

namespace velmarin {

class Image;
class Label;

class DescriptionPopup : public Component {
 public:
  Ref<Label> titleText;
  Ref<Label> desText;
  // Runs when the popup is destroyed.
  Action onRelease;

  void DestroySelf() { object.Destroy(); }

 protected:
  void Fill(Image& image, const Sprite& sprite, const std::string& title, const std::string& des);

 private:
  void OnDestroy() override;
};

class ResTipsUi final : public DescriptionPopup {
 public:
  ResourcesType type = ResourcesType::Wood;
  Ref<Image> resImage;

  // Without `des`, the kind's own description.
  void Init(ResourcesType kind, const std::optional<std::string>& des = {});
};

class HumanTipsUi final : public DescriptionPopup {
 public:
  HumanType type = HumanType::Archer;
  Ref<Image> humanImage;

  void Init(HumanType kind, const std::optional<std::string>& des = {});
};

}  // namespace velmarin
