# The game's passwords, keys, hosts and codes. The setting smtp_host is given as -DVELMARIN_SMTP_HOST=...
#
# The values reach the code through a generated header, so they never stand on a compiler's command line.
set(build_setting_lines "")
function(build_setting name default description)
  string(TOUPPER "VELMARIN_${name}" variable)
  set(${variable} "${default}" CACHE STRING "${description}")
  string(APPEND build_setting_lines "constexpr std::string_view ${name} = R\"value(${${variable}})value\";\n")
  set(build_setting_lines "${build_setting_lines}" PARENT_SCOPE)
endfunction()

build_setting(save_password "TqvLmzRa" "Password of the save file; changing it makes old saves unreadable")
build_setting(setting_password "h7w2kp5d" "Password of the settings file")

build_setting(leaderboard_url "" "Base address of the leaderboard service, ending in /lb/")
build_setting(tree_write_code "" "Write code of the felling board")
build_setting(tree_read_code "" "Read code of the felling board")
build_setting(tower_write_code "" "Write code of the tower board")
build_setting(tower_read_code "" "Read code of the tower board")
build_setting(version_read_code "" "Read code of the board that holds the version record")

build_setting(smtp_host "" "Mail server for feedback")
build_setting(smtp_port "" "Its port; 25 when empty")
build_setting(smtp_ca_file "" "Certificates to trust for it, in place of the system's")
build_setting(mail_from "" "Address that feedback is sent from, and the login")
build_setting(mail_password "" "Password of that account")
build_setting(mail_to "" "Address that feedback is sent to")
build_setting(player_group "" "Number of the players' chat group")
build_setting(settings_link "" "Web address that the settings panel links to")

build_setting(ad_app_id "" "The game's id at the ad network")
build_setting(ad_app_key "" "The game's key at the ad network")
build_setting(ad_rewarded_placement "" "Placement id of rewarded videos")
build_setting(ad_interstitial_placement "" "Placement id of interstitials")
build_setting(ad_banner_placement "" "Placement id of banners")
build_setting(ad_channel "" "Channel reported to the ad network")
build_setting(ad_sub_channel "" "Sub-channel reported to the ad network")
build_setting(analytics_app_key "" "The game's key at the analytics service")

build_setting(developer_tools "" "Any text makes a development build, with the console and a frame counter")

build_setting(des_key "4827" "Default key of EncryptString: four characters")
build_setting(des_key_alphabet "7K2WD9RA4XM0FT5HB8NE3YC6PG1UJS" "Characters that random keys are drawn from")
build_setting(content_key "V3LM8RN5" "Key text of MyAESStreamProcessor")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/generated/build_setting_values.h @ONLY CONTENT
  "#pragma once\n#include <string_view>\nnamespace velmarin::built_in {\n@build_setting_lines@}\n")
