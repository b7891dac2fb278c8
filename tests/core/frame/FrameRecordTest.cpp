/*
 * Checks how frame settings become one catalogue record and how readFrameRecord turns that record
 * back into settings. A record is "T:" followed by the name, the content, a parasites field, the
 * bit index and the module command, separated by the markers !1! to !5!. Records are built from
 * settings through encodeFrame, so the builder's timing, line-break and marker refusals are all
 * reached. Reading goes through the FrameRecordStep steps in order and keeps how many it finished,
 * so a malformed record shows the last step that worked.
 */
#include <gtest/gtest.h>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

namespace sorvan::catalogue {
namespace {

using frame::FrameSettings;
using Step = FrameRecordStep;

// Encodes the content with the item text of the bit index and the settle index, then builds the
// record from the frame's bit count and hex. A failed encoding is reported, but the build still
// runs.
FrameRecordBuild build(const FrameSettings& s) {
  const frame::EncodeResult e = frame::encodeFrame(
      s.content, frame::itemText(frame::ValueList::Bit, s.bitIndex), s.settleIndex);
  EXPECT_TRUE(e.ok) << e.message;
  return buildFrameRecord(s, e.frameBits(), e.frameHex);
}

// Base settings for most tests: a 12-bit field holding A2h, the first bit duration and settle
// time, and ASK modulation.
FrameSettings door() {
  FrameSettings s;
  s.name = "Door";
  s.content = "N12(A2h)";
  s.bitIndex = 0;
  s.settleIndex = 0;
  s.ask = true;
  return s;
}

TEST(FrameRecord, ParasitesField) {
  FrameSettings s;
  s.bounce = true;
  s.bounceIndex = 3;
  s.glitch = true;
  s.glitchBitIndex = 1;
  s.glitchAfterIndex = 4;
  s.glitchDuringIndex = 6;
  // Three groups: B or b with 4 hex digits for bounce, J or j with 4 for jitter, G or g with three
  // groups of 4 for glitch bit, after and during. A capital letter marks a parasite that is
  // switched on. Indexes are written in hex, so 599 becomes 0257, 99 becomes 0063 and -1 becomes
  // 0000.
  EXPECT_EQ(parasitesField(s), "B0003j0000G000100040006");
  s.bounce = false;
  s.jitter = true;
  s.jitterIndex = 99;
  s.glitch = false;
  s.glitchBitIndex = 599;
  s.glitchAfterIndex = -1;  // no selection still keeps 23 characters
  // Switched-off parasites still write their indexes: bounce 3 stays 0003 behind the small b, and
  // the glitch bit 599 behind the small g.
  EXPECT_EQ(parasitesField(s), "b0003J0063g025700000006");
}

TEST(FrameRecord, BuildsTheWholeRecord) {
  const FrameRecordBuild r = build(door());
  ASSERT_TRUE(r.ok) << r.message;
  // With every parasite off, the parasites field is b0000j0000g000000000000, and the record ends
  // with the marker !5! after the command.
  EXPECT_EQ(r.command, "0E02010101030100000001000003020A20");
  EXPECT_EQ(r.record,
            "T:Door!1!N12(A2h)!2!b0000j0000g000000000000!3!0!4!"
            "0E02010101030100000001000003020A20!5!");

  FrameSettings typed = door();
  typed.content = "N 1 2 ( A 2 h )";  // kept as typed
  typed.bitIndex = 160;
  // The first 28 characters hold "T:", the name, the content with its blanks and the first letter
  // of the parasites field.
  EXPECT_EQ(build(typed).record.substr(0, 28), "T:Door!1!N 1 2 ( A 2 h )!2!b");
  // The bit duration is stored as its decimal index, 160, and not as the item text.
  EXPECT_NE(build(typed).record.find("!3!160!4!0E"), std::string::npos);
}

TEST(FrameRecord, TimingRefusalBuildsNothing) {
  FrameSettings s = door();
  // 3304 is the last and longest item of the bit duration list.
  s.bitIndex = 3304;
  const FrameRecordBuild r = build(s);
  EXPECT_FALSE(r.ok);
  // A refused build leaves record empty and puts the timing message, then the advice line, in
  // message.
  EXPECT_EQ(r.record, "");
  EXPECT_EQ(r.message,
            "Time after glitch must be > 13\xB5s and < 260\xB5s\n"
            "The bit duration (680.8\xB5s) is too long with no bounce or glitch; the longest "
            "that fits is 530.4\xB5s.");
}

TEST(FrameRecord, LineBreaksWouldSplitTheEntry) {
  // Both a line feed in the middle and a carriage return at the end are refused.
  for (const char* name : {"Do\nor", "Door\r"}) {
    FrameSettings s = door();
    s.name = name;
    const FrameRecordBuild r = build(s);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.record, "");
    EXPECT_EQ(r.message, "A frame name or content cannot hold a line break");
  }
  FrameSettings s = door();
  s.content = "N8(1b)\n";  // trailing text is ignored by the encoder
  // The encoder accepts this content, so the refusal comes from the record builder's line-break
  // check.
  EXPECT_FALSE(build(s).ok);
}

// The encoder ignores text after the last field, so a content can carry a marker; stored, it
// would cut the record's fields and the frame could no longer be shown.
TEST(FrameRecord, MarkerTextsThatWouldCutTheRecordAreRefused) {
  struct Case {
    const char* name;
    const char* content;
  };
  // Two of the cases hold a marker outright. The other two end in "!1" or "!2", which forms that
  // marker early when the separator that follows is added.
  const Case refused[] = {
      {"A!1!B", "N8(1b)"}, {"Door!1", "N8(1b)"}, {"Door", "N8(1b)!2!x"}, {"Door", "N8(1b)!2"}};
  for (const Case& c : refused) {
    FrameSettings s = door();
    s.name = c.name;
    s.content = c.content;
    const FrameRecordBuild r = build(s);
    EXPECT_FALSE(r.ok) << c.name << " " << c.content;
    EXPECT_EQ(r.record, "");
    EXPECT_EQ(r.message, "A frame name or content cannot hold a marker text (!1! to !5!)");
  }
  // Markers are looked for in order, so these read back whole and are kept.
  const Case kept[] = {{"Door!", "N8(1b)!"}, {"Do!2!or", "N8(1b)x!3!"}};
  // "Do!2!or" holds "!2!", but it comes before "!1!", where the search for "!2!" has not yet
  // begun. "Door!" joined to "!1!" still finds "!1!" right after the name.
  for (const Case& c : kept) {
    FrameSettings s = door();
    s.name = c.name;
    s.content = c.content;
    const FrameRecordBuild r = build(s);
    ASSERT_TRUE(r.ok) << r.message;
    // Name and content come back with their exclamation marks.
    EXPECT_EQ(readFrameRecord(r.record).settings.name, c.name);
    EXPECT_EQ(readFrameRecord(r.record).settings.content, c.content);
  }
}

TEST(FrameRecord, ReadsBackWhatWasBuilt) {
  FrameSettings s = door();
  s.name = "Gate \xB5";
  s.bitIndex = 160;
  s.settleIndex = 600;
  s.ask = false;
  s.fsk = true;
  s.bounce = true;
  s.bounceIndex = 3;
  s.jitterIndex = 5;
  s.glitch = true;
  s.glitchBitIndex = 1;
  s.glitchAfterIndex = 4;
  s.glitchDuringIndex = 6;
  const FrameRecordBuild built = build(s);
  ASSERT_TRUE(built.ok) << built.message;
  const FrameRecordView v = readFrameRecord(built.record);
  ASSERT_TRUE(v.ok()) << v.error;
  // A complete record is read through the Settle step.
  EXPECT_EQ(v.stepsDone, static_cast<int>(Step::Settle));
  const FrameSettings& r = v.settings;
  EXPECT_EQ(r.name, s.name);
  EXPECT_EQ(r.content, s.content);
  EXPECT_EQ(r.bitIndex, 160);
  EXPECT_EQ(r.settleIndex, 600);
  EXPECT_TRUE(r.fsk);
  EXPECT_FALSE(r.ask);
  EXPECT_TRUE(r.bounce);
  EXPECT_EQ(r.bounceIndex, 3);
  // Jitter was off in s and comes back off, while its index 5 is kept.
  EXPECT_FALSE(r.jitter);
  EXPECT_EQ(r.jitterIndex, 5);
  EXPECT_TRUE(r.glitch);
  EXPECT_EQ(r.glitchBitIndex, 1);
  EXPECT_EQ(r.glitchAfterIndex, 4);
  EXPECT_EQ(r.glitchDuringIndex, 6);
}

TEST(FrameRecord, DefaultRecordStopsAfterTheBitDuration) {
  // A new frame stores "?" in place of the command. Reading stops after the bit index with no
  // error, and the modulation step is not done.
  const FrameRecordView v = readFrameRecord("T:NewFrame!1!!2!!3!0!4!?!5!");
  EXPECT_TRUE(v.ok());
  EXPECT_EQ(v.stepsDone, static_cast<int>(Step::BitIndex));
  EXPECT_EQ(v.settings.name, "NewFrame");
  EXPECT_EQ(v.settings.content, "");
  EXPECT_EQ(v.settings.bitIndex, 0);
  EXPECT_FALSE(v.done(Step::Modulation));
}

// A one-character field between two markers can complete a marker ("!3!5!4!" holds "!5!").
// Markers are found in order, so such records read back as built.
TEST(FrameRecord, FieldsThatCompleteAMarkerReadBack) {
  // The contents "1" to "5" and the bit indexes 0 to 5 put a single digit between two markers. For
  // example, bit index 5 gives "!3!5!4!".
  for (const char* content : {"1", "2", "3", "4", "5", "N8(1b)"}) {
    for (int bitIndex : {0, 1, 2, 3, 4, 5, 10}) {
      FrameSettings s = door();
      s.content = content;
      s.bitIndex = bitIndex;
      s.settleIndex = 3;
      const FrameRecordBuild built = build(s);
      ASSERT_TRUE(built.ok);
      SCOPED_TRACE(built.record);
      // frameRecordField counts fields from 0: field 0 is the name and field 4 is the command.
      EXPECT_EQ(frameRecordField(built.record, 0), "Door");
      EXPECT_EQ(frameRecordField(built.record, 4), built.command);
      const FrameRecordView v = readFrameRecord(built.record);
      ASSERT_TRUE(v.ok()) << v.error;
      EXPECT_EQ(v.settings.content, content);
      EXPECT_EQ(v.settings.bitIndex, bitIndex);
      EXPECT_EQ(v.settings.settleIndex, 3);
    }
  }
}

TEST(FrameRecord, NameWithAMarker) {
  // The name runs only to the first "!1!", so the second "!1!" stays inside the content.
  const FrameRecordView v = readFrameRecord("T:A!1!B!1!N8(1b)!2!!3!0!4!?!5!");
  EXPECT_EQ(v.settings.name, "A");
  EXPECT_EQ(v.settings.content, "B!1!N8(1b)");
}

// Malformed records end in a reported error after exactly the steps that could be done.
TEST(FrameRecord, MalformedRecords) {
  // A parasites field with everything off, and the command that door() builds.
  const std::string good = "b0000j0000g000000000000";
  const std::string cmd = "0E02010101030100000001000003020A20";
  struct Case {
    std::string record;
    Step lastDone;  // Step{0}: nothing
    bool error;
  };
  // Each case is paired with the last step reached. A bit field of "" or "1a" stops after Content.
  // A bit field of 3305 (one past the last item) or -1 stops after BitIndex. A parasites field
  // that is empty stops after Modulation, and one that is only "B" stops after BounceCheck.
  const Case cases[] = {
      {"", Step{0}, true},
      {"T:Door!2!" + good + "!3!0!4!?!5!", Step::BitIndex, false},  // no "!1!"
      {"T:Door!1!c!2!" + good + "!3!!4!" + cmd + "!5!", Step::Content, true},
      {"T:Door!1!c!2!" + good + "!3!1a!4!" + cmd + "!5!", Step::Content, true},
      {"T:Door!1!c!2!" + good + "!3!3305!4!" + cmd + "!5!", Step::BitIndex, true},
      {"T:Door!1!c!2!" + good + "!3!-1!4!" + cmd + "!5!", Step::BitIndex, true},
      {"T:Door!1!c!2!" + good + "!3!0!4!!5!", Step::BitIndex, true},
      {"T:Door!1!c!2!" + good + "!3!0!4!" + cmd, Step::BitIndex, true},  // no "!5!"
      {"T:Door!1!c!2!" + good + "!3!0!4!0E!5!", Step::BitIndex, true},
      {"T:Door!1!c!2!" + good + "!3!0!4!0EZZ0101!5!", Step::BitIndex, true},
      {"T:Door!1!c!2!" + good + "!3!0!4!0E02!5!", Step::GlitchDuring, true},
      {"T:Door!1!c!2!!3!0!4!" + cmd + "!5!", Step::Modulation, true},
      {"T:Door!1!c!2!B!3!0!4!" + cmd + "!5!", Step::BounceCheck, true},
      {"T:Door!1!c!2!b0000j0000!3!0!4!" + cmd + "!5!", Step::JitterIndex, true},
      {"T:Door!1!c!2!b0000j0000G00010004!3!0!4!" + cmd + "!5!", Step::GlitchAfter, true},
      {"T:Door!1!c!2!b00x0j0000g000000000000!3!0!4!" + cmd + "!5!", Step::BounceCheck, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    const FrameRecordView v = readFrameRecord(c.record);
    // stepsDone is an int, compared with the value of the enum step.
    EXPECT_EQ(v.stepsDone, static_cast<int>(c.lastDone));
    EXPECT_EQ(!v.ok(), c.error) << v.error;
  }
}

TEST(FrameRecord, IndexesOutsideTheirListsMeanNoSelection) {
  // Each index read is checked against its list. A value at or past the list's item count becomes
  // -1, while glitch during 255 is the last of its 256 items and is kept.
  const FrameRecordView v =
      readFrameRecord("T:X!1!!2!BFFFFJ0064G0258010000FF!3!0!4!0E02FFFF0003!5!");
  ASSERT_TRUE(v.ok()) << v.error;
  EXPECT_TRUE(v.settings.bounce);
  EXPECT_EQ(v.settings.bounceIndex, -1);       // 65535
  EXPECT_EQ(v.settings.jitterIndex, -1);       // 100
  EXPECT_EQ(v.settings.glitchBitIndex, -1);    // 600
  EXPECT_EQ(v.settings.glitchAfterIndex, -1);  // 256
  EXPECT_EQ(v.settings.glitchDuringIndex, 255);
  EXPECT_EQ(v.settings.settleIndex, -1);  // (65535 - 257) / 100 = 652
}

TEST(FrameRecord, SettleWordsReadBack) {
  const std::string head = "T:X!1!!2!b0000j0000g000000000000!3!0!4!0E";
  struct Case {
    const char* digits;
    int settle;
  };
  // The expected values follow from (word - 257) / 100 with integer division, followed by a range
  // check. 0x2874 = 10356 gives 100, 0x00FF = 255 gives 0, and 0x009D = 157 gives -1.
  for (const Case& c :
       {Case{"060101", 0}, Case{"06EB61", 600}, Case{"062875", 101}, Case{"062874", 100},
        Case{"060000", -1}, Case{"06009D", -1}, Case{"0600FF", 0}}) {
    const FrameRecordView v = readFrameRecord(head + c.digits + "!5!");
    ASSERT_TRUE(v.ok()) << c.digits;
    EXPECT_EQ(v.settings.settleIndex, c.settle) << c.digits;
  }
}

TEST(FrameRecord, OnlyUpperCaseLettersCheckAndFlagsSetEachButton) {
  const std::string tail = "!3!0!4!0E000101!5!";
  // An "x" where j or J belongs is still accepted and leaves jitter off. Only the capital letters
  // B, J and G switch a parasite on.
  const FrameRecordView v = readFrameRecord("T:X!1!!2!b0000x0000G000000000000" + tail);
  ASSERT_TRUE(v.ok()) << v.error;
  EXPECT_FALSE(v.settings.bounce);
  EXPECT_FALSE(v.settings.jitter);
  EXPECT_TRUE(v.settings.glitch);
  EXPECT_FALSE(v.settings.ask);  // flags 00: neither button
  EXPECT_FALSE(v.settings.fsk);
}

}  // namespace
}  // namespace sorvan::catalogue
