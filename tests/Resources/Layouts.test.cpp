// The packaged layouts of the run, the pet draw and the login gift hold every widget their screens look up, of the kind
// the screen uses it as and under the holder it is looked up in, and the named actions the screens play; the widgets
// sit where the screens' hard-wired tutorial frames expect them.
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PictureLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/WidgetSearch.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;
using namespace engine::ui;

// The widget classes the screens cast to, as `isKind` maps them: Number is a TextBMFont, Bar a
// LoadingBar and Switch a CheckBox.
enum class Kind { Panel, Button, Image, Text, Number, Bar, Switch };

/// A widget named, or (name null) tagged; the screens look each one up among the direct
/// children of its holder. A null holder name with tag -1 is the layout root.
struct Id {
    const char* name;
    int tag;
};
constexpr Id kRoot{nullptr, -1};

// The -1 is only a filler: each helper looks at the name first and uses the tag when the name is
// null.
Id named(const char* name) {
    return {name, -1};
}
Id tagged(int tag) {
    return {nullptr, tag};
}

// One lookup a screen makes: find the holder anywhere in the tree, then the widget among its
// direct children, then use it as this kind.
struct Expected {
    Id widget;
    Kind kind;
    Id holder;
};

// What the screens need from one layout file. The default size is the full 960 x 640 screen; cards
// and rows give their own. Actions that end and actions that loop are kept apart because they are
// tested for opposite things.
struct Layout {
    Layout(const char* file, std::vector<Expected> widgets, std::vector<const char*> actions,
           Size rootSize = {960, 640}, std::vector<const char*> loops = {})
        : file(file),
          widgets(std::move(widgets)),
          actions(std::move(actions)),
          rootSize(rootSize),
          loops(std::move(loops)) {}

    const char* file;
    std::vector<Expected> widgets;
    std::vector<const char*> actions;  // each plays once and calls back at its end
    Size rootSize;                     // what the screen places: a whole screen, or a card or row of its own
    std::vector<const char*> loops;    // actions that play round and round
};

