#include "Scenes/Shop/ShopScene.h"

#include "Data/GlobalData.h"
#include "Data/LanguageText.h"
#include "Scenes/Lobby/ReadyScene.h"
#include "Scenes/Rewards/MessageLayer.h"
#include "Scenes/Shared/Caption.h"
#include "Scenes/Team/SelectScene.h"
#include "Services/SoundManager.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureDataCache.h"
#include "engine/base/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Widget.h"

namespace {

using engine::ui::TouchEventType;

constexpr int kFrameZ = 1;
constexpr int kTabCaptionZ = 19;
constexpr float kTabCaptionRaise = 5;  // points
constexpr float kListInset = 5;        // points from the container's left side
constexpr const char* kUpdateBonus = "notification_update_bonus";
constexpr const char* kUpdatePackage1 = "notification_update_package1";
constexpr const char* kUpdatePackage2 = "notification_update_package2";
constexpr const char* kLeaveKey = "shop_leave_without_frame";

constexpr const char* kLitTab = "UI/UI/shop_goumai_di.png";
constexpr const char* kUnlitTab = "UI/UI/shop_goumai_di2.png";
constexpr const char* kLitPackageTab = "UI/UI/shop_fanhui_di.png";
constexpr const char* kUnlitPackageTab = "UI/UI/shop_fanhui_di2.png";

const CaptionStyle kOrangeCaption{30, {242, 160, 16, 255}};
const CaptionStyle kBlueCaption{30, {64, 121, 175, 255}};

}  // namespace

engine::Scene* ShopScene::scene(const int& panel, const int& returnTo) {
    engine::Scene* scene = engine::Scene::create();
    ShopScene* layer = create(panel, returnTo);
    if (!scene || !layer) return scene;
    scene->addChild(layer);
    GlobalData::getInstance()->liveShopScene = layer;
    return scene;
}

ShopScene* ShopScene::create(const int& panel, const int& returnTo) {
    return engine::createObject<ShopScene>(panel, returnTo);
}

ShopScene::~ShopScene() {
    if (GlobalData::getInstance()->liveShopScene == this) GlobalData::getInstance()->liveShopScene = nullptr;
}

bool ShopScene::init(const int& panel, const int& returnTo) {
    if (!initFullScreen()) return false;
    currentPanel = panel;
    shopReturnTo = returnTo;

    auto* center = engine::NotificationCenter::getInstance();
    center->addObserver(this, kUpdateBonus, [this] { updateBonus(nullptr); });
    center->addObserver(this, kUpdatePackage1, [this] { updateBuyGift1(nullptr); });
    center->addObserver(this, kUpdatePackage2, [this] { updateBuyGift2(nullptr); });

    TopBar::Tags tags;
    tags.envelope = kEnvelopeTag;
    buildWallet(tags, [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); });

    if (buildFrame()) {
        showPanel(currentPanel);
    } else {
        // Without its frame the shop has no tabs and no back button: the player goes back at once.
        scheduleOnce([this](float) { goBack(); }, 0, kLeaveKey);
    }
    loadEnergy();
    return true;
}

bool ShopScene::buildFrame() {
    engine::ui::Widget* frame = addFrame(kLayoutFile, kFrameZ);
    if (!frame) return false;
    engine::ui::Button* back = nullptr;
    tabGroup = buildTabRow(frame,
                           {{"shop1_fh_di", kBackTag, "return_1", kOrangeCaption, &back},
                            {"shop1_goumaijinbi_di", kSweetsPanel, "lollipop_1", kBlueCaption, &sweetTabButton},
                            {"shop1_goumaizuanshi_di", kCoinsPanel, "money_1", kBlueCaption, &coinTabButton},
                            {"shop1_goumaitl_di_0", kPackagesPanel, "package_4", kOrangeCaption, &packageTabButton}},
                           {}, {kTabCaptionZ, {0, kTabCaptionRaise}},
                           [this](engine::Ref* s, TouchEventType t) { ButtonClicked(s, t); });
    if (!tabGroup) return false;
    if (packageTabButton) {
        packageTabButton->loadTextureNormal(kLitPackageTab);
        packageTabButton->loadTexturePressed(kUnlitPackageTab);
    }
    shopList = addCardList(frame, kListInset);
    // Without a list the tabs still lead on; the panels stay empty.
    if (shopList) {
        if (engine::ui::Widget* model = engine::ui::LayoutReader::widgetFromFile(kItemFile))
            shopList->setItemModel(model);
    }
    return back != nullptr;
}

engine::ui::Button* ShopScene::getTab(int panel) const {
    switch (panel) {
        case kSweetsPanel:
            return sweetTabButton;
        case kCoinsPanel:
            return coinTabButton;
        case kPackagesPanel:
            return packageTabButton;
        default:
            return nullptr;
    }
}

void ShopScene::lightTabs(int panel) {
    struct Look {
        engine::ui::Button* tab;
        const char* picture;
    };
    for (const Look& look : {Look{sweetTabButton, panel == kSweetsPanel ? kLitTab : kUnlitTab},
                             Look{coinTabButton, panel == kCoinsPanel ? kLitTab : kUnlitTab},
                             Look{packageTabButton, panel == kPackagesPanel ? kLitPackageTab : kUnlitPackageTab}}) {
        if (look.tab) look.tab->loadTextureNormal(look.picture);
    }
}

void ShopScene::showPanel(int panel) {
    // Any other panel (2 among them) builds nothing: the tabs keep their looks.
    if (panel != kSweetsPanel && panel != kCoinsPanel && panel != kPackagesPanel) return;
    lightTabs(panel);
    if (panel == kSweetsPanel)
        initLifePanel();
    else if (panel == kCoinsPanel)
        initCoinPanel();
    else
        initGiftPackagePanel();
}

void ShopScene::onEnter() {
    Layer::onEnter();
    engine::ArmatureDataCache::getInstance()->addArmatureFile(kHintFile);
    engine::Node* spot = tabGroup ? tabGroup->getChildByName("Button_gift") : nullptr;
    engine::Armature* hint = spot ? engine::Armature::create("NewAnimation", kHintFile) : nullptr;
    if (!hint) return;
    hint->play("pkg_hint");
    hint->setPosition(spot->getPosition());
    tabGroup->addChild(hint);
}

void ShopScene::onExit() {
    engine::ArmatureDataCache::getInstance()->removeArmatureFile(kHintFile);
    FullScreen::onExit();
}

void ShopScene::ButtonClicked(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag == currentPanel && tag != kEnvelopeTag) return;  // the panel showing: not even a sound
    if (type == TouchEventType::Began) {
        SoundManager::sharedSoundManager()->playChooseItemSound(false);
        return;
    }
    if (type != TouchEventType::Ended) return;
    currentPanel = tag;
    switch (tag) {
        case kSweetsPanel:
        case kCoinsPanel:
        case kPackagesPanel:
            showPanel(tag);
            break;
        case kEnvelopeTag:
            openMailbox();
            break;
        case kBackTag:
            goBack();
            break;
        default:
            break;
    }
}

void ShopScene::onBackKey() {
    goBack();
}

void ShopScene::goBack() {
    // The team screen when the shop came from one of its tabs; else the lobby, so that
    // back always leads somewhere.
    const bool toTeam = shopReturnTo == SelectScene::kRoleTab || shopReturnTo == SelectScene::kPetTab;
    leaveTo([this, toTeam] { return toTeam ? SelectScene::scene(shopReturnTo) : ReadyScene::scene(); });
}

void ShopScene::openMailbox() {
    MessageLayer::open(MessageLayer::kScreenZ);
}
