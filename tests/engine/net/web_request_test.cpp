/*
 * Sends real requests to small scripted servers and checks that a caller gets either the whole
 * body or a reason for the failure. Get starts the request as a job, runs the engine until the job
 * ends, and folds both outcomes into one string, so that a table of raw replies can be compared
 * with expected beginnings.
 */
#include "engine/net/web_request.h"

#include <optional>

#include "engine/net/url.h"
#include "engine/scene/scene.h"
#include "support/online_fixture.h"
#include "support/scripted_peer.h"

namespace velmarin {
namespace {

class WebRequestTest : public OnlineFixture {
 protected:
  // The routine keeps a bare pointer. It points at Get's own parameter, which lives while Get
  // waits for the job.
  static Routine Send(WebRequest* request) { co_await request->Send(); }

  // The reply's body, or "!" and the reason why there is none.
  std::string Get(WebRequest request) {
    const Job job = Scene::Keeper().Start(Send(&request));
    EXPECT_TRUE(Await([&] { return !job.IsRunning(); }));
    return request.Reply() ? *request.Reply() : "!" + request.Reply().Error().reason;
  }
};

TEST_F(WebRequestTest, OnlyAWholeSuccessfulReplyOfSaneSizeIsGiven) {
  const std::pair<std::string, std::string> cases[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", "hello"},
      {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut off", "!"},
      {"HTTP/1.1 200 OK\r\n\r\n" + std::string(3 << 20, 'x'), "!The reply is too long"},
      {"HTTP/1.1 500 Sorry\r\nContent-Length: 2\r\n\r\nno", "!HTTP status 500"},
      {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n", "!HTTP status 302"},
      {"\x01\xFF garbled", "!"},
      {"", "!"},
  };
  for (const auto& [sent, start] : cases) {
    const ScriptedPeer peer(sent);
    // Only the beginning is compared, so a bare "!" accepts whatever reason is given, while a
    // longer entry also pins the wording.
    EXPECT_EQ(Get(WebRequest(peer.Url())).substr(0, start.size()), start) << sent.substr(0, 40);
  }
  // The temporary peer is destroyed at the end of this statement and only its address remains, so
  // the request finds nobody there to answer.
  const std::string refusing = ScriptedPeer().Url();
  EXPECT_EQ(Get(WebRequest(refusing)).front(), '!');
  EXPECT_EQ(Get(WebRequest("file:///etc/passwd")).front(), '!');
}

TEST_F(WebRequestTest, FramesGoOnWhileASilentServerRunsOutOfTime) {
  const ScriptedPeer silent;
  WebRequest request(silent.Url());
  request.timeLimit = 0.5;
  EXPECT_EQ(Get(std::move(request)), "!Timeout was reached");
  // Waiting for the time limit must not block the loop, so several frames have to pass meanwhile.
  EXPECT_GT(Time::FrameCount(), 2);
}

TEST(Url, EscapingIsUndone) {
  EXPECT_EQ(EscapeUrl("猫 a/b|c?_"), "%E7%8C%AB%20a%2Fb%7Cc%3F_");
  // The last % has no two digits after it and is kept as it is.
  EXPECT_EQ(UnescapeUrl("%E7%8C%AB%20100%"), "猫 100%");
  // The view is empty but points at "rest", so reading up to the terminator instead of the view's
  // length would return that word.
  EXPECT_EQ(UnescapeUrl(std::string_view("rest").substr(0, 0)), "");
}

}  // namespace
}  // namespace velmarin