// The table that the tests and `TearDown` walk, built once at the first call. A file without
// expected widgets, like UI/warning.json, still has its root size and actions tested.
const std::vector<Layout>& layouts() {
    // A row reads widget, kind, holder: {tagged(6), Bar, tagged(5)} means that the widget with tag
    // 6 is a LoadingBar directly under the one with tag 5. A holder need not have a row of its
    // own, as petgetContent_tu shows. When a screen starts to look up another widget, its row
    // belongs here.
    static const std::vector<Layout> all = {
        {"UI/gameScene.json",
         {{named("gameScene_right"), Kind::Button, kRoot},
          {named("gameScene_left"), Kind::Button, kRoot},
          {named("gameScene_zanting"), Kind::Button, kRoot},
          {named("Image_11"), Kind::Image, kRoot},
          {named("Image_12"), Kind::Image, kRoot},
          {named("Image_13"), Kind::Image, kRoot},
          {tagged(11), Kind::Panel, kRoot},
          {named("jvli_label"), Kind::Text, tagged(11)},
          {named("mi_label"), Kind::Text, tagged(11)},
          {tagged(12), Kind::Number, tagged(11)},
          {tagged(13), Kind::Panel, kRoot},
          {named("fenshu_label"), Kind::Text, tagged(13)},
          {named("fen_label"), Kind::Text, tagged(13)},
          {tagged(14), Kind::Number, tagged(13)},
          {tagged(5), Kind::Panel, kRoot},
          {tagged(6), Kind::Bar, tagged(5)},
          {named("tisheng"), Kind::Image, tagged(5)}},
         {}},
        {"UI/daojuanniu.json",
         {{named("gameScene_cengrongqi_0"), Kind::Panel, kRoot},
          {named("gameScene_daojuanniu_0"), Kind::Button, named("gameScene_cengrongqi_0")},
          {named("gameScene_feixingdaoju_0"), Kind::Image, named("gameScene_cengrongqi_0")}},
         {}},
        {"UI/dailytask.json",
         {{named("dailytask_di"), Kind::Image, kRoot},
          {named("dailytask_nkdi"), Kind::Image, named("dailytask_di")},
          {named("messagePanel1_anniu_0"), Kind::Button, named("dailytask_di")},
          {named("messagePanel1_anniu"), Kind::Button, named("dailytask_di")},
          {named("renwushuoming"), Kind::Text, named("dailytask_nkdi")},
          {named("taskDiscription"), Kind::Text, named("dailytask_nkdi")},
          {named("taskBonus"), Kind::Text, named("dailytask_nkdi")},
          {named("jinbishuzi"), Kind::Number, named("dailytask_nkdi")},
          {named("dengqianjindu"), Kind::Text, named("dailytask_nkdi")}},
         {}},
        {"UI/restart1.json",
         {{named("Image_1"), Kind::Image, kRoot},
          {named("messagePanel1_anniu_0_0"), Kind::Button, named("Image_1")},
          {named("Button_2"), Kind::Button, named("Image_1")}},
         {}},
        {"UI/resultPanel.json",
         {{named("resultScene_di"), Kind::Image, kRoot},
          {named("resultScene_button"), Kind::Button, kRoot},
          {named("lishigaofen"), Kind::Text, named("resultScene_di")},
          {named("lishifenshu"), Kind::Number, named("resultScene_di")},
          {named("fenshu"), Kind::Number, named("resultScene_di")},
          {named("juli"), Kind::Text, named("resultScene_di")},
          {named("defen"), Kind::Text, named("resultScene_di")},
          {named("qianbi"), Kind::Text, named("resultScene_di")},
          {named("zuduijiacheng"), Kind::Text, named("resultScene_di")},
          {named("Image_new"), Kind::Image, named("resultScene_di")},
          {named("resultScene_dj"), Kind::Image, named("resultScene_di")},
          {named("resultScene_kuang"), Kind::Image, named("resultScene_di")},
          // The first head shares the frame's name: the frame is the first found from the root.
          {named("resultScene_kuang"), Kind::Image, named("resultScene_kuang")},
          {named("resultScene_kuang_2"), Kind::Image, named("resultScene_kuang")},
          {named("resultScene_kuang_3"), Kind::Image, named("resultScene_kuang")},
          {named("resultScene_chongwu"), Kind::Image, named("resultScene_kuang")}},
         {"resultp_donghua_1"}},
        {"UI/shop1.json",
         {{named("shop1_anniuzu"), Kind::Panel, kRoot},
          {named("shop1_fh_di"), Kind::Button, named("shop1_anniuzu")},
          {named("shop1_goumaitl_di"), Kind::Button, named("shop1_anniuzu")},
          {named("shop1_goumaijinbi_di"), Kind::Button, named("shop1_anniuzu")},
          {named("shop1_goumaizuanshi_di"), Kind::Button, named("shop1_anniuzu")},
          {named("shop1_goumaitl_di_0"), Kind::Button, named("shop1_anniuzu")},
          {named("Button_gift"), Kind::Button, named("shop1_anniuzu")},
          {named("shop1_kuang_di"), Kind::Image, kRoot},
          {named("chenrongqi"), Kind::Panel, named("shop1_kuang_di")}},
         {}},
        {"UI/shezhi.json",
         {{named("shezhi_tc"), Kind::Button, kRoot},
          {named("shezhi_ditu"), Kind::Image, kRoot},
          {named("shezhi_yy"), Kind::Switch, named("shezhi_ditu")},
          {named("shezhi_yx"), Kind::Switch, named("shezhi_ditu")},
          {named("shezhi_ajyck"), Kind::Switch, named("shezhi_ditu")},
          {named("shezhi_ajyck_0"), Kind::Switch, named("shezhi_ditu")},
          {named("shezhi_yyyx_1"), Kind::Image, named("shezhi_ditu")},
          {named("shezhi_yyyx_2"), Kind::Image, named("shezhi_ditu")},
          {named("shezhi_ajyc"), Kind::Image, named("shezhi_ditu")},
          {named("shezhi_anfz"), Kind::Image, named("shezhi_ditu")}},
         {}},
        {"UI/warning.json", {}, {"tmdi"}},
        {"UI/xinshou.json",
         {{named("rebornScene_di_2"), Kind::Image, kRoot},
          {named("rebornScene_fh_0_0"), Kind::Button, named("rebornScene_di_2")},
          {named("rebornScene_fh_0"), Kind::Button, named("rebornScene_di_2")}},
         {"xinshou", "xinshou 2"}},
        {"UI/petchouqu.json",
         {{named("petchouqu_di"), Kind::Image, kRoot},
          {named("petchouqu_label"), Kind::Text, named("petchouqu_di")},
          {named("petchouqu_shuzi"), Kind::Number, named("petchouqu_di")},
          {named("petchouqu_xiaohao"), Kind::Text, named("petchouqu_di")},
          {named("petchouqu_tc"), Kind::Button, named("petchouqu_di")},
          {named("petchouqu_tiao"), Kind::Image, named("petchouqu_di")},
          {named("petchouqu_qiu"), Kind::Image, named("petchouqu_tiao")},
          {named("panel_tag"), Kind::Panel, kRoot}},
         {"qiu"},
         {960, 640},
         {"deng", "jiantou"}},
        {"UI/petchouqu_0.json",
         {{named("card"), Kind::Image, kRoot},
          {named("Image_14"), Kind::Image, named("card")},
          {named("cark_s"), Kind::Image, named("card")},
          {named("card_1"), Kind::Image, named("card")},
          {named("Label_12"), Kind::Number, kRoot}},
         {},
         {164, 230}},
        {"UI/petget.json",
         {{named("donghua2"), Kind::Image, kRoot},
          {named("petget_dianw"), Kind::Button, named("donghua2")},
          {named("petget_cwt"), Kind::Panel, named("donghua2")},
          {named("rebornScene_continue"), Kind::Button, kRoot},
          {named("rebornScene_back"), Kind::Button, kRoot}},
         {"chuchang", "tingliu"}},
        {"UI/petget_2.json",
         {{named("donghua2"), Kind::Image, kRoot},
          {named("petget_cwt"), Kind::Panel, named("donghua2")},
          {named("rebornScene_continue"), Kind::Button, kRoot}},
         {"petget_donghua", "petget_donghua_2"}},
        {"UI/petgetContent.json",
         {{named("petgetContent_di"), Kind::Image, kRoot},
          {named("petgetContent_mz"), Kind::Image, named("petgetContent_di")},
          {named("petgetContent_nk"), Kind::Panel, kRoot},
          {named("petgetContent_di"), Kind::Image, named("petgetContent_nk")},
          {named("Label_12"), Kind::Number, named("petgetContent_nk")},
          {named("Image_7"), Kind::Image, named("petgetContent_nk")},
          {named("petgetContent_dw"), Kind::Image, named("petgetContent_tu")},
          {named("xuanzhuan"), Kind::Button, kRoot}},
         {},
         {200, 350}},
        {"UI/petgetContent_0.json",
         {{named("petgetContent_di"), Kind::Image, kRoot},
          {named("petgetContent_mz"), Kind::Image, named("petgetContent_di")},
          {named("Label_up"), Kind::Text, named("petgetContent_di")},
          {named("Label_down"), Kind::Text, named("petgetContent_di")},
          {named("xuanzhuan_0"), Kind::Button, kRoot}},
         {},
         {200, 350}},
        {"UI/messagePanel2.json",
         {{named("donghua3"), Kind::Image, kRoot},
          {named("messagePanel1_kuang"), Kind::Image, named("donghua3")},
          {named("messagePanel1_cengrongqi"), Kind::Panel, named("messagePanel1_kuang")},
          {named("messagePanel1_anniu_02"), Kind::Button, named("donghua3")},
          {named("messagePanel1_exit"), Kind::Button, named("donghua3")}},
         {"messagep2_donghua"}},
        {"UI/messageContent2.json",
         {{named("messagePanel1_dikuang_1"), Kind::Image, kRoot},
          {named("Label_bonus"), Kind::Text, named("messagePanel1_dikuang_1")},
          {named("Label_coin"), Kind::Text, named("messagePanel1_dikuang_1")},
          {named("Label_diamond"), Kind::Text, named("messagePanel1_dikuang_1")},
          {named("Button_11"), Kind::Button, named("messagePanel1_dikuang_1")}},
         {},
         {650, 92}},
        {"UI/login.json", {{named("dj"), Kind::Panel, kRoot}, {named("login_lqanniu"), Kind::Button, named("dj")}}, {}},
        {"UI/xiaokapian.json",
         {{named("login_dikuang"), Kind::Image, kRoot},
          {named("login_today"), Kind::Image, named("login_dikuang")},
          {named("login_ylq"), Kind::Image, named("login_dikuang")},
          {named("Label_3"), Kind::Text, named("login_dikuang")},
          {named("Label_4"), Kind::Number, named("login_dikuang")},
          {named("Label_6"), Kind::Text, named("login_dikuang")},
          {named("Image_2"), Kind::Image, named("login_tu")}},
         {},
         {140, 140}},
    };
    return all;
}

