#include "Scenes/SelectScene.h"

#include <string>

#include "Data/DBManager.h"
#include "Data/GlobalData.h"
#include "Scenes/ReadyScene.h"
#include "Scenes/TextButton.h"
#include "Scenes/WalletBar.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/Label.h"
#include "engine/scene/Director.h"

namespace {

constexpr engine::Color4B kBackground{206, 236, 214, 255};
constexpr int kPackage1RoleIndex = 4;  // role 110005
constexpr int kPackage2RoleIndex = 8;  // role 110009
constexpr float kCardLineHeight = 46;  // points

std::string text(const char* key) {
    std::string out;
    DBManager::getInstance()->getLanguageByKey(key, out);
    return out;
}

}  // namespace

engine::Scene* SelectScene::scene(int tab) {
    engine::Scene* scene = engine::Scene::create();
    SelectScene* layer = create(tab);
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    GlobalData::getInstance()->liveSelectScene = layer;
    return scene;
}

SelectScene* SelectScene::create(int tab) { return engine::createObject<SelectScene>(tab); }

SelectScene::~SelectScene() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    if (GlobalData::getInstance()->liveSelectScene == this) GlobalData::getInstance()->liveSelectScene = nullptr;
}

bool SelectScene::init(int initialTab) {
    if (!Layer::init()) return false;
    tab = initialTab;
    engine::Size size = engine::Director::getInstance()->getWinSize();
    setContentSize(size);
    addChild(engine::LayerColor::create(kBackground, size.width, size.height), -1);
    wallet = WalletBar::create();
    if (!wallet) return false;
    wallet->setPosition(60, size.height - 40);
    addChild(wallet);

    for (int i = 0; i < DBManager::kRoleCount; ++i) {
        roleCards[i] = engine::Label::createWithSystemFont("", "", 24);
        if (!roleCards[i]) return false;
        roleCards[i]->setAnchorPoint({0, 0.5f});
        roleCards[i]->setTextColor({92, 35, 32, 255});
        roleCards[i]->setPosition(80, size.height - 110 - i * kCardLineHeight);
        addChild(roleCards[i]);
        redrawRoleCard(i);
    }
    auto* back = ReadyScene::createReturnButton(size);
    if (!back) return false;
    addChild(back);
    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, "notification_update_package1", [this] { updatePackage1(nullptr); });
    center->addObserver(this, "notification_update_package2", [this] { updatePackage2(nullptr); });
    center->addObserver(this, "notification_update_money", [this] { updateNum(); });
    return true;
}

void SelectScene::updateNum() { wallet->refresh(); }

void SelectScene::updatePackage1(engine::Ref*) { redrawAfterPackage(kPackage1RoleIndex); }

void SelectScene::updatePackage2(engine::Ref*) { redrawAfterPackage(kPackage2RoleIndex); }

void SelectScene::redrawAfterPackage(int roleIndex) {
    updateNum();
    redrawRoleCard(roleIndex);
    DBManager* db = DBManager::getInstance();
    for (int i = 0; i < DBManager::kRoleCount; ++i) {
        int level = 0;
        db->getRoleLevelByID(i, level);
        if (level >= 0) continue;
        RoleOtherInfo role;
        db->getRoleInforById(DBManager::kFirstRoleId + i, &role);
        if (role.unlockId >= 0 && db->isUnLockRoleByID(role.unlockId)) redrawRoleCard(i);
    }
}

std::string SelectScene::roleCardText(int roleIndex) const {
    DBManager* db = DBManager::getInstance();
    RoleOtherInfo role;
    db->getRoleInforById(DBManager::kFirstRoleId + roleIndex, &role);
    int level = -1;
    db->getRoleLevelByID(roleIndex, level);
    if (level >= 1) return role.name + "  Lv." + std::to_string(level);
    if (level == 0) return role.name + "  " + std::to_string(role.coinPrice) + text("gold_1");
    bool ready = role.unlockId >= 0 && db->isUnLockRoleByID(role.unlockId);
    return role.name + "  " + (ready ? text("buy_1") : role.unlockText);
}

void SelectScene::redrawRoleCard(int roleIndex) {
    if (roleIndex >= 0 && roleIndex < DBManager::kRoleCount && roleCards[roleIndex])
        roleCards[roleIndex]->setString(roleCardText(roleIndex));
}
