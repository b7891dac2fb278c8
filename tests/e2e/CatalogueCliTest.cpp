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

// exitCode stays -1 when the shell did not exit normally, for example when it was killed by a
// signal.
struct CliRun {
  int exitCode = -1;
  std::string out, err;
};

class CatalogueCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sorvan-cli-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates a fresh directory. A failure stops the test
    // before any file is written.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  // Removes the folder with every file in it, including the captured stdout.txt and stderr.txt.
  void TearDown() override { fs::remove_all(folder_); }

  std::string path(const std::string& name) const { return (folder_ / name).string(); }

  void write(const std::string& name, const std::string& bytes) const {
    // The temporary stream is flushed and closed at the end of this statement, so the file is
    // complete before the tool reads it. Binary mode keeps each \r\n exactly as written.
    std::ofstream(path(name), std::ios::binary) << bytes;
  }

  std::string read(const std::string& name) const {
    // A missing file yields an empty string, because nothing is copied into the buffer.
    std::ifstream in(path(name), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }

  // `shellBefore` runs in the same shell first (a ulimit).
  CliRun cli(const std::string& arguments, const std::string& shellBefore = {}) const {
    const std::string out = path("stdout.txt"), err = path("stderr.txt");
    // The command runs through the shell with the tool's path in single quotes, and both output
    // streams go to files in the test folder. Tests must therefore not use the names stdout.txt or
    // stderr.txt for their own files.
    const std::string command =
        shellBefore + "'" + SORVAN_CLI_PATH + "' " + arguments + " >'" + out + "' 2>'" + err + "'";
    const int status = std::system(command.c_str());
    CliRun run;
    // WEXITSTATUS is only meaningful after a normal exit, so anything else is reported as -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read("stdout.txt");
    run.err = read("stderr.txt");
    return run;
  }

  std::string quoted(const std::string& name) const {
    // Single quotes make the shell pass the temporary path as one argument.
    std::string text = "'";
    text += path(name);
    text += '\'';
    return text;
  }

  fs::path folder_;
};

// A T record whose name runs up to "!1!" and whose fields lie between the numbered markers. list
// prints it as "1\tT\tDoor".
const std::string kDoor = "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!?!5!";
const std::string kBeep = "S:Be\xE9p!1!Delayms 100\xB6V1 = 5\xB6!2!";  // "Beép", 8-bit

}  // namespace

