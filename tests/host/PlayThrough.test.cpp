// The game visited by the host program with the kept scripts (a whole visit from the
// title to the lobby again; the lobby's panels and the shop; the team screen from the
// lobby and back; the whole tutorial from a first launch, then a paid run; the back key
// on every screen and dialog; the tutorial skipped and resumed after a quit, and its
// guided run lost), on the
// design size and on the two other screens the game adapts to: each screen must be
// reached (the host ends with 3 when a wait's text never shows) and leave a screenshot
// with something drawn on it that is not the previous screen.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Data/Crypt.h"
#include "Data/ProfileKey.h"
#include "rapidjson/document.h"
#include "tests/support/ScreenSizes.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kLeastColours = 32;       // a blank or uniform screen has one
constexpr int kChannelNoise = 16;          // per colour channel, out of 255
constexpr double kOtherScreenShare = 0.2;  // of the pixels that change between two screens
constexpr double kSameScreenShare = 0.02;  // the lobby again: only its numbers differ
constexpr double kNumberShare = 0.002;     // a number or a switch that changed on one screen
constexpr double kPanelShare = 0.1;        // one panel of a screen that changed

struct Shot {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // RGBA8888
};

Shot loadShot(const fs::path& file) {
    Shot shot;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return shot;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return shot;
    shot.width = rgba->w;
    shot.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch);
        shot.pixels.insert(shot.pixels.end(), row, row + rgba->w);
    }
    SDL_FreeSurface(rgba);
    return shot;
}

size_t distinctColours(const Shot& shot) {
    std::vector<uint32_t> colours = shot.pixels;
    std::sort(colours.begin(), colours.end());
    return std::unique(colours.begin(), colours.end()) - colours.begin();
}

/// Share of the pixels of which some colour channel differs by more than the noise.
double changedShare(const Shot& a, const Shot& b) {
    if (a.pixels.size() != b.pixels.size() || a.pixels.empty()) return 1;
    size_t changed = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (int shift = 8; shift < 32; shift += 8) {
            const int d = int((a.pixels[i] >> shift) & 0xff) - int((b.pixels[i] >> shift) & 0xff);
            if (d > kChannelNoise || d < -kChannelNoise) {
                ++changed;
                break;
            }
        }
    }
    return double(changed) / double(a.pixels.size());
}

std::string tail(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string out;
    for (size_t i = lines.size() > 40 ? lines.size() - 40 : 0; i < lines.size(); ++i) out += lines[i] + "\n";
    return out;
}

