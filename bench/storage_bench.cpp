/*
 * Compares the price of a save that has reached the disk through the preference store with that of
 * a plain file. Both write the same 60,000 characters to a folder of their own, and in real time,
 * since waiting for the disk takes no processor time.
 */
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "bench/scratch_folder.hpp"
#include "engine/storage/preference_store.hpp"

namespace {

namespace fs = std::filesystem;

// Differs from the last one in every byte, so that no page of it can be spared.
std::string SavedGame(int version) { return std::string(60'000, static_cast<char>('a' + version % 26)); }

// Through the store's writer to the synced disk.
void StoreFlush(benchmark::State& state) {
    // Declared before the store, so that the store is closed before the folder is removed.
    const ScratchFolder folder;
    Engine::PreferenceStore store(folder.path / "preferences.db");
    int version = 0;
    for (auto _ : state) {
        store.SetString("PlayerRecord", SavedGame(++version));
        if (!store.Sync()) state.SkipWithError("Cannot flush");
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
        // Synced before the rename, so that the final name never stands for text that is not on
        // the disk yet. A failed open shows up here too, as write then returns -1.
        if (write(file, text.data(), text.size()) != std::ssize(text) || fsync(file) != 0)
            state.SkipWithError("Cannot write");
        close(file);
        fs::rename(draft, save);
    }
}
BENCHMARK(PlainFileFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
