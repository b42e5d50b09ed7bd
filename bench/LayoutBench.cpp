// Loading one large layout file: a shop-like screen of 208 widgets (a
// list of 40 rows, each a panel with a picture, two texts in a bitmap font and
// a button) plus tabs, a title and two actions. Goal: under 1 ms per load.
// The sheet and pictures are in the caches after the first load, as they are
// when a screen is opened again.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/base/Ref.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

// Each row is a panel with 4 children, so 40 rows give 200 widgets; the root, title, 4 tabs, bar
// and list bring the total to 208.
constexpr int kRows = 40;
constexpr int kTabs = 4;

// Builds one row as JSON text, closing and reopening the raw strings to splice in the numbers. Row
// 7 is named "row7", with tag 107, price "1750" and count "x7".
std::string row(int i) {
    const std::string n = std::to_string(i);
    return R"({"type": "Panel", "name": "row)" + n + R"(", "tag": )" + std::to_string(100 + i) +
           R"(, "size": [600, 90], "backgroundColor": [40, 40, 60], "backgroundOpacity": 200, "children": [
        {"type": "ImageView", "name": "icon", "picture": "dun.png", "isFrame": true, "x": 50, "y": 45},
        {"type": "TextBMFont", "name": "price", "text": ")" +
           std::to_string(i * 250) +
           R"(", "fnt": "fonts/num13.fnt", "x": 300, "y": 60},
        {"type": "TextBMFont", "name": "count", "text": "x)" +
           n + R"(", "fnt": "fonts/num13.fnt", "x": 300, "y": 25},
        {"type": "Button", "name": "buy", "normal": "fx.png", "pressed": "dun.png", "isFrame": true,
         "x": 540, "y": 45, "touchEnabled": true}]})";
}

std::string largeLayout() {
    std::string s = R"({"sheets": ["pictures/GameProps.plist"], "root": {"type": "Panel", "name": "root",
      "size": [960, 640], "backgroundImage": "UI/UI/card_2.png", "children": [
      {"type": "Text", "name": "title", "text": "Shop", "fontSize": 32, "x": 480, "y": 600},)";
    // Each tab ends with a comma because the loading bar always follows. The tabs stand 70 apart,
    // at x = 120, 190, 260 and 330.
    for (int t = 0; t < kTabs; ++t)
        s += R"({"type": "Button", "name": "tab)" + std::to_string(t) +
             R"(", "normal": "dun.png", "isFrame": true, "x": )" + std::to_string(120 + t * 70) + R"(, "y": 540},)";
    s += R"({"type": "LoadingBar", "name": "bar", "picture": "UI/UI/LV.png", "percent": 30, "x": 800, "y": 600},
      {"type": "ListView", "name": "list", "x": 180, "y": 40, "size": [600, 460], "itemsMargin": 4,
       "touchEnabled": true, "bounce": true, "children": [)";
    // The comma goes before each row except the first, since JSON allows none after the last
    // element.
    for (int i = 0; i < kRows; ++i) s += (i ? "," : "") + row(i);
    // Closes the list and the root, then adds the actions. Their tracks refer to widgets by name,
    // so "root", "title" and "bar" must match the names used above.
    s += R"(]}]},
     "actions": [
      {"name": "open", "length": 20, "tracks": [{"widget": "root", "keyframes": [
         {"frame": 0, "opacity": 0, "scaleX": 0.8, "scaleY": 0.8}, {"frame": 20, "opacity": 255, "scaleX": 1, "scaleY": 1}]},
        {"widget": "title", "keyframes": [{"frame": 0, "y": 700}, {"frame": 20, "y": 600}]}]},
      {"name": "pulse", "length": 30, "loop": true, "tracks": [{"widget": "bar", "keyframes": [
         {"frame": 0, "scaleX": 1}, {"frame": 15, "scaleX": 1.1}, {"frame": 30, "scaleX": 1}]}]}]})";
    return s;
}

void BM_LoadLargeLayout(benchmark::State& state) {
    engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
    const std::string path = "/tmp/animalrun_bench_large_layout.json";
    const std::string text = largeLayout();
    FILE* f = std::fopen(path.c_str(), "wb");
    // A short write counts as failure too, so a truncated layout is never measured.
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) {
        if (f) std::fclose(f);
        state.SkipWithError("cannot write the layout file");
        return;
    }
    std::fclose(f);
    // This untimed load proves that the layout parses and fills the caches, so the first timed
    // pass does not pay for reading pictures.
    if (!engine::ui::LayoutReader::widgetFromFile(path)) {
        state.SkipWithError("the layout does not load (see the log)");
        return;
    }
    // Releases the trial tree before timing starts.
    engine::AutoreleasePool::current().drain();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::ui::LayoutReader::widgetFromFile(path));
        // Tearing down the tree is kept out of the measured time, yet must happen on every pass,
        // or autoreleased trees would pile up in memory.
        state.PauseTiming();
        engine::AutoreleasePool::current().drain();  // the tree goes
        state.ResumeTiming();
    }
    // The action player is a shared instance, so this layout's actions are released by path rather
    // than left for later benchmarks.
    engine::ui::ActionPlayer::getInstance()->releaseActions(path);
    std::remove(path.c_str());
}

}  // namespace

BENCHMARK(BM_LoadLargeLayout)->Unit(benchmark::kMicrosecond);
