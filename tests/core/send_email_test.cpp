/*
 * Sends mail to a local test server and compares what the server noted down with what the sender
 * reported. StartServer must come first, because it points the build settings at the new server; a
 * test may then spoil one setting before sending. GameTools::SendEmail takes its account from
 * those settings, while SendMail is called directly where a test needs its own time limit or the
 * reason for a failure.
 */
#include <chrono>
#include <optional>

#include "core/game_tools.h"
#include "engine/net/mail.h"
#include "support/mail_server.h"
#include "support/online_fixture.h"
#include "support/scripted_peer.h"

namespace velmarin {
namespace {

class SendEmailTest : public OnlineFixture {
 protected:
  // Starts a server, in the mode "tls" or "plain", and points the settings at it.
  void StartServer(std::string_view mode, std::string_view stall = "") {
    // Emplacing destroys the previous server first, so a loop over cases has one server at a time
    // and starts each case with an empty record.
    server_.emplace(mode, stall);
    for (const auto& [name, value] : server_->Settings()) Set(name, value);
  }

  // The account of the settings, with a time limit of its own.
  static MailAccount Account(double timeLimit) {
    const BuildSettings& settings = BuildSettings::Current();
    return {.host = settings.smtpHost,
            .port = settings.smtpPort,
            .caFile = settings.smtpCaFile,
            .address = settings.mailFrom,
            .password = settings.mailPassword,
            .timeLimit = timeLimit};
  }

  std::string WhatTheServerGot() { return server_->WhatItGot(); }

 private:
  std::optional<MailServer> server_;
};

TEST_F(SendEmailTest, AChineseMailArrivesWhole) {
  StartServer("tls");
  // A line holding a single dot ends a message in SMTP, so it must be escaped on the way for the
  // text after it to arrive. The Chinese subject checks the encoding of the header.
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
  // Each case breaks the proof differently: no TLS, another CA setting, another host name. The
  // empty record shows that the connection was given up before the login, which would have sent
  // the password.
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
  // The login was tried and refused, so no mail line follows and no success is logged.
  EXPECT_EQ(WhatTheServerGot(), "login game@example.org wrong\n");
  EXPECT_EQ(log, "");

  const ScriptedPeer silent;
  const Result<> sent =
      SendMail({.host = "127.0.0.1", .port = silent.Port(), .timeLimit = 0.2}, {.to = "a@example.org"});
  ASSERT_FALSE(sent);
  EXPECT_EQ(sent.Error().reason, "Timeout was reached");
}

// The limit holds for the whole exchange, up to the goodbye.
TEST_F(SendEmailTest, AServerThatStallsIsLeftWithinTheTimeLimit) {
  constexpr std::chrono::duration<double> kTimeLimit(1);
  constexpr std::chrono::duration<double> kLeeway(0.5);
  constexpr const char* kLogin = "login game@example.org secret\n";
  const std::string mail = std::string(kLogin) + "mail game@example.org makers@example.org title 'text'\n";
  struct Case {
    const char* stall;
    bool isSent;
    std::string got;
  };
  // The cases follow the order of an SMTP exchange, so the server's record grows from one to the
  // next. A stall at "mail" counts as a failure although the server has the text, since its
  // acceptance never came. At "quit" the mail is already accepted, so a missing goodbye must not
  // turn success into failure.
  for (const auto& [stall, isSent, got] :
       {Case{"greeting", false, ""}, Case{"tls", false, ""}, Case{"auth", false, ""},
        Case{"data", false, kLogin}, Case{"mail", false, mail}, Case{"quit", true, mail}}) {
    StartServer("tls", stall);
    const auto start = std::chrono::steady_clock::now();
    const Result<> sent = SendMail(Account(kTimeLimit.count()),
                                   {.to = "makers@example.org", .subject = "title", .text = "text"});
    EXPECT_LT(std::chrono::steady_clock::now() - start, kTimeLimit + kLeeway) << stall;
    EXPECT_EQ(bool(sent), isSent) << stall;
    if (!sent) EXPECT_EQ(sent.Error().reason, "Timeout was reached") << stall;
    EXPECT_EQ(WhatTheServerGot(), got) << stall;
  }
}

}  // namespace
}  // namespace velmarin
