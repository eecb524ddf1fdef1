/*
 * Checks the shared helpers for pausing, delayed work, short texts, name rules, geometry,
 * shuffling, physics queries and sorting. Most tests feed tables of inputs chosen at the edges of
 * a rule, such as the last accepted character or a count just past the end. Those about pauses and
 * delays run on the fixture's clock, and the physics queries are compared with one another because
 * their results live in shared buffers.
 */
#include "core/game_tools.h"

#include <set>
#include <tuple>

#include <gmock/gmock.h>

#include "engine/app/platform.h"
#include "engine/physics/collider.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace velmarin {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class GameToolsTest : public EngineFixture {
 protected:
  LogCapture log;
};

TEST_F(GameToolsTest, TheGameRunsAgainOnlyWhenEveryPauseIsResumed) {
  // Pauses are counted by id: "Tips" is paused twice and needs two resumes. "Battle" was never
  // paused, and resuming it must not cancel a pause held by another id.
  for (const char* id : {"Tips", "ads", "Tips"}) GameTools::GamePause(id);
  for (const char* id : {"Tips", "Battle", "ads"}) {
    GameTools::GameResume(id);
    EXPECT_EQ(Time::Scale(), 0) << id;
  }
  GameTools::GameResume("Tips");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(GameTools::IsPause());
}

TEST_F(GameToolsTest, DelayedWorkWaitsOutAPause) {
  Assets::RegisterTemplate("Effect", [](Object&) {});
  const Ref<Object> effect = Object::Create("Effect");
  bool isTold = false;
  GameTools::DestroyDelay(effect, 1, [&isTold] { isTold = true; });
  GameTools::ReleaseHandleDelay(Assets::Load<Template>("Effect"), 1);
  GameTools::GamePause("Tips");
  // Twice the delay passes, but in a pause, so neither the object nor the loaded template may be
  // released yet.
  Wait(2);
  EXPECT_TRUE(effect);
  EXPECT_EQ(Assets::OpenLoads().size(), 1);
  GameTools::GameResume("Tips");
  Wait(1.1);
  EXPECT_FALSE(effect);
  EXPECT_TRUE(isTold);
  EXPECT_TRUE(Assets::OpenLoads().empty());
}

TEST_F(GameToolsTest, NumbersAndTimesAreWrittenShort) {
  // From a thousand up the value is rounded, halves away from zero: 1125 is 1.125K and gives
  // 1.13K. Below that, extra digits are cut off, so 0.009 gives 0.
  const std::pair<double, std::string_view> numbers[] = {
      {0, "0"},        {100, "100"},    {999, "999"},      {12.5, "12.5"},       {1000, "1K"},
      {1005, "1.01K"}, {1125, "1.13K"}, {-1250, "-1.25K"}, {100000, "100K"},     {2500000, "2.5M"},
      {1999999, "2M"}, {-0.001, "-0"},  {0.009, "0"},      {2147483647, "2.15B"}};
  for (const auto& [number, text] : numbers) EXPECT_EQ(GameTools::GetShortNumber(number, 2), text);
  EXPECT_EQ(GameTools::GetShortNumber(20400, 0), "20K");

  // Fractions of a second are dropped. Hours run on past 24 and, without an hour field, minutes
  // run on past 59; the sign is lost.
  const std::tuple<TimeSpan, bool, std::string_view> spans[] = {
      {2min + 3900ms, true, "00:02:03"}, {25h + 2min + 3900ms, true, "25:02:03"},
      {100h, true, "100:00:00"},         {59min + 59s, false, "59:59"},
      {61min + 5s, false, "61:05"},      {-5s, false, "00:05"}};
  for (const auto& [span, isHour, text] : spans) EXPECT_EQ(GameTools::TimeSpanToString(span, isHour), text);
  EXPECT_EQ(GameTools::GetDateTimeToday(), 20260302);
}

TEST_F(GameToolsTest, NamesHoldOnlyLettersDigitsUnderscoresAndIdeographs) {
  // The third name holds the first and last accepted ideographs, U+4E00 and U+9FA5.
  for (const char* name : {"小岛_42", "Robot", "一龥"})
    EXPECT_TRUE(GameTools::IsPlayerNameLegal(name)) << name;
  // The ideograph here is U+9FA6, one past the range, and the last entry is a UTF-8 sequence cut
  // off after two of its three bytes.
  for (const char* name : {"", "a b", "a!", "a\n", "a|b", "龦", "é", "😀", "\xE4\xB8"}) {
    EXPECT_FALSE(GameTools::IsPlayerNameLegal(name)) << name;
  }
}

