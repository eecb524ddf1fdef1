/*
 * Covers the addresses of requests to the score service and the reading of its replies, in lines
 * parted by bars and in JSON. Replies are flattened to one string, so a single comparison covers
 * all fields and their order. A reply that can't be read gives no entries at all and a line in the
 * log, while an empty board gives none and logs nothing.
 */
#include "services/dreamlo_manager.h"

#include <gmock/gmock.h>

#include "support/online_fixture.h"

namespace velmarin {
namespace {

using DreamloManagerTest = OnlineFixture;
using enum DreamloManager::DataType;

// An entry becomes "a,5,0,x,date;", and a reply without a value becomes "nothing".
std::string Read(std::string_view reply, DreamloManager::DataType format) {
  const auto entries = DreamloManager::GetAllDataFromRequest(reply, format);
  if (!entries) return "nothing";
  std::string text;
  for (const auto& entry : *entries) {
    text += fmt::format("{},{},{},{},{};", entry.name, entry.score, entry.seconds, entry.text,
                        FormatDateTime(entry.addTime));
  }
  return text;
}

// The entry may be an object, an array or null, as the service sends for one, several or no
// scores.
std::string BoardOf(const std::string& entry) {
  return R"({"dreamlo":{"leaderboard":{"entry":)" + entry + "}}}";
}

TEST_F(DreamloManagerTest, RequestsFollowTheProtocolAndNeedAServiceAndACode) {
  Set("leaderboard_url", "http://host/lb/");
  // Names and texts are percent-encoded, so the slash in "a/b" becomes %2F and does not split the
  // path.
  EXPECT_EQ(DreamloManager::GetPublicWebRequest("R", Pipe)->Url(), "http://host/lb/R/pipe");
  EXPECT_EQ(DreamloManager::GetPrivateWebRequest("W", "a/b", 7, "猫 1")->Url(),
            "http://host/lb/W/add/a%2Fb/7/0/%E7%8C%AB%201");
  EXPECT_EQ(DreamloManager::GetReturnedPrivateWebRequest("W", "a", 7, "b", Json)->Url(),
            "http://host/lb/W/add-json/a/7/0/b");
  EXPECT_EQ(DreamloManager::GetWebRequestByName("R", "a b")->Url(), "http://host/lb/R/pipe-get/a%20b");
  EXPECT_FALSE(DreamloManager::GetPublicWebRequest(" ", Json));
  Set("leaderboard_url", "");
  EXPECT_FALSE(DreamloManager::GetPublicWebRequest("R", Json));
}

TEST_F(DreamloManagerTest, ReadsBothFormatsAndMendsBrokenNames) {
  // Fields after the date and blank lines are skipped, and both forms of date are read: 9:05 PM
  // becomes 21:05. A byte that is not valid UTF-8 turns into U+FFFD and does not spoil the entry.
  EXPECT_EQ(Read("a|5|0|%E7%8C%AB%201|2026-03-02T09:00:00|extra\n\nb|-2|1|%FF|3/2/2026 9:05:00 PM\r\n", Pipe),
            "a,5,0,猫 1,2026-03-02T09:00:00;b,-2,1,\uFFFD,2026-03-02T21:05:00;");
  // The score is a string here and a number in the last case below; both are read.
  const std::string entry =
      "{\"name\":\"a\",\"score\":\"5\",\"seconds\":0,\"text\":\"x\xFF\",\"date\":\"2026-03-02T09:00:00\"}";
  const std::string read = "a,5,0,x\uFFFD,2026-03-02T09:00:00;";
  EXPECT_EQ(Read(BoardOf(entry), Json), read);
  EXPECT_EQ(Read(BoardOf("[" + entry + "," + entry + "]"), Json), read + read);

  // Controls, marks of direction, zero-width and other invisible characters, and separators of lines.
  EXPECT_EQ(Read("%0Ac%E2%80%AE|1|0|%E2%80%AE%E5%B7%A5%0A%00%7F%C2%85%E2%80%8B%E2%81%A6%EF%BB%BF%C2%AD%E2%80%"
                 "A8%E5%8C%A0"
                 "%09%F3%A0%80%81|2026-03-02T09:00:00",
                 Pipe),
            "c,1,0,工匠,2026-03-02T09:00:00;");
  EXPECT_EQ(
      Read(BoardOf(R"({"name":"d","score":1,"seconds":0,"text":"\u0000\r\n","date":"2026-03-02T09:00:00"})"),
           Json),
      "d,1,0,,2026-03-02T09:00:00;");
}

TEST_F(DreamloManagerTest, AnEmptyBoardIsNothingAndNoFault) {
  EXPECT_EQ(Read(" \n", Pipe), "nothing");
  EXPECT_EQ(Read(R"({"dreamlo":{"leaderboard":null}})", Json), "nothing");
  EXPECT_EQ(Read(BoardOf("null"), Json), "nothing");
  EXPECT_EQ(log, "");
}

TEST_F(DreamloManagerTest, AnyFaultSpoilsTheWholeReplyAndIsLogged) {
  // A good line goes first, to show that entries already read are not returned when a later one
  // fails.
  const std::string good = "a|5|0|x|2026-03-02T09:00:00\n";
  // 2147483648 is one more than a signed 32-bit number can hold. The last reply nests 100,000
  // arrays, which must end in an error and not exhaust the stack.
  const std::pair<std::string, DreamloManager::DataType> replies[] = {
      {good + "b|5|0|x", Pipe},
      {good + "b|5x|0|x|2026-03-02T09:00:00", Pipe},
      {good + "b|2147483648|0|x|2026-03-02T09:00:00", Pipe},
      {good + "b|5|0|x|yesterday", Pipe},
      {good + "b|5|0|x|3/2/2026 9:05:?? PM", Pipe},
      {"<html>", Json},
      {R"({"dreamlo":7})", Json},
      {BoardOf(R"({"name":"a"})"), Json},
      {BoardOf(std::string(100'000, '[') + std::string(100'000, ']')), Json},
  };
  for (const auto& [reply, format] : replies) {
    log.clear();
    EXPECT_EQ(Read(reply, format), "nothing") << reply.substr(0, 80);
    EXPECT_THAT(log, testing::StartsWith("GetAllDataFromRequest Error: "));
  }
}

}  // namespace
}  // namespace velmarin
