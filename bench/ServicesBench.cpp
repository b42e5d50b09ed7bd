// The table queries a run makes often (item lookups by id) and a profile save and load.
#include <benchmark/benchmark.h>

#include <string>

#include "Data/Crypt.h"
#include "Data/DBManager.h"
#include "Data/ProfileKey.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/UserSettings.h"
#include "tests/support/TempFolder.h"

namespace {

void useBenchSettings() {
    // The lambda runs on the first call only, however many benchmarks call this. dataFolder is
    // static too, so the folder object outlives every benchmark that saves into it.
    static bool ready = [] {
        static TempFolder dataFolder;
        engine::UserSettings::setDataDirectory(dataFolder.path());
        engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
        return true;
    }();
    (void)ready;
}

void BM_ItemLookupById(benchmark::State& state) {
    useBenchSettings();
    DBManager* db = DBManager::getInstance();
    const int ids[] = {160005, 160006, 160007, 160010, 160023, 160030, 160031};
    // Cycles through the seven ids, so successive lookups differ: i = 7 gives 7 % 7 = 0 and starts
    // again at 160005.
    size_t i = 0;
    for (auto _ : state) {
        PropsItemConfig item;
        db->getPropsItemConfigByID(ids[i++ % std::size(ids)], &item);
        benchmark::DoNotOptimize(item.integral);
    }
}
BENCHMARK(BM_ItemLookupById);

void BM_ProfileSave(benchmark::State& state) {
    useBenchSettings();
    DBManager* db = DBManager::getInstance();
    // Passes ids 230001 to 230020 before the timed loop, so only saveGameConfig() is measured.
    for (int i = 0; i < 20; ++i) db->setDailyTaskBonusID(230001 + i);
    for (auto _ : state) db->saveGameConfig();
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// The game's own share of a save: enciphering a profile-sized JSON text (the
// stored-settings write that follows syncs the file to disk).
void BM_ProfileCipher(benchmark::State& state) {
    std::string json = "{";
    for (int i = 0; i < 58; ++i) json += "\"MEMBER" + std::to_string(i) + "\":" + std::to_string(1000000 + i) + ",";
    // Each of the 58 members ends in a comma; the last comma becomes the closing brace, which
    // keeps the text valid JSON.
    json.back() = '}';
    std::string key = profile_key::kDefault;
    for (auto _ : state) {
        std::string stored = Crypt::rc4AndBase64Encrpt(json.data(), json.size(), key.data(), key.size());
        benchmark::DoNotOptimize(stored.data());
    }
}
BENCHMARK(BM_ProfileCipher)->Unit(benchmark::kMicrosecond);

void BM_ProfileLoad(benchmark::State& state) {
    useBenchSettings();
    DBManager* db = DBManager::getInstance();
    // Saved once outside the timing, so that init() has a stored profile to read from the first
    // iteration on.
    db->saveGameConfig();
    for (auto _ : state) benchmark::DoNotOptimize(db->init());
}
BENCHMARK(BM_ProfileLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
