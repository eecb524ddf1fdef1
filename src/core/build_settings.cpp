/*
 * Holds one live set of settings, filled with the built-in values and open to replacement by name.
 * A single table ties each name to its member and its built-in text, and both the first filling
 * and the later overrides go through it. Readers get a const reference to the live set, so they
 * see an override made after they fetched it, unless they have copied the value.
 */
#include "core/build_settings.h"

#include <algorithm>
#include <array>
#include <utility>

#include "build_setting_values.h"
#include "engine/base/per_run.h"

namespace velmarin {
namespace {

struct Setting {
  std::string_view name;
  // Points to a member, not into an object, so the same table can serve a set that is still being
  // constructed.
  std::string BuildSettings::*field;
  // Only a view, so the text behind it has to last for the whole run.
  std::string_view builtIn;
};

// Each member of BuildSettings needs a row here: without one it would stay empty and Override
// could not reach it. The order of the rows is free, but names must be unique, because the search
// stops at the first match.
constexpr auto kSettings = std::to_array<Setting>({
    {"save_password", &BuildSettings::savePassword, built_in::save_password},
    {"setting_password", &BuildSettings::settingPassword, built_in::setting_password},
    {"leaderboard_url", &BuildSettings::leaderboardUrl, built_in::leaderboard_url},
    {"tree_write_code", &BuildSettings::treeWriteCode, built_in::tree_write_code},
    {"tree_read_code", &BuildSettings::treeReadCode, built_in::tree_read_code},
    {"tower_write_code", &BuildSettings::towerWriteCode, built_in::tower_write_code},
    {"tower_read_code", &BuildSettings::towerReadCode, built_in::tower_read_code},
    {"version_read_code", &BuildSettings::versionReadCode, built_in::version_read_code},
    {"smtp_host", &BuildSettings::smtpHost, built_in::smtp_host},
    {"smtp_port", &BuildSettings::smtpPort, built_in::smtp_port},
    {"smtp_ca_file", &BuildSettings::smtpCaFile, built_in::smtp_ca_file},
    {"mail_from", &BuildSettings::mailFrom, built_in::mail_from},
    {"mail_password", &BuildSettings::mailPassword, built_in::mail_password},
    {"mail_to", &BuildSettings::mailTo, built_in::mail_to},
    {"player_group", &BuildSettings::playerGroup, built_in::player_group},
    {"settings_link", &BuildSettings::settingsLink, built_in::settings_link},
    {"ad_app_id", &BuildSettings::adAppId, built_in::ad_app_id},
    {"ad_app_key", &BuildSettings::adAppKey, built_in::ad_app_key},
    {"ad_rewarded_placement", &BuildSettings::adRewardedPlacement, built_in::ad_rewarded_placement},
    {"ad_interstitial_placement", &BuildSettings::adInterstitialPlacement,
     built_in::ad_interstitial_placement},
    {"ad_banner_placement", &BuildSettings::adBannerPlacement, built_in::ad_banner_placement},
    {"ad_channel", &BuildSettings::adChannel, built_in::ad_channel},
    {"ad_sub_channel", &BuildSettings::adSubChannel, built_in::ad_sub_channel},
    {"analytics_app_key", &BuildSettings::analyticsAppKey, built_in::analytics_app_key},
    {"developer_tools", &BuildSettings::developerTools, built_in::developer_tools},
    {"des_key", &BuildSettings::desKey, built_in::des_key},
    {"des_key_alphabet", &BuildSettings::desKeyAlphabet, built_in::des_key_alphabet},
    {"content_key", &BuildSettings::contentKey, built_in::content_key},
});

// Adds no data, only a constructor, so a plain BuildSettings still starts out empty.
struct BuiltInSettings : BuildSettings {
  BuiltInSettings() {
    for (const Setting& setting : kSettings) this->*setting.field = setting.builtIn;
  }
};

// Not const, so that Override can write to it; the outside gets it through Current, as const.
BuildSettings& current = PerRun<BuiltInSettings>();

}  // namespace

const BuildSettings& BuildSettings::Current() { return current; }

bool BuildSettings::Override(std::string_view name, std::string value) {
  // Names must match exactly, including case: "smtp_host" is found and "SMTP_HOST" is not.
  const auto setting = std::ranges::find(kSettings, name, &Setting::name);
  if (setting == kSettings.end()) return false;
  // Changes the string in place. References to it stay good and show the new text, but a
  // string_view taken earlier may be left pointing at freed memory.
  current.*setting->field = std::move(value);
  return true;
}

}  // namespace velmarin
