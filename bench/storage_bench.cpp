#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/storage/preference_store.hpp"

namespace {

namespace fs = std::filesystem;

// Not in the temporary folder, which may live in memory and make every sync free.
struct ScratchFolder {
    ScratchFolder() { fs::create_directories(path); }
    ~ScratchFolder() { fs::remove_all(path); }

    fs::path path = fs::read_symlink("/proc/self/exe").parent_path() / fmt::format("bench-scratch-{}", getpid());
};

// Differs from the last one in every byte, so that no page of it can be spared.
std::string SavedGame(int version) { return std::string(60'000, static_cast<char>('a' + version % 26)); }

void StoreFlush(benchmark::State& state) {
    const ScratchFolder folder;
    Engine::PreferenceStore store(folder.path / "preferences.db");
    int version = 0;
    for (auto _ : state) {
        store.SetString("PlayerRecord", SavedGame(++version));
        if (!store.Flush()) state.SkipWithError("Cannot flush");
    }
}
BENCHMARK(StoreFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PlainFileFlush(benchmark::State& state) {
    const ScratchFolder folder;
    const fs::path draft = folder.path / "save.new", save = folder.path / "save";
    int version = 0;
    for (auto _ : state) {
        const std::string text = SavedGame(++version);
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (write(file, text.data(), text.size()) != std::ssize(text) || fsync(file) != 0)
            state.SkipWithError("Cannot write");
        close(file);
        fs::rename(draft, save);
    }
}
BENCHMARK(PlainFileFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
