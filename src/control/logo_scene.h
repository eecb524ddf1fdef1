// Shows the logo while the main scene loads, then hands over to it.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/ui/fade_group.h"

namespace velmarin {

// What the two kinds of logo share: they wait for their time, for the load and for every flag.
class LogoSceneBase : public Component {
 public:
  std::string nextSceneName = "MainScene";
  // The scene must set every flag that it declares, or the logo stays for ever.
  std::vector<bool> waitFlags;
  Ref<FadeGroup> canvasGroup;

  void SetWaitFlagTrue(int index);
  bool CheckWaitFlags() const;

 protected:
  explicit LogoSceneBase(Clock clock) : clock_(clock) {}

 private:
  void OnStart() override { Start(LoadMainScene()); }
  Routine LoadMainScene();
  virtual void HandOver(const SceneLoad& load) = 0;

  Clock clock_;
};

// Waits in game time, and fades the logo out first.
class LogoScene final : public LogoSceneBase {
 public:
  LogoScene() : LogoSceneBase(Clock::Game) {}

 private:
  void HandOver(const SceneLoad& load) override;
};

// Waits in real time, and hands over at once.
class NewLogoScene final : public LogoSceneBase {
 public:
  NewLogoScene() : LogoSceneBase(Clock::Real) {}

 private:
  void HandOver(const SceneLoad& load) override { load.AllowActivation(); }
};

}  // namespace velmarin