bool isKind(Widget* w, Kind kind) {
    // The casts also accept classes derived from the named one, and a null widget is of no kind.
    switch (kind) {
        case Kind::Panel:
            return dynamic_cast<Panel*>(w) != nullptr;
        case Kind::Button:
            return dynamic_cast<Button*>(w) != nullptr;
        case Kind::Image:
            return dynamic_cast<ImageView*>(w) != nullptr;
        case Kind::Text:
            return dynamic_cast<Text*>(w) != nullptr;
        case Kind::Number:
            return dynamic_cast<TextBMFont*>(w) != nullptr;
        case Kind::Bar:
            return dynamic_cast<LoadingBar*>(w) != nullptr;
        case Kind::Switch:
            return dynamic_cast<CheckBox*>(w) != nullptr;
    }
    // Reached only with a value outside the enum; a new kind needs its own case above.
    return false;
}

// Names a widget in failure messages: its quoted name, "the root", or its number, such as "tag
// 11".
std::string describe(const Id& id) {
    if (id.name) return std::string("\"") + id.name + "\"";
    return id.tag == -1 ? std::string("the root") : "tag " + std::to_string(id.tag);
}

// Searches the whole tree and takes the first match, so where a name occurs twice the holder is
// the one met first from the root. Gives null when there is none.
Widget* findHolder(Widget* root, const Id& holder) {
    if (holder.name) return WidgetSearch::seekWidgetByName(root, holder.name);
    return holder.tag == -1 ? root : WidgetSearch::seekWidgetByTag(root, holder.tag);
}

