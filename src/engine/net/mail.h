// Sending a mail over SMTP.
#pragma once

#include <string>

#include "engine/base/result.h"

namespace velmarin {

struct MailAccount {
  std::string host;
  // 25 when empty.
  std::string port;
  // The certificates to trust; the system's when empty.
  std::string caFile;
  // The sender, and the login.
  std::string address;
  std::string password;
  // For the whole exchange, the goodbye included, in seconds.
  double timeLimit = 10;
};

struct Mail {
  std::string to;
  std::string subject;
  std::string text;
};

// Blocks until the server has taken the mail. A server that offers no STARTTLS, or whose certificate is not
// trusted for its name, is sent neither the password nor the mail.
Result<> SendMail(const MailAccount& account, const Mail& mail);

}  // namespace velmarin
