// Every packaged picture, frame, font, animation, sound and map that the game
// names exists under Resources/ and loads.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/armature/ArmatureDataCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"
#include "engine/tilemap/TmxMapInfo.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::FileUtils;

// Paths in these tests are relative to the resource root set here. GoogleTest builds a new fixture
// and runs SetUp before each test, so no test depends on another one having set the root.
class PackagedData : public EngineTest {
protected:
    void SetUp() override {
        // The base set-up goes first, so the root assigned after it is the last one set before the
        // test body runs.
        EngineTest::SetUp();
        // ANIMALRUN_SOURCE_DIR has to expand to a string literal, since it is joined to
        // "/Resources" by literal concatenation at compile time; any other kind of value would not
        // build.
        FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
    }
};

// Expands a printf format for a run of integers, both ends included. The format must hold exactly
// one int conversion. "sweet_%02d.png" with 1 and 10 gives sweet_01.png to sweet_10.png, while
// "block%d.png" with 1 and 4 gives block1.png to block4.png without padding. If first is greater
// than last, the result is empty and a caller would check nothing.
std::vector<std::string> numbered(const char* format, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        char name[128];
        // snprintf writes at most 127 characters plus the terminator, so a longer name would be
        // cut short and then looked up under the wrong path.
        snprintf(name, sizeof name, format, i);
        names.emplace_back(name);
    }
    return names;
}

// Collects the paths from three sources into one list and loads them in a single loop, so a new
// picture only has to be added to the right source.
TEST_F(PackagedData, PicturesLoad) {
    std::vector<std::string> pictures = {
        "pictures/bear.png",     "pictures/squirrel.png", "pictures/monkey.png",     "pictures/rabbit.png",
        "pictures/tortoise.png", "pictures/halle.png",    "pictures/unicorn.png",    "pictures/cookie.png",
        "pictures/reindeer.png", "pictures/flower.png",   "pictures/cactus.png",     "pictures/renshen.png",
        "pictures/pumpkin.png",  "pictures/sea_dog.png",  "pictures/paper.png",      "pictures/poley.png",
        "pictures/youlin.png",   "pictures/danzai.png",   "pictures/bridge01.png",   "pictures/bridge02.png",
        "pictures/bridge03.png", "pictures/title_bj.png", "pictures/title_djpm.png", "ground/bg.png",
        "ground/bg_3.png",       "ground/bg_4.png",       "ground/bg_5.png",         "ground/before.png",
        "ground/before_3.png",   "ground/before_4.png",   "ground/before_5_2.png",
    };
    // These are bare names; the loop body adds the folder and the extension, so "LV" becomes
    // "UI/UI/LV.png". Leave both out when adding an entry.
    for (const char* ui : {"LV",
                           "card_2",
                           "card_3",
                           "card_4",
                           "card_5",
                           "card_a",
                           "card_b",
                           "card_c",
                           "common_button_red",
                           "common_jb_di",
                           "common_js_di2",
                           "common_zuanshi",
                           "cursor",
                           "di",
                           "gameScene_bonus",
                           "gameScene_daojuanniu",
                           "gameScene_duihuak",
                           "gameScene_left",
                           "gameScene_right",
                           "gameScene_loading1",
                           "gameScene_loading2",
                           "gameScene_txtbk",
                           "guide_arrowline3",
                           "guideline1",
                           "guideline2",
                           "guideline3",
                           "infoPanel_jb",
                           "mask_r",
                           "petScene_ab_di",
                           "petScene_ab_mzdi",
                           "petScene_abdi",
                           "petScene_c_di",
                           "petScene_c_mzdi",
                           "petScene_cc_di",
                           "petScene_cdi",
                           "petScene_cq_anniu",
                           "petScene_cq_anniu2",
                           "petScene_dj_di",
                           "petScene_s_di",
                           "petchouqu_yaoganqiu",
                           "petchouqutiao_xkdi",
                           "petget_cwxx",
                           "rankingScene_hg_1",
                           "rankingScene_hg_2",
                           "rankingScene_hg_3",
                           "rankingScene_hg_4",
                           "rankingScene_shezhianniu",
                           "rankingScene_shezhianniu_2",
                           "rankingScene_shop",
                           "rankingScene_shop_2",
                           "rankingScene_xitongjiangli",
                           "rankingScene_xitongjiangli_2",
                           "ready_goumai",
                           "ready_jinbi",
                           "ready_js_zhuangshi1",
                           "ready_wenhao",
                           "ready_zuanshi2",
                           "resultScene_a",
                           "resultScene_b",
                           "resultScene_c",
                           "resultScene_d",
                           "resultScene_s",
                           "resultScene_ss",
                           "resultScene_jinbi",
                           "roleSceneContent_jinbi",
                           "roleScene_js_mingzidi",
                           "roleScene_js_mingzidi2",
                           "roleScene_js_tiaowen",
                           "roleScene_second",
                           "roleScene_third",
                           "roleScene_using",
                           "shop_fanhui_di",
                           "shop_fanhui_di2",
                           "shop_goumai_di",
                           "shop_goumai_di2",
                           "shop_zs6",
                           "suo",
                           "szh",
                           "tiao",
                           "xuxian"})
        pictures.push_back(std::string("UI/UI/") + ui + ".png");
    // The braces form an initializer list of three vectors that lives as long as the loop. It adds
    // 6 + 6 + 4 = 16 paths.
    for (const auto& list : {numbered("UI/UI/shop_tl%d.png", 1, 6), numbered("UI/UI/shop_jinbi%d.png", 1, 6),
                             numbered("UI/UI/gift%d.png", 1, 4)})
        pictures.insert(pictures.end(), list.begin(), list.end());

    for (const auto& picture : pictures) {
        // Puts the path into the message of a failure in this iteration; without it the report
        // would show only a null pointer and the line.
        SCOPED_TRACE(picture);
        // EXPECT rather than ASSERT, so one run reports all the pictures that fail instead of
        // ending at the first.
        EXPECT_NE(engine::TextureCache::getInstance()->addImage(picture), nullptr);
    }
}

