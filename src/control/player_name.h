// The name that the player goes by on the leaderboards, and the group in which players meet.
#pragma once

#include <string>

namespace velmarin {

class Object;

class PlayerName {
 public:
  // What has been entered in the open name panel.
  std::string playerNameInput;

  // The first change is free, and each later one costs a video.
  void OpenPlayerNamePanel();
  // Copies the group's number, and says so.
  static void OnQQGroupButtonClick();

 private:
  void ConfirmPlayerName(Object& panel) const;
};

}  // namespace velmarin
