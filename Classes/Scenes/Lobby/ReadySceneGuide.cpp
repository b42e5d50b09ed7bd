// The lobby's tutorial steps, its daily login-gift check and the notices of roles that
// have just been unlocked.
#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Data/GuideProgress.h"
#include "Data/GuideStep.h"
#include "Data/LanguageText.h"
#include "Data/LoginStreak.h"
#include "Scenes/Lobby/GiftLayer.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/GuideTouchLayer.h"
#include "Scenes/Shared/OfferLayer.h"
#include "Scenes/Shop/PopLayer.h"
#include "Services/GameClock.h"
#include "engine/base/Log.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetSearch.h"

namespace {

constexpr int kLandPackageOffer = 1;
constexpr float kTeamPanelShift = 43;  // points the team panel sits left of the panel root

/// A lobby overlay: its hole's lower-left corner and size around the anchor, and what it shows.
struct Overlay {
    int guideKind;
    engine::Vec2 holeFromAnchor;
    engine::Size hole;
    const char* picture;
    const char* textKey;
    float factor1, factor2;
    int guideVariant;
};
constexpr Overlay kTeamEntry{GuideKind::MenuHole, {-85, -65}, {170, 140}, "UI/UI/ready_js_zhuangshi1.png",
                             "newbie_text_16",    0.75f,      0.75f,      1};
constexpr Overlay kPetDraw{GuideKind::MenuHole, {-80, -43}, {160, 66}, "UI/UI/common_button_red.png",
                           "newbie_text_10",    0.72f,      0.9f,      4};
constexpr Overlay kTeamAgain{GuideKind::MenuHole, {-85, -35}, {170, 65}, "UI/UI/common_button_red.png",
                             "newbie_text_13",    1,          1,         7};
constexpr Overlay kPropBuy{GuideKind::MenuHoleNotify, {-40, -40}, {80, 80}, "UI/UI/ready_goumai.png",
                           "newbie_text_18",          1,          1,        10};
constexpr Overlay kStart{GuideKind::MenuHole, {-85, -35}, {170, 65}, "UI/UI/common_button_red.png",
                         "newbie_text_19",    1,          1,         3};

// The anchors, in the lobby's coordinates, of the places the overlays point at.
engine::Vec2 teamEntryAnchor(const ReadyScene& lobby) {
    const engine::Vec2 root = lobby.getPanelRoot()->getPosition();
    return {root.x + 160, root.y + 130};
}

engine::Vec2 petDrawAnchor(const ReadyScene& lobby) {
    const engine::Vec2 root = lobby.getPanelRoot()->getPosition();
    const engine::ui::Widget* props = lobby.getPropPanel();
    return {(props ? props->getPositionX() : 0) + root.x - 25, root.y - 195};
}

engine::Vec2 propBuyAnchor(const ReadyScene& lobby) {
    const engine::Vec2 root = lobby.getPanelRoot()->getPosition();
    return {root.x - 160, root.y + 43};
}

/// A button of the team panel, from its place in the panel.
engine::Vec2 teamButtonAnchor(const ReadyScene& lobby, const char* name) {
    const engine::Vec2 root = lobby.getPanelRoot()->getPosition();
    engine::ui::Widget* panel = lobby.getRolePanel();
    engine::ui::Widget* button = panel ? engine::ui::WidgetSearch::seekWidgetByName(panel, name) : nullptr;
    if (!button) {
        engine::log("ReadyScene: no team panel button %s for the tutorial", name);
        return root;
    }
    const engine::Vec2 at = button->getPosition();
    return {at.x + root.x - kTeamPanelShift, root.y - panel->getContentSize().height / 2 + at.y};
}

void showOverlay(ReadyScene& lobby, const Overlay& overlay, const engine::Vec2& anchor) {
    const engine::Rect hole{anchor.x + overlay.holeFromAnchor.x, anchor.y + overlay.holeFromAnchor.y,
                            overlay.hole.width, overlay.hole.height};
    if (GuideTouchLayer* layer =
            GuideTouchLayer::create(overlay.guideKind, hole, anchor, overlay.picture, overlay.textKey, overlay.factor1,
                                    overlay.factor2, overlay.guideVariant))
        lobby.addChild(layer, ReadyScene::kGuideZ);
}

}  // namespace

void ReadyScene::showGuideLayer(engine::Ref*) {
    GlobalData* state = GlobalData::getInstance();
    GuideProgress::lobbyShows();
    switch (GuideProgress::step()) {
        case GuideStep::TutorialRun:
            if (PopLayer* prompt = PopLayer::create("", PopKind::GuideStart, -1, -1)) addChild(prompt, kGuideZ);
            break;
        case GuideStep::TeamIntro:
            showOverlay(*this, kTeamEntry, teamEntryAnchor(*this));
            break;
        case GuideStep::FreePlay:
            loadGift();
            break;
        case GuideStep::DrawIntro:
            state->callUM("guide_step6");
            showOverlay(*this, kPetDraw, petDrawAnchor(*this));
            break;
        case GuideStep::TeamAgain:
            showOverlay(*this, kTeamAgain, teamButtonAnchor(*this, "Button_26"));
            state->callUM("guide_step10");
            break;
        case GuideStep::TourDone:
            // The tour is over; the gift check waits for the next lobby.
            GuideProgress::endMenuTour();
            break;
        case GuideStep::PropBuy:
            showOverlay(*this, kPropBuy, propBuyAnchor(*this));
            state->callUM("guide_step15");
            break;
        case GuideStep::PropStart:
            // Its hole moves the pending step on: the step is set before the overlay is made.
            GuideProgress::showStartHint();
            showOverlay(*this, kStart, teamButtonAnchor(*this, "Button_26_0"));
            break;
        case GuideStep::Finished:
            loadGift();
            showUnLockRole();
            break;
        default:
            break;
    }
}

void ReadyScene::loadGift() {
    GlobalData* state = GlobalData::getInstance();
    const long long now = GameClock::now();
    if (LoginStreak::takenToday(now)) {
        // Taken today: the welcome package greets a player who has just come in. On the
        // lobby itself: while it is built, the running scene is still the one it replaces.
        if (state->cameFromTitle) {
            if (OfferLayer* offer = OfferLayer::create(kLandPackageOffer)) addChild(offer, OfferLayer::kScreenZ);
        }
        state->cameFromTitle = false;
        return;
    }
    LoginStreak::settle(now);  // the dialog's claim saves it
    if (GiftLayer* gift = GiftLayer::create()) {
        gift->setReadyScene(this);
        addChild(gift, GiftLayer::kLobbyZ);
    }
    state->cameFromTitle = false;
}

void ReadyScene::showUnLockRole() {
    DBManager* db = DBManager::getInstance();
    // The first role is owned from the start and never looked at.
    for (int roleIndex = 1; roleIndex < DBManager::kRoleCount; ++roleIndex) {
        int level = 0;
        db->getRoleLevelByID(roleIndex, level);
        if (level >= 0) continue;
        RoleOtherInfo role;
        db->getRoleInforById(DBManager::kFirstRoleId + roleIndex, &role);
        if (!db->isUnLockRoleByID(role.unlockId)) continue;
        // Saved with the next save, as every other change of the lobby.
        db->setRoleLevelByID(roleIndex, role.coinPrice != 0 ? 0 : role.initialLevel);
        const std::string notice = languageText("unlock_txt_" + std::to_string(roleIndex));
        if (PopLayer* dialog = PopLayer::create(notice, PopKind::Message, -1, -1)) addChild(dialog, kDialogZ);
    }
}
