#include <cstdio>
#include <memory>

#include "core/game_tools.h"
#include "engine/net/mail.h"
#include "support/online_fixture.h"
#include "support/scripted_peer.h"
#include "support/temp_folder.h"

namespace velmarin {
namespace {

class SendEmailTest : public OnlineFixture {
 protected:
  // Starts a server, in the mode "tls" or "plain", and points the settings at it.
  void StartServer(std::string_view mode) {
    const std::string command =
        fmt::format("/usr/bin/python3 '{}' '{}' {}", MAIL_SERVER_SCRIPT, folder_.Path().string(), mode);
    server_.reset(popen(command.c_str(), "r"));
    const std::string port = ReadUpTo('\n');
    ASSERT_NE(port, "") << "the mail server needs python3-aiosmtpd and openssl";
    Set("smtp_host", "127.0.0.1");
    Set("smtp_port", port);
    Set("smtp_ca_file", folder_.Path() / "server.pem");
    Set("mail_from", "game@example.org");
    Set("mail_password", "secret");
    Set("mail_to", "makers@example.org");
  }
  std::string WhatTheServerGot() { return ReadUpTo(EOF); }

 private:
  std::string ReadUpTo(int last) {
    std::string text;
    for (int next = 0; (next = std::fgetc(server_.get())) != last && next != EOF;)
      text += static_cast<char>(next);
    return text;
  }

  TempFolder folder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> server_{nullptr, pclose};
};

TEST_F(SendEmailTest, AChineseMailArrivesWhole) {
  StartServer("tls");
  EXPECT_TRUE(GameTools::SendEmail("《Velmarin》反馈", "反馈内容:\n.\n很好玩"));
  EXPECT_EQ(WhatTheServerGot(),
            "login game@example.org secret\n"
            "mail game@example.org makers@example.org 《Velmarin》反馈 '反馈内容:\\n.\\n很好玩'\n");
  EXPECT_EQ(log, "send email success\n");
}

TEST_F(SendEmailTest, AServerThatCannotProveItselfGetsNeitherPasswordNorMail) {
  struct Case {
    const char* mode;
    const char* setting;
    const char* value;
  };
  for (const auto& [mode, setting, value] :
       {Case{"plain", "smtp_host", "127.0.0.1"}, Case{"tls", "smtp_ca_file", ""},
        Case{"tls", "smtp_host", "localhost"}}) {
    StartServer(mode);
    Set(setting, value);
    EXPECT_FALSE(GameTools::SendEmail("title", "text")) << mode << ' ' << setting;
    EXPECT_EQ(WhatTheServerGot(), "");
  }
}

TEST_F(SendEmailTest, NoAccountAWrongPasswordAndSilenceAreFailures) {
  Set("smtp_host", "");
  EXPECT_FALSE(GameTools::SendEmail("title", "text"));

  StartServer("tls");
  Set("mail_password", "wrong");
  EXPECT_FALSE(GameTools::SendEmail("title", "text"));
  EXPECT_EQ(WhatTheServerGot(), "login game@example.org wrong\n");
  EXPECT_EQ(log, "");

  const ScriptedPeer silent;
  const Result<> sent =
      SendMail({.host = "127.0.0.1", .port = silent.Port(), .timeLimit = 0.2}, {.to = "a@example.org"});
  ASSERT_FALSE(sent);
  EXPECT_EQ(sent.Error().reason, "Timeout was reached");
}

}  // namespace
}  // namespace velmarin
