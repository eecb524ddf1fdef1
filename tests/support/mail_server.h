// A real mail server on the loopback address, which serves one connection.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "support/temp_folder.h"

namespace velmarin {

class MailServer {
 public:
  // In the mode "tls" or "plain", and stalling at the step named, if any (see mail_server.py). Throws when it
  // cannot be started.
  explicit MailServer(std::string_view mode, std::string_view stall = "");

  // The build settings that point the game here, by name.
  std::map<std::string, std::string> Settings() const;
  // Waits for the connection to end, and lists each login and mail on a line.
  std::string WhatItGot() { return ReadUpTo(EOF); }

 private:
  std::string ReadUpTo(int last);

  TempFolder folder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> process_{nullptr, pclose};
  std::string port_;
};

}  // namespace velmarin
