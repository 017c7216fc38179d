// Costs of the two progress files: encoding and decoding the progress
// record, the atomic save (written, flushed to disk, renamed), the level
// file of 84 levels, and the worst hostile progress file the reader accepts
// the size of (one null run filling the element limit).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "data/level_file.h"
#include "data/progress_file.h"
#include "platform/files.h"
#include "platform/nrbf.h"

namespace {

DatosManager Sample() {
  DatosManager d;
  d.coins = 123456;
  d.nivel = 9;
  d.expActual = 321.5f;
  for (int i = 0; i < 15; ++i) d.cantidadCartas[static_cast<std::size_t>(i)] = i * 3;
  return d;
}

void BM_EncodeProgress(benchmark::State& state) {
  DatosManager d = Sample();
  for (auto _ : state) benchmark::DoNotOptimize(ProgressFile::Encode(d));
}
BENCHMARK(BM_EncodeProgress);

void BM_DecodeProgress(benchmark::State& state) {
  auto bytes = ProgressFile::Encode(Sample());
  DatosManager live;
  for (auto _ : state) benchmark::DoNotOptimize(ProgressFile::Decode(bytes, live));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeProgress);

void BM_SaveProgressAtomically(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "tirachinas-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  std::string path = folder + "/12122222.json";
  DatosManager d = Sample();
  for (auto _ : state)
    if (!ProgressFile::Save(path, d)) state.SkipWithError("save failed");
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SaveProgressAtomically)->Unit(benchmark::kMicrosecond);

void BM_LevelFile84Levels(benchmark::State& state) {
  NivelesCargados n;
  for (int k = 0; k < 84; ++k) {
    n.nivelesDesbloqueado.push_back(k % 2 == 0);
    n.score.push_back(k * 1000);
    n.caramelo.push_back(Caramelos{{true, false, true}});
  }
  for (auto _ : state) {
    std::string text = LevelFile::Encode(n);
    NivelesCargados back;
    benchmark::DoNotOptimize(LevelFile::Decode(text, back));
  }
}
BENCHMARK(BM_LevelFile84Levels)->Unit(benchmark::kMicrosecond);

// 15 bytes that declare an object array at the element limit, filled by one
// null run: the reader's time and memory at its bound.
void BM_HostileNullFlood(benchmark::State& state) {
  engine::nrbf::NrbfWriter w;
  w.Header(1);
  const std::int32_t limit = static_cast<std::int32_t>(engine::nrbf::ReadLimits{}.maxElements);
  w.ArraySingleObject(1, limit);
  w.ObjectNullRun(limit);
  w.MessageEnd();
  auto bytes = w.Take();
  for (auto _ : state) {
    auto read = engine::nrbf::NrbfReader::Read(bytes);
    benchmark::DoNotOptimize(read.graph.ObjectCount());
  }
  state.counters["elements"] = limit;
  state.counters["bytes_per_element"] = sizeof(engine::nrbf::Value);
}
BENCHMARK(BM_HostileNullFlood)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
