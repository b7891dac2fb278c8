// Random shared blocks (contents and sizes) through the remote channel and its command set,
// against a small catalogue and the real frame encoder; no transmission. Nothing may be read or
// written outside the block (its bytes are a heap allocation of exactly its size), and every
// reply lands whole, zero byte included, inside the block.
//
// Input: two bytes of block size (0..2099), one byte of options, then the block's contents
// from offset 0; what does not fit is a second command, written into the block while the
// first one's transmission or script runs (and the channel polls nested inside it).

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/catalogue/CatalogueRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/remote/CommandSet.h"

namespace {

using namespace sorvan;
using namespace sorvan::remote;

struct Block : RemoteBlock {
  explicit Block(std::size_t size) : size(size), data(std::make_unique<unsigned char[]>(size)) {}
  std::span<unsigned char> bytes() override { return {data.get(), size}; }
  std::size_t size;
  std::unique_ptr<unsigned char[]> data;
};

struct Window : ChannelHost {
  void setPollTimerEnabled(bool) override {}
  void processPendingEvents() override { now += std::chrono::milliseconds(20); }
  void setWindowVisible(bool) override {}
  void endProcess(int) override {}
  SteadyClock::time_point now{};
};

struct Catalogue : RemoteTarget {
  void setWindowVisible(bool) override {}
  void setStatusText(int, const std::string&) override {}
  void processPendingEvents() override {}
  int loadConfiguration(const std::string& path) override { return path == "bench.cfg" ? 0 : 1; }
  void choosePort(int number) override {
    if (number < 1 || number > 6) std::abort();
  }
  int findEntry(const std::string& name) override {
    return catalogue::findCatalogueEntry(records, name);
  }
  std::string entryRecord(int position) override { return records.at(position); }
  void selectEntry(int position) override { records.at(position); }
  void setFrameContent(const std::string& text) override { content = text; }
  std::vector<std::string> valueItems(frame::ValueList list) override {
    static const std::vector<std::string> bits = frame::itemTexts(frame::ValueList::Bit);
    static const std::vector<std::string> settles = frame::itemTexts(frame::ValueList::Settle);
    return list == frame::ValueList::Bit ? bits : settles;
  }
  void selectValueItem(frame::ValueList list, int index) override {
    (list == frame::ValueList::Bit ? bitIndex : settleIndex) = index;
  }
  void setModulation(Modulation) override {}
  bool encodeFrame() override {
    return frame::encodeFrame(content, frame::itemText(frame::ValueList::Bit, bitIndex),
                              settleIndex)
        .ok;
  }
  std::string buildFrameRecord() override { return "T:Panel!1!" + content + "!2!!3!!4!!5!"; }
  void sendFrameRecord(const std::string&) override {
    flags->sending = sendingNests;
    whileLong();
    flags->sending = false;
  }
  void runScript() override { whileLong(); }
  // The controlling program's second command, once, and the channel's nested poll.
  void whileLong() {
    if (second.empty()) return;
    std::string text = std::exchange(second, {});
    auto bytes = block->bytes();
    if (bytes.size() >= 2) {
      const std::size_t n = std::min(text.size(), bytes.size() - 2);
      std::memcpy(bytes.data() + 1, text.data(), n);
      bytes[1 + n] = 0;
      bytes[0] = 1;
    }
    channel->poll();
  }

  std::vector<std::string> records = {"T:Door!1!N12(A2h)!2!160!3!0!4!0E02!5!0",
                                      "S:Walk!1!Send Door\xB6!2!", "T:Door!1!N8(1h)!2!!3!!4!!5!"};
  std::string content;
  int bitIndex = -1;
  int settleIndex = -1;
  bool sendingNests = false;
  std::string second;
  Block* block = nullptr;
  RemoteChannel* channel = nullptr;
  RunFlags* flags = nullptr;
};

bool knownReply(const std::string& reply) {
  static const std::set<std::string> replies = {
      "OK",   "ERROR",    "(File not found)", "(Frame not found)", "(Error port)",      "(Error)",
      "Sent", "Executed", "(nothing)",        "(Syntax error)",    "(Error Modulation)"};
  return replies.count(reply) > 0 || (reply.starts_with("(") && reply.ends_with(" not in list)"));
}

// A reply is what the block holds once the flag reads 0 (the controlling program's second
// command may have replaced an early reply since).
void checkReply(Block& block, std::uint64_t repliesBefore, std::uint64_t repliesAfter) {
  if (repliesAfter == repliesBefore || block.size < 2 || block.data[0] != 0) return;
  const void* end = std::memchr(block.data.get() + 1, 0, block.size - 1);
  if (end == nullptr) std::abort();
  const std::string reply(reinterpret_cast<const char*>(block.data.get() + 1));
  if (block.size >= 1100 && !knownReply(reply)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  Block block(((std::size_t{data[0]} << 8) | data[1]) % 2100);
  const std::uint8_t options = data[2];
  const std::size_t contents = std::min(size - 3, block.size);
  std::memcpy(block.data.get(), data + 3, contents);

  Window window;
  RunFlags flags;
  RemoteChannel channel(window, flags);
  Catalogue target;
  target.second.assign(reinterpret_cast<const char*>(data + 3 + contents), size - 3 - contents);
  target.sendingNests = (options & 1) != 0;
  target.block = &block;
  target.channel = &channel;
  target.flags = &flags;
  if ((options & 2) != 0) channel.setLastResult("Sent");
  CommandSet commands(channel, target, flags);
  commands.serve();
  channel.setClock([&window] { return window.now; });
  channel.attach(block);
  channel.hiddenStart();
  for (int pass = 0; pass < 2; ++pass) {
    const std::uint64_t before = channel.repliesWritten();
    channel.poll();
    checkReply(block, before, channel.repliesWritten());
  }
  return 0;
}
