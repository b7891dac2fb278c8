/*
 * Checks loading and saving of configuration files through an in-memory FileAccess, so every
 * outcome of a read or a save can be staged without touching disk. MemoryFiles serves content from
 * one map, reports paths in a second map as unreadable with the stored reason, and can refuse
 * saves while counting each attempt. The tests cover how a missing, an unreadable and a readable
 * file are told apart, and how the chosen file's extension picks plain list or configuration. They
 * also cover how a save merges with the file already there, and how a checked save refuses records
 * that would not load back unchanged.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/ConfigStore.h"

using namespace sorvan::catalogue;

namespace {

using Records = std::vector<std::string>;

// Files in memory; a path in `unreadable` exists but cannot be read, saves can be refused.
class MemoryFiles : public FileAccess {
 public:
  std::map<std::string, std::string> files;
  // Maps a path to the reason text that read() returns. read() checks this map before files, so a
  // path in both reads as unreadable.
  std::map<std::string, std::string> unreadable;
  bool refuseSaves = false;
  // Counts every call to save, refused ones included, so a test can prove that no write was
  // attempted.
  int saves = 0;

  FileRead read(const std::string& path) override {
    if (auto it = unreadable.find(path); it != unreadable.end()) {
      return {FileRead::Status::Unreadable, {}, it->second};
    }
    auto it = files.find(path);
    if (it == files.end()) return {FileRead::Status::Missing, {}, "No such file or directory"};
    return {FileRead::Status::Ok, it->second, {}};
  }

  bool save(const std::string& path, std::string_view bytes, std::string& error) override {
    ++saves;
    if (refuseSaves) {
      error = "No space left on device";
      return false;
    }
    files[path] = std::string(bytes);
    return true;
  }
};

// Used as a record line that the tests only compare and never take apart.
const std::string kDoor = "T:Door!1!!2!!3!0!4!?!5!";

}  // namespace

TEST(ConfigStore, LoadDistinguishesMissingUnreadableAndRead) {
  MemoryFiles files;
  // CRLF-separated sections: PortCom=COM4 must come back as port 4, and Item1 as the single
  // record.
  files.files["a.cfg"] = "[PORT]\r\nPortCom=COM4\r\n[LIST]\r\nItem1=" + kDoor + "\r\n";
  files.unreadable["locked.cfg"] = "Permission denied";

  const ConfigLoad read = loadConfigFile(files, "a.cfg", "a.cfg");
  EXPECT_EQ(read.code, 0);
  EXPECT_EQ(read.config.port, 4);
  EXPECT_EQ(read.config.records, Records{kDoor});

  // A missing file is not an error: it gives code 1 with no port and no records.
  const ConfigLoad missing = loadConfigFile(files, "none.cfg", "none.cfg");
  EXPECT_EQ(missing.code, 1);
  EXPECT_FALSE(missing.config.port);
  EXPECT_TRUE(missing.config.records.empty());

  try {
    loadConfigFile(files, "locked.cfg", "locked.cfg");
    ADD_FAILURE() << "an unreadable file was taken as read";
  } catch (const ConfigError& error) {
    // The refusal quotes the shown name and appends the reason text stored for that path.
    EXPECT_STREQ(error.what(), "Cannot open file \"locked.cfg\". Permission denied");
  }
}

TEST(ConfigStore, ChosenFileFollowsTheLoadMenuRule) {
  MemoryFiles files;
  // The blank line between the two records is dropped when the file is read as a plain list.
  const std::string list = kDoor + "\r\n\r\nS:B!1!!2!\r\n";
  files.files["setup.ini"] = list;
  // The same content sits under an upper-case extension. Only the lower-case .ini name is taken as
  // a plain list; the other is parsed as a configuration and refused.
  files.files["setup.INI"] = list;

  const ChosenFileLoad plain = loadChosenFile(files, "setup.ini", "setup.ini");
  EXPECT_TRUE(plain.found);
  EXPECT_TRUE(plain.plainList);
  EXPECT_FALSE(plain.port);  // the port is not touched
  EXPECT_EQ(Records(plain.records.begin(), plain.records.end()), (Records{kDoor, "S:B!1!!2!"}));

  // Read as a configuration, a plain list is no configuration at all.
  EXPECT_THROW(loadChosenFile(files, "setup.INI", "setup.INI"), ConfigError);

  // A missing .cfg is reported as not found, but a missing .ini throws.
  EXPECT_FALSE(loadChosenFile(files, "gone.cfg", "gone.cfg").found);
  EXPECT_THROW(loadChosenFile(files, "gone.ini", "gone.ini"), ConfigError);
}

TEST(ConfigStore, SaveKeepsTheFilesOtherSettings) {
  MemoryFiles files;
  files.files["b.cfg"] = "[LIST]\r\nItem1=T:Old!1!\r\n[NOTES]\r\nbench=3\r\n";
  std::string error;
  ASSERT_TRUE(saveConfigFile(files, "b.cfg", 7, Records{kDoor}, error)) << error;
  // The [NOTES] section stays first and the old [LIST] is replaced. Each written section ends with
  // a blank line.
  EXPECT_EQ(files.files["b.cfg"],
            "[NOTES]\r\nbench=3\r\n\r\n[PORT]\r\nPortCom=COM7\r\n\r\n[LIST]\r\nItem1=" + kDoor +
                "\r\n\r\n");
  ASSERT_TRUE(saveConfigFile(files, "new.cfg", 0, Records{}, error)) << error;
  // With no records, no [LIST] section is written at all, and port 0 still writes COM0.
  EXPECT_EQ(files.files["new.cfg"], "[PORT]\r\nPortCom=COM0\r\n\r\n");
}

TEST(ConfigStore, SaveNeverOverwritesWhatItCouldNotRead) {
  MemoryFiles files;
  files.unreadable["locked.cfg"] = "Permission denied";
  std::string error;
  // An unreadable file is never overwritten: save is not called, and the reason reaches the error
  // text.
  EXPECT_FALSE(saveConfigFile(files, "locked.cfg", 1, Records{kDoor}, error));
  EXPECT_EQ(files.saves, 0);
  EXPECT_NE(error.find("Permission denied"), std::string::npos);

  files.refuseSaves = true;
  error.clear();
  EXPECT_FALSE(saveConfigFile(files, "c.cfg", 1, Records{kDoor}, error));
  // A refused save passes the file layer's message through unchanged.
  EXPECT_EQ(error, "No space left on device");
}

TEST(ConfigStore, CheckedSaveWritesOnlyWhatLoadsAgainAsTheSameCatalogue) {
  using Views = std::vector<std::string_view>;
  const std::string before = "[PORT]\r\nPortCom=COM2\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n\r\n";
  std::vector<std::string> many;
  // Builds 10001 distinct records, one past the 10,000 a configuration file keeps.
  for (int n = 1; n <= 10001; ++n) many.push_back("T:F" + std::to_string(n) + "!1!");
  struct Case {
    Views records;
    const char* refusal;  // nullptr: written
  };
  const Case cases[] = {
      {Views{kDoor, "S:B!1!!2!"}, nullptr},
      {Views(many.begin(), many.end() - 1), nullptr},
      // One more would be written and then never loaded again.
      {Views(many.begin(), many.end()),
       "has 10001 entries and a configuration file keeps only 10,000"},
      // Values are trimmed on load: the blanks would be lost.
      {Views{kDoor, " T:a!1!"}, "entry 2 would read back as \"T:a!1!\""},
      // An empty value ends the list on load.
      {Views{kDoor, "\t", kDoor}, "1 of the 3 entries would load again"},
  };
  for (const Case& c : cases) {
    MemoryFiles files;
    files.files["out.cfg"] = before;
    std::string error;
    // Port 3 differs from the COM2 already in the file, so a successful save shows on reload.
    const bool saved = saveConfigFileChecked(files, "out.cfg", 3, c.records, error);
    EXPECT_EQ(saved, c.refusal == nullptr) << error;
    if (c.refusal == nullptr) {
      const LoadedConfig again = parseConfigFile(files.files["out.cfg"], "out.cfg");
      EXPECT_EQ(again.port, 3);
      EXPECT_EQ(again.records, Records(c.records.begin(), c.records.end()));
      continue;
    }
    // A refusal never calls save and leaves the file byte for byte as it was.
    EXPECT_EQ(files.saves, 0);
    EXPECT_EQ(files.files["out.cfg"], before);
    EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
    // Every refusal names the file in quotes.
    EXPECT_NE(error.find("\"out.cfg\""), std::string::npos) << error;
  }
}