TEST_F(GameToolsTest, TextsAreCutAndCleaned) {
  // The end mark is searched for only after the start mark, so the leading bracket does not count.
  EXPECT_EQ(GameTools::MidStrEx("]a[岛]b]", "[", "]"), "岛");
  EXPECT_EQ(GameTools::MidStrEx("]a[b", "[", "]"), "");
  EXPECT_EQ(GameTools::RemoveSpecialCharacter("a-b《岛》/9"), "A B 岛 /9");
}

TEST_F(GameToolsTest, ABorderMayBeConcaveAndIgnoresHeight) {
  // The corner at (2, 2) cuts a notch into the square. The point (2, 3) lies in it: within the
  // outer bounds but outside the border.
  const std::vector<Vec3> notched{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {2, 0, 2}, {0, 0, 4}};
  EXPECT_TRUE(GameTools::IsPointInBorder(notched, {3, 9, 2}));
  EXPECT_TRUE(GameTools::IsPointInBorder(notched, {3.5f, 0, 3}));
  EXPECT_FALSE(GameTools::IsPointInBorder(notched, {2, 0, 3}));
  EXPECT_FALSE(GameTools::IsPointInBorder(notched, {5, 0, 2}));
  EXPECT_FALSE(GameTools::IsPointInBorder(std::span(notched).first(2), {1, 0, 0}));
}

TEST_F(GameToolsTest, ARangedShuffleMovesAllOfItsRangeAndNothingElse) {
  std::set<int> lastValues;
  for (int i = 0; i < 60; ++i) {
    std::vector list{0, 1, 2, 3, 4};
    // Starts at index 2 and asks for 99 elements, so the count has to stop at the end of the list.
    // Over the rounds each of the three movable values must turn up last.
    GameTools::DisruptList(list, 2, 99);
    EXPECT_THAT(std::span(list).first(2), ElementsAre(0, 1));
    EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 2, 3, 4));
    lastValues.insert(list.back());
  }
  EXPECT_THAT(lastValues, ElementsAre(2, 3, 4));
  GameTools::DisruptArray(std::span<int>());
}

TEST_F(GameToolsTest, EachKindOfQueryKeepsItsOwnResultsUpToAHundred) {
  // A row of balls along +z, one a unit apart.
  int balls = 0;
  const auto addBallsUpTo = [&balls](int last) {
    for (; balls < last; ++balls)
      Object::Create("Ball").SetPosition({0, 0, balls + 1.0f}).Add<SphereCollider>(0.25f);
  };
  addBallsUpTo(25);
  EXPECT_EQ(GameTools::OverlapSphereNonAlloc(kZero, 30).size(), 25);
  const std::span<RayHit> rayHits = GameTools::RaycastNonAlloc(kZero, kForward, 200);
  ASSERT_EQ(rayHits.size(), 25);
  const Ref<Collider> nearest = rayHits[0].collider;
  // Reach is 10 + 2.1 + 0.5 + 0.25 = 12.85, so the balls at 11 and 12 are hit and 13 is not; the
  // third is the one at 10, which the sphere overlaps from the start.
  EXPECT_EQ(GameTools::SphereCastNonAlloc({0, 0, 10}, 0.5f, kForward, 2.1f).size(), 3);
  EXPECT_EQ(rayHits[0].collider, nearest) << "a sphere cast overwrote the ray's results";

  addBallsUpTo(150);
  // All 150 balls are in range, but a query returns at most 100.
  EXPECT_EQ(GameTools::OverlapSphereNonAlloc({0, 0, 75}, 100).size(), 100);
  EXPECT_EQ(GameTools::RaycastNonAlloc(kZero, kForward, 200).size(), 100);
  EXPECT_EQ(GameTools::SphereCastNonAlloc(kZero, 0.5f, kForward * 7.0f, 200).size(), 100);
}

TEST_F(GameToolsTest, SortingByRanksIsStableAndRefusesAMismatch) {
  std::vector ranks{2, 1, 2, 0};
  std::vector letters{'c', 'b', 'a', 'd'};
  // Both entries of rank 2 keep their order, 'c' before 'a'.
  GameTools::SortList(ranks, letters);
  EXPECT_THAT(letters, ElementsAre('d', 'b', 'c', 'a'));
  ranks = {1, 0};
  // Two ranks for four letters: the call logs an error and leaves the list alone.
  GameTools::SortList(ranks, letters);
  EXPECT_THAT(letters, ElementsAre('d', 'b', 'c', 'a'));
  EXPECT_EQ(log.Count("排序错误"), 1);
}

TEST_F(GameToolsTest, OnlyWebAddressesAreOpened) {
  for (const char* url : {"file:///etc/passwd", "https://example.com/", "; reboot", ""})
    GameTools::OpenURL(url);
  EXPECT_THAT(Platform::OpenedUrls(), ElementsAre("https://example.com/"));
}

}  // namespace
}  // namespace velmarin
