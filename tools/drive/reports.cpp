/*
 * Builds the JSON answers to the commands that look at the game. World positions are given in the
 * engine's units and screen points as the driver counts them, from the top left, so a reported
 * point can be passed straight back to a tap. Numbers made from floats go through Tidy, which
 * keeps four decimals. ReportStats alone draws a frame; the others read what is there.
 */
#include "drive/reports.h"

#include <cmath>

#include "actors/robot/robot.h"
#include "control/game_control.h"
#include "core/game_data_manager.h"
#include "core/game_tools.h"
#include "drive/arguments.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "support/harness.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// A float written as a double would trail digits that mean nothing.
double Tidy(double value) { return std::round(value * 1e4) / 1e4; }

Answer ToJson(Vec2 v) { return {Tidy(v.x), Tidy(v.y)}; }
Answer ToJson(Vec3 v) { return {Tidy(v.x), Tidy(v.y), Tidy(v.z)}; }

Answer ToJson(const Rect& rect) {
  // The engine counts y upward, so the top left corner has the smallest x and the largest y. On a
  // screen 960 high, a rect from (20, 100) to (80, 160) becomes [20, 800, 60, 60].
  const Vec2 corner = FlipScreenPoint({rect.min.x, rect.max.y});
  return {Tidy(corner.x), Tidy(corner.y), Tidy(rect.Size().x), Tidy(rect.Size().y)};
}

// What is behind the camera is reported as off the screen, never at its mirror image.
Vec2 ScreenPointOf(const Object& object) {
  constexpr Vec2 kNowhere{-1, -1};
  // A widget has its place on the screen already and needs no camera.
  if (const UiRect* rect = object.Get<UiRect>()) return FlipScreenPoint(rect->ScreenRect().Center());
  if (!Camera::Main()) return kNowhere;
  const Vec3 point = Camera::Main()->WorldToScreen(object.Position());
  return point.z > 0 ? FlipScreenPoint(Vec2(point)) : kNowhere;
}

}  // namespace

Answer ReportWidgets(Harness&) {
  Answer widgets = Answer::array();
  for (const VisibleWidget& widget : Canvas::VisibleWidgets()) {
    Answer entry{{"path", widget.object->Path()}, {"rect", ToJson(widget.rect)}};
    if (widget.text) entry["text"] = *widget.text;
    entry["pressable"] = widget.isPressable;
    const Control* control = widget.object->Get<Control>();
    // Given only for controls that take touches, beside the drawn rect, from which it may differ.
    if (control && control->TakesTouches()) entry["reach"] = ToJson(Canvas::ReachOf(*control));
    widgets.push_back(std::move(entry));
  }
  return {{"widgets", std::move(widgets)}};
}

Answer ReportObjects(Harness& game, std::string_view tagOrClass) {
  Answer objects = Answer::array();
  for (const Object* object : game.Find(tagOrClass)) {
    objects.push_back({{"name", object->name},
                       {"position", ToJson(object->Position())},
                       {"screen", ToJson(ScreenPointOf(*object))}});
  }
  return {{"objects", std::move(objects)}};
}

Answer ReportState(Harness&) {
  // The save arrives as text and is parsed, so that it nests in the answer as an object and not as
  // one quoted string.
  Answer state{{"scene", Scene::Name()},
               {"save", Answer::parse(GameDataManager::StateAsJson())},
               {"paused", GameTools::PauseId},
               {"blocked", Answer::array()},
               {"robot", nullptr}};
  // The interface and the game control may not exist in the current scene. Then "blocked" stays an
  // empty list and "robot" stays null, so both keys are there in any case.
  if (UiManager::Instance) state["blocked"] = Ui().stopTouhId;
  if (GameControl::Instance) {
    const Object& robot = Game().playerRobot->object;
    state["robot"] = {{"position", ToJson(robot.Position())}, {"forward", ToJson(robot.Forward())}};
  }
  return state;
}

Answer ReportStats(Harness& game) {
  // Drawn first, so that the counters read below belong to the game as it now stands.
  game.Draw();
  return {{"draw_calls", Renderer::Stats().drawCalls},
          {"triangles", Renderer::Stats().triangles},
          {"objects", Scene::ObjectCount()},
          {"update_ms", Tidy(game.LastStepMilliseconds())}};
}

}  // namespace velmarin
