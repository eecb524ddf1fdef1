// A villager, who strolls about, shows its mood in a bubble and now and then asks the player for something.
#pragma once

#include "actors/people/human.h"
#include "core/config/human_task_config.h"
#include "engine/base/per_run.h"
#include "engine/render/bitmap.h"

namespace velmarin {

class Image;
class Interaction;
class WorldBubble;

// A request is the villager's own main one, a step of the story, or the one random request that they all
// share.
class Civilian final : public Human {
 public:
  // The random request: whether somebody carries it, and when it was last handed out.
  static constexpr int randomTaskInterval = 60;
  static inline bool& randomTaskFlag = PerRun<bool>(false);
  static inline double& lastRandomTaskTime = PerRun<double>(-randomTaskInterval);

  Mood mood = Mood::None;
  // Its template has the image "Face/Sign", which becomes `moodImage`.
  Ref<WorldBubble> moodBubble;
  Ref<Image> moodImage;
  Sprite messageSprite;
  Sprite happySprite;
  Sprite singSprite;
  Sprite sadSprite;
  // Enabled only while it is asking for something.
  Ref<Interaction> interaction;

  const HumanTaskConfig* humanTaskConfig = nullptr;
  // What it is asking for, if anything.
  const HumanTaskConfigItem* task = nullptr;
  bool hasMainHumanTask = false;
  int humanTaskIndex = 0;
  // One of the first two is raised when it starts with a main request.
  Event<> onMainTaskNotCompleted;
  Event<> onMainTaskHasCompleted;
  Event<> onMainTaskCompleting;

  // Opens the request panel, which then calls one of the next three.
  void ShowTask();
  void MainTaskComplete();
  void RandomTaskComplete();
  void TaskRefuse();
  // Makes it a villager like any other.
  void DropMainTask();

  void SetRandomMood();
  void ClearMood();
  void Die(HumanDieType dieType) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void Act() override;

  void TakeMainTask();
  void TakeRandomTask();
  void ReleaseRandomTask();
  void DrawNextRandomTask() const;
  void HandTaskToPanel();
  void TellCompleteText() const;

  void SetMoodImage();
  void ShowBubble();
  void SetRandomMoodDelay();
  void SetRandomMoodAfter(int seconds);

  Job nextMood_;
  Job moodEnd_;
};

}  // namespace velmarin
