// The passwords, keys, hosts and codes that are fixed when the game is built.
//
// Each is set through CMake (cmake/build_settings.cmake) and listed in the README. None may be logged.
#pragma once

#include <string>
#include <string_view>

namespace velmarin {

struct BuildSettings {
  static const BuildSettings& Current();
  // For tools and tests: replaces a setting, by a name such as "smtp_host", for the rest of this run.
  // False when there is none of that name.
  [[nodiscard]] static bool Override(std::string_view name, std::string value);

  // The player's files.
  std::string savePassword;
  std::string settingPassword;

  // The leaderboards and the version record. A service whose settings are empty is never contacted.
  std::string leaderboardUrl;
  std::string treeWriteCode;
  std::string treeReadCode;
  std::string towerWriteCode;
  std::string towerReadCode;
  std::string versionReadCode;

  // Feedback and links.
  std::string smtpHost;
  std::string smtpPort;
  std::string smtpCaFile;
  std::string mailFrom;
  std::string mailPassword;
  std::string mailTo;
  std::string playerGroup;
  std::string settingsLink;

  // Ads and analytics.
  std::string adAppId;
  std::string adAppKey;
  std::string adRewardedPlacement;
  std::string adInterstitialPlacement;
  std::string adBannerPlacement;
  std::string adChannel;
  std::string adSubChannel;
  std::string analyticsAppKey;

  // Not empty in a development build, whose settings panel has the console and a frame counter.
  std::string developerTools;

  // The codecs.
  std::string desKey;
  std::string desKeyAlphabet;
  std::string contentKey;
};

}  // namespace velmarin