class PlayThroughTest : public testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        fs::create_directories(dir_ / "data");
        // A new player who has done the tutorial: the tutorial run is a flow of its own.
        std::ofstream(dir_ / "data" / "settings.json") << "{\"GUIDE_KEY\":100}\n";
    }
    void TearDown() override {
        if (HasFailure()) folder_.keep();
    }
    /// Runs the host headless on a script of tests/host in the test folder (the screenshots
    /// land there, its output in `log`); its exit code.
    int runHost(const char* script, const char* log = "host.log") {
        std::ostringstream command;
        command << "cd '" << dir_.string() << "' && SDL_AUDIODRIVER=dummy '" << ANIMALRUN_HOST_PROGRAM
                << "' --headless --size " << GetParam().name() << " --frames 20000 --data-dir '"
                << (dir_ / "data").string() << "' --resources '" << ANIMALRUN_SOURCE_DIR "/Resources"
                << "' --script '" << ANIMALRUN_SOURCE_DIR "/tests/host/" << script << "' > '" << log << "' 2>&1";
        const int status = std::system(command.str().c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    /// One screenshot of a visit and how much of it changed since the one before: more
    /// than `least`, at most `most` (1: a screen may change in every pixel, as a run's
    /// screen after a hint's dim does).
    struct Step {
        const char* shot;
        double least = kOtherScreenShare, most = 1;
    };
    /// The visit's shots, each a full, coloured screen that changed as its step says.
    std::vector<Shot> checkShots(const std::vector<Step>& steps) {
        std::vector<Shot> shots;
        for (const Step& step : steps) {
            SCOPED_TRACE(step.shot);
            shots.push_back(loadShot(dir_ / step.shot));
            const Shot& shot = shots.back();
            EXPECT_EQ(shot.width, GetParam().width) << "missing or unreadable";
            EXPECT_EQ(shot.height, GetParam().height);
            EXPECT_GE(distinctColours(shot), kLeastColours) << "blank or uniform";
            if (shots.size() < 2) continue;
            const double changed = changedShare(shots[shots.size() - 2], shot);
            EXPECT_GT(changed, step.least) << "too like the screen before";
            EXPECT_LE(changed, step.most) << "more changed than the step expects";
        }
        return shots;
    }
    TempFolder folder_;
    const fs::path dir_{folder_.path()};
};

/// The stored profile as the game keeps it, holding only these members (the rest fresh).
std::string storedProfile(const std::string& json) {
    const std::string key = profile_key::kDefault;
    return Crypt::rc4AndBase64Encrpt(json.data(), json.size(), key.data(), key.size());
}

TEST_P(PlayThroughTest, ReachesEveryScreenFromTheTitleToTheLobbyAgain) {
    ASSERT_EQ(runHost("playthrough.script"), 0) << "(3: a screen of the visit did not come) the host said:\n"
                                                << tail(dir_ / "host.log");
    const std::vector<Shot> shots = checkShots({{"title.png"},
                                                {"lobby.png"},
                                                {"run.png"},
                                                {"revive-offer.png"},
                                                {"result.png"},
                                                {"gift-offer.png"},
                                                {"lobby-again.png"}});
    EXPECT_LT(changedShare(shots[1], shots.back()), kSameScreenShare) << "back in the lobby";
}

TEST_P(PlayThroughTest, BuysInTheLobbyAndTheShopAndVisitsTheLobbysPanels) {
    ASSERT_EQ(runHost("shop_and_panels.script"), 0) << "(3: a screen of the visit did not come) the host said:\n"
                                                    << tail(dir_ / "host.log");
    const std::vector<Shot> shots = checkShots({
        {"lobby-props.png"},
        {"prop-bought.png", kNumberShare, kSameScreenShare * 3},  // fewer coins, a count on the card
        {"rank-panel.png"},
        {"settings.png"},
        {"settings-music-off.png", kNumberShare, kSameScreenShare * 3},
        {"shop-packages.png"},
        {"shop-sweets.png", kPanelShare},
        {"diamond-offer.png"},
        {"shop-bought.png"},
        {"lobby-again.png"},
    });
    EXPECT_LT(changedShare(shots[1], shots.back()), kSameScreenShare) << "back in the lobby as the prop left it";
    std::ifstream stored(dir_ / "data" / "settings.json");
    const std::string settings{std::istreambuf_iterator<char>(stored), {}};
    EXPECT_NE(settings.find("\"b_music_on\":false"), std::string::npos) << "the music switch is stored";
}

TEST_P(PlayThroughTest, TheTeamChosenOnTheTeamScreenIsTheLobbysTeam) {
    // A player who owns the squirrel and the flower pet besides the bear.
    std::ofstream(dir_ / "data" / "settings.json")
        << "{\"GUIDE_KEY\":100,\"config_json\":\"" << storedProfile(R"({"ROLE2":1,"PET1":1})") << "\"}\n";
    // The script waits in the lobby for the new team's score bonus (15 %).
    ASSERT_EQ(runHost("team.script"), 0) << "(3: a screen or the new bonus did not come) the host said:\n"
                                         << tail(dir_ / "host.log");
    checkShots({{"team-roles.png"}, {"team-levelup.png"}, {"team-pets.png"}, {"lobby-team.png"}});
}

TEST_P(PlayThroughTest, APetDrawFromTheLobbyShowsTheSpinningReelAndThePrize) {
    std::ofstream(dir_ / "data" / "settings.json")
        << "{\"GUIDE_KEY\":100,\"config_json\":\"" << storedProfile(R"({"DIAMOND":100})") << "\"}\n";
    ASSERT_EQ(runHost("petdraw.script"), 0) << "(3: a screen of the draw did not come) the host said:\n"
                                            << tail(dir_ / "host.log");
    const std::vector<Shot> shots = checkShots({
        {"lobby-draw.png"},
        {"draw.png"},
        {"reel-spinning.png", kNumberShare, kPanelShare},  // the reel's window and the lever only
        {"prize.png"},
        {"lobby-after-draw.png"},
    });
    EXPECT_LT(changedShare(shots[0], shots.back()), kOtherScreenShare) << "back in the lobby";
}

/// The tutorial's analytics events of a log, in order (each line is a time and a name),
/// and the login gift's; the runs' own events aside.
std::vector<std::string> tutorialEventsIn(const fs::path& log) {
    std::vector<std::string> names;
    std::ifstream in(log);
    for (std::string time, name; in >> time >> name;) {
        if (name.rfind("guide_", 0) == 0 || name == "enter_guide" || name.rfind("daily_", 0) == 0)
            names.push_back(name);
    }
    return names;
}

/// How often the host was asked for the exit confirmation (it logs each request headless).
int exitRequestsIn(const fs::path& log) {
    std::ifstream in(log);
    int requests = 0;
    for (std::string line; std::getline(in, line);)
        requests += line.find("host: exit confirmation asked") != std::string::npos;
    return requests;
}

/// The settings file of a data folder, and the profile stored in it, as JSON.
struct Stored {
    rapidjson::Document settings, profile;
    explicit Stored(const fs::path& file) {
        std::ifstream in(file);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        settings.Parse(text.c_str());
        if (!settings.IsObject() || !settings.HasMember("config_json") || !settings["config_json"].IsString()) return;
        const std::string stored = settings["config_json"].GetString();
        const std::string key = profile_key::kDefault;
        const std::string json = Crypt::rc4AndBase64Decrpt(stored.data(), stored.size(), key.data(), key.size());
        profile.Parse(json.c_str());
    }
    static int number(const rapidjson::Document& document, const char* member) {
        return document.IsObject() && document.HasMember(member) && document[member].IsInt() ? document[member].GetInt()
                                                                                             : -999;
    }
    /// A stored switch: 1 true, 0 false, -1 missing or not a switch.
    static int flag(const rapidjson::Document& document, const char* member) {
        if (!document.IsObject() || !document.HasMember(member) || !document[member].IsBool()) return -1;
        return document[member].GetBool() ? 1 : 0;
    }
};

TEST_P(PlayThroughTest, ANewPlayerIsLedThroughTheWholeTutorialThenPaysForARun) {
    fs::remove(dir_ / "data" / "settings.json");  // nothing stored yet: the first launch
    ASSERT_EQ(runHost("tutorial.script"), 0) << "(3: a screen or a hint of the tutorial did not come) the host said:\n"
                                             << tail(dir_ / "host.log");

    // The tutorial's events in the order of its steps.
    const std::vector<std::string> expected = {"enter_guide",  "guide_step1",  "guide_step2",  "guide_step3",
                                               "guide_step4",  "guide_step5",  "guide_step13", "daily_1st",
                                               "guide_step6",  "guide_step7",  "guide_step8",  "guide_step9",
                                               "guide_step10", "guide_step11", "guide_step12"};
    EXPECT_EQ(tutorialEventsIn(dir_ / "data" / "analytics.log"), expected);

    const Stored stored(dir_ / "data" / "settings.json");
    EXPECT_EQ(Stored::number(stored.settings, "GUIDE_KEY"), 100) << "the tutorial is finished";
    EXPECT_EQ(Stored::number(stored.profile, "SWEET"), 4)
        << "the guided and free runs cost nothing, the paid one a sweet";
    EXPECT_EQ(Stored::number(stored.profile, "ROLE3"), 1) << "the tutorial's monkey";
    EXPECT_GE(Stored::number(stored.profile, "PET9"), 0) << "the scripted draw's egg";
    EXPECT_EQ(Stored::number(stored.profile, "SELECTPET"), 140001) << "picked at the pet step";
    EXPECT_EQ(Stored::number(stored.profile, "DAILYBONUSDAY"), 1) << "the day's login gift, once";

    // Every screen it passed through, each a full screen that changed from the one before.
    // The hints of one screen differ by their holes and bubbles; the second offer by its texts.
    const std::vector<Step> screens = {
        {"title.png"},
        {"lobby-start-prompt.png"},
        {"run-hint-jump.png"},
        {"run-hint-slide.png", kPanelShare},
        {"run-hint-bonus-bar.png", kPanelShare},
        {"run-hint-giant.png", kPanelShare},
        {"run-reward-prompt.png"},
        {"tutorial-reward-card.png"},
        {"lobby-team-hint.png"},
        {"team-role-hint.png"},
        {"team-back-hint.png", kPanelShare},
        {"login-gift.png"},
        {"daily-reward-card.png"},
        {"free-run.png"},
        {"revive-offer.png"},
        {"result.png"},
        {"lobby-draw-hint.png"},
        {"draw-lever-hint.png"},
        {"draw-spinning.png"},
        {"prize-card-hint.png"},
        {"lobby-team-again-hint.png"},
        {"team-pet-tab-hint.png"},
        {"team-pet-hint.png"},
        {"team-pet-back-hint.png", kPanelShare},
        {"lobby-done.png"},
        {"paid-run.png"},
        {"package-offer.png"},
        {"short-run-offer.png", kNumberShare},
        {"lobby-again.png"},
    };
    checkShots(screens);
}

/// The members of the stored profile, of those given, that differ from the values given:
/// each name with what it holds more (or less).
std::vector<std::pair<std::string, int>> changedMembers(const rapidjson::Document& profile,
                                                        const std::vector<std::pair<std::string, int>>& expected) {
    std::vector<std::pair<std::string, int>> changed;
    for (const auto& [member, value] : expected) {
        const int stored = Stored::number(profile, member.c_str());
        if (stored != value) changed.emplace_back(member, stored - value);
    }
    return changed;
}

TEST_P(PlayThroughTest, TheBackKeyAnswersTheLayerOnTopOfEveryScreen) {
    // 100 diamonds for a draw, and two daily-task rewards in the mailbox: 300 coins, 5 diamonds.
    std::ofstream(dir_ / "data" / "settings.json")
        << "{\"GUIDE_KEY\":100,\"config_json\":\""
        << storedProfile(R"({"DIAMOND":100,"TASKBONUS0":230001,"TASKBONUS1":230003})") << "\"}\n";
    ASSERT_EQ(runHost("back_key.script"), 0) << "(3: a key left the player elsewhere than expected) the host said:\n"
                                             << tail(dir_ / "host.log");
    EXPECT_EQ(exitRequestsIn(dir_ / "host.log"), 2)
        << "only the title's key and the lobby's with nothing over it ask to exit";

    const std::vector<Shot> shots = checkShots({
        {"gift.png"},
        {"daily-card.png"},
        {"lobby.png"},
        {"diamond-offer.png"},
        {"mailbox-claimed.png"},
        {"lobby-shop.png"},
        {"draw.png"},
        {"reel-kept.png", kNumberShare, kPanelShare},  // the reel's window and the lever only
        {"prize.png"},
        {"draw-again.png"},
        {"team-levelup.png"},
        {"team-no-member.png"},
        {"lobby-end.png"},
    });
    EXPECT_LT(changedShare(shots[0], loadShot(dir_ / "gift-kept.png")), kSameScreenShare) << "the gift kept the key";
    EXPECT_LT(changedShare(shots[6], shots[9]), kOtherScreenShare) << "the prize card's key leaves the draw up";
    EXPECT_LT(changedShare(shots[5], shots.back()), kSameScreenShare) << "the lobby again, from the team screen";

    const Stored stored(dir_ / "data" / "settings.json");
    EXPECT_EQ(Stored::number(stored.profile, "DAILYBONUSDAY"), 1) << "the day's login gift, claimed";
    EXPECT_EQ(Stored::number(stored.profile, "TASKBONUS0"), -1) << "the mailbox's claims are stored";
    EXPECT_EQ(Stored::number(stored.profile, "TASKBONUS1"), -1);
    EXPECT_EQ(Stored::number(stored.profile, "ROLE1"), 1) << "the level-up dialog closed without a level-up";
    EXPECT_EQ(Stored::number(stored.profile, "SELECTROLE1"), 110001) << "the bear leads the team again";
    // 1000 coins, the gift's 500 and the mailbox's 300; 100 diamonds, 30 for the draw and
    // the mailbox's 5: beyond that the profile holds the draw's one prize.
    std::vector<std::pair<std::string, int>> withoutPrize = {{"COIN", 1800}, {"DIAMOND", 75}};
    for (int i = 1; i <= 6; ++i) withoutPrize.emplace_back("PROP" + std::to_string(i), 0);
    for (int i = 1; i <= 9; ++i) withoutPrize.emplace_back("PET" + std::to_string(i), -1);
    const auto prize = changedMembers(stored.profile, withoutPrize);
    ASSERT_EQ(prize.size(), 1u) << "the draw's prize, and nothing else, is stored";
    EXPECT_GT(prize[0].second, 0) << prize[0].first;
}

TEST_P(PlayThroughTest, APlayerWhoSkipsTheTutorialQuitsAtThePrizeAndResumesAtTheTeamStep) {
    fs::remove(dir_ / "data" / "settings.json");  // nothing stored yet: the first launch
    ASSERT_EQ(runHost("tutorial_skipped.script", "skipped.log"), 0)
        << "(3: a screen or a hint did not come) the host said:\n"
        << tail(dir_ / "skipped.log");
    const std::vector<std::string> skipped = {"guide_skip", "daily_1st", "guide_step7", "guide_step8", "guide_step9"};
    EXPECT_EQ(tutorialEventsIn(dir_ / "data" / "analytics.log"), skipped);
    {
        const Stored stored(dir_ / "data" / "settings.json");
        EXPECT_EQ(Stored::number(stored.settings, "GUIDE_KEY"), 8) << "the scripted prize stores the team step";
        EXPECT_GE(Stored::number(stored.profile, "PET9"), 0) << "the scripted draw's egg";
        EXPECT_EQ(Stored::number(stored.profile, "DIAMOND"), 0) << "the tutorial's pull is free";
        EXPECT_EQ(Stored::number(stored.profile, "DAILYBONUSDAY"), 1) << "the login gift came at once";
    }

    ASSERT_EQ(runHost("tutorial_resumed.script", "resumed.log"), 0)
        << "(3: the resumed step or a hint did not come) the host said:\n"
        << tail(dir_ / "resumed.log");
    EXPECT_EQ(exitRequestsIn(dir_ / "resumed.log"), 0) << "the hints kept the key from the screens";
    std::vector<std::string> resumed = skipped;
    resumed.insert(resumed.end(), {"guide_step10", "guide_step11", "guide_step12"});
    EXPECT_EQ(tutorialEventsIn(dir_ / "data" / "analytics.log"), resumed);
    const Stored stored(dir_ / "data" / "settings.json");
    EXPECT_EQ(Stored::number(stored.settings, "GUIDE_KEY"), 100) << "the tutorial is finished";
    EXPECT_EQ(Stored::number(stored.profile, "SELECTPET"), 140001) << "picked at the pet step";

    // The hints of one screen differ by their holes and bubbles.
    const std::vector<Shot> shots = checkShots({
        {"title.png"},
        {"lobby-start-prompt.png"},
        {"login-gift.png"},
        {"draw-lever-hint.png"},
        {"prize-card-hint.png"},
        {"lobby-team-hint.png"},
        {"team-pet-tab-hint.png"},
        {"team-pet-hint.png", kPanelShare},
        {"team-pet-back-hint.png", kPanelShare},
        {"lobby-done.png"},
    });
    // After a kept key only the hint's finger and animation have moved.
    EXPECT_LT(changedShare(shots[3], loadShot(dir_ / "draw-lever-hint-kept.png")), kPanelShare)
        << "the lever's hint kept the key: the draw stays";
    EXPECT_LT(changedShare(shots[5], loadShot(dir_ / "lobby-team-hint-kept.png")), kPanelShare)
        << "the team hint kept the key: the lobby stays";
    EXPECT_LT(changedShare(shots[6], loadShot(dir_ / "team-pet-tab-hint-kept.png")), kPanelShare)
        << "the pet tab's hint kept the key: the team screen stays";
}

TEST_P(PlayThroughTest, ANewPlayerWhoLosesTheGuidedRunIsLedToBuyAndUseAStartProp) {
    fs::remove(dir_ / "data" / "settings.json");  // nothing stored yet: the first launch
    ASSERT_EQ(runHost("tutorial_lost.script"), 0) << "(3: a screen or a hint did not come) the host said:\n"
                                                  << tail(dir_ / "host.log");
    const std::vector<std::string> expected = {"enter_guide", "guide_step1",  "guide_step2", "guide_step3",
                                               "guide_step4", "guide_step15", "guide_step16"};
    EXPECT_EQ(tutorialEventsIn(dir_ / "data" / "analytics.log"), expected);

    const Stored stored(dir_ / "data" / "settings.json");
    EXPECT_EQ(Stored::number(stored.settings, "GUIDE_KEY"), 100) << "the start prop's release finishes the tutorial";
    EXPECT_EQ(Stored::flag(stored.settings, "PROP_GUIDE"), 0) << "the start-prop hint came";
    EXPECT_EQ(Stored::number(stored.profile, "PROP1"), 0) << "the start dash, bought and used";
    EXPECT_EQ(Stored::number(stored.profile, "COIN"), 515) << "1000, the lost run's 15, less the start dash's 500";
    EXPECT_EQ(Stored::number(stored.profile, "SWEET"), 4) << "the guided run is free, the first paid run a sweet";

    checkShots({
        {"revive-offer.png"},
        {"result.png"},
        {"lobby-prop-buy-hint.png"},
        {"lobby-start-hint.png", kPanelShare},
        {"start-prop-hint.png"},
        {"start-dash.png"},
    });
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, PlayThroughTest, testing::ValuesIn(kScreenSizes),
                         [](const testing::TestParamInfo<ScreenSize>& size) { return size.param.name(); });

}  // namespace
