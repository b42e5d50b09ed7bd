#pragma once

// The team screen's tests: the screen opened on a fresh profile with the tutorial
// finished, its cards and their widgets, taps on cards scrolled into view, the team
// slots, the wallet and the choose sounds heard.

#include <algorithm>
#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "Scenes/Shop/PopLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "Services/SoundManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/render/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/MenuFixture.h"

class TeamScreenFixture : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        state()->guideStep = GuideStep::Finished;
        SoundManager::sharedSoundManager()->setSoundOn(true);
        clearSounds();
    }

    struct Money {
        int sweets, coins, diamonds;
        bool operator==(const Money& o) const {
            return sweets == o.sweets && coins == o.coins && diamonds == o.diamonds;
        }
    };

    /// Runs a new team screen on that tab; it is the live one.
    SelectScene* open(int tab) {
        runScene(SelectScene::scene(tab));
        return screen();
    }
    SelectScene* screen() { return dynamic_cast<SelectScene*>(state()->liveSelectScene); }

    engine::ui::Widget* role(int roleIndex, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(screen()->getRoleCard(roleIndex), name);
    }
    engine::ui::Widget* pet(int petCard, const char* name) {
        return engine::ui::WidgetSearch::seekWidgetByName(screen()->getPetCard(petCard), name);
    }

    /// Scrolls the card list until the widget's card shows whole, then taps the widget.
    void tapInList(engine::Node* widget) {
        engine::ui::ListView* list = screen()->getCardList();
        engine::Node* item = widget;
        while (item->getParent() && item->getParent() != list->getInnerContainer()) item = item->getParent();
        const float spare = list->getInnerContainerSize().width - list->getContentSize().width;
        const float left = item->getPositionX() - (list->getContentSize().width - item->getContentSize().width) / 2;
        list->jumpToPercentHorizontal(spare > 0 ? std::clamp(100 * left / spare, 0.f, 100.f) : 0);
        tapOn(widget);
    }

    /// Forgets the stored profile and loads the fresh one, as a first start would.
    static void freshProfile() {
        settings()->removeKey(DBManager::kProfileSetting);
        db()->init();
    }

    static std::vector<int> team() {
        std::vector<int> slots(3, -1);
        for (int s = 0; s < 3; ++s) db()->getSelectRoleByIndex(s, slots[s]);
        return slots;
    }
    static void setTeam(const std::vector<int>& slots) {
        for (int s = 0; s < 3; ++s) db()->setSelectRoleByIndex(s, slots[s]);
    }
    static int level(int roleIndex) {
        int level = 0;
        db()->getRoleLevelByID(roleIndex, level);
        return level;
    }
    static Money money() {
        Money m{};
        db()->getMoney(m.sweets, m.coins, m.diamonds);
        return m;
    }
    /// Sets the coins and diamonds to exactly these amounts.
    static void setWallet(int coins, int diamonds) {
        const Money now = money();
        db()->setMoney(0, coins - now.coins, diamonds - now.diamonds);
    }

    /// The system-font caption on a button ("" when it shows none).
    static std::string captionOn(engine::Node* button) {
        for (engine::Node* child : button->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child); label && !label->isBitmapFont())
                return label->getString();
        return "";
    }
    /// The price number on a button ("" when it shows none).
    static std::string priceOn(engine::Node* button) {
        auto* number = button->getChildByTag<engine::Label>(103);
        return number ? number->getString() : "";
    }

    /// The texts of the shared dialogs on the running scene.
    std::vector<std::string> dialogs() {
        std::vector<std::string> texts;
        for (PopLayer* pop : onScene<PopLayer>()) texts.push_back(pop->getText());
        return texts;
    }

    static int chooseSounds() {
        engine::SilentAudioLog* sounds = engine::AudioEngine::getInstance()->getSilentLog();
        if (!sounds) return 0;
        const auto& calls = sounds->getCalls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [](const engine::AudioCall& call) {
            return call.op == engine::AudioOp::PlayEffect && call.file == "sound_ogg/choose.OGG";
        }));
    }
    static void clearSounds() {
        if (engine::SilentAudioLog* sounds = engine::AudioEngine::getInstance()->getSilentLog()) sounds->clear();
    }
};
