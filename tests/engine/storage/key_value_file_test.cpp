/*
 * Saves an encrypted key-value file into a temporary folder, disturbs it, and checks what a later
 * reader gets back. FailingDisk numbers the disk steps that change something and fails a chosen
 * one, so a test can walk through a save step by step. Files written by one KeyValueFile are read
 * by a new one, as after a restart. Small numbers tell the versions apart: 1 is the previous file,
 * 2 the last, 3 and above are later saves.
 */
#include "engine/storage/key_value_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace velmarin {
namespace {

using testing::AnyOf;

// Fails its nth step; a write that fails leaves half its bytes. When killed, no later step happens either.
class FailingDisk final : public Disk {
 public:
  FailingDisk(int failingStep, bool isKilled) : failingStep_(failingStep), isKilled_(isKilled) {}

  // steps_ counts the steps tried, so with failingStep_ at 5 a save of five steps leaves it at 5
  // and the answer is false.
  bool HasFailed() const { return steps_ > failingStep_; }

  Result<> Write(const Path& file, std::string_view bytes) override {
    // This must look at steps_ before Fails() moves it on. The half is written through the real
    // disk, so the torn file is there to be found.
    if (steps_ == failingStep_) std::ignore = Disk::Write(file, bytes.substr(0, bytes.size() / 2));
    return Fails() ? kFailure : Disk::Write(file, bytes);
  }
  // A sync that succeeds does nothing but take its number.
  Result<> Sync(const Path& /*path*/) override { return Fails() ? kFailure : Result<>(); }
  Result<> Rename(const Path& from, const Path& to) override {
    return Fails() ? kFailure : Disk::Rename(from, to);
  }
  Result<> Remove(const Path& file) override { return Fails() ? kFailure : Disk::Remove(file); }

 private:
  static inline const Failure kFailure{"the disk is full"};

  // Steps are numbered from 0. With failingStep_ at 1, step 0 works and step 1 fails; step 2 works
  // again unless the disk is killed.
  bool Fails() {
    const int step = steps_++;
    return step == failingStep_ || (isKilled_ && step > failingStep_);
  }

  int failingStep_;
  bool isKilled_;
  int steps_ = 0;
};

// A JSON object of one key whose value opens with `opening` to `depth` levels in all, such as
// {"a":[[[]]]}, or {"a":{"a":{"a":{}}}}.
std::string Nested(int depth, char opening) {
  const bool isObject = opening == '{';
  std::string text = "{";
  // A key is needed at each level of an object, but for arrays only at the first, since elements
  // have no names.
  for (int level = 1; level < depth; ++level) text += isObject ? "\"a\":{" : (level == 1 ? "\"a\":[" : "[");
  // The outermost brace is closed apart, hence one closer fewer than the depth; a depth of 1 gives
  // {}.
  text.append(depth - 1, isObject ? '}' : ']');
  return text + "}";
}

class KeyValueFileTest : public testing::Test {
 protected:
  // No test saves this number, so it can only mean that nothing was read.
  static constexpr int kNothing = -1;

  KeyValueFile Open(Disk& disk = Disk::Device()) const { return {folder->Path(), "Save", "password", disk}; }
  Disk::Path PathOf(std::string_view name) const { return folder->Path() / name; }
  std::string BytesOf(std::string_view name) const { return *Disk::Read(PathOf(name)); }
  void Overwrite(std::string_view name, std::string_view bytes) const {
    ASSERT_TRUE(Disk::Device().Write(PathOf(name), bytes));
  }

  static bool Save(KeyValueFile& file, int number) {
    file.Set("number", number);
    return static_cast<bool>(file.Store());
  }
  // Leaves 2 in the file and 1 in the version before it.
  void StartWithTwoVersions() {
    // A new folder for each call keeps the files of an earlier round out of the next one.
    folder.emplace();
    KeyValueFile file = Open();
    ASSERT_TRUE(Save(file, 1) && Save(file, 2));
  }
  // A kill at any moment leaves what tells it from a loss.
  int NumberAfterRestart() const {
    KeyValueFile file = Open();
    // The result may be ignored: after a failed load the number is kNothing, which no caller
    // accepts.
    file.Load();
    EXPECT_FALSE(file.FoundLastMissing());
    return file.Get("number", kNothing);
  }

