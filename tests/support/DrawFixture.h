#pragma once

// The pet draw's tests: the draw screen over an empty running scene, the reel's rolls
// chosen by the test, a draw table and a card size of the test's own, and a pull run
// frame by frame until the prize card shows.

#include <deque>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Rewards/ShowGiftLayer.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/Scoller.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Widget.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ResourcesWithout.h"

class DrawFixture : public MenuFixture {
protected:
    static constexpr int kPullFrames = 3000;  ///< more than any pull takes

    void SetUp() override {
        MenuFixture::SetUp();
        state()->guideStep = 100;  // the tutorial is done unless a test says otherwise
        // The reel's rolls, in turn; 1 once the test's rolls are used up.
        RandomSource::setGenerator([this] {
            const int roll = rolls.empty() ? 1 : rolls.front();
            if (!rolls.empty()) rolls.pop_front();
            return static_cast<long>(roll - 1);  // the reel rolls next % 250 + 1
        });
    }

    static int diamonds() {
        int sweets = 0, coins = 0, gems = 0;
        db()->getMoney(sweets, coins, gems);
        return gems;
    }
    static void setDiamonds(int amount) { db()->setMoney(0, 0, amount - diamonds()); }

    DrawPetLayer* openDraw() {
        DrawPetLayer* screen = DrawPetLayer::open(DrawPetLayer::kFromLobby);
        stepFrames(1);
        return screen;
    }
    /// The screen's lever pulled as a finger would.
    void pull(DrawPetLayer* screen) { tapOn(screen->getLever()); }

    /// Runs frames until the prize card shows; null when it never does.
    ShowGiftLayer* spinUntilPrize() {
        for (int frame = 0; frame < kPullFrames; ++frame) {
            std::vector<ShowGiftLayer*> cards = onScene<ShowGiftLayer>();
            if (!cards.empty()) return cards.back();
            stepFrames(1);
        }
        return nullptr;
    }

    /// From now on the packaged data, but with this draw table (when not empty) and reel
    /// cards of this size (when not zero).
    void useDrawData(const std::string& table, engine::Size cardSize = {}) {
        std::set<std::string> replaced;
        if (!table.empty()) replaced.insert("Configs/DrawGiftTabel.json");
        if (cardSize.width > 0) replaced.insert(Scoller::kCardLayout);
        const std::string packagedCard =
            TempFolder::read(ANIMALRUN_SOURCE_DIR "/Resources/" + std::string(Scoller::kCardLayout));
        const std::string dir = resourcesWithout(folder_.file("draw" + std::to_string(++dataSets)), replaced);
        if (!table.empty()) std::ofstream(dir + "/Configs/DrawGiftTabel.json") << table;
        if (cardSize.width > 0) {
            const std::string packagedSize = "\"size\": [164, 230]";
            std::string card = packagedCard;
            const size_t at = card.find(packagedSize);
            EXPECT_NE(at, std::string::npos) << "the packaged card's size is not where this fixture looks";
            if (at != std::string::npos)
                card.replace(at, packagedSize.size(),
                             "\"size\": [" + std::to_string(int(cardSize.width)) + ", " +
                                 std::to_string(int(cardSize.height)) + "]");
            std::ofstream(dir + "/" + Scoller::kCardLayout) << card;
        }
        engine::FileUtils::getInstance()->setResourceRoot(dir);
    }

    /// A draw table of 23 rows: `rows` gives (item, lower, upper) of the first rows, the rest
    /// are coin rows that no roll wins.
    static std::string drawTable(const std::vector<std::vector<int>>& rows) {
        std::string text = "{";
        for (int i = 0; i < Scoller::kTableRows; ++i) {
            const bool given = i < static_cast<int>(rows.size());
            const int item = given ? rows[i][0] : 160002;
            const int lower = given ? rows[i][1] : 1000;
            const int upper = given ? rows[i][2] : 1000;
            text += (i ? "," : "") + std::string("\"") + std::to_string(i + 1) +
                    "\":{\"item\":" + std::to_string(item) + ",\"number\":" + std::to_string(10 + i) +
                    ",\"lower\":" + std::to_string(lower) + ",\"upper\":" + std::to_string(upper) + "}";
        }
        return text + "}";
    }

    /// The winner's distance from the winning line once the reel rests.
    static float restError(const Scoller* reel) {
        return reel->getCard(reel->getWinnerSlot())->getPositionY() - Scoller::kRestY;
    }

    std::deque<int> rolls;

private:
    int dataSets = 0;
};