// Loads each sheet into the shared frame cache, then asks the cache for the frames by name. The
// lookup takes the frame name alone, not the sheet, so the sheet has to be added before its frames
// are requested.
TEST_F(PackagedData, SpriteSheetsHoldTheirFrames) {
    // Pairs a sheet with the frame names that must be present. Frames in the plist that are not
    // listed here do not fail the test.
    struct Sheet {
        const char* plist;
        std::vector<std::string> frames;
    };
    const std::vector<Sheet> sheets = {
        {"pictures/RolePhotos.plist",
         {"xiong.png", "songshu.png", "houzi.png", "rabbit.png", "tortoise.png", "Halle.png", "unicorn.png",
          "cookie.png", "reindeer.png"}},
        {"pictures/sweets.plist", numbered("sweet_%02d.png", 1, 10)},
        {"pictures/Blocks.plist", numbered("block%d.png", 1, 4)},
        {"pictures/GameProps.plist",
         {"qiu.png", "fx.png", "dun.png", "xts.png", "wd.png", "hd.png", "swfx.png", "swfx2.png", "swcc.png",
          "swcc2.png", "dj_fx.png"}},
    };
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.plist);
        // Frames cannot be found if their sheet did not load, so a failure here ends the test
        // instead of adding a follow-up failure for each frame.
        ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.plist));
        for (const auto& frame : sheet.frames) {
            // Nested inside the sheet's trace, so a missing frame is reported with both its own
            // name and the plist.
            SCOPED_TRACE(frame);
            EXPECT_NE(cache->getSpriteFrameByName(frame), nullptr);
        }
    }
}

TEST_F(PackagedData, BitmapFontsLoad) {
    // The names follow no single numeric pattern (compare "number6_0", "num03" and "num11"), so
    // they are spelled out instead of coming from numbered(). "num03" is loaded as
    // "fonts/num03.fnt".
    for (const char* font :
         {"number6_0", "number7", "number8", "number9", "number10", "num03", "num04", "num11", "num12", "num13"}) {
        std::string file = std::string("fonts/") + font + ".fnt";
        SCOPED_TRACE(file);
        EXPECT_NE(engine::BitmapFont::load(file), nullptr);
    }
}