  LogCapture log;
  std::optional<TempFolder> folder{std::in_place};
};

TEST_F(KeyValueFileTest, NothingReachesTheDiskBeforeStoreAndNothingInTheClear) {
  KeyValueFile file = Open();
  file.Set("名字", std::string("the \"robot\""));
  EXPECT_FALSE(file.Exists());
  ASSERT_TRUE(file.Store());
  const std::string first = BytesOf("Save");
  EXPECT_THAT(first, testing::Not(testing::HasSubstr("robot")));
  // The values are the same as before, so only a fresh nonce can make the bytes differ.
  ASSERT_TRUE(file.Store());
  EXPECT_NE(BytesOf("Save"), first) << "a nonce was used twice";

  KeyValueFile again = Open();
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.Get("名字", std::string()), "the \"robot\"");
  EXPECT_FALSE(again.FoundDamage());
}

TEST_F(KeyValueFileTest, AChangeToAnyByteOrAnotherPasswordIsNoticed) {
  const FileCipher cipher("password");
  const std::string sealed = *cipher.Seal("{\"wood\":12}");
  // The unaltered text has to open, or the refusals below would prove nothing.
  ASSERT_TRUE(cipher.Open(sealed));
  EXPECT_FALSE(FileCipher("Password").Open(sealed));
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string altered = sealed;
    altered[i] ^= 1;
    EXPECT_FALSE(cipher.Open(altered)) << i;
    // Cuts the text to its first i bytes, from none at all to all but the last.
    EXPECT_FALSE(cipher.Open(sealed.substr(0, i))) << i;
  }
}

TEST_F(KeyValueFileTest, WhicheverStepOfAWriteFailsAWholeSaveIsLeft) {
  for (const bool isKilled : {false, true}) {
    // The loop has no bound of its own; it ends at the first step number that a whole save never
    // reaches.
    for (int step = 0;; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step << (isKilled ? ", killed" : ", failed"));
      StartWithTwoVersions();
      FailingDisk disk(step, isKilled);
      KeyValueFile file = Open(disk);
      const bool isSaved = Save(file, 3);
      if (!disk.HasFailed()) {
        EXPECT_EQ(step, 5) << "write, sync, keep the old, put in place, sync the folder";
        break;
      }
      EXPECT_FALSE(isSaved);
      // Either the last save or the new one may be found, but not 1, which would mean that a
      // version was lost.
      EXPECT_THAT(NumberAfterRestart(), AnyOf(2, 3));
      if (isKilled) continue;
      EXPECT_TRUE(Disk::Exists(PathOf("Save")));
      // The same file object goes on after the failure. The failing step lies behind it, so this
      // save must succeed.
      EXPECT_TRUE(Save(file, 4));
      EXPECT_EQ(NumberAfterRestart(), 4);
    }
  }
  // Half-written bytes must never have been taken for the save itself.
  EXPECT_EQ(log.Count("damaged"), 0);
}

