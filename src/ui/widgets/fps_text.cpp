/*
 * Shows 60 until the first second has been measured, then the difference between two frame counts
 * taken a real second apart.
 */
#include "ui/widgets/fps_text.h"

#include "engine/ui/label.h"

namespace velmarin {

Routine FPSText::Count() {
  constexpr int kFirstGuess = 60;
  if (!text) text = object.Require<Label>();
  for (int frames = kFirstGuess;;) {
    text->text = headText + std::to_string(frames);
    const int before = Time::FrameCount();
    co_await RealSeconds(1);
    frames = Time::FrameCount() - before;
  }
}

}  // namespace velmarin