// Looks one level down only, so a widget that was moved deeper into the tree is not found. The
// holder must not be null; the result is null when the child is missing or is not a widget.
Widget* directChild(Widget* holder, const Id& id) {
    Node* child = id.name ? holder->getChildByName(id.name) : holder->getChildByTag(id.tag);
    return dynamic_cast<Widget*>(child);
}

// Visits a widget before its children. A child node that is not a widget is skipped with
// everything below it. `visit` runs in the middle of the walk, so it must not add or remove
// widgets.
void forEachWidget(Widget* w, const std::function<void(Widget*)>& visit) {
    visit(w);
    for (Node* child : w->getChildren())
        if (auto* c = dynamic_cast<Widget*>(child)) forEachWidget(c, visit);
}

/// The widget's box in screen points, for a root that fills the 960 x 640 screen from its origin.
Rect screenBox(const Widget* w) {
    // Two opposite corners are enough as long as nothing is rotated. The smaller coordinate and
    // the absolute difference keep the box upright when a widget is mirrored: corners at x = 500
    // and x = 400 give a box from 400 with width 100.
    Vec2 a = w->convertToWorldSpace({0, 0});
    Vec2 b = w->convertToWorldSpace({w->getContentSize().width, w->getContentSize().height});
    return Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

class LayoutsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Reads the packaged files from the source tree, so the result does not depend on the
        // directory the tests are started in.
        FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
        scene = runEmptyScene();
    }
    void TearDown() override {
        // The action player is one shared object that finds actions by file name. Those of every
        // layout are released here, before the engine itself is taken down.
        for (const Layout& layout : layouts()) ActionPlayer::getInstance()->releaseActions(layout.file);
        EngineTest::TearDown();
    }
    /// Loads the file onto the running scene; null (and a failure) when it does not load.
    Widget* load(const char* file) {
        // Reports a failure without ending the test, so callers skip a null root and go on with
        // the next file. A loaded root stays on the scene until the test removes it, and several
        // may lie there at once.
        Widget* root = LayoutReader::widgetFromFile(file);
        EXPECT_NE(root, nullptr) << file << " does not load";
        if (root) scene->addChild(root);
        return root;
    }

    Scene* scene = nullptr;
};

