#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/catalogue/ConfigFile.h"
#include "core/catalogue/IniDocument.h"
#include "core/catalogue/PlainRecordList.h"

using namespace sorvan::catalogue;

namespace {

using Records = std::vector<std::string>;

const std::string kDoor = "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!?!5!";
const std::string kBeep = "S:Beep!1!Delayms 100\xB6V1 = 5\xB6!2!";

// A literal with NUL bytes inside, whole.
template <std::size_t N>
std::string bytesOf(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

LoadedConfig load(const std::string& bytes) {
  return parseConfigFile(bytes, "test.cfg");
}

}  // namespace

TEST(ConfigFile, SavedFileIsExactlyTheDocumentedLines) {
  EXPECT_EQ(
      buildConfigFile("", 3, Records{kDoor, kBeep}),
      "[PORT]\r\nPortCom=COM3\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\nItem2=" + kBeep + "\r\n\r\n");
  // An empty catalogue has no LIST section; port 0 when none is checked.
  EXPECT_EQ(buildConfigFile("", 0, Records{}), "[PORT]\r\nPortCom=COM0\r\n\r\n");
}

TEST(ConfigFile, LoadReadsBackWhatSaveWrote) {
  const Records records = {kDoor, kBeep, "S:Eq!1!V1 = 2 ; note=x\xB6!2!", "T:Semi;=!1!!2!"};
  const LoadedConfig loaded = load(buildConfigFile("", 12, records));
  EXPECT_EQ(loaded.port, 12);
  EXPECT_EQ(loaded.records, records);
  // Loading the file of an empty catalogue empties the catalogue.
  EXPECT_TRUE(load(buildConfigFile("", 3, Records{})).records.empty());
}

TEST(ConfigFile, SaveKeepsOtherSectionsAndPutsTheListLast) {
  const std::string existing =
      "; written by hand\r\n"
      "stray=before any section\r\n"
      "[Port]\r\n"
      "Speed = fast\r\n"
      "portcom=COM7\r\n"
      "Other=1\r\n"
      "[LIST]\r\n"
      "Item1=T:Old!1!\r\n"
      "Item2=T:Older!1!\r\n"
      "\r\n"
      "[NOTES]\r\n"
      "  free text line  \r\n"
      "; a comment\r\n"
      "Bench = 2 ; left as it stands\r\n"
      "[list]\r\n"
      "Item1=T:Shadowed!1!\r\n";
  EXPECT_EQ(buildConfigFile(existing, 4, Records{kDoor}),
            "[Port]\r\nSpeed=fast\r\nPortCom=COM4\r\nOther=1\r\n\r\n"
            "[NOTES]\r\nfree text line\r\nBench=2 ; left as it stands\r\n\r\n"
            "[LIST]\r\nItem1=" +
                kDoor + "\r\n\r\n");
}

TEST(ConfigFile, LineBreakInARecordCannotSplitTheFile) {
  // Written as is, the tail would become a stray line and the next load would cut the entry.
  const std::string saved = buildConfigFile("", 1, Records{"S:Two\r\nLines!1!!2!", kDoor});
  EXPECT_EQ(load(saved).records, (Records{"S:Two  Lines!1!!2!", kDoor}));
}

TEST(ConfigFile, SaveAddsWhatIsMissing) {
  // PortCom added at the end of its section; a missing PORT section added before the new LIST.
  EXPECT_EQ(buildConfigFile("[PORT]\r\nBaud=9600\r\n", 2, Records{}),
            "[PORT]\r\nBaud=9600\r\nPortCom=COM2\r\n\r\n");
  EXPECT_EQ(
      buildConfigFile("[LIST]\r\nItem1=T:x!1!\r\n[NOTES]\r\na=b\r\n", 1, Records{kDoor}),
      "[NOTES]\r\na=b\r\n\r\n[PORT]\r\nPortCom=COM1\r\n\r\n[LIST]\r\nItem1=" + kDoor + "\r\n\r\n");
  // A file that is no configuration at all (a plain list) loses its stray lines.
  EXPECT_EQ(buildConfigFile(kDoor + "\r\n" + kBeep + "\r\n", 5, Records{}),
            "[PORT]\r\nPortCom=COM5\r\n\r\n");
}

TEST(ConfigFile, PortComRules) {
  struct Case {
    const char* file;
    std::optional<int> port;
  };
  const Case cases[] = {
      {"[PORT]\r\nPortCom=COM3\r\n", 3},
      {"[PORT]\r\nPortCom=COM12\r\n", 12},
      {"[PORT]\r\nPortCom=COM13\r\n", std::nullopt},  // outside 1..12: port left as it was
      {"[PORT]\r\nPortCom=COM0\r\n", std::nullopt},
      {"[PORT]\r\nPortCom=COM-1\r\n", std::nullopt},
      {"[PORT]\r\nPortCom=COM1234\r\n", std::nullopt},  // characters 4 to 6 only: 123
      {"[PORT]\r\nPortCom=com3\r\n", std::nullopt},     // not upper-case COM: ignored
      {"[PORT]\r\nPortCom=PORT3\r\n", std::nullopt},
      {"[PORT]\r\nPortCom=\r\n", std::nullopt},  // present but empty: not the default
      {"[port]\r\n  PORTCOM =  COM5  \r\n", 5},
      {"[PORT]\r\nPortCom=COM$A\r\n", 10},  // the integer reader takes '$' hexadecimal
      {"[PORT]\r\nOther=1\r\n", 1},         // missing: "COM1"
      {"[LIST]\r\n", 1},
      {"[PORT]\r\nPortCom=COM4\r\n[PORT]\r\nPortCom=COM6\r\n", 4},  // first section counts
      {"[PORT]\r\nPortCom=COM4\r\nPortCom=COM6\r\n", 4},            // first key counts
  };
  for (const auto& c : cases) EXPECT_EQ(load(c.file).port, c.port) << c.file;
  // com3 is ignored but the list still loads.
  EXPECT_EQ(load("[PORT]\r\nPortCom=com3\r\n[LIST]\r\nItem1=" + kDoor + "\r\n").records,
            Records{kDoor});
}

TEST(ConfigFile, PortComThatDoesNotConvertNamesFileAndValue) {
  for (const char* value : {"COMA", "COM", "COM1x", "COM 1 2"}) {
    const std::string file =
        std::string("[PORT]\r\nPortCom=") + value + "\r\n[LIST]\r\nItem1=" + kDoor + "\r\n";
    try {
      parseConfigFile(file, "/home/me/bench.cfg");
      ADD_FAILURE() << value << " was accepted";
    } catch (const ConfigError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("/home/me/bench.cfg"), std::string::npos) << message;
      EXPECT_NE(message.find(value), std::string::npos) << message;
      // At the program's start the same message is told and the records load, with no port.
      std::string portProblem;
      const LoadedConfig loaded = parseConfigFile(file, "/home/me/bench.cfg", portProblem);
      EXPECT_EQ(portProblem, message);
      EXPECT_EQ(loaded.port, std::nullopt);
      EXPECT_EQ(loaded.records, std::vector<std::string>{kDoor});
    }
  }
  std::string portProblem;
  EXPECT_EQ(parseConfigFile("[PORT]\r\nPortCom=COM7\r\n", "x", portProblem).port, 7);
  EXPECT_EQ(portProblem, "");
}

