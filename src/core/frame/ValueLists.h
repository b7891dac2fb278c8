#pragma once
// The seven fixed value lists of the frame panel. Every frame setting is stored and sent as
// the index of an item of one of these lists, never as typed text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvan::frame {

enum class ValueList {
  Bit,           // bit duration: 20.0 .. 680.8 us, step 0.2
  Settle,        // settle time: 0.0 .. 60.0 ms, step 0.1
  Bounce,        // bounce: 1.0 .. 99.4 us, step 0.6
  Jitter,        // jitter: 0.0 .. 99.0 us, step 1.0
  GlitchBit,     // the bit a glitch falls on: 0 .. 599
  GlitchAfter,   // glitch start after the bit's edge: 6.0 .. 261.0 us, step 1.0
  GlitchDuring,  // glitch length: 1.0 .. 154.0 us, step 0.6
};

inline constexpr ValueList kAllValueLists[] = {
    ValueList::Bit,       ValueList::Settle,      ValueList::Bounce,      ValueList::Jitter,
    ValueList::GlitchBit, ValueList::GlitchAfter, ValueList::GlitchDuring};

// The list's name as refusal messages give it ("No item selected in the bit duration list").
std::string_view listNameInMessages(ValueList list);

int itemCount(ValueList list);

// Item text with its leading blanks ("   20.0"); empty when `index` is outside the list.
std::string itemText(ValueList list, int index);

// All item texts in order, as the list is filled.
std::vector<std::string> itemTexts(ValueList list);

// Selected index right after the lists are filled: -1 (none) for Bit and Settle, else 0.
int initialSelection(ValueList list);

// Index of the first item whose text, without its leading blanks and control characters,
// equals `value` exactly ("52.0" finds "   52.0"); -1 when no item matches.
int findItem(ValueList list, std::string_view value);

// The item a user means by typing `typed` into a list: the item findItem gives, else the
// first whose text without its leading blanks begins with `typed` ("420" finds "  420.0",
// "52" finds "   52.0" before "  520.0"). Blanks around `typed` are ignored; -1 when no item
// matches or nothing but blanks was typed.
int findTypedItem(ValueList list, std::string_view typed);

// Baud-rate label texts from the text of a bit-duration item: 10000000 / p and 5000000 / p with p
// the bit duration in tenths of a microsecond, fixed notation, 7 significant digits,
// 2 decimals, " bds" ("50000.00 bds", "25000.00 bds" for "   20.0"). Empty optional when the
// text is not a bit duration (no selection).
std::optional<std::string> baudRateText(std::string_view bitItemText);
std::optional<std::string> manchesterRateText(std::string_view bitItemText);

}  // namespace sorvan::frame