TEST_F(LayoutsTest, EveryLookedUpWidgetIsUnderItsHolderWithItsKind) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.file);
        Widget* root = load(layout.file);
        if (!root) continue;
        EXPECT_EQ(root->getContentSize(), layout.rootSize) << "screens place the root by its size";
        for (const Expected& e : layout.widgets) {
            SCOPED_TRACE(describe(e.widget) + " in " + describe(e.holder));
            // A missing holder or widget ends the whole test here, as the checks after it would
            // use a null pointer. Layouts further down the table are then not looked at in that
            // run.
            Widget* holder = findHolder(root, e.holder);
            ASSERT_NE(holder, nullptr) << "no holder";
            Widget* w = directChild(holder, e.widget);
            ASSERT_NE(w, nullptr) << "not a direct child of its holder";
            EXPECT_TRUE(isKind(w, e.kind)) << "of another kind";
            // A name may occur more than once, as resultScene_kuang does for the frame and its
            // first head, so the search from the root only has to find something. A tag has to
            // lead to this very widget, since a search by tag stops at the first match.
            if (e.widget.name) {
                EXPECT_NE(WidgetSearch::seekWidgetByName(root, e.widget.name), nullptr);
            } else {
                EXPECT_EQ(WidgetSearch::seekWidgetByTag(root, e.widget.tag), w) << "tag used twice";
            }
        }
    }
}

TEST_F(LayoutsTest, PicturesAndFontsOfEveryWidgetLoadAndButtonsAreOnScreen) {
    const Rect screen(0, 0, 960, 640);
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.file);
        Widget* root = load(layout.file);
        if (!root) continue;
        forEachWidget(root, [&](Widget* w) {
            SCOPED_TRACE(w->getName());
            // These kinds draw a picture. If either side is 0 the product is 0 and the check
            // fails.
            if (dynamic_cast<ImageView*>(w) || dynamic_cast<Button*>(w) || dynamic_cast<LoadingBar*>(w) ||
                dynamic_cast<CheckBox*>(w)) {
                EXPECT_GT(w->getContentSize().width * w->getContentSize().height, 0) << "picture missing";
            }
            if (auto* f = dynamic_cast<TextBMFont*>(w)) {
                // The font of a number is a file of its own that the layout only names, so it is
                // checked separately from the pictures.
                EXPECT_TRUE(FileUtils::getInstance()->isFileExist(f->getFntFile())) << f->getFntFile();
            }
            if (dynamic_cast<Button*>(w) || dynamic_cast<CheckBox*>(w)) {
                Rect box = screenBox(w);
                // Lowest and highest corner inside the screen mean that the whole box is. A button
                // starting at x = 900 with width 80 ends at 980 and fails, as part of it could not
                // be touched.
                EXPECT_TRUE(screen.containsPoint(box.origin) && screen.containsPoint({box.getMaxX(), box.getMaxY()}))
                    << "a button reaches off the screen";
            }
        });
    }
}

/// Calls `visit` with every widget object of a layout file's tree.
void forEachWidgetObject(const rapidjson::Value& w, const std::function<void(const rapidjson::Value&)>& visit) {
    visit(w);
    // A widget without children may leave the key out, and rapidjson does not allow reading a
    // member that is missing.
    if (!w.HasMember("children")) return;
    for (const rapidjson::Value& child : w["children"].GetArray()) forEachWidgetObject(child, visit);
}