TEST(ConfigFile, ListEndsAtTheFirstMissingOrEmptyItem) {
  EXPECT_EQ(load("[LIST]\r\nItem1=T:a!1!\r\nItem2=T:b!1!\r\nItem4=T:d!1!\r\n").records,
            (Records{"T:a!1!", "T:b!1!"}));
  EXPECT_EQ(load("[LIST]\r\nItem1=T:a!1!\r\nItem2=\r\nItem3=T:c!1!\r\n").records,
            Records{"T:a!1!"});
  EXPECT_TRUE(load("[LIST]\r\nItem2=T:b!1!\r\n").records.empty());
  EXPECT_TRUE(load("[PORT]\r\nPortCom=COM2\r\n").records.empty());
  // Order in the file does not matter, the numbers do; keys match without regard to case.
  EXPECT_EQ(load("[list]\r\nITEM2 = T:b!1!\r\n item1= T:a!1! \r\n").records,
            (Records{"T:a!1!", "T:b!1!"}));
  // Item01 is not Item1.
  EXPECT_TRUE(load("[LIST]\r\nItem01=T:a!1!\r\n").records.empty());
}

TEST(ConfigFile, AtMostTenThousandEntriesLoad) {
  Records records;
  for (int n = 1; n <= 10001; ++n) records.push_back("T:F" + std::to_string(n) + "!1!");
  const std::string file = buildConfigFile("", 1, records);
  EXPECT_NE(file.find("Item10001=T:F10001!1!\r\n"), std::string::npos);  // all are written
  const LoadedConfig loaded = load(file);
  ASSERT_EQ(loaded.records.size(), 10000u);
  EXPECT_EQ(loaded.records.back(), "T:F10000!1!");
}

