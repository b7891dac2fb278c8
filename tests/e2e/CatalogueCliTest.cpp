// sorvan-cli list and convert, run as a user runs them.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct CliRun {
  int exitCode = -1;
  std::string out, err;
};

class CatalogueCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sorvan-cli-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  void write(const std::string& name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  std::string read(const std::string& name) const {
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  CliRun cli(const std::string& arguments) const {
    const std::string out = path("stdout.txt"), err = path("stderr.txt");
    const std::string command =
        std::string("'") + SORVAN_CLI_PATH + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    CliRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read("stdout.txt");
    run.err = read("stderr.txt");
    return run;
  }

  std::string quoted(const std::string& name) const {
    std::string text = "'";
    text += path(name);
    text += '\'';
    return text;
  }

  fs::path folder_;
};

const std::string kDoor = "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!?!5!";
const std::string kBeep = "S:Be\xE9p!1!Delayms 100\xB6V1 = 5\xB6!2!";  // "Beép", 8-bit

}  // namespace

TEST_F(CatalogueCliTest, ListShowsPortAndEntriesInUtf8) {
  write("a.cfg", "[port]\r\nPortCom = COM7\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\nItem2=" + kBeep +
                     "\r\nItem3=T:A!B!1!!2!!3!0!4!?!5!\r\nItem5=T:Lost!1!\r\n");
  const CliRun run = cli("list " + quoted("a.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "port: COM7\n1\tT\tDoor\n2\tS\tBe\xC3\xA9p\n3\tT\tA!B\n");
}

TEST_F(CatalogueCliTest, ListReadsPlainRecordListsByTheLowerCaseIniName) {
  const std::string list = kDoor + "\r\n\r\n" + kBeep + "\n";
  write("setup.ini", list);
  write("setup.INI", list);
  CliRun run = cli("list " + quoted("setup.ini"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "port: COM1\n1\tT\tDoor\n2\tS\tBe\xC3\xA9p\n");
  run = cli("list " + quoted("setup.INI"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "port: COM1\n");
}

TEST_F(CatalogueCliTest, ListRefusesMissingFilesAndBadPorts) {
  for (const char* name : {"none.cfg", "none.ini"}) {
    const CliRun run = cli(std::string("list ") + quoted(name));
    EXPECT_EQ(run.exitCode, 1) << name;
    EXPECT_EQ(run.out, "") << name;
    EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
  }
  write("bad.cfg", "[PORT]\r\nPortCom=COMA\r\n[LIST]\r\nItem1=" + kDoor + "\r\n");
  const CliRun run = cli("list " + quoted("bad.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("COMA"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("bad.cfg"), std::string::npos) << run.err;
  EXPECT_EQ(cli("list").exitCode, 2);
  EXPECT_EQ(cli("list a b").exitCode, 2);
}

TEST_F(CatalogueCliTest, ConvertSavesAsTheProgramKeepingOutsOtherSections) {
  write("in.ini", kDoor + "\r\n" + kBeep + "\r\n");
  write("out.cfg", "[LIST]\r\nItem1=T:Old!1!\r\n[NOTES]\r\nbench = 3\r\n");
  CliRun run = cli("convert " + quoted("in.ini") + " " + quoted("out.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(read("out.cfg"),
            "[NOTES]\r\nbench=3\r\n\r\n[PORT]\r\nPortCom=COM1\r\n\r\n[LIST]\r\nItem1=" + kDoor +
                "\r\nItem2=" + kBeep + "\r\n\r\n");

  write("in.cfg", "[PORT]\r\nPortCom=COM12\r\n");
  run = cli("convert " + quoted("in.cfg") + " " + quoted("new.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(read("new.cfg"), "[PORT]\r\nPortCom=COM12\r\n\r\n");
}

TEST_F(CatalogueCliTest, ConvertLeavesOutUntouchedWhenInCannotBeLoaded) {
  const std::string before = "[PORT]\r\nPortCom=COM2\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n\r\n";
  write("out.cfg", before);
  write("bad.cfg", "[PORT]\r\nPortCom=COM\r\n");
  CliRun run = cli("convert " + quoted("bad.cfg") + " " + quoted("out.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(run.err.empty());
  EXPECT_EQ(read("out.cfg"), before);

  run = cli("convert " + quoted("none.cfg") + " " + quoted("fresh.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(fs::exists(path("fresh.cfg")));

  write("in.cfg", "[PORT]\r\nPortCom=COM3\r\n");
  run = cli("convert " + quoted("in.cfg") + " " + quoted("no/such/folder.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("folder.cfg"), std::string::npos) << run.err;
  EXPECT_EQ(cli("convert " + quoted("in.cfg")).exitCode, 2);
}