// A widget whose picture is missing keeps the size its layout gives (and with it its place,
// its touch area and its children's places): every packaged layout gives each its picture's.
TEST_F(LayoutsTest, EveryPictureWidgetGivesItsPicturesSize) {
    namespace fs = std::filesystem;
    const fs::path resources = ANIMALRUN_SOURCE_DIR "/Resources";
    // The sheets are registered before any layout is read, because pictures marked `isFrame` are
    // named parts of a sheet and not files of their own.
    for (const fs::directory_entry& sheet : fs::directory_iterator(resources / "pictures")) {
        if (sheet.path().extension() == ".plist")
            SpriteFrameCache::getInstance()->addSpriteFramesWithFile("pictures/" + sheet.path().filename().string());
    }
    // For each widget type, the key that names the picture its size is compared with. A button is
    // measured by its normal picture and a check box by its box; their other pictures are not
    // compared here.
    const std::pair<const char*, const char*> pictureKeys[] = {
        {"Button", "normal"}, {"ImageView", "picture"}, {"CheckBox", "box"}, {"LoadingBar", "picture"}};
    int checked = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(resources / "UI")) {
        if (file.path().extension() != ".json") continue;
        SCOPED_TRACE(file.path().filename().string());
        rapidjson::Document doc;
        // The file is read as plain JSON and not through LayoutReader, so the test sees the size
        // that is written down and not one worked out while loading.
        doc.Parse(FileUtils::getInstance()->getStringFromFile("UI/" + file.path().filename().string()).c_str());
        ASSERT_TRUE(doc.IsObject() && doc.HasMember("root"));
        forEachWidgetObject(doc["root"], [&](const rapidjson::Value& w) {
            for (const auto& [type, key] : pictureKeys) {
                // The types in the list differ, so at most one entry fits a widget and it is
                // counted at most once. A widget that names no picture is passed over.
                if (w["type"].GetString() != std::string(type) || !w.HasMember(key)) continue;
                if (w.HasMember("nineSlice") && w["nineSlice"].GetBool()) continue;  // stretched to its size
                SCOPED_TRACE(w.HasMember("name") ? w["name"].GetString() : "(no name)");
                const bool isFrame = w.HasMember("isFrame") && w["isFrame"].GetBool();
                SpriteFrame* picture = PictureLoader::load(w[key].GetString(), isFrame);
                // An ASSERT inside the lambda leaves only the lambda: this widget is given up, and
                // the walk goes on with the next one.
                ASSERT_NE(picture, nullptr) << w[key].GetString();
                // Has to come before the size is read below, since reading a missing member is an
                // error in rapidjson.
                ASSERT_TRUE(w.HasMember("size")) << "no size of its own";
                // Both sides must match: a picture of 120 x 65 needs the size [120, 65] in the
                // layout.
                EXPECT_EQ(Size(w["size"][0].GetFloat(), w["size"][1].GetFloat()), picture->getOriginalSize());
                ++checked;
            }
        });
    }
    // Without this the test would also pass if no picture widget had been found at all.
    EXPECT_GT(checked, 0);
}

TEST_F(LayoutsTest, WidgetsSitInsideTheFramesTheTutorialHintsDraw) {
    // The screens draw these tutorial frames at fixed places of the 960 x 640 screen.
    struct Case {
        const char* file;
        const char* widget;
        Rect frame;
    };
    // Most frames are written as offsets from the screen's middle, (480, 320). The first one
    // starts at (405, 250) and is 146 wide and high, so it covers x from 405 to 551 and y from 250
    // to 396. If a screen moves one of its frames, the row here has to follow.
    const Case cases[] = {
        {"UI/daojuanniu.json", "gameScene_daojuanniu_0", Rect(480 - 75, 320 - 70, 146, 146)},
        {"UI/dailytask.json", "taskDiscription", Rect(480 - 237, 320 - 91, 269, 217)},
        {"UI/dailytask.json", "renwushuoming", Rect(480 - 237, 320 - 91, 269, 217)},
        {"UI/dailytask.json", "dengqianjindu", Rect(480 - 100, 320 - 128, 200, 30)},
        {"UI/dailytask.json", "taskBonus", Rect(480 + 40, 320 - 89, 193, 109)},
        {"UI/dailytask.json", "jinbishuzi", Rect(480 + 40, 320 - 89, 193, 109)},
        {"UI/shop1.json", "shop1_fh_di", Rect(480 - 310 - 60, 490 - 35, 120, 65)},
        {"UI/shop1.json", "shop1_goumaitl_di_0", Rect(480 + 310 - 60, 490 - 35, 120, 65)},
        {"UI/petchouqu.json", "petchouqu_qiu", Rect(480 + 145 - 48, 320 - 50 - 50, 96, 101)},
        {"UI/petget.json", "rebornScene_back", Rect(480 - 145 - 85, 320 - 230 - 35, 170, 65)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.widget);
        Widget* root = load(c.file);
        if (!root) continue;
        Widget* w = WidgetSearch::seekWidgetByName(root, c.widget);
        ASSERT_NE(w, nullptr);
        // A position is given in the parent's space, so the parent converts it. The root has a
        // parent too, as `load` put it on the scene. Only this one point is tested against the
        // frame, not the widget's whole box.
        Vec2 at = w->getParent()->convertToWorldSpace(w->getPosition());
        EXPECT_TRUE(c.frame.containsPoint(at)) << "at (" << at.x << ", " << at.y << ")";
        // Some files come up in several rows, so each row clears its tree away before the next is
        // loaded.
        root->removeFromParent();
    }
}

