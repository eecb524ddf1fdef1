/*
 * Runs a villager's moods and requests. At the start it takes its main request, or sets a timer
 * after which SetRandomMood picks an idle mood or the shared random request. SetMoodImage then
 * shows the mood and sets the timers: a request stays until it is dealt with, while a passing mood
 * is followed by another. The static randomTaskFlag keeps two villagers from offering the random
 * request at once, so whoever carries it must give it back through ReleaseRandomTask.
 */
#include "actors/people/civilian.h"

#include <algorithm>
#include <array>

#include "actors/interaction.h"
#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "core/messages/global_message_event_manager.h"
#include "engine/ui/image.h"
#include "ui/human_task_panel.h"
#include "ui/ui_manager.h"
#include "ui/world_bubble.h"
#include "world/map/island_tile.h"
#include "world/map/world_grid.h"

namespace velmarin {
namespace {

constexpr int kMoodForHelp = 10;
constexpr int kMoodForRefusal = -5;
constexpr float kMoodSeconds = 5;
constexpr float kPassingMoodScale = 0.68f;
constexpr int kLatestFirstMood = 2;
constexpr int kShortestMoodGap = 10;
constexpr int kLongestMoodGap = 19;
constexpr std::array kIdleMoods{Mood::None, Mood::Happy, Mood::Sing};

// By the index of the main request. The request after these starts the tower.
constexpr auto kRevealedIslands = std::to_array<Vec3Int>(
    {{2, 0, -6}, {-4, 0, 5}, {2, 0, 3}, kBirthIsland, kBirthIsland, {-4, 0, -2}, {5, 0, -3}});
// Seven islands are listed, at 0 to 6, so the tower's request is number 7.
constexpr int kTowerRequest = kRevealedIslands.size();

bool IsMainTaskDone(int index) {
  return std::ranges::count(GameDataManager::humanTaskData.completeMainTask, index) > 0;
}

void RevealIsland(Vec3Int index) {
  MapTileData& record =
      GameDataManager::mapTileDataDic.try_emplace(index, MapTileData{.index = index}).first->second;
  record.isPredicted = true;
  GameDataManager::SaveMapTileData();
  if (const Ref<IslandTile> tile = GameTools::TryGetValue(WorldGrid::islandTiles, index)) tile->SetVisable();
}

}  // namespace

void Civilian::OnStart() {
  Human::OnStart();
  moodImage = moodBubble->Bubble().At<Image>("Face/Sign");
  interaction->OnPlayerEnter.Listen(*this, [this] {
    moveSpeed = 0;
    HandTaskToPanel();
  });
  // The pace is copied here, before a visit can set moveSpeed to 0, and a later change to
  // moveSpeed is lost when the player leaves.
  interaction->OnPlayerExit.Listen(*this, [this, pace = moveSpeed] { moveSpeed = pace; });

  ClearMood();
  if (hasMainHumanTask) {
    TakeMainTask();
  } else {
    SetRandomMoodAfter(Random().Range(0, kLatestFirstMood + 1));
  }
}

// If a carrier vanished without this, the flag would stay up and nobody could offer the random
// request again in this run.
void Civilian::OnDestroy() { ReleaseRandomTask(); }

void Civilian::Act() {
  if (!interaction->isEnter) return DoWander();
  isWander = false;
  SetFlag(animMoveName, false);
  TurnToward(Game().playerRobot->object.Position());
}

void Civilian::Die(HumanDieType dieType) {
  Human::Die(dieType);
  // Otherwise the dead villager could still pick a mood or take the shared request.
  nextMood_.Stop();
  ClearMood();
}

void Civilian::TakeMainTask() {
  const auto found = humanTaskConfig->mainTasks.find(humanTaskIndex);
  if (found == humanTaskConfig->mainTasks.end() || IsMainTaskDone(humanTaskIndex)) {
    return onMainTaskHasCompleted.Raise();
  }
  task = &found->second;
  mood = Mood::Message;
  SetMoodImage();
  onMainTaskNotCompleted.Raise();
}

void Civilian::DropMainTask() {
  // Must come while hasMainHumanTask is still set: ReleaseRandomTask would otherwise take the main
  // request for the random one and lower a flag that another villager may hold.
  ClearMood();
  hasMainHumanTask = false;
  SetRandomMoodDelay();
}

void Civilian::TakeRandomTask() {
  const auto found = humanTaskConfig->randomTasks.find(GameDataManager::humanTaskData.randomTaskIndex);
  // An index without a request is replaced for the next try. This time task stays null, and
  // SetRandomMood falls back to an idle mood.
  if (found == humanTaskConfig->randomTasks.end()) return DrawNextRandomTask();
  task = &found->second;
  randomTaskFlag = true;
  lastRandomTaskTime = Time::Game();
  if (Ui().humanTaskPanel->owner.Get() == this) HandTaskToPanel();
}

void Civilian::ReleaseRandomTask() {
  if (task && !hasMainHumanTask) randomTaskFlag = false;
}

void Civilian::DrawNextRandomTask() const {
  const int count = std::ssize(humanTaskConfig->randomTasks);
  int& index = GameDataManager::humanTaskData.randomTaskIndex;
  // Drawn from all but the one that has just ended.
  const int drawn = Random().Range(0, count - 1);
  // Drawn values from the old index on move up by one to skip it: with 5 requests and an index of
  // 2, the draw gives 0 to 3, and 2 and 3 become 3 and 4. The keys must run from 0 without gaps
  // for each draw to find a request.
  index = drawn >= index && count > 1 ? drawn + 1 : drawn;
  GameDataManager::SaveHumanTaskData();
}

void Civilian::HandTaskToPanel() {
  Ui().humanTaskPanel->task = task;
  Ui().humanTaskPanel->owner = this;
}

void Civilian::ShowTask() {
  if (!task) return;
  HandTaskToPanel();
  Ui().humanTaskPanel->object.Show();
}

void Civilian::TellCompleteText() const {
  if (!task || task->completeText.find_first_not_of(" \t\r\n") == std::string::npos) return;
  Ui().ShowTips(task->completeText, GameTools::GetTranslation("情报"));
}

void Civilian::MainTaskComplete() {
  TellCompleteText();
  onMainTaskCompleting.Raise();
  // Keeps an index from being stored twice.
  if (!IsMainTaskDone(humanTaskIndex)) {
    GameDataManager::humanTaskData.completeMainTask.push_back(humanTaskIndex);
    GameDataManager::SaveHumanTaskData();
  }
  // A negative index reveals the birth island, 0 to 6 reveal the listed ones and 7 starts the
  // tower. Higher ones only raise the mood.
  if (humanTaskIndex < kTowerRequest) {
    RevealIsland(humanTaskIndex < 0 ? kBirthIsland : kRevealedIslands[humanTaskIndex]);
  } else if (humanTaskIndex == kTowerRequest) {
    GlobalMessageEventManager::sendToReceivers(messages::kStartTowerBuilding);
  }
  Game().AddHumanMoodValue(kMoodForHelp, true);
}

void Civilian::RandomTaskComplete() {
  // Needs task, which ClearMood sets to null.
  TellCompleteText();
  DrawNextRandomTask();
  ClearMood();
  SetRandomMoodDelay();
  Game().AddHumanMoodValue(kMoodForHelp, true);
}

void Civilian::TaskRefuse() {
  // The index decides the gift for the random request, so it stays while somebody else is offering that.
  if (!hasMainHumanTask || !randomTaskFlag) DrawNextRandomTask();
  // A villager with a main request keeps its task. It looks sad for 10 to 19 seconds, until
  // SetRandomMood finds the task and asks again.
  if (!hasMainHumanTask) ClearMood();
  mood = Mood::Sad;
  SetMoodImage();
  Game().AddHumanMoodValue(kMoodForRefusal, true);
}

void Civilian::SetRandomMood() {
  // One carrier at a time, and at least 60 seconds between two handouts. As the last time starts
  // at -60, the first can come at time 0.
  if (!task && !randomTaskFlag && Time::Game() >= lastRandomTaskTime + randomTaskInterval) TakeRandomTask();
  mood = task ? Mood::Message : Random().Pick(kIdleMoods);
  SetMoodImage();
}

void Civilian::ClearMood() {
  // Has to run before task is cleared, since it reads task to tell whether this villager is the
  // carrier.
  ReleaseRandomTask();
  task = nullptr;
  mood = Mood::None;
  ShowBubble();
}

void Civilian::SetMoodImage() {
  ShowBubble();
  // A timer left from an earlier mood could otherwise clear the new one too soon.
  moodEnd_.Stop();
  if (mood == Mood::Message) return nextMood_.Stop();
  if (!hasMainHumanTask) moodEnd_ = After(kMoodSeconds, [this] { ClearMood(); });
  SetRandomMoodDelay();
}

void Civilian::ShowBubble() {
  // Indexed by the value of mood, so the order must match that of the Mood enumeration.
  const std::array signs{Sprite(), happySprite, singSprite, messageSprite, sadSprite};
  if (moodImage) {
    moodImage->sprite = signs[static_cast<int>(mood)];
    // In a crowd, a request must stand out from the passing moods.
    moodImage->object.Parent()->SetLocalScale(mood == Mood::Message ? 1 : kPassingMoodScale);
    if (mood == Mood::Message) moodBubble->Bubble().MoveToEnd();
  }
  moodBubble->SetWanted(mood != Mood::None);
  interaction->SetEnabled(mood == Mood::Message);
}

void Civilian::SetRandomMoodDelay() {
  // From 10 to 19 seconds, which is longer than the 5 that a passing mood lasts.
  SetRandomMoodAfter(Random().Range(kShortestMoodGap, kLongestMoodGap + 1));
}

void Civilian::SetRandomMoodAfter(int seconds) {
  nextMood_.Stop();
  nextMood_ = After(seconds, [this] { SetRandomMood(); });
}

}  // namespace velmarin
