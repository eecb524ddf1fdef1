// A sound whose samples are made when something is first going to hear it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmarin {

inline constexpr int kSampleRate = 44100;

struct Samples {
  int channels = 1;
  // From -1 to 1, the channels interleaved.
  std::vector<float> values;

  int FrameCount() const { return static_cast<int>(values.size()) / channels; }
};

// Cheap to copy, and copies are the same clip. Its length is known without its samples, so a run that nobody
// listens to keeps the same timing and never makes them.
class SoundClip {
 public:
  SoundClip() = default;
  // `make` may run on another thread, so it must touch nothing of the game.
  SoundClip(std::string name, float seconds, std::function<Samples()> make)
      : recipe_(std::make_shared<const Recipe>(Recipe{std::move(name), seconds, std::move(make)})) {}

  explicit operator bool() const { return recipe_ != nullptr; }
  const std::string& Name() const { return recipe_->name; }
  // In seconds, at pitch 1.
  float Length() const { return recipe_->seconds; }
  // Makes them anew at each call: the device keeps the only lasting copy.
  Samples MakeSamples() const { return recipe_->make(); }

  auto operator<=>(const SoundClip&) const = default;

 private:
  struct Recipe {
    std::string name;
    float seconds = 0;
    std::function<Samples()> make;
  };

  std::shared_ptr<const Recipe> recipe_;
};

}  // namespace velmarin