TEST(ConfigFile, LineEndsOfAnyKindAreRead) {
  EXPECT_EQ(load("[PORT]\rPortCom=COM2\n[LIST]\nItem1=T:a!1!\rItem2=T:b!1!").records.size(), 2u);
  EXPECT_EQ(load("[PORT]\rPortCom=COM2\n").port, 2);
}

Records plainList(std::string_view bytes) {
  return parsePlainRecordList(bytes, "setup.ini");
}

TEST(PlainRecordList, OneTrimmedRecordPerLineWithoutBlankOnes) {
  EXPECT_EQ(plainList("T:a!1!\r\nS:b!1!!2!\rT:c!1!\nS:d!1!!2!"),
            (Records{"T:a!1!", "S:b!1!!2!", "T:c!1!", "S:d!1!!2!"}));
  EXPECT_EQ(plainList("T:a!1!\r\n"), Records{"T:a!1!"});  // final line end: no line
  // Lines of nothing but bytes up to the blank would be records that read back empty (and, as
  // an empty "Item2=", end the list of a saved file): they are skipped.
  EXPECT_EQ(plainList("\r\nT:a!1!\r\n\r\n\n\r   \r\n\t\x01\x1F \r\nS:b!1!!2!\r\n\r\n"),
            (Records{"T:a!1!", "S:b!1!!2!"}));
  // Trimmed as configuration values are, so " T:a!1! " is the frame "a", not a script
  // "T:a" that turns into a frame once saved and loaded; '=' stays part of the record.
  EXPECT_EQ(plainList(" T:a!1! \r\n\tItem1=x\x7F\r\n"), (Records{"T:a!1!", "Item1=x\x7F"}));
  EXPECT_TRUE(plainList("").empty());
  EXPECT_TRUE(plainList(" \r\n").empty());
}

TEST(PlainRecordList, FilesThatHoldNoRecordsAreRefused) {
  const std::string cases[] = {
      bytesOf("T:a!1!\r\nS:b\0!1!!2!\r\n"),      // binary data
      bytesOf("T\0:\0a\0!\0\x31\0!\0\r\0\n\0"),  // UTF-16
      "just some text\r\nof a letter\r\n",       // no line is a record
  };
  for (const std::string& bytes : cases) {
    try {
      plainList(bytes);
      ADD_FAILURE() << bytes << " was accepted";
    } catch (const ConfigError& error) {
      EXPECT_NE(std::string(error.what()).find("\"setup.ini\" is not a list of Sorvan records"),
                std::string::npos)
          << error.what();
    }
  }
}

TEST(PlainRecordList, ChosenByLowerCaseIniEnding) {
  EXPECT_TRUE(isPlainRecordListName("/tmp/setup.ini"));
  EXPECT_TRUE(isPlainRecordListName("setupini"));
  EXPECT_FALSE(isPlainRecordListName("setup.INI"));
  EXPECT_FALSE(isPlainRecordListName("setup.Ini"));
  EXPECT_FALSE(isPlainRecordListName("setup.cfg"));
  EXPECT_FALSE(isPlainRecordListName("in"));
}

