/*
 * Checks the preference stores: a shared set of tests runs against both the memory store and the
 * SQLite store, and further tests cover what is special to one of them. The shared tests reach a
 * store through the Preferences interface, which the fixture opens from its test parameter. A
 * thread through all of them is that a failed read or write must be told apart from a missing
 * value, and must leave the stored value alone.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/storage/MemoryPreferences.h"
#include "platform/storage/SqlitePreferences.h"
#include "platform/storage/StorageError.h"
#include "tests/support/DamagedFile.h"
#include "tests/support/TempDir.h"

namespace {

using storage::Preferences;

// Both stores must behave alike; each case runs against both.
struct StoreKind {
  // Becomes part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* name;
  std::function<std::unique_ptr<Preferences>(const std::filesystem::path&)> open;
};

class PreferencesContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // GoogleTest builds a new fixture for each test, so the folder is new too and a SQLite store
  // starts out empty.
  std::unique_ptr<Preferences> Open() { return GetParam().open(folder_ / "prefs.sqlite3"); }
  testing_support::TempDir folder_;
};

TEST_P(PreferencesContract, MissingKeysAndOtherKindsGiveTheFallback) {
  auto p = Open();
  EXPECT_FALSE(p->HasKey("bgm"));
  EXPECT_EQ(p->GetString("data"), "");
  EXPECT_EQ(p->GetString("data", "none"), "none");
  EXPECT_EQ(p->GetInt("legal", 7), 7);
  EXPECT_EQ(p->GetFloat("bgm", 1.0f), 1.0f);

  // 0.25 and 1.0 are exact in binary, so the float comparisons here can be exact.
  ASSERT_TRUE(p->SetFloat("bgm", 0.25f));
  EXPECT_TRUE(p->HasKey("bgm"));
  EXPECT_EQ(p->GetFloat("bgm", 1.0f), 0.25f);
  EXPECT_EQ(p->GetInt("bgm", 3), 3) << "a float is not read as an integer";
  EXPECT_EQ(p->GetString("bgm", "x"), "x");
}

// Only a key with nothing under it is absent: a value of another kind is a read that
// failed, which a caller must not take for "nothing stored".
TEST_P(PreferencesContract, ReadStringTellsAbsentFromFoundFromAnotherKind) {
  auto p = Open();
  EXPECT_EQ(p->ReadString("data").status, storage::TextRead::Status::Absent);
  // An empty text is a stored value, so it must read as Found and not as Absent.
  ASSERT_TRUE(p->SetString("data", ""));
  storage::TextRead empty = p->ReadString("data");
  EXPECT_EQ(empty.status, storage::TextRead::Status::Found);
  EXPECT_EQ(empty.value, "");
  ASSERT_TRUE(p->SetString("data", "save"));
  EXPECT_EQ(p->ReadString("data").value, "save");
  // The write changes the kind under the same key, so the next text read meets an integer and
  // reports Failed with the key in its message.
  ASSERT_TRUE(p->SetInt("data", 5));
  storage::TextRead wrong = p->ReadString("data");
  EXPECT_EQ(wrong.status, storage::TextRead::Status::Failed);
  EXPECT_NE(wrong.error.find("\"data\""), std::string::npos) << wrong.error;
  EXPECT_EQ(p->GetInt("data"), 5) << "the value is left as it is";
}

TEST_P(PreferencesContract, WritesReplaceValuesAndKinds) {
  auto p = Open();
  ASSERT_TRUE(p->SetInt("guest", 1));
  // The smallest 32-bit integer. It is written as a difference because 2147483648 does not fit an
  // int, so a minus sign in front would not give an int constant.
  ASSERT_TRUE(p->SetInt("guest", -2147483647 - 1));
  EXPECT_EQ(p->GetInt("guest"), -2147483647 - 1);
  ASSERT_TRUE(p->SetString("guest", "yes"));
  EXPECT_EQ(p->GetString("guest"), "yes");
  EXPECT_EQ(p->GetInt("guest", 5), 5);

  // The length is passed because a string built from the literal alone would stop at the zero byte
  // and keep one byte instead of four.
  std::string bytes("a\0b\xFF", 4);
  ASSERT_TRUE(p->SetString("raw", bytes));
  EXPECT_EQ(p->GetString("raw"), bytes) << "every byte is kept, zero bytes included";
  ASSERT_TRUE(p->SetString("empty", ""));
  EXPECT_TRUE(p->HasKey("empty"));
  EXPECT_EQ(p->GetString("empty", "fallback"), "");
  // 3 << 20 is 3145728 bytes, which checks that a large value comes back whole.
  std::string large(3 << 20, 'q');
  ASSERT_TRUE(p->SetString("data", large));
  EXPECT_EQ(p->GetString("data"), large);
  EXPECT_TRUE(p->Flush());
}

TEST_P(PreferencesContract, DeleteOneKeyAndDeleteAll) {
  auto p = Open();
  ASSERT_TRUE(p->SetString("data", "save"));
  ASSERT_TRUE(p->SetFloat("sfx", 0.5f));
  ASSERT_TRUE(p->SetInt("legal", 1));
  EXPECT_TRUE(p->DeleteKey("sfx"));
  EXPECT_TRUE(p->DeleteKey("never-set")) << "deleting a missing key is not an error";
  EXPECT_FALSE(p->HasKey("sfx"));
  EXPECT_EQ(p->GetString("data"), "save");
  EXPECT_TRUE(p->DeleteAll());
  EXPECT_FALSE(p->HasKey("data"));
  EXPECT_FALSE(p->HasKey("legal"));
  EXPECT_TRUE(p->lastError().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferencesContract,
    ::testing::Values(StoreKind{"Memory",
                                [](const std::filesystem::path&) -> std::unique_ptr<Preferences> {
                                  // The path is ignored, so each Open gives a new empty store. A
                                  // shared test can therefore open its store once but cannot check
                                  // that values outlast it.
                                  return std::make_unique<storage::MemoryPreferences>();
                                }},
                      StoreKind{
                          "Sqlite",
                          [](const std::filesystem::path& file) -> std::unique_ptr<Preferences> {
                            return storage::SqlitePreferences::Open(file);
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

// The inner block closes the first store before the second opens the same file. There is no call
// to Flush, so the writes and the deletion must last without one.
TEST(SqlitePreferencesTest, ValuesSurviveReopening) {
  testing_support::TempDir folder;
  auto file = folder / "prefs.sqlite3";
  {
    auto p = storage::SqlitePreferences::Open(file);
    ASSERT_TRUE(p->SetString("data", "encrypted"));
    ASSERT_TRUE(p->SetInt("legal", 1));
    ASSERT_TRUE(p->SetFloat("bgm", 0.75f));
    ASSERT_TRUE(p->DeleteKey("legal"));
  }
  auto p = storage::SqlitePreferences::Open(file);
  EXPECT_EQ(p->GetString("data"), "encrypted");
  EXPECT_FALSE(p->HasKey("legal"));
  EXPECT_EQ(p->GetFloat("bgm"), 0.75f);
}

TEST(SqlitePreferencesTest, FilesAreReadableByTheOwnerOnly) {
  testing_support::TempDir folder;
  auto file = folder / "prefs.sqlite3";
  // The store has to stay open and have written something before the loop: SQLite normally removes
  // the -wal file when the last connection closes.
  auto p = storage::SqlitePreferences::Open(file);
  ASSERT_TRUE(p->SetString("data", "x"));
  // Recent writes sit in the write-ahead log before they reach the main file, so the log needs the
  // same protection as the database.
  for (const auto& f : {file, std::filesystem::path(file.string() + "-wal")}) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_mode & 0777, 0600u) << f;
  }
}

TEST(SqlitePreferencesTest, ForeignOrMissingFilesAreClearErrors) {
  testing_support::TempDir folder;
  auto file = folder / "prefs.sqlite3";
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // store tries to open the file.
  std::ofstream(file) << "this is not a database, and it must survive being opened";
  try {
    storage::SqlitePreferences::Open(file);
    FAIL() << "a foreign file was opened";
  } catch (const storage::StorageError& e) {
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  // Reads the file back to prove that the refused Open did not replace or change its text.
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "this is not a database, and it must survive being opened");
  // Open does not create a missing parent folder; it reports the failure as an exception.
  EXPECT_THROW(storage::SqlitePreferences::Open(folder / "missing-folder" / "prefs.sqlite3"),
               storage::StorageError);
}

TEST(SqlitePreferencesTest, DamagedPagesAreAFailedReadNotAMissingValue) {
  testing_support::TempDir folder;
  auto file = folder / "prefs.sqlite3";
  {
    // Closing the store at the end of this block lets SQLite move its log into the main file,
    // which is the file damaged next.
    auto p = storage::SqlitePreferences::Open(file);
    ASSERT_TRUE(p->SetInt("legal", 1));
    // SQLite pages hold at most 65536 bytes, so a text of 110000 bytes has to spill onto further
    // pages, away from the small integer.
    ASSERT_TRUE(p->SetString("data", std::string(110000, 's')));  // on pages of its own
  }
  testing_support::DamagePages(file, 5, 20);
  auto p = storage::SqlitePreferences::Open(file);
  EXPECT_EQ(p->GetInt("legal"), 1) << "the rest of the file reads";
  storage::TextRead data = p->ReadString("data");
  EXPECT_EQ(data.status, storage::TextRead::Status::Failed);
  EXPECT_NE(data.error.find(file.string()), std::string::npos) << data.error;
  // Damage elsewhere in the file does not turn a key that was never set into a failed read.
  EXPECT_EQ(p->ReadString("never-set").status, storage::TextRead::Status::Absent);
}

TEST(MemoryPreferencesTest, FailedWritesChangeNothing) {
  storage::MemoryPreferences p;
  ASSERT_TRUE(p.SetString("data", "old"));
  // From here on the writes, the deletion and the flush all report failure, and the old value must
  // still be readable.
  p.FailWrites("disk full");
  EXPECT_FALSE(p.SetString("data", "new"));
  EXPECT_FALSE(p.DeleteAll());
  EXPECT_FALSE(p.Flush());
  EXPECT_EQ(p.lastError(), "disk full");
  EXPECT_EQ(p.GetString("data"), "old");
}

TEST(MemoryPreferencesTest, EachKindOfOperationFailsOnItsOwnAndAnUnusableStoreFailsAll) {
  storage::MemoryPreferences p;
  ASSERT_TRUE(p.SetString("data", "old"));
  // Blocks deletions alone; the write and the flush below still go through.
  p.FailDeletes("locked");
  EXPECT_FALSE(p.DeleteAll());
  EXPECT_TRUE(p.SetString("data", "new")) << "writes still work";
  EXPECT_TRUE(p.Flush());
  p.FailDeletes("");
  p.FailReads("damaged");
  EXPECT_EQ(p.ReadString("data").status, storage::TextRead::Status::Failed);
  EXPECT_EQ(p.ReadString("data").error, "damaged");
  // HasKey answers false although the value is stored, because a failed read leaves it nothing
  // better to say. A caller that must know the difference has to use ReadString.
  EXPECT_FALSE(p.HasKey("data"));
  p.FailReads("");
  // The second FailReads call has lifted the failure, and the value was kept all along.
  EXPECT_EQ(p.GetString("data"), "new");
  // This store fails from the start and gives the same reason for later operations, as a store
  // would whose file could not be opened.
  auto unusable = storage::MemoryPreferences::Unusable("cannot open the file");
  EXPECT_EQ(unusable->ReadString("data").status, storage::TextRead::Status::Failed);
  EXPECT_FALSE(unusable->SetInt("legal", 1));
  EXPECT_FALSE(unusable->Flush());
  EXPECT_EQ(unusable->lastError(), "cannot open the file");
}

}  // namespace