// Builds a table of 9 roles, 9 pets, 12 single-movement files and 20 others, 50 entries in all,
// then handles them one at a time: add the file, find its armature, check movements and pictures,
// remove the file.
TEST_F(PackagedData, AnimationsHaveTheirMovements) {
    struct Movement {
        const char* name;
        bool loops;  // a movement whose loop-complete event drives the game must loop
    };
    // The path and the armature name are kept apart because they need not match: three entries
    // with different paths all use the armature name "NewAnimation". The movements are the
    // required ones; extra movements in a file are accepted.
    struct File {
        std::string path;
        std::string armature;
        std::vector<Movement> movements;
    };
    std::vector<File> files;
    // Shared by the nine role files, so a new role must supply all six movements with these same
    // loop settings.
    const std::vector<Movement> runner = {{"run", true},      {"jump_rise", false}, {"jump_fall", true},
                                          {"reverse", false}, {"crouch", true},     {"fly", true}};
    // One string serves as both the file stem and the armature name, so the capitals in "Tortoise"
    // and "Halle" count in both places.
    for (const char* role :
         {"bear", "squirrel", "monkey", "rabbit", "Tortoise", "Halle", "unicorn", "gingerbrea_man", "reindeer"})
        files.push_back({std::string("Armature/") + role + ".ExportJson", role, runner});
    for (const char* pet : {"pet_egg", "pet_goblin", "pet_Poley", "pet_Paper", "pet_sea_dog", "pet_pumpkin",
                            "pet_ginseng", "pet_cactus", "pet_flower"})
        files.push_back({std::string("Armature/") + pet + ".ExportJson", pet, {{"run", true}, {"skill", true}}});
    for (const char* looking : {"gold", "silver", "Spring", "bee", "tv", "wild_Cloud", "wild_boar", "miner",
                                "wild_boar2", "money_effect", "money_effect_3", "disappear"})
        files.push_back({std::string("Armature/") + looking + ".ExportJson", looking, {{"star", true}}});
    // Entries whose movement names or paths fit none of the groups above, so each is written out
    // in full.
    const std::vector<File> others = {
        {"Armature/ghost2.ExportJson", "ghost2", {{"run", true}}},
        {"Armature/szh.ExportJson", "szh", {{"Animation1", true}}},
        {"Armature/fly_star.ExportJson", "fly_star", {{"run", true}}},
        {"Armature/jiantou.ExportJson", "jiantou", {{"Animation1", true}}},
        {"Armature/bomb.ExportJson", "bomb", {{"zs", true}, {"bz", true}}},
        {"Armature/NewAnimation.ExportJson", "NewAnimation", {{"Animation1", true}}},
        {"Armature/jiasu.ExportJson", "jiasu", {{"jiasu", false}}},
        {"Armature/showtime.ExportJson", "showtime", {{"Animation1", false}}},
        {"Armature/daoshu.ExportJson", "daoshu", {{"ttq", true}}},
        {"Armature/daoshu2.ExportJson", "daoshu2", {{"ttq", true}}},
        {"Armature/paopaotexiao.ExportJson", "paopaotexiao", {{"Animation1", false}}},
        {"Armature/stab.ExportJson", "stab", {{"Animation1", true}}},
        {"Armature/fanghuzhao.ExportJson", "fanghuzhao", {{"paopao", true}}},
        {"Armature/boss2.ExportJson", "boss2", {{"run", true}, {"attack", false}}},
        {"Armature/bomb_boss.ExportJson", "bomb_boss", {{"bz_boss", false}}},
        {"Armature/xxsankai.ExportJson", "xxsankai", {{"xx", true}, {"xunhuan", true}}},
        {"Armature/corver.ExportJson", "corver", {{"enter", false}, {"normal", true}}},
        {"Armature/pkg_entrance/NewAnimation.ExportJson", "NewAnimation", {{"pkg_entrance", true}}},
        {"Armature/pkg_hint/NewAnimation.ExportJson", "NewAnimation", {{"pkg_hint", true}}},
        {"Armature/xinshouyd2.ExportJson", "xinshouyd2", {{"jsjmts2", true}}},
    };
    files.insert(files.end(), others.begin(), others.end());

    auto* cache = engine::ArmatureDataCache::getInstance();
    for (const auto& file : files) {
        SCOPED_TRACE(file.path);
        // ASSERT is used where the following lines need the result: the file before its armature,
        // the armature before its movements, and the movement before its loop flag is read through
        // the pointer.
        ASSERT_TRUE(cache->addArmatureFile(file.path));
        auto armature = cache->findArmature(file.armature);
        ASSERT_NE(armature, nullptr);
        for (const auto& movement : file.movements) {
            SCOPED_TRACE(movement.name);
            const auto* data = armature->findMovement(movement.name);
            ASSERT_NE(data, nullptr);
            // Compares in both directions: "jump_rise" fails if it loops, just as "run" fails if
            // it does not.
            EXPECT_EQ(data->loop, movement.loops);
        }
        // The test adds no sprite sheet itself, so the pictures named by the bones are expected to
        // be in the frame cache once the armature file has been added.
        for (const auto& bone : armature->bones)
            for (const auto& picture : bone.pictures)
                EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(picture), nullptr) << picture;
        cache->removeArmatureFile(file.path);  // same-named armatures of other files must not shadow the next one
    }
}

