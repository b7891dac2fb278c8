#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/Catalogue.h"
#include "core/catalogue/CatalogueRecord.h"

using namespace sorvan::catalogue;

namespace {

const std::string kDoor = "T:Door!1!N12(A2h)!2!B0003j0000G000100040006!3!7!4!0E02010100!5!";

}  // namespace

TEST(CatalogueRecord, KindIsDecidedByTheFirstCharacterOnly) {
  EXPECT_EQ(recordKind(kDoor), EntryKind::Frame);
  EXPECT_EQ(recordKind("S:Beep!1!!2!"), EntryKind::Script);
  EXPECT_EQ(recordKind("T"), EntryKind::Frame);  // the second character is never read
  EXPECT_EQ(recordKind("t:lower!1!"), EntryKind::Script);
  EXPECT_EQ(recordKind("X:other!1!!2!"), EntryKind::Script);
  EXPECT_THROW(recordKind(""), RecordError);
  EXPECT_THROW(isFrameRecord(""), RecordError);
  EXPECT_THROW(copyRecord(""), RecordError);
}

TEST(CatalogueRecord, NamesFollowTheFirstMarker) {
  struct Case {
    std::string record, name, drawn;
  };
  const Case cases[] = {
      {kDoor, "Door", "Door"},
      {"S:Beep!1!Delayms 100\xB6!2!", "Beep", "Beep"},
      {"T:A!B!1!!2!!3!0!4!?!5!", "A!B", "A"},  // drawn cut at the first '!'
      {"T:A!1!B!1!N4(1h)!2!", "A", "A"},       // a name typed as A!1!B reads back as A
      {"T:!1!!2!", "", ""},
      {"T:NoMarkers", "", ""},  // no "!1!": empty name, as every reader finds it
      {"T:Door!2!x", "", "Door"},
      {"T", "", ""},
      {"T:", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(entryName(c.record), c.name) << c.record;
    EXPECT_EQ(drawnName(c.record), c.drawn) << c.record;
  }
}

TEST(CatalogueRecord, DefaultRecordsHaveTheirNames) {
  EXPECT_EQ(entryName(kNewFrameRecord), "NewFrame");
  EXPECT_TRUE(isFrameRecord(kNewFrameRecord));
  EXPECT_EQ(entryName(kNewScriptRecord), "NewScript");
  EXPECT_FALSE(isFrameRecord(kNewScriptRecord));
}

TEST(CatalogueRecord, CopyDiffersFromItsSourceOnlyInTheName) {
  EXPECT_EQ(copyRecord(kDoor),
            "T:NewFrame!1!N12(A2h)!2!B0003j0000G000100040006!3!7!4!0E02010100!5!");
  EXPECT_EQ(copyRecord("S:Beep!1!V1 = 5\xB6!2!"), "S:NewScript!1!V1 = 5\xB6!2!");
  EXPECT_EQ(copyRecord("X:odd!1!body!2!"), "S:NewScript!1!body!2!");  // not 'T': script
  // Only the first "!1!" ends the name; later ones belong to the copied rest.
  EXPECT_EQ(copyRecord("T:A!1!B!1!C!2!"), "T:NewFrame!1!B!1!C!2!");
  // Without "!1!" the rest is taken from character 3, by the extraction rule.
  EXPECT_EQ(copyRecord("T:abc"), "T:NewFrame!1!abc");
}

TEST(CatalogueRecord, ScriptBodyEndsEveryLineWithThePilcrow) {
  const std::vector<std::string> lines = {"Delayms 100", "V1 = 5"};
  const std::string record = buildScriptRecord("Beep", lines);
  EXPECT_EQ(record, "S:Beep!1!Delayms 100\xB6V1 = 5\xB6!2!");
  EXPECT_EQ(scriptText(scriptBodyOf(record)), "Delayms 100\r\nV1 = 5\r\n");
  EXPECT_EQ(scriptLines(scriptBodyOf(record)), lines);

  EXPECT_EQ(buildScriptRecord("Empty", {}), "S:Empty!1!!2!");
  EXPECT_EQ(scriptText(scriptBodyOf("S:Empty!1!!2!")), "");
  // An empty line is kept as a line of its own.
  EXPECT_EQ(buildScriptRecord("E", std::vector<std::string>{"", "x"}), "S:E!1!\xB6x\xB6!2!");
}

TEST(CatalogueRecord, ScriptBodyReadBack) {
  // A line holding the byte 0xB6 comes back as two lines.
  const std::string record = buildScriptRecord("P", std::vector<std::string>{"a\xB6"
                                                                             "b"});
  EXPECT_EQ(scriptLines(scriptBodyOf(record)), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(scriptText(scriptBodyOf(record)), "a\r\nb\r\n");
  // Without "!2!" the body is empty; a hand-written body without a final 0xB6 keeps its tail.
  EXPECT_EQ(scriptBodyOf("S:P!1!Print 1\xB6"), "");
  EXPECT_EQ(scriptLines("Print 1\xB6tail"), (std::vector<std::string>{"Print 1", "tail"}));
  EXPECT_EQ(scriptText("Print 1\xB6tail"), "Print 1\r\ntail");
}

TEST(CatalogueRecord, FindEntryIsExactAndFindsTheFirst) {
  const std::vector<std::string> records = {"S:Door!1!!2!", kDoor, "T:door!1!!2!!3!0!4!?!5!",
                                            "T:Do!1!or!2!", "T:Door !1!!2!"};
  EXPECT_EQ(findCatalogueEntry(records, "Door"), 0);  // kind not looked at, first wins
  EXPECT_EQ(findCatalogueEntry(records, "door"), 2);  // case-sensitive
  EXPECT_EQ(findCatalogueEntry(records, "Do"), 3);
  EXPECT_EQ(findCatalogueEntry(records, "Door "), 4);
  EXPECT_EQ(findCatalogueEntry(records, "Dor"), -1);
  EXPECT_EQ(findCatalogueEntry({}, "Door"), -1);
  // Malformed rows never crash a lookup.
  const std::vector<std::string> odd = {"", "T", "T:NoMarker", "S:x!1!"};
  EXPECT_EQ(findCatalogueEntry(odd, "x"), 3);
  EXPECT_EQ(findCatalogueEntry(odd, "NoMarker"), -1);
}

TEST(Catalogue, EditingOperationsKeepOrderAndRefuseEmptyRecords) {
  Catalogue catalogue({"T:A!1!", "T:B!1!", "S:C!1!!2!"});
  EXPECT_THROW(catalogue.append(""), RecordError);
  EXPECT_THROW(catalogue.replace(0, ""), RecordError);
  EXPECT_THROW(Catalogue({"T:A!1!", ""}), RecordError);
  EXPECT_THROW(catalogue.append("S:Two\r\nLines!1!!2!"), RecordError);
  EXPECT_THROW(catalogue.replace(0, "T:A\n!1!"), RecordError);
  EXPECT_EQ(catalogue.size(), 3u);

  EXPECT_FALSE(catalogue.moveUp(0));
  EXPECT_FALSE(catalogue.moveDown(2));
  EXPECT_FALSE(catalogue.moveDown(7));
  EXPECT_TRUE(catalogue.moveUp(1));
  EXPECT_EQ(catalogue.records(), (std::vector<std::string>{"T:B!1!", "T:A!1!", "S:C!1!!2!"}));
  EXPECT_TRUE(catalogue.moveDown(1));
  EXPECT_EQ(catalogue.find("A"), 2);

  catalogue.append(copyRecord(catalogue.at(1)));
  EXPECT_EQ(catalogue.at(3), "S:NewScript!1!!2!");
  catalogue.replace(3, "S:D!1!!2!");
  catalogue.remove(0);
  EXPECT_EQ(catalogue.records(), (std::vector<std::string>{"S:C!1!!2!", "T:A!1!", "S:D!1!!2!"}));
  EXPECT_THROW(catalogue.remove(3), std::out_of_range);
  EXPECT_THROW(catalogue.replace(3, "T:x!1!"), std::out_of_range);
}
