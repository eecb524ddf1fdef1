/*
 * Mails the text of the input field along with the player's name and id. SendEmail turns away a
 * blank or short text, waits for the mail server, then shows a floating text for success or a
 * popup, through Refuse, for failure.
 */
#include "services/feedback_panel.h"

#include "core/game_data_manager.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/base/utf8.h"
#include "engine/ui/text_field.h"
#include "ui/ui_manager.h"

namespace velmarin {
namespace {

// Three emoji beyond U+FFFF count 2 each, 6 in all, and just reach kShortestText; five plain
// letters count 5 and are refused.
int Utf16Length(std::string_view text) {
  constexpr char32_t kLastOfOneUnit = 0xFFFF;
  int length = 0;
  while (!text.empty()) length += TakeCharacter(text) > kLastOfOneUnit ? 2 : 1;
  return length;
}

// In a popup: during this panel's pause a small message would hold up all that follow it.
void Refuse(std::string_view reason) { Ui().ShowTips(GameTools::GetTranslation(reason)); }

}  // namespace

void FeedbackPanel::SendEmail() const {
  const std::string& text = input->Text();
  if (IsBlank(text) || Utf16Length(text) < kShortestText) return Refuse("再多写几个字吧");

  const PlayerData& player = GameDataManager::playerData;
  const Result<> sent = GameTools::SendEmail(
      "《Velmarin》反馈",
      fmt::format("反馈内容:\n{0}\n来自玩家: {1}\n玩家id: {2}", text, player.playerName, player.playerId));
  if (sent) return Ui().ShowLittleFloatText(GameTools::GetTranslation("发送完毕"));
  Log::Warning("the feedback was not sent: {}", sent.Error().reason);
  Refuse("没能发出，请稍后再试");
}

}  // namespace velmarin
