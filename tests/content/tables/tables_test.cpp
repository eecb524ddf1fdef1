/*
 * Loads the registered configuration tables through Assets and checks the entries that are looked
 * up by key, then feeds small JSON texts to ParseTable to check what it accepts and how it words a
 * mistake. RegisterContent runs in the fixture's constructor, so tables and sprites can be loaded
 * by key in each test. Parsed texts go by the name t.json, which is why the expected messages
 * begin with it.
 */
#include <gmock/gmock.h>

#include "content/content.h"
#include "content/islands/islands.h"
#include "content/tables/table_reader.h"
#include "core/config/human_image_config.h"
#include "core/config/human_task_config.h"
#include "core/config/random_human_name.h"
#include "core/config/resource_group.h"
#include "core/config/resource_image_config.h"
#include "core/config/task_config.h"
#include "support/engine_fixture.h"

namespace velmarin {
namespace {

using testing::ElementsAre;

class TablesTest : public EngineFixture {
 protected:
  TablesTest() { RegisterContent(); }

  template <class T>
  static std::string MistakeIn(std::string_view text) {
    const Result<T> table = ParseTable<T>("t.json", text);
    // Error is read only after a failure; a text that parses gives "none", which matches no
    // expected message.
    return table ? "none" : table.Error().reason;
  }
  static std::vector<int> TaskIds(std::string_view key) {
    std::vector<int> ids;
    for (const Task& task : Assets::Load<TaskConfig>(key).Keep()->tasks) ids.push_back(task.id);
    return ids;
  }
};

TEST_F(TablesTest, EveryKindHasItsOwnPictureAndAName) {
  const auto check = [](const auto& configDic, auto kinds) {
    for (const auto& kind : kinds) {
      // This stops the check of one table before at() would throw for the missing kind.
      ASSERT_TRUE(configDic.contains(kind.value)) << kind.name;
      // The name of the kind is the name of its icon: Wood needs the sprite Icons/Wood.
      EXPECT_EQ(configDic.at(kind.value).sprite, *Assets::Load<Sprite>(fmt::format("Icons/{}", kind.name)));
      EXPECT_NE(configDic.at(kind.value).title, "");
    }
  };
  check(Assets::Load<ResourceImageConfig>("ResourceImageConfig")->configDic, MembersOf(ResourcesType{}));
  check(Assets::Load<HumanImageConfig>("HumanImageConfig")->configDic, MembersOf(HumanType{}));
}

TEST_F(TablesTest, TheTablesHoldTheKeysThatTheCodeReliesOn) {
  EXPECT_THAT(TaskIds("TaskConfig"), testing::UnorderedElementsAre(0, 10, 20, 30, 40, 50, 60, 70, 80, 85, 90,
                                                                   100, 110, 120, 130, 140, 150));
  EXPECT_THAT(TaskIds("DailyTaskConfig"), ElementsAre(0, 1, 2, 3));

  const auto requests = Assets::Load<HumanTaskConfig>("HumanTaskConfig");
  for (int index = 0; index <= 7; ++index) EXPECT_NE(requests->mainTasks.at(index).completeText, "");
  // Eleven entries and the eleven indexes looked up below leave no room for a stray one.
  ASSERT_EQ(requests->randomTasks.size(), 11);
  for (int index = 0; index <= 10; ++index) EXPECT_FALSE(requests->randomTasks.at(index).items.empty());

  EXPECT_GT(Assets::Load<EconomyConfig>("EconomyConfig")->recycleItems.size(), 1);
  EXPECT_NE(Assets::Load<RandomHumanName>("RandomHumanName")->GetRandomName().ToString(), "");
}

// A main request is asked on its own island, a random one wherever villagers live.
TEST_F(TablesTest, ARequestNamesNoIslandThatItCanBeAskedOn) {
  const auto requests = Assets::Load<HumanTaskConfig>("HumanTaskConfig");
  for (const IslandDesign& design : IslandDesigns()) {
    const IslandPlan& island = design.plan;
    std::vector<const HumanTaskConfigItem*> asked;
    // Zero is a valid request, so only a negative number means that the island has none.
    if (island.mainRequest >= 0) asked.push_back(&requests->mainTasks.at(island.mainRequest));
    if (island.villagers > 0) {
      for (const auto& [index, request] : requests->randomTasks) asked.push_back(&request);
    }
    for (const HumanTaskConfigItem* request : asked) {
      EXPECT_EQ(request->des.find(island.islandName), std::string::npos)
          << request->des << " on " << island.islandName;
    }
  }
}

TEST_F(TablesTest, TheTablesThatTheGameDoesNotReadCanStillBeWritten) {
  // The text key "1,0,-1" becomes the index {1, 0, -1}, and the names in the list become enum
  // values.
  const auto yields = ParseTable<IslandResourceConfig>(
      "t.json", R"({"IslandResourceConfigs": {"1,0,-1": {"group": ["Wood", "Coral"]}}})");
  ASSERT_TRUE(yields) << yields.Error().reason;
  EXPECT_THAT(yields->IslandResourceConfigs.at({1, 0, -1}).group,
              ElementsAre(ResourcesType::Wood, ResourcesType::Coral));

  const auto shop = ParseTable<ShopExchangeItems>(
      "t.json", R"({"items": [{"itemA": "Plank", "itemB": "Iron", "proportion": 3}]})");
  ASSERT_TRUE(shop) << shop.Error().reason;
  EXPECT_EQ(shop->items.at(0).itemB, ResourcesType::Iron);
  EXPECT_EQ(shop->items.at(0).proportion, 3);
}

TEST_F(TablesTest, AMistakeIsReportedWithItsFileEntryAndValue) {
  // Entries are counted from 0, so the second one, with the misspelt type, is group[1].
  EXPECT_EQ(
      MistakeIn<ResourceGroup>(R"({"group": [{"type": "Wood", "count": 1}, {"type": "Wod", "count": 1}]})"),
      R"(t.json: group[1].type: "Wod" is not one of the names that can stand here)");
  EXPECT_EQ(MistakeIn<ResourceGroup>(R"({"group": [{"type": "Wood", "count": 1.5}]})"),
            "t.json: group[0].count: 1.5 is not a whole number that fits 32 bits");
  // A missing field has no place of its own, so the path ends at the entry that lacks it.
  EXPECT_EQ(MistakeIn<ResourceGroup>(R"({"group": [{"type": "Wood"}]})"),
            R"(t.json: group[0]: "count" is missing)");
  EXPECT_EQ(MistakeIn<ResourceGroup>(R"({"group": [], "grup": []})"), R"(t.json: "grup" is not a field)");
  EXPECT_EQ(MistakeIn<ResourceImageConfig>(R"({"configDic": {"Egg": {"sprite": "Icons/Hen"}}})"),
            R"(t.json: configDic.Egg.sprite: "Icons/Hen" is not the key of an asset of this kind)");
  EXPECT_EQ(MistakeIn<std::vector<Color>>(R"(["#12345G"])"),
            R"(t.json: [0]: "#12345G" is not a colour written as #RRGGBB)");
  EXPECT_THAT(MistakeIn<ResourceGroup>("{\n\"group\": [,]}"), testing::MatchesRegex("t.json: .*line 2.*"));
  // The brackets are balanced, so depth is the only reason to refuse this text. It has to be
  // refused with a message, where a reader that called itself for each level could run out of
  // stack.
  EXPECT_EQ(
      MistakeIn<ResourceGroup>(R"({"group": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}"),
      "t.json: it nests arrays and objects more than 512 deep");
}

}  // namespace
}  // namespace velmarin
