// A settings file of the store's largest size, 1 MiB, read as start-up reads it (the text parsed,
// the player's section found) and written as a save writes it: one file of many sections (one
// for each of many users), one of many keys in one section.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/ini_text.h"

namespace {

constexpr size_t kFileBytes = 1 << 20;  // SettingsStore::kMaxFileBytes

std::string ManySections() {
    std::string text;
    for (int i = 0; text.size() < kFileBytes - 64; ++i) {
        text += "[user" + std::to_string(i) + "]\nFront=1\n";
    }
    return text + "[tester]\nFront=2\n";
}

std::string ManyKeys() {
    std::string text = "[tester]\n";
    for (int i = 0; text.size() < kFileBytes - 64; ++i) text += "key" + std::to_string(i) + "=1\n";
    return text + "Front=2\n";
}

void Read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const vesk::IniText ini = vesk::IniText::Parse(text);
        benchmark::DoNotOptimize(ini.Find("tester", "Front"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void Save(benchmark::State& state, const std::string& text) {
    vesk::IniText ini = vesk::IniText::Parse(text);
    for (auto _ : state) {
        ini.Set("tester", "Deck", "3");
        benchmark::DoNotOptimize(ini.Format());
    }
}

void ReadManySections(benchmark::State& state) {
    Read(state, ManySections());
}
void ReadManyKeys(benchmark::State& state) {
    Read(state, ManyKeys());
}
void SaveManySections(benchmark::State& state) {
    Save(state, ManySections());
}
void SaveManyKeys(benchmark::State& state) {
    Save(state, ManyKeys());
}

BENCHMARK(ReadManySections)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadManyKeys)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveManySections)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveManyKeys)->Unit(benchmark::kMillisecond);

}  // namespace