TEST(ConfigFile, AFileWithNeitherPortNorListIsRefused) {
  // Loaded, each would have emptied the catalogue without a word.
  const std::string cases[] = {
      kDoor + "\r\n" + kBeep + "\r\n",                // a plain list (setup.INI)
      bytesOf("\xFF\xFE[\0P\0O\0R\0T\0]\0\r\0\n\0"),  // UTF-16
      bytesOf("\x7F"
              "ELF\x02\x01\x01\0\0\0[\x89PNG=\x1A\n"),  // binary
      "[NOTES]\r\nbench=3\r\n",
      "",
  };
  for (const std::string& bytes : cases) {
    try {
      load(bytes);
      ADD_FAILURE() << bytes << " was accepted";
    } catch (const ConfigError& error) {
      EXPECT_STREQ(error.what(),
                   "\"test.cfg\" is not a Sorvan configuration file: it has neither a [PORT] "
                   "nor a [LIST] section");
    }
  }
  // Either section alone makes a configuration, in any case.
  EXPECT_EQ(load("[port]\r\nPortCom=COM2\r\n").port, 2);
  EXPECT_EQ(load("[List]\r\nItem1=" + kDoor + "\r\n").records, Records{kDoor});
  EXPECT_TRUE(load("[LIST]\r\n").records.empty());
}

TEST(IniDocument, ReadingRules) {
  const IniDocument document = IniDocument::parse(
      "orphan=1\r\n"
      "\t[ First ]\x01\r\n"
      "; Key=commented\r\n"
      "  Key  =  a = b ; c  \r\n"
      "bare line\r\n"
      "=no key\r\n"
      "[\xC9t\xE9]\r\n"
      "\xC9L\xC8VE=1\r\n");
  EXPECT_EQ(document.sectionNames(), (std::vector<std::string>{"First", "\xC9t\xE9"}));
  EXPECT_EQ(document.value("first", "KEY"), "a = b ; c");
  EXPECT_FALSE(document.value("First", "orphan"));
  EXPECT_FALSE(document.value("First", "bare line"));  // a line without '=' is no key
  EXPECT_EQ(document.value("First", ""), "no key");
  EXPECT_EQ(document.value("\xE9T\xC9", "\xE9l\xE8ve"), "1");  // Windows-1252 letters fold too
  EXPECT_FALSE(document.hasSection("Second"));
  EXPECT_EQ(document.serialise(),
            "[First]\r\nKey=a = b ; c\r\nbare line\r\n=no key\r\n\r\n"
            "[\xC9t\xE9]\r\n\xC9L\xC8VE=1\r\n\r\n");
}

TEST(IniDocument, EditsKeepPlacesAndRemoveEveryCopyOfASection) {
  IniDocument document = IniDocument::parse("[A]\r\nx=1\r\ny=2\r\n[B]\r\nz=3\r\n[a]\r\nx=9\r\n");
  document.setValue("a", "X", "5");
  document.setValue("B", "w", "4");
  document.setValue("C", "k", "v");
  EXPECT_EQ(
      document.serialise(),
      "[A]\r\nX=5\r\ny=2\r\n\r\n[B]\r\nz=3\r\nw=4\r\n\r\n[a]\r\nx=9\r\n\r\n[C]\r\nk=v\r\n\r\n");
  document.removeSection("A");
  EXPECT_EQ(document.sectionNames(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(IniDocument::parse("").serialise(), "");
}

TEST(ConfigFile, ArbitraryBytesLoadOrFailCleanly) {
  // Pieces of real files shuffled with random bytes: every outcome is a configuration or a
  // ConfigError, whatever loads saves and loads again to the same catalogue, and a second save
  // over the first writes the same bytes.
  const std::string pieces[] = {"[PORT]", "[LIST]", "[",   "]",   "=",       "\r\n",
                                "\r",     "\n",     ";",   " ",   "PortCom", "COM",
                                "Item1",  "Item2",  "!1!", "\xB6"};
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string bytes;
    const int length = static_cast<int>(random() % 40);
    for (int i = 0; i < length; ++i) {
      if (random() % 3 == 0) {
        bytes += static_cast<char>(random() % 256);
      } else {
        bytes += pieces[random() % std::size(pieces)];
      }
    }
    try {
      const LoadedConfig loaded = load(bytes);
      const std::string saved = buildConfigFile(bytes, loaded.port.value_or(1), loaded.records);
      EXPECT_EQ(load(saved).records, loaded.records) << round;
      // Saving again over the saved file changes nothing.
      EXPECT_EQ(buildConfigFile(saved, loaded.port.value_or(1), loaded.records), saved) << round;
      for (const auto& record : loaded.records) EXPECT_FALSE(record.empty());
    } catch (const ConfigError&) {
    }
    try {
      for (const auto& record : plainList(bytes)) EXPECT_FALSE(record.empty());
    } catch (const ConfigError&) {
    }
  }
}
