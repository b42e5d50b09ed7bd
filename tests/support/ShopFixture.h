#pragma once

// The shop's tests: a shop running on a panel, its cards and buttons, and the
// money and sounds a tap leaves behind.

#include <string>

#include "Scenes/Shop/ShopScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tests/support/MenuFixture.h"

class ShopFixture : public MenuFixture {
protected:
    struct Money {
        int sweets, coins, diamonds;
        bool operator==(const Money&) const = default;
    };

    /// Runs a new shop on that panel and returns it (null: a failure is reported).
    ShopScene* openShop(int panel, int returnTo = ShopScene::kReturnToLobby) {
        runScene(ShopScene::scene(panel, returnTo));
        ShopScene* opened = runningScreen<ShopScene>();
        EXPECT_NE(opened, nullptr);
        shop = opened;
        audio()->clear();
        return opened;
    }

    /// The plate of card `index` of the list.
    engine::Node* card(int index) {
        engine::ui::Widget* item = shop->getShopList()->getItem(index);
        return item ? item->getChildByName("shop1_jinbi1_0") : nullptr;
    }
    engine::ui::Button* buyButton(int index) {
        engine::Node* plate = card(index);
        return plate ? dynamic_cast<engine::ui::Button*>(plate->getChildByName("shop1_anniu")) : nullptr;
    }
    size_t cardCount() { return shop->getShopList()->getItems().size(); }

    /// The label showing exactly `text` among the children of `parent` (and theirs).
    static engine::Label* labelIn(engine::Node* parent, const std::string& text) {
        for (engine::Node* child : parent->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child); label && label->getString() == text) return label;
            if (engine::Label* below = labelIn(child, text)) return below;
        }
        return nullptr;
    }

    static Money money() {
        Money m{};
        db()->getMoney(m.sweets, m.coins, m.diamonds);
        return m;
    }
    static void setMoney(Money m) {
        Money now = money();
        db()->setMoney(m.sweets - now.sweets, m.coins - now.coins, m.diamonds - now.diamonds);
    }

    static engine::SilentAudioLog* audio() { return engine::AudioEngine::getInstance()->getSilentLog(); }
    static int effectsPlayed() {
        int n = 0;
        for (const engine::AudioCall& call : audio()->getCalls())
            if (call.op == engine::AudioOp::PlayEffect) ++n;
        return n;
    }

    ShopScene* shop = nullptr;
};
