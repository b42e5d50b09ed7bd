/*
 * Fills a horizontal list view with distinctive settings, an item model and two items made from
 * it, clones it, and checks that the copy has equal settings but items and a model of its own.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using namespace engine::ui;

namespace {

using WidgetCloneTest = EngineTest;

TEST_F(WidgetCloneTest, ListViewCopyKeepsItsBackgroundItemsAndModel) {
    ListView* list = ListView::create();
    list->setContentSize({200, 100});
    list->setDirection(ScrollView::Direction::Horizontal);
    // A negative margin makes neighbours overlap, so a copy that fell back to zero would show in
    // the margin and in the second item's position.
    list->setItemsMargin(-4);
    list->setBounceEnabled(true);
    list->setBackgroundColor({10, 20, 30}, 77);
    list->setBackgroundImage("UI/UI/LV.png");
    Button* model = Button::create();
    model->setContentSize({40, 30});
    model->setName("model");
    list->setItemModel(model);
    list->pushBackDefaultItem();
    list->pushBackDefaultItem();

    RefPtr<Widget> copy = list->clone();
    auto* c = dynamic_cast<ListView*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(c->hasBackgroundColor());
    EXPECT_EQ(c->getBackgroundColor(), Color3B(10, 20, 30));
    EXPECT_EQ(c->getBackgroundColorOpacity(), 77);
    EXPECT_EQ(c->getBackgroundImage(), "UI/UI/LV.png");
    EXPECT_EQ(c->getDirection(), ScrollView::Direction::Horizontal);
    EXPECT_FLOAT_EQ(c->getItemsMargin(), -4);
    EXPECT_TRUE(c->isBounceEnabled());
    // The items come over as items (not as loose children), laid out the same.
    ASSERT_EQ(c->getItems().size(), 2u);
    EXPECT_EQ(c->getInnerContainer()->getChildrenCount(), 2u);
    EXPECT_NE(c->getItem(0), list->getItem(0));
    EXPECT_FLOAT_EQ(c->getItem(1)->getPositionX(), list->getItem(1)->getPositionX());
    // Works only if the model was copied too; the original must still count two items afterwards,
    // which shows that the lists are separate.
    c->pushBackDefaultItem();
    EXPECT_EQ(c->getItem(2)->getName(), "model");
    EXPECT_EQ(list->getItems().size(), 2u);
}

}  // namespace
