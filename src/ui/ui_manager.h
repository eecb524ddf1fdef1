// The main scene's interface: where other code finds its widgets, and the ways to talk to the player.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace velmarin {

class AnimatedButton;
class HumanTaskPanel;
class HumanBattlePanel;
class BigTowerPanel;
class ChronospherePanel;
class CavePanel;
class Image;
class IslandDataPanel;
class Label;
class LoggingPanel;
class OfflineResPanel;
class RecyclePanel;
class RepairBuildingPanel;
class PlayerDataPanel;
class PlayerInfoPanel;
class RankPanel;
class ResourceItemRoot;
class Slider;
class VisableTowerPanel;
class UiRect;
class SmelterAddWoodPanel;
class SmelterPanel;
class WorldWidgetRoom;

class UiManager final : public Component {
 public:
  static inline Ref<UiManager> Instance;

  // The layers of the canvas.
  Ref<Object> itemHealthUiRoot;
  Ref<Object> islandTipsUiRoot;
  Ref<Object> islandPanel;
  Ref<Object> mapPanel;
  Ref<Object> tipsRoot;
  Ref<Object> littleFloatTextRoot;
  // Where the widgets over the world may lie, clear of the HUD.
  Ref<WorldWidgetRoom> worldWidgetRoom;

  // What is shown over everything. The float text's parent is what is shown and hidden.
  Ref<Label> floatText;
  Ref<Object> islandLevelWarrning;
  Ref<Object> LoadingPanel;
  Ref<Label> loadingText;
  Ref<Object> StopTouhPanel;
  Ref<Object> netLoadingPanel;
  Ref<Object> versonUpdateTextPanel;

  // The island's HUD.
  Ref<ResourceItemRoot> GameResources;
  Ref<Slider> islandExpSlider;
  Ref<Label> islandExpText;
  Ref<Label> islandLevelText;
  Ref<AnimatedButton> taskButton;
  Ref<AnimatedButton> skillButton;
  Ref<Image> skillIcon;
  Ref<Image> skillFiled;

  // The panels of buildings.
  Ref<RepairBuildingPanel> repairBuildingPanel;
  Ref<OfflineResPanel> offlineResPanel;
  Ref<LoggingPanel> loggingPanel;
  Ref<SmelterPanel> smelterPanel;
  Ref<SmelterAddWoodPanel> smelterAddWoodPanel;
  Ref<CavePanel> cavePanel;

  // The villagers' mood, and the hired timberjacks' time.
  // The villagers' requests and mood, and the hired timberjacks' time.
  Ref<HumanTaskPanel> humanTaskPanel;
  Ref<Object> humanMoodUi;
  Ref<Image> humanMoodFiledImage;
  Ref<Image> humanMoodFiledBG;
  Ref<Slider> timberjackTimerSlider;
  Ref<Label> timberjackTimerSliderText;
  Ref<AnimatedButton> timberjackTimerButton;

  // The army.
  Ref<Object> barrackPanel;
  Ref<HumanBattlePanel> humanBattlePanel;
  // The world map, and the ways to it.
  Ref<AnimatedButton> mapButton;
  Ref<Label> mapIndexText;
  // The pill at its top, which the islands' markers keep clear of.
  Ref<UiRect> mapHeading;
  Ref<IslandDataPanel> islandDataPanel;
  Ref<VisableTowerPanel> visableTowerPanel;
  // The player's own figures, and how they compare.
  Ref<PlayerInfoPanel> playerInfoPanel;
  Ref<PlayerDataPanel> palyerDataPanel;
  Ref<RankPanel> rankPanel;
  Ref<Object> feedbackPanel;
  // The tower, the trade and the timed station, and the countdowns of the last two.
  Ref<BigTowerPanel> bigTowerPanel;
  Ref<RecyclePanel> recyclePanel;
  Ref<ChronospherePanel> chronospherePanel;
  Ref<Slider> recycleTimerSlider;
  Ref<Label> recycleTimerSliderText;
  Ref<AnimatedButton> recycleTimerButton;
  Ref<Slider> spaceshipTimerSlider;
  Ref<Label> spaceshipTimerSliderText;
  Ref<AnimatedButton> spaceshipTimerButton;

  // The farm. Its panel goes with the close-up camera.
  Ref<Object> farmPanel;
  Ref<Slider> farmGrowSlider;

  // Hints that point at the HUD's buttons.
  Ref<Object> playerLevelUpArrowTip;
  Ref<Object> newIslandArrowTip;
  Ref<Object> visableTowerArrowTip;
  Ref<Object> timberjackArrowTip;
  Ref<Object> growTreesArrowTip;

  // The ids that block touches now. One that was given twice needs two resumes.
  std::vector<std::string> stopTouhId;

  // Each call opens a popup of its own. With `isPauseGame`, the game has resumed by the time of `onClosed`.
  // The button that closes it says `button`, or "好的".
  void ShowTips(const std::string& tip, const std::string& title = {}, Action onClosed = {},
                bool isPauseGame = false, const std::string& button = {});
  void ShowFloatText(std::string_view text);
  void ShowIslandLevelWarrning();
  // Takes both down at once, as their news is of the island and the world map takes its place.
  void HideBanners();
  // Queues a small message; they float up one after another.
  void ShowLittleFloatText(std::string text);
  // The top, in real pixels from the bottom of the screen, of all that the open panels and tips show.
  std::optional<float> OpenPopupsTop() const;

  void StopTouch(std::string_view id);
  void ResumeTouch(std::string_view id);

 private:
  void OnCreate() override { Instance = this; }
  void ShowBriefly(Object& notice, Job& hiding);
  Routine SetLittleFloatText();

  Job floatTextHiding_;
  Job warningHiding_;
  Job littleFloatTextRoutine_;
  std::deque<std::string> littleFloatText_;
};

inline UiManager& Ui() { return *UiManager::Instance; }

}  // namespace velmarin
