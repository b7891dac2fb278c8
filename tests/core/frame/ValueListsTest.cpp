/*
 * Checks the value lists the frame settings index into. The checks cover counts, first and last
 * item texts, names used in messages, initial selections and items in between. They also cover
 * exact lookup with findItem, lookup of typed text with findTypedItem, and the baud rates derived
 * from a bit duration item. Items are texts padded with leading blanks to a fixed width. An index
 * outside a list gives "" from itemText, and the finders give -1 for text they cannot match.
 */
#include <gtest/gtest.h>

#include "core/frame/ValueLists.h"

namespace sorvan::frame {
namespace {

TEST(ValueLists, CountsEndsAndInitialSelections) {
  struct Case {
    ValueList list;
    const char* nameInMessages;
    int count;
    const char* first;
    const char* last;
    int initial;
  };
  // Items step evenly. Bit goes by 0.2 from 20.0 (20.0 + 3304 * 0.2 = 680.8), settle by 0.1 and
  // bounce by 0.6 from 1.0 (1.0 + 164 * 0.6 = 99.4). Jitter and glitch delay go by 1, and glitch
  // width by 0.6 from 1.0. Only the bit and settle lists start with no selection.
  const Case cases[] = {
      {ValueList::Bit, "the bit duration list", 3305, "   20.0", "  680.8", -1},
      {ValueList::Settle, "the settle time list", 601, "    0.0", "   60.0", -1},
      {ValueList::Bounce, "the bounce list", 165, "  1.0", " 99.4", 0},
      {ValueList::Jitter, "the jitter list", 100, "  0.0", " 99.0", 0},
      {ValueList::GlitchBit, "the glitch bit list", 600, "    0", "  599", 0},
      {ValueList::GlitchAfter, "the glitch delay list", 256, "  6.0", "261.0", 0},
      {ValueList::GlitchDuring, "the glitch width list", 256, "  1.0", "154.0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nameInMessages);
    EXPECT_EQ(listNameInMessages(c.list), c.nameInMessages);
    const auto items = itemTexts(c.list);
    ASSERT_EQ(static_cast<int>(items.size()), c.count);
    EXPECT_EQ(itemCount(c.list), c.count);
    EXPECT_EQ(items.front(), c.first);
    EXPECT_EQ(items.back(), c.last);
    EXPECT_EQ(initialSelection(c.list), c.initial);
    // -1 and the count sit one step outside each end of the list.
    EXPECT_EQ(itemText(c.list, -1), "");
    EXPECT_EQ(itemText(c.list, c.count), "");
  }
}

TEST(ValueLists, ItemsInBetween) {
  // 20.0 + 1 * 0.2 and 20.0 + 160 * 0.2.
  EXPECT_EQ(itemText(ValueList::Bit, 1), "   20.2");
  EXPECT_EQ(itemText(ValueList::Bit, 160), "   52.0");
  EXPECT_EQ(itemText(ValueList::Settle, 5), "    0.5");
  EXPECT_EQ(itemText(ValueList::Settle, 100), "   10.0");
  EXPECT_EQ(itemText(ValueList::Bounce, 1), "  1.6");
  EXPECT_EQ(itemText(ValueList::Jitter, 3), "  3.0");
  EXPECT_EQ(itemText(ValueList::GlitchBit, 9), "    9");
  EXPECT_EQ(itemText(ValueList::GlitchDuring, 255), "154.0");
}

TEST(ValueLists, FindItemIgnoresOnlyLeadingBlanks) {
  EXPECT_EQ(findItem(ValueList::Bit, "52.0"), 160);
  EXPECT_EQ(findItem(ValueList::Bit, "20.0"), 0);
  EXPECT_EQ(findItem(ValueList::Bit, "680.8"), 3304);
  EXPECT_EQ(findItem(ValueList::Settle, "60.0"), 600);
  EXPECT_EQ(findItem(ValueList::GlitchBit, "599"), 599);
  EXPECT_EQ(findItem(ValueList::GlitchAfter, "261.0"), 255);
  // The lookup must match the item's text after its leading blanks, character for character. Extra
  // or missing digits, the caller's own blanks, a comma, or a value between two items all give -1.
  for (const char* bad : {"52.00", "52", " 52.0", "52.0 ", "52,0", "20.1", "", "-0.0"}) {
    EXPECT_EQ(findItem(ValueList::Bit, bad), -1) << bad;
  }
}

// Typing into a list: the items' leading blanks are not typed, a value in the list is taken
// as it stands, and a beginning reaches the first item it starts.
TEST(ValueLists, FindTypedItem) {
  struct Case {
    ValueList list;
    const char* typed;
    int index;
  };
  const Case cases[] = {
      {ValueList::Bit, "420", 2000},    // "  420.0"
      {ValueList::Bit, "420.2", 2001},  // a value of the list
      {ValueList::Bit, "4", 100},       // "   40.0": the first item it starts
      {ValueList::Bit, "42", 110},      // "   42.0" comes before "  420.0"
      {ValueList::Bit, " 52.0 ", 160},  // blanks around what is typed
      {ValueList::Bit, "680.8", 3304},  {ValueList::Bit, "20.1", -1},  // between two items
      {ValueList::Bit, "1", 400},                                      // "  100.0"
      {ValueList::Bit, "9999", -1},     {ValueList::Bit, "", -1},
      {ValueList::Bit, "   ", -1},      {ValueList::Settle, "0.5", 5},  // "    0.5"
      {ValueList::Settle, "60", 600},                                   // "   60.0", not "    6.0"
      {ValueList::Settle, "6", 60},                                     // "    6.0"
      {ValueList::GlitchBit, "5", 5},                                   // "    5" before "   50"
      {ValueList::GlitchBit, "59", 59}, {ValueList::GlitchAfter, "261", 255},
      {ValueList::Bounce, "1", 0},    // "  1.0"
      {ValueList::Bounce, "10", 15},  // " 10.0"
  };
  // Typed text is trimmed, then matched against the items in list order. The lowest index whose
  // trimmed text begins with it wins, so "1" passes over 20.0 to 99.8 and reaches 100.0.
  for (const Case& c : cases) {
    EXPECT_EQ(findTypedItem(c.list, c.typed), c.index)
        << listNameInMessages(c.list) << " '" << c.typed << "'";
  }
}

TEST(ValueLists, BaudRates) {
  struct Case {
    const char* item;
    const char* nrz;
    const char* manchester;
  };
  // The rate in bauds is 1e6 divided by the duration in us, halved for Manchester: 1e6 / 52.0 =
  // 19230.77, and half of that is 9615.38.
  const Case cases[] = {
      {"   20.0", "50000.00 bds", "25000.00 bds"},
      {"   52.0", "19230.77 bds", "9615.38 bds"},
      {"  128.0", "7812.50 bds", "3906.25 bds"},
      {"  680.8", "1468.86 bds", "734.43 bds"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(baudRateText(c.item), c.nrz) << c.item;
    EXPECT_EQ(manchesterRateText(c.item), c.manchester) << c.item;
  }
  // An empty text and a zero duration give no rate.
  EXPECT_FALSE(baudRateText(""));
  EXPECT_FALSE(manchesterRateText("   0.0"));
}

}  // namespace
}  // namespace sorvan::frame
