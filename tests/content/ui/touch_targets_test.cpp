#include <array>
#include <functional>

#include <gtest/gtest.h>

#include "control/game_control.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "support/scenario.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

const std::array kScreens{Vec2Int(540, 960), Vec2Int(540, 1260), Vec2Int(720, 960)};

// Every control of `part` that is wholly in view: a touch reaches it across and up through its middle for at
// least the least touch size, neighbours and all.
void ExpectEachControlInReach(const Object& part, std::string_view screen) {
  const float least = Control::kMinTouchSize * Canvas::Scale() - 1;
  for (const VisibleWidget& widget : Canvas::VisibleWidgets()) {
    if (!widget.object->IsWithin(part)) continue;
    const Control* control = widget.object->Get<Control>();
    if (!control || !control->TakesTouches() || !widget.isPressable) continue;
    // A row half scrolled out of its list is reached by scrolling it in.
    if (widget.rect.Size() != widget.object->Require<UiRect>().ScreenRect().Size()) continue;
    const Vec2 reach = Canvas::ReachOf(*control);
    EXPECT_GE(reach.x, least) << widget.object->Path() << " across, " << screen;
    EXPECT_GE(reach.y, least) << widget.object->Path() << " up, " << screen;
  }
}

TEST(TouchTargets, EveryControlOfTheHudAndOfEachPanelAndPopupIsReachedAcross120ReferencePixels) {
  Scenario game(R"({"PlayerData": {"level": 9}, "LastAppVerson": "0.0.1",
    "GameResources": {"allResources": {"0": 900000, "1": 9000, "2": 9000, "10": 900, "20": 9000}}})");
  Object& panels = Ui().object.At("Panels");
  for (const Vec2Int& size : kScreens) {
    const std::string screen = fmt::format("on {} by {}", size.x, size.y);
    game.Resize(size);
    game.Wait(0.5);
    ExpectEachControlInReach(*Ui().islandPanel, "the HUD " + screen);
    ExpectEachControlInReach(*Ui().versonUpdateTextPanel, screen);
    // Alone, as the battle's HUD stands in the island's place.
    Ui().islandPanel->Hide();
    for (Object* panel : panels.Children()) {
      panel->Show();
      game.Wait(0.5);
      ExpectEachControlInReach(*panel, panel->name + " " + screen);
      panel->Hide();
    }
    Ui().islandPanel->Show();
    for (const auto& [popup, open] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
             {"TipsUi", [] { Ui().ShowTips("你好"); }},
             {"TaskPanel", [] { Game().ShowTask(); }},
             {"PlayerNamePanel", [] { Game().OpenPlayerNamePanel(); }},
             {"ResourceDesPanel", [] { Game().ShowResTipsUi(ResourcesType::Iron); }}}) {
      open();
      game.Wait(0.5);
      ExpectEachControlInReach(*Ui().tipsRoot, std::string(popup) + " " + screen);
      for (Object* shown : Ui().tipsRoot->Children()) shown->Destroy();
      game.Wait(0.1);
    }
    game.TapOn("Thumb/Map");
    game.Wait(1);
    game.Tap(Vec2(size) / 2.0f);
    game.Wait(0.5);
    ExpectEachControlInReach(*Ui().mapPanel, "the map " + screen);
    game.TapOn("Controls/CloseMap");
    game.WaitForIsland();
  }
}

}  // namespace
}  // namespace velmarin