TEST_F(PackagedData, ParticleEffectsLoad) {
    EXPECT_NE(engine::ParticleSystem::create("Armature/running_star.plist"), nullptr);
}

TEST_F(PackagedData, SoundsDecode) {
    // The audio subsystem must be up before a device can be opened, and a device must be open
    // before Mix_LoadWAV can convert a sound to its format. Each of the two steps therefore ends
    // the test if it fails.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // 22050 Hz, signed 16-bit samples in native byte order, one channel, and a buffer of 1024
    // sample frames.
    ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    // The result is not tested here; if OGG support is unavailable, the loads below fail and
    // report the mixer's error.
    Mix_Init(MIX_INIT_OGG);
    for (const char* sound : {"lobby", "stage_bg1", "coin_1", "coin_2", "item", "spring", "stamp", "fly", "flyover",
                              "death", "btn", "result", "choose"}) {
        // SDL_mixer opens the file itself and knows nothing of the resource root, so the name is
        // resolved to a full path first. The extension is upper case, which matters on
        // case-sensitive file systems.
        std::string path = FileUtils::getInstance()->fullPathForFilename(std::string("sound_ogg/") + sound + ".OGG");
        SCOPED_TRACE(sound);
        ASSERT_FALSE(path.empty());
        // Despite its name, Mix_LoadWAV also reads OGG, and it decodes the whole file into memory,
        // so a damaged sound shows up here and not only at playback.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        EXPECT_NE(chunk, nullptr) << Mix_GetError();
        // The EXPECT above lets the loop go on after a failed load, so the chunk may be null here.
        // Freeing inside the loop means no chunk outlives the device.
        if (chunk) Mix_FreeChunk(chunk);
    }
    // Shut down in the reverse order of the set-up: device, decoders, then the subsystem they rely
    // on.
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Checks 200 maps: 6 named ones, 4 * 2 * 10 * 2 = 160 from the nested loops and 11 + 11 + 12 = 34
// from the numbered lists.
TEST_F(PackagedData, CourseMapsHaveWhatTheCourseReads) {
    std::vector<std::string> maps = {"start11.tmx", "start12.tmx", "start31.tmx",
                                     "start32.tmx", "empty1.tmx",  "empty3.tmx"};
    // Iterates over a std::string because a bare literal would also yield its terminating null
    // character. The "00" is fixed text, not padding: E, 1, 1, 1 gives "E10011.tmx", and E, 1, 10,
    // 2 gives the longer "E100102.tmx".
    for (char family : std::string("EMHD"))
        for (int theme : {1, 3})
            for (int draw = 1; draw <= 10; ++draw)
                for (int half : {1, 2})
                    maps.push_back(family + std::to_string(theme) + "00" + std::to_string(draw) + std::to_string(half) +
                                   ".tmx");
    // The numbers are not padded here either, so the last boss map is "boss0012.tmx".
    for (const auto& list :
         {numbered("learn%d.tmx", 1, 11), numbered("B1001%d.tmx", 1, 11), numbered("boss00%d.tmx", 1, 12)})
        maps.insert(maps.end(), list.begin(), list.end());

    for (const auto& map : maps) {
        SCOPED_TRACE(map);
        auto info = engine::TmxMapInfo::load("Maps/" + map);
        // load returns an optional, which must hold a value before the layer and group are read
        // through it.
        ASSERT_TRUE(info.has_value());
        EXPECT_NE(info->findLayer("platform"), nullptr);
        // A missing group ends the test because the pointer is used next; a group that exists but
        // is empty is also a failure.
        const auto* objects = info->findObjectGroup("objects");
        ASSERT_NE(objects, nullptr);
        EXPECT_FALSE(objects->objects.empty());
    }
}

}  // namespace
