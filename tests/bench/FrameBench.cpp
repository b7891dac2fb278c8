// Encoding a frame and building its record run on every catalogue selection and save.

#include <benchmark/benchmark.h>

#include "core/catalogue/FrameRecord.h"
#include "core/frame/FrameEncoder.h"
#include "core/frame/ValueLists.h"

namespace {

using namespace sorvan;

frame::FrameSettings settingsFor(const char* content) {
  frame::FrameSettings s;
  s.name = "Door";
  s.content = content;
  s.bitIndex = 160;
  s.settleIndex = 100;
  s.fsk = true;
  s.glitch = true;
  s.glitchBitIndex = 9;
  return s;
}

void encodeAndBuild(benchmark::State& state, const char* content) {
  const frame::FrameSettings s = settingsFor(content);
  const std::string bitItem = frame::itemText(frame::ValueList::Bit, s.bitIndex);
  for (auto _ : state) {
    const frame::EncodeResult e = frame::encodeFrame(s.content, bitItem, s.settleIndex);
    const catalogue::FrameRecordBuild r = catalogue::buildFrameRecord(s, e.frameBits(), e.frameHex);
    benchmark::DoNotOptimize(r.record.data());
  }
}

// The target: a 600-bit frame encoded and its record built in under 5 microseconds.
void BM_EncodeAndBuild600Bits(benchmark::State& state) {
  encodeAndBuild(state, "R600(1b)");
}
BENCHMARK(BM_EncodeAndBuild600Bits);

void BM_EncodeAndBuild600BitsManyFields(benchmark::State& state) {
  encodeAndBuild(state,
                 "M32(DEADBEEFh)M32(12345678h)M32(CAFEF00Dh)M32(0h)M32(FFFFFFFFh)"
                 "I32(DEADBEEFh)I32(12345678h)I32(CAFEF00Dh)S32(FFFFFFFFh)N16(1234d)"
                 "N8(10101010b)");
}
BENCHMARK(BM_EncodeAndBuild600BitsManyFields);

void BM_ReadFrameRecord(benchmark::State& state) {
  const frame::FrameSettings s = settingsFor("R600(1b)");
  const frame::EncodeResult e = frame::encodeFrame(
      s.content, frame::itemText(frame::ValueList::Bit, s.bitIndex), s.settleIndex);
  const std::string record = catalogue::buildFrameRecord(s, e.frameBits(), e.frameHex).record;
  for (auto _ : state) benchmark::DoNotOptimize(catalogue::readFrameRecord(record));
}
BENCHMARK(BM_ReadFrameRecord);

// A huge repeat count is counted, not built: refused as too long at once.
void BM_EncodeHugeRepeat(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(frame::encodeFrame("R2000000000(1b)", "   20.0", 0));
  }
}
BENCHMARK(BM_EncodeHugeRepeat);

}  // namespace

BENCHMARK_MAIN();
