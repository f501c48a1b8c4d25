// The documents' stored form: decoding and encoding the late-game cloud copy, and
// decoding a 1 MiB document of 80,000 fields, which a hostile client can send to the
// server. The goal for the hostile document: under 100 ms, refused or read.
#include <benchmark/benchmark.h>

#include <string>

#include "online/CloudDocument.h"
#include "platform/services/ValueCodec.h"
#include "tests/support/LateGameState.h"
#include "tests/support/SaveFixture.h"

namespace {

constexpr size_t kPad = 1024 * 1024 - 16;

// {"f00000":1234567,"f00001":...}: about 13 bytes a field.
std::string ManyFields(int count) {
  std::string text = "{";
  for (int i = 0; i < count; ++i) {
    char field[40];
    std::snprintf(field, sizeof field, "%s\"f%05d\":%d", i ? "," : "", i, 100 + i % 900);
    text += field;
  }
  return text + "}";
}

std::string LateGameCopy() {
  testing_support::SaveRig rig;
  testing_support::FillLateGame(*rig.db, *rig.items, 1);
  rig.db->Save();
  return services::EncodeDocument(
      online::CloudDocument::Build(rig.db->saveData, "03/07/2025 23:05:09", "1.0.0"));
}

// The members of every map, as the limits count them.
size_t Fields(const services::Value& v) {
  size_t n = 0;
  if (const auto* list = v.AsList())
    for (const auto& e : *list) n += Fields(e);
  if (const auto* map = v.AsMap())
    for (const auto& [name, e] : *map) n += 1 + Fields(e);
  return n;
}

// The server's path: refused once the 20,001st field is read.
void BM_DecodeEightyThousandFields(benchmark::State& state) {
  std::string text = ManyFields(80000);
  for (auto _ : state) benchmark::DoNotOptimize(services::DecodeDocument(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_DecodeEightyThousandFields)->Unit(benchmark::kMillisecond);

// The same document read whole, with the field limit lifted: the cost of the reading
// itself, which the limit does not hide.
void BM_DecodeEightyThousandFieldsWhole(benchmark::State& state) {
  std::string text = ManyFields(80000);
  services::DocumentLimits whole;
  whole.maxBytes = text.size();
  whole.maxFields = 80000;
  for (auto _ : state) benchmark::DoNotOptimize(services::DecodeDocument(text, nullptr, whole));
}
BENCHMARK(BM_DecodeEightyThousandFieldsWhole)->Unit(benchmark::kMillisecond);

// The largest document the limits let through: 20,000 fields in nearly 1 MiB.
void BM_DecodeLargestAccepted(benchmark::State& state) {
  std::string text = ManyFields(19999);
  text.insert(text.size() - 1, ",\"pad\":\"" + std::string(kPad - text.size(), 'x') + "\"");
  for (auto _ : state) benchmark::DoNotOptimize(services::DecodeDocument(text));
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_DecodeLateGameCopy(benchmark::State& state) {
  std::string text = LateGameCopy();
  for (auto _ : state) benchmark::DoNotOptimize(services::DecodeDocument(text));
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["fields"] =
      static_cast<double>(Fields(services::Value(*services::DecodeDocument(text))));
}
BENCHMARK(BM_DecodeLateGameCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeLargestAccepted)->Unit(benchmark::kMillisecond);

void BM_EncodeLateGameCopy(benchmark::State& state) {
  auto fields = services::DecodeDocument(LateGameCopy());
  for (auto _ : state) benchmark::DoNotOptimize(services::EncodeDocument(*fields));
}
BENCHMARK(BM_EncodeLateGameCopy)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