TEST_F(CatalogueCliTest, ListShowsPortAndEntriesInUtf8) {
  // The lower-case "[port]" header and the blanks around '=' are accepted. Item3's name "A!B"
  // keeps its '!' because it ends only at "!1!". Item5, which follows the absent Item4, does not
  // appear in the output.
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
  // The same bytes are read as a plain record list under the lower-case .ini name. The blank line
  // is skipped, and the port defaults to COM1.
  CliRun run = cli("list " + quoted("setup.ini"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "port: COM1\n1\tT\tDoor\n2\tS\tBe\xC3\xA9p\n");
  // Read as a configuration, a plain list is none: refused, not an empty catalogue.
  run = cli("list " + quoted("setup.INI"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("setup.INI\" is not a Sorvan configuration file"), std::string::npos)
      << run.err;
}

TEST_F(CatalogueCliTest, FilesThatAreNoCatalogueAreRefusedEverywhere) {
  std::string random;
  std::uint32_t state = 12345;
  // A fixed seed and fixed multiplier make the same 4096 bytes every run, taken from the top byte
  // of the state.
  for (int i = 0; i < 4096; ++i) {
    state = state * 1103515245u + 12345u;
    random += static_cast<char>(state >> 24);
  }
  write("random.cfg", random);
  write("random.ini", random);
  // The length is given because the bytes contain NULs, where the plain char-pointer constructor
  // would stop.
  write("utf16.cfg", std::string("\xFF\xFE[\0P\0O\0R\0T\0]\0\r\0\n\0", 18));
  write("letter.ini", "Dear bench,\r\nplease keep these frames.\r\n");
  const std::string before = "[PORT]\r\nPortCom=COM2\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n\r\n";
  for (const char* name : {"random.cfg", "random.ini", "utf16.cfg", "letter.ini"}) {
    SCOPED_TRACE(name);
    write("out.cfg", before);
    // list, convert and send must all refuse the file in the same way: exit 1, nothing on stdout,
    // and a message naming the file.
    for (const std::string& command :
         {"list " + quoted(name), "convert " + quoted(name) + " " + quoted("out.cfg"),
          "send --device /dev/null --config " + quoted(name) + " Door"}) {
      const CliRun run = cli(command);
      EXPECT_EQ(run.exitCode, 1) << command;
      EXPECT_EQ(run.out, "") << command;
      EXPECT_NE(run.err.find(std::string(name) + "\" is not a"), std::string::npos) << run.err;
    }
    EXPECT_EQ(read("out.cfg"), before);  // the catalogue it holds is not emptied
  }
}

TEST_F(CatalogueCliTest, NamesAndValuesReachTheTerminalWithControlsEscaped) {
  write("a.cfg", "[PORT]\r\nPortCom=COM3\r\n[LIST]\r\nItem1=T:\x1B[2J\x1B]0;owned\x07!1!\r\n");
  CliRun run = cli("list " + quoted("a.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Each escape and control byte of the name reaches stdout as \x text, so the terminal never
  // receives it raw.
  EXPECT_EQ(run.out, "port: COM3\n1\tT\t\\x1B[2J\\x1B]0;owned\\x07\n");
  // Messages quote values from files too.
  write("b.cfg", "[PORT]\r\nPortCom=COM\x1B[31m\r\n");
  run = cli("list " + quoted("b.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("COM\\x1B[31m"), std::string::npos) << run.err;
}

TEST_F(CatalogueCliTest, ListRefusesMissingFilesAndBadPorts) {
  // Both extensions are tried, since .ini and .cfg files are read in different ways.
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
  // A wrong number of arguments gives exit code 2, distinct from the 1 of a refused file.
  EXPECT_EQ(cli("list").exitCode, 2);
  EXPECT_EQ(cli("list a b").exitCode, 2);
}

TEST_F(CatalogueCliTest, ConvertSavesAsTheProgramKeepingOutsOtherSections) {
  write("in.ini", kDoor + "\r\n" + kBeep + "\r\n");
  write("out.cfg", "[LIST]\r\nItem1=T:Old!1!\r\n[NOTES]\r\nbench = 3\r\n");
  CliRun run = cli("convert " + quoted("in.ini") + " " + quoted("out.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The existing [NOTES] section is kept but rewritten first, with "bench = 3" becoming "bench=3".
  // The old [LIST] is replaced, COM1 fills in the missing port, and each section ends with a blank
  // line.
  EXPECT_EQ(read("out.cfg"),
            "[NOTES]\r\nbench=3\r\n\r\n[PORT]\r\nPortCom=COM1\r\n\r\n[LIST]\r\nItem1=" + kDoor +
                "\r\nItem2=" + kBeep + "\r\n\r\n");

  write("in.cfg", "[PORT]\r\nPortCom=COM12\r\n");
  run = cli("convert " + quoted("in.cfg") + " " + quoted("new.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // A configuration without a [LIST] section converts to a port section alone.
  EXPECT_EQ(read("new.cfg"), "[PORT]\r\nPortCom=COM12\r\n\r\n");
}

TEST_F(CatalogueCliTest, ConvertKeepsEveryEntryOfAPlainList) {
  // The blank line used to become "Item2=   ", which reads back empty and ends the list.
  write("in.ini", "T:a!1!\r\n   \r\nT:b!1!\r\n \tT:c!1! \r\n");
  CliRun run = cli("convert " + quoted("in.ini") + " " + quoted("out.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  run = cli("list " + quoted("out.cfg"));
  EXPECT_EQ(run.out, "port: COM1\n1\tT\ta\n2\tT\tb\n3\tT\tc\n");
  EXPECT_EQ(cli("list " + quoted("in.ini")).out, run.out);  // the same catalogue either way
}

TEST_F(CatalogueCliTest, ConvertRefusesMoreEntriesThanALoadKeeps) {
  std::string list;
  // The 10001 entries are one more than the limit named in the message.
  for (int n = 1; n <= 10001; ++n) list += "T:F" + std::to_string(n) + "!1!\n";
  write("many.ini", list);
  const std::string before = "[PORT]\r\nPortCom=COM2\r\n\r\n";
  write("out.cfg", before);
  const CliRun run = cli("convert " + quoted("many.ini") + " " + quoted("out.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("keeps only 10,000"), std::string::npos) << run.err;
  // After the refusal, out.cfg keeps its earlier content byte for byte.
  EXPECT_EQ(read("out.cfg"), before);
}

TEST_F(CatalogueCliTest, ConvertWritesThroughADanglingLink) {
  write("in.cfg", "[PORT]\r\nPortCom=COM3\r\n[LIST]\r\nItem1=" + kDoor + "\r\n");
  fs::create_directory(path("saved"));
  // The relative target resolves inside the test folder and does not exist yet.
  fs::create_symlink("saved/bench.cfg", path("link.cfg"));
  const CliRun run = cli("convert " + quoted("in.cfg") + " " + quoted("link.cfg"));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // The file is created at the link's target, and link.cfg stays a link.
  EXPECT_TRUE(fs::is_symlink(path("link.cfg")));
  EXPECT_EQ(read("saved/bench.cfg"),
            "[PORT]\r\nPortCom=COM3\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n\r\n");
}

// Under a memory limit a file too big to hold ends the tool with a message, not an abort.
TEST_F(CatalogueCliTest, AFileTooBigForTheMemoryLimitIsAClearError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers reserve more address space than the limit allows";
#else
  {
    std::ofstream sparse(path("huge.cfg"), std::ios::binary);
    // 400 << 20 is 419430400 bytes, and writing one byte there sets the file size.
    sparse.seekp(400 << 20);  // 400 MB that take no disk space
    sparse.put('\n');
  }
  // ulimit -v counts KiB, so 200000 allows about 195 MiB of address space, less than half the
  // file.
  const CliRun run = cli("list " + quoted("huge.cfg"), "ulimit -v 200000; ");
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_EQ(run.err, "Not enough memory to load \"" + path("huge.cfg") + "\"\n");
#endif
}

TEST_F(CatalogueCliTest, ConvertLeavesOutUntouchedWhenInCannotBeLoaded) {
  const std::string before = "[PORT]\r\nPortCom=COM2\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n\r\n";
  write("out.cfg", before);
  // "COM" without a number is a port that cannot be read, so the input fails to load.
  write("bad.cfg", "[PORT]\r\nPortCom=COM\r\n");
  CliRun run = cli("convert " + quoted("bad.cfg") + " " + quoted("out.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(run.err.empty());
  EXPECT_EQ(read("out.cfg"), before);

  run = cli("convert " + quoted("none.cfg") + " " + quoted("fresh.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  // An input that cannot be loaded does not create the output file.
  EXPECT_FALSE(fs::exists(path("fresh.cfg")));

  write("in.cfg", "[PORT]\r\nPortCom=COM3\r\n");
  run = cli("convert " + quoted("in.cfg") + " " + quoted("no/such/folder.cfg"));
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("folder.cfg"), std::string::npos) << run.err;
  // A missing output argument gives the usage exit code 2.
  EXPECT_EQ(cli("convert " + quoted("in.cfg")).exitCode, 2);
}