TEST_F(KeyValueFileTest, ADamagedFileIsSetAsideAndThePreviousOneUsed) {
  // In turn: empty, not encrypted, JSON cut short, JSON that is no object, another password, and
  // two texts nested far beyond the bound, where a reader that calls itself for each level could
  // run out of stack.
  const std::string damages[] = {"",
                                 "rubbish",
                                 *FileCipher("password").Seal("{\"number\":"),
                                 *FileCipher("password").Seal("[1]"),
                                 *FileCipher("other").Seal("{}"),
                                 *FileCipher("password").Seal("{\"number\":" + Nested(100'000, '[') + "}"),
                                 *FileCipher("password").Seal(Nested(200'000, '{'))};
  StartWithTwoVersions();
  int count = 0;
  for (const std::string& damage : damages) {
    Overwrite("Save", damage);
    KeyValueFile file = Open();
    ASSERT_TRUE(file.Load());
    EXPECT_TRUE(file.FoundDamage());
    EXPECT_EQ(file.Get("number", kNothing), 1);
    // Puts 2 back in the file while 1 stays in the version before it, so the next round starts
    // from the same state.
    ASSERT_TRUE(Save(file, 2));
    // The number rises with each damaged file, so an earlier one is not replaced.
    EXPECT_EQ(BytesOf(fmt::format("Save.damaged-{}", ++count)), damage);
  }
}

TEST_F(KeyValueFileTest, ValuesNestedAsDeepAsTheBoundAreReadAndDeeperOnesAreDamage) {
  for (const char opening : {'[', '{'}) {
    for (const int depth : {kDeepestJson, kDeepestJson + 1}) {
      SCOPED_TRACE(testing::Message() << opening << depth);
      Overwrite("Save", *FileCipher("password").Seal(Nested(depth, opening)));
      KeyValueFile file = Open();
      file.Load();
      EXPECT_EQ(file.FoundDamage(), depth > kDeepestJson);
      if (depth == kDeepestJson) {
        ASSERT_TRUE(file.Store());
        KeyValueFile written = Open();
        written.Load();
        EXPECT_FALSE(written.FoundDamage()) << "what was read is written back readable";
      }
      // The bound itself is still allowed. The log is cleared after each round, or the counts
      // would add up.
      EXPECT_EQ(log.Count("more than 512 deep"), depth == kDeepestJson ? 0 : 1);
      log.Clear();
    }
  }
}

TEST_F(KeyValueFileTest, AKillWhileRecoveringLosesNeitherThePreviousFileNorTheDamagedOne) {
  for (int step = 0;; ++step) {
    SCOPED_TRACE(step);
    StartWithTwoVersions();
    Overwrite("Save", "rubbish");
    FailingDisk disk(step, /*isKilled=*/true);
    KeyValueFile file = Open(disk);
    EXPECT_TRUE(file.Load());
    Save(file, 3);
    // The 2 was lost to the rubbish, so the previous 1 is the best that can be left.
    EXPECT_THAT(NumberAfterRestart(), AnyOf(1, 3));
    // If the kill came before the file was set aside, the load inside NumberAfterRestart has done
    // it by now, so this check must follow it.
    EXPECT_EQ(BytesOf("Save.damaged-1"), "rubbish");
    // Leaving only here means that the round without a failure is checked as well.
    if (!disk.HasFailed()) break;
  }
}

TEST_F(KeyValueFileTest, ADamagedFileThatCouldNotBeMovedIsStillNotOverwritten) {
  StartWithTwoVersions();
  Overwrite("Save", "rubbish");
  FailingDisk disk(1, /*isKilled=*/false);
  KeyValueFile file = Open(disk);
  ASSERT_TRUE(file.Load());
  // Only the second step fails and later ones work, so both saves succeed. Two are made because
  // each moves the versions on by one, and the damaged bytes must not be pushed out by that.
  ASSERT_TRUE(Save(file, 3) && Save(file, 4));
  EXPECT_EQ(BytesOf("Save.damaged-1"), "rubbish");
}

TEST_F(KeyValueFileTest, AFileLostFromOutsideLeavesThePreviousOneToReadAndSaysSo) {
  StartWithTwoVersions();
  std::filesystem::remove(PathOf("Save"));
  KeyValueFile file = Open();
  // The previous version alone is enough for the save to exist.
  EXPECT_TRUE(file.Exists());
  ASSERT_TRUE(file.Load());
  EXPECT_EQ(file.Get("number", kNothing), 1);
  EXPECT_TRUE(file.FoundLastMissing());
  EXPECT_FALSE(file.FoundDamage());
  ASSERT_TRUE(Save(file, 2) && Save(file, 3));
  EXPECT_EQ(NumberAfterRestart(), 3);

  for (const char* name : {"Save", "Save.previous"}) std::filesystem::remove(PathOf(name));
  EXPECT_FALSE(Open().Exists()) << "deleted whole, on purpose";
}

TEST_F(KeyValueFileTest, AFailureCarriesTheSystemsErrorForThePlayersWord) {
  // On Linux this device refuses all writes as if the disk were full.
  const Result<> full = Disk::Device().Write("/dev/full", "bytes");
  ASSERT_FALSE(full);
  EXPECT_EQ(Disk::RefusalOf(full.Error()), Disk::Refusal::NoRoom);

  // A folder in place of the new file makes the write fail, and its content keeps a plain remove
  // from clearing it.
  std::filesystem::create_directories(PathOf("Save.new") / "in the way");
  KeyValueFile file = Open();
  const Result<> stored = file.Store();
  ASSERT_FALSE(stored);
  EXPECT_EQ(stored.Error().error, std::errc::is_a_directory);
  EXPECT_EQ(Disk::RefusalOf(stored.Error()), Disk::Refusal::Other);
  EXPECT_EQ(Disk::RefusalOf(Failure{"it cannot be encrypted"}), Disk::Refusal::Other);
}

TEST_F(KeyValueFileTest, AValueOfTheWrongShapeCountsAsMissing) {
  KeyValueFile file = Open();
  file.Set("list", Json::array({1, "two"}));
  // This is 2147483648, one more than a 32-bit int holds, so it must not come back cut down.
  file.Set("count", 1LL << 31);
  // One wrong element spoils the whole list; the 1 before it is not returned alone.
  EXPECT_EQ(file.Get("list", std::vector{7}), std::vector{7});
  EXPECT_EQ(file.Get("count", 7), 7);
  EXPECT_EQ(log.Count(R"(list[1]: "two" is not a whole number)"), 1);
}

}  // namespace
}  // namespace velmarin