TEST_F(LayoutsTest, NamedActionsPlayOnceAndCallBackAtTheirEnd) {
    // 600 steps make ten seconds at 60 frames a second; an action that runs longer than this fails
    // the test.
    constexpr int kTenSeconds = 600;
    for (const Layout& layout : layouts()) {
        for (const char* name : layout.actions) {
            SCOPED_TRACE(std::string(layout.file) + " " + name);
            // Each action gets a freshly loaded tree, so it does not start from where the one
            // before it left the widgets.
            if (!load(layout.file)) continue;
            int ends = 0;
            ASSERT_TRUE(ActionPlayer::getInstance()->playAction(layout.file, name, [&ends] { ++ends; }));
            stepFrames(kTenSeconds);
            // Exactly one end is wanted: 0 means the action loops or lasts too long, and 2 or more
            // that it would call its screen back again.
            EXPECT_EQ(ends, 1) << "a screen waits for this end";
        }
    }
}

TEST_F(LayoutsTest, LoopingActionsPlayWithoutEnd) {
    for (const Layout& layout : layouts()) {
        for (const char* name : layout.loops) {
            SCOPED_TRACE(std::string(layout.file) + " " + name);
            if (!load(layout.file)) continue;
            int ends = 0;
            ASSERT_TRUE(ActionPlayer::getInstance()->playAction(layout.file, name, [&ends] { ++ends; }));
            // The same ten seconds in which the actions of the other list have to end; here not a
            // single end may be reported.
            stepFrames(600);
            EXPECT_EQ(ends, 0) << "it goes on while its screen is open";
        }
    }
}

// A screen may open the same layout more than once, as with cards and rows. Changing or removing
// one tree must leave the other alone, and the file's actions must still play.
TEST_F(LayoutsTest, EachLoadGivesAnIndependentTree) {
    for (const Layout& layout : layouts()) {
        SCOPED_TRACE(layout.file);
        Widget* first = load(layout.file);
        Widget* second = load(layout.file);
        if (!first || !second) continue;
        ASSERT_NE(first, second);
        for (const Expected& e : layout.widgets) {
            SCOPED_TRACE(describe(e.widget));
            Widget* a = directChild(findHolder(first, e.holder), e.widget);
            Widget* b = directChild(findHolder(second, e.holder), e.widget);
            ASSERT_TRUE(a && b);
            EXPECT_NE(a, b);
            // The second widget's state is noted before the first one is changed. Flipping the
            // first one's visibility, rather than setting it to a fixed value, makes sure that a
            // shared state would show.
            bool shown = b->isVisible();
            a->setVisible(!a->isVisible());
            // A place outside the screen, which the second tree's widget would take on only if the
            // two shared their position.
            a->setPosition(-100, -100);
            EXPECT_EQ(b->isVisible(), shown);
            EXPECT_NE(b->getPosition(), Vec2(-100, -100));
        }
        first->removeFromParent();
        // The second tree must still be whole and searchable once the first has gone.
        EXPECT_NE(WidgetSearch::seekWidgetByName(second, second->getName()), nullptr);
        // Actions are asked for by file name and not by tree, so this shows that removing the
        // older tree did not take away the actions of the newer one.
        for (const char* name : layout.actions)
            EXPECT_TRUE(ActionPlayer::getInstance()->playAction(layout.file, name)) << "the newest tree plays " << name;
    }
}

}  // namespace
