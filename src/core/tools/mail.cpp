/*
 * Sends a message through the mail account in the build settings and returns the mailer's result
 * unchanged.
 */
#include "engine/net/mail.h"

#include "core/build_settings.h"
#include "core/game_tools.h"

namespace velmarin {

Result<> GameTools::SendEmail(std::string title, std::string text) {
  const BuildSettings& settings = BuildSettings::Current();
  // Host, sender and recipient must all be set before sending is tried; the password is not
  // checked here.
  if (settings.smtpHost.empty() || settings.mailFrom.empty() || settings.mailTo.empty()) {
    return Failure{"This build has no mail account"};
  }
  Result<> sent = SendMail({.host = settings.smtpHost,
                            .port = settings.smtpPort,
                            .caFile = settings.smtpCaFile,
                            .address = settings.mailFrom,
                            .password = settings.mailPassword},
                           {.to = settings.mailTo, .subject = std::move(title), .text = std::move(text)});
  // Only success is logged; a failure reaches the caller in the result.
  if (sent) Log::Info("send email success");
  return sent;
}

}  // namespace velmarin
