// The root of a tree of interface objects, which it spreads over the screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/ui_rect.h"

namespace velmarin {

class Control;

// Something that the player can see on the screen now.
struct VisibleWidget {
  Ref<Object> object;
  // In real pixels from the bottom left.
  Rect rect;
  // Without its colour tags.
  std::optional<std::string> text;
  // A tap at the middle of `rect` would reach it and work it.
  bool isPressable = false;
};

// Children are drawn in order, so later ones lie on top and are touched first. So do later canvases.
class Canvas final : public Component {
 public:
  // Every screen has room for at least this many reference pixels, in both directions.
  static constexpr Vec2 kReferenceSize{1080, 1920};

  // Real pixels to a reference pixel.
  static float Scale();

  // Whether anything that catches touches lies at a screen point, not counting objects on `ignored`.
  static bool CatchesTouchAt(Vec2 point, std::optional<Layer> ignored = std::nullopt);
  // Controls, labels, sprites and whatever catches touches, from the back to the front.
  static std::vector<VisibleWidget> VisibleWidgets();
  // How far presses along the lines through the middle of a control go to it, across and up, in real pixels
  // and counted up to its least touch size. Nothing where its middle does not reach it.
  static Vec2 ReachOf(const Control& control);

  // For the App: hands this frame's touches to the controls, and draws over the bound framebuffer.
  static void DispatchInput();
  static void Draw();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Roster<Canvas>::Seat seat_;
};

}  // namespace velmarin
