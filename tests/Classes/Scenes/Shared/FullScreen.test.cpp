// The full screens' shared frame: the team screen and the shop show "UI/shop1.json" at
// one place on every window, the place where the modal layers put theirs.
#include "Scenes/Shared/FullScreen.h"

#include <gtest/gtest.h>

#include <functional>

#include "Main/GameApp.h"
#include "Scenes/Shop/ShopScene.h"
#include "Scenes/Team/SelectScene.h"
#include "tests/support/MenuFixture.h"
#include "tests/support/ScreenSizes.h"

namespace {

class FullScreenFrame : public MenuFixture {};

TEST_F(FullScreenFrame, TheTeamScreenAndTheShopShowTheirFrameAtTheSamePlaceOnEveryWindow) {
    struct Screen {
        const char* name;
        std::function<engine::Scene*()> make;
    };
    const Screen screens[] = {
        {"team screen", [] { return SelectScene::scene(SelectScene::kRoleTab); }},
        {"shop", [] { return ShopScene::scene(ShopScene::kSweetsPanel, ShopScene::kReturnToLobby); }},
    };
    for (const ScreenSize& size : kScreenSizes) {
        for (const Screen& screen : screens) {
            SCOPED_TRACE(size.name() + ", " + screen.name);
            useScreen(size);
            runScene(screen.make());
            engine::Node* layer = runningScreen<FullScreen>();
            ASSERT_NE(layer, nullptr);
            engine::Node* frame = layer->getChildByName("shop1");
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->getPosition(), GameApp::designFrameOrigin());
        }
    }
}

}  // namespace
