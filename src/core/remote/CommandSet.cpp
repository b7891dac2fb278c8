#include "core/remote/CommandSet.h"

#include "core/remote/CommandText.h"

namespace sorvan::remote {

namespace {

constexpr const char* kOk = "OK";
constexpr const char* kNothing = "(nothing)";
constexpr const char* kNotFound = "(Frame not found)";

}  // namespace

CommandSet::CommandSet(RemoteChannel& channel, RemoteTarget& target, RunFlags& flags)
    : channel_(channel), target_(target), flags_(flags) {}

DispatchResult CommandSet::dispatch(const std::string& command) {
  const CommandText text = splitCommand(command);
  const std::string& word = text.word;
  const std::string& argument = text.argument;
  if (word == "Close") return {kOk, true};
  if (word == "Hide" || word == "Show") {
    target_.setWindowVisible(word == "Show");
    return {kOk};
  }
  if (word == "LoadConfiguration") return {loadConfiguration(argument)};
  if (word == "Stop") return {stop()};
  if (word == "Ask") return {ask()};
  if (word == "SendF") return {sendFrame(argument)};
  if (word == "Execute") return {execute(argument)};
  if (word == "Com") return {choosePort(argument)};
  if (word == "SendP") return {sendPanelFrame(argument)};
  return {"ERROR"};
}

std::string CommandSet::loadConfiguration(const std::string& path) {
  return target_.loadConfiguration(path) == 0 ? kOk : "(File not found)";
}

// Ends a script run at its next check and a transmission's wait for the module; nothing
// lasting when nothing runs, since both clear the flag when they start.
std::string CommandSet::stop() {
  flags_.stopRequested = true;
  return kOk;
}

// The very first "Ask" of a run finds no result at all: its reply is empty, so it stays in the
// block and the next read answers "(nothing)".
std::string CommandSet::ask() {
  std::string reply = channel_.lastResult();
  if (reply != kNothing) channel_.setLastResult(kNothing);
  return reply;
}

std::string CommandSet::sendFrame(const std::string& name) {
  const int position = target_.findEntry(name);
  if (position < 0) return kNotFound;
  const std::string record = target_.entryRecord(position);
  channel_.writeReply(kOk);
  target_.selectEntry(position);
  channel_.resumePolling();
  target_.sendFrameRecord(record);
  channel_.recordResult("Sent");
  return {};
}

std::string CommandSet::execute(const std::string& name) {
  const int position = target_.findEntry(name);
  if (position < 0) return kNotFound;
  channel_.writeReply(kOk);
  target_.selectEntry(position);
  channel_.resumePolling();
  target_.setStatusText(1, " RUN");
  target_.processPendingEvents();
  target_.runScript();
  channel_.recordResult("Executed");
  target_.setStatusText(1, "");
  return {};
}

// Only COM1 to COM6 can be chosen remotely, written as one digit.
std::string CommandSet::choosePort(const std::string& argument) {
  if (argument.size() != 1 || argument[0] < '1' || argument[0] > '6') return "(Error port)";
  target_.choosePort(argument[0] - '0');
  return kOk;
}

// "SendP>content,bit duration,settle time,modulation": sets up the frame panel field by field,
// stopping at the first error (what was set before it stays), then encodes and transmits.
std::string CommandSet::sendPanelFrame(std::string argument) {
  std::string reply = setUpFramePanel(std::move(argument));
  if (!reply.empty()) return reply;
  if (!target_.encodeFrame()) return "(Error)";
  const std::string record = target_.buildFrameRecord();
  channel_.writeReply(kOk);
  channel_.resumePolling();
  // A record the timing check refused is empty: the transmission refuses it in turn.
  target_.sendFrameRecord(record);
  channel_.recordResult("Sent");
  return {};
}

std::string CommandSet::setUpFramePanel(std::string argument) {
  std::string reply;
  const std::string content = takeNextField(argument, reply);
  const std::string bitDuration = takeNextField(argument, reply);
  const std::string settleTime = takeNextField(argument, reply);
  // The modulation is all that is left, commas included.
  const std::string& modulation = argument;
  if (!reply.empty()) return reply;
  target_.setFrameContent(content);
  selectListValue(frame::ValueList::Bit, bitDuration, reply);
  if (!reply.empty()) return reply;
  selectListValue(frame::ValueList::Settle, settleTime, reply);
  if (!reply.empty()) return reply;
  if (modulation == "ASK") {
    target_.setModulation(Modulation::Ask);
  } else if (modulation == "FSK") {
    target_.setModulation(Modulation::Fsk);
  } else {
    return "(Error Modulation)";
  }
  return {};
}

void CommandSet::selectListValue(frame::ValueList list, const std::string& value,
                                 std::string& reply) {
  const int index = findListItem(target_.valueItems(list), value);
  if (index < 0) {
    reply = "(" + value + " not in list)";
    return;
  }
  target_.selectValueItem(list, index);
}

}  // namespace sorvan::remote
