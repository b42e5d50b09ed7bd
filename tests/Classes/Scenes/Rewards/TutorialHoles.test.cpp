// Every menu step of the tutorial at every window size: its hole takes the tap where the
// widget it points at has its centre, and the dim leaves that centre lit, however the
// screen under it is placed in the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "Data/GuideStep.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Rewards/ShowGiftLayer.h"
#include "Scenes/Team/DrawPetLayer.h"
#include "Scenes/Team/SelectScene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/HeadlessRenderer.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ScreenSizes.h"

namespace {

constexpr long long kNow = 1780000000;  // a time of day far from midnight in any zone
constexpr int kTutorialDrawIndex = 15;  // the scripted draw's prize row
constexpr int kPrizeEntranceFrames = 40;
constexpr float kLitShare = 0.6f;  // of its brightness a lit pixel keeps at least; a dimmed one keeps 0.2

enum class Screen { Lobby, TeamRoles, TeamPets, Draw, PrizeCard };
enum class Target { Named, PropCard, RoleCard, PetCard };

struct Case {
    int step;
    Screen screen;
    Target where;
    int card;            // the card of a PropCard, RoleCard or PetCard target
    const char* widget;  // its name (on that card)
};

// clang-format off
const Case kCases[] = {
    {GuideStep::TeamIntro, Screen::Lobby, Target::Named, 0, "Button_select"},
    {GuideStep::DrawIntro, Screen::Lobby, Target::Named, 0, "frend_button"},
    {GuideStep::TeamAgain, Screen::Lobby, Target::Named, 0, "Button_26"},
    {GuideStep::PropBuy, Screen::Lobby, Target::PropCard, 1, "ready_goumai_anniu"},
    {GuideStep::PropStart, Screen::Lobby, Target::Named, 0, "Button_26_0"},
    {GuideStep::TeamPick, Screen::TeamRoles, Target::RoleCard, 8, "roleSceneContent2_dongwu"},
    {GuideStep::TeamBack, Screen::TeamRoles, Target::Named, 0, "shop1_fh_di"},
    {GuideStep::PetTab, Screen::TeamRoles, Target::Named, 0, "shop1_goumaitl_di_0"},
    {GuideStep::TeamAgain, Screen::TeamRoles, Target::PetCard, 8, "roleSceneContent_dongwu"},  // shown as step 10, on the pets
    {GuideStep::PetPick, Screen::TeamPets, Target::PetCard, 8, "roleSceneContent_dongwu"},
    {GuideStep::PetBack, Screen::TeamPets, Target::Named, 0, "shop1_fh_di"},
    {GuideStep::DrawLever, Screen::Draw, Target::Named, 0, "petchouqu_qiu"},
    {GuideStep::DrawPrize, Screen::PrizeCard, Target::Named, 0, "rebornScene_back"},
};
// clang-format on

const char* screenName(Screen screen) {
    switch (screen) {
        case Screen::Lobby:
            return "lobby";
        case Screen::TeamRoles:
            return "team screen, roles";
        case Screen::TeamPets:
            return "team screen, pets";
        case Screen::Draw:
            return "pet draw";
        case Screen::PrizeCard:
            return "prize card";
    }
    return "";
}

class TutorialHoles : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Today's login gift is taken and the sweets are full: nothing else covers the lobby.
        GameClock::setSource([] { return kNow; });
        db()->setDailyBonusTime(kNow);
        db()->setSweetTime(kNow);
    }

    /// Opens the case's screen at its step; the layer its hint is added to.
    engine::Node* open(const Case& c) {
        state()->guideStep = c.step;
        switch (c.screen) {
            case Screen::Lobby:
                runScene(ReadyScene::scene());
                return runningScreen<ReadyScene>();
            case Screen::TeamRoles:
            case Screen::TeamPets:
                runScene(
                    SelectScene::scene(c.screen == Screen::TeamRoles ? SelectScene::kRoleTab : SelectScene::kPetTab));
                return dynamic_cast<SelectScene*>(state()->liveSelectScene);
            case Screen::Draw: {
                stage = runEmptyScene();
                DrawPetLayer* draw = DrawPetLayer::open(DrawPetLayer::kFromLobby);
                stepFrames(1);
                return draw;
            }
            case Screen::PrizeCard: {
                stage = runEmptyScene();
                ShowGiftLayer* card = ShowGiftLayer::create(kTutorialDrawIndex);
                if (!card) return nullptr;
                stage->addChild(card, 255);
                stepFrames(kPrizeEntranceFrames);  // the hint waits for the card's entrance
                return card;
            }
        }
        return nullptr;
    }

    engine::Node* targetOf(const Case& c, engine::Node* layer) {
        engine::Node* holder = layer;
        switch (c.where) {
            case Target::Named:
                break;
            case Target::PropCard: {
                engine::ui::ListView* props = static_cast<ReadyScene*>(layer)->getPropList();
                holder = props ? props->getItem(c.card) : nullptr;
                break;
            }
            case Target::RoleCard:
                holder = static_cast<SelectScene*>(layer)->getRoleCard(c.card);
                break;
            case Target::PetCard:
                holder = static_cast<SelectScene*>(layer)->getPetCard(c.card);
                break;
        }
        return holder ? engine::ui::WidgetSearch::seekWidgetByName(holder, c.widget) : nullptr;
    }

    static int brightness(const engine::Color4B& c) { return c.r + c.g + c.b; }

    static GuideTouchLayer* hintOn(engine::Node* layer) {
        std::vector<GuideTouchLayer*> found = childrenOf<GuideTouchLayer>(layer);
        return found.size() == 1 ? found[0] : nullptr;
    }

    /// The frame as drawn, with or without the hint's dim, leaving out what the hint draws
    /// over its hole (bubble, finger and animation); the colour at a point.
    engine::Color4B drawnAt(HeadlessRenderer& screen, GuideTouchLayer* hint, bool dimmed, engine::Vec2 point) {
        hint->setVisible(dimmed);
        for (engine::Node* mark : {hint->getBubble(), hint->getFinger(), hint->getGuideAnimation()})
            if (mark) mark->setVisible(false);
        director().drawFrame();
        return screen.pixelAtPoint(point);
    }

    void checkEveryCaseOf(std::initializer_list<Screen> screens) {
        // Where each widget's centre lies from its hole's centre at the design size (the first).
        std::vector<engine::Vec2> designPlaces(std::size(kCases));
        for (const ScreenSize& size : kScreenSizes) {
            HeadlessRenderer screen(size.width, size.height, {960, 640}, size.policy());
            for (size_t i = 0; i < std::size(kCases); ++i) {
                const Case& c = kCases[i];
                if (std::find(screens.begin(), screens.end(), c.screen) == screens.end()) continue;
                SCOPED_TRACE(size.name() + ", " + screenName(c.screen) + ", step " + std::to_string(c.step) + ", " +
                             c.widget);
                engine::Node* layer = open(c);
                ASSERT_NE(layer, nullptr);
                GuideTouchLayer* hint = hintOn(layer);
                ASSERT_NE(hint, nullptr);
                engine::Node* target = targetOf(c, layer);
                ASSERT_NE(target, nullptr);
                const engine::Vec2 centre = centreOf(target);
                const engine::Rect& hole = hint->getTouchArea();
                EXPECT_TRUE(hole.containsPoint(centre))
                    << "a tap on the widget's centre misses the hole; the centre is at " << centre.x << ", "
                    << centre.y;
                // A frame centred in a larger window takes its holes along.
                const engine::Vec2 place = centre - engine::Vec2(hole.getMidX(), hole.getMidY());
                if (size.width == 960) designPlaces[i] = place;
                EXPECT_NEAR(place.x, designPlaces[i].x, 0.5) << "the hole moved against its widget";
                EXPECT_NEAR(place.y, designPlaces[i].y, 0.5) << "the hole moved against its widget";
                const engine::Color4B plain = drawnAt(screen, hint, false, centre);
                const engine::Color4B lit = drawnAt(screen, hint, true, centre);
                // The dim keeps a fifth of a pixel's brightness; the screen's own animations change a little.
                ASSERT_GT(brightness(plain), 150) << "a bright spot to see the dim on";
                EXPECT_GT(brightness(lit), brightness(plain) * kLitShare) << "the dim covers the widget's centre";
            }
        }
    }
};

TEST_F(TutorialHoles, TheLobbysHolesLieOnTheirButtons) {
    checkEveryCaseOf({Screen::Lobby});
}

TEST_F(TutorialHoles, TheTeamScreensHolesLieOnTheirTabsButtonsAndPortraits) {
    db()->setPetLockByIndex(140009 - 140001);  // the egg of the tutorial's draw
    checkEveryCaseOf({Screen::TeamRoles, Screen::TeamPets});
}

TEST_F(TutorialHoles, TheDrawsHolesLieOnTheLeverAndThePrizeCardsButton) {
    checkEveryCaseOf({Screen::Draw, Screen::PrizeCard});
}

}  // namespace
