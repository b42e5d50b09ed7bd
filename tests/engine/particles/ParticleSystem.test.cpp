/*
 * Checks how a particle configuration is read from a property list and how a running system
 * behaves on screen. The first group parses small texts or fixture files and looks at the values,
 * the defaults and the logged errors. The second adds systems to a scene, advances it frame by
 * frame, and then reads particle counts or single pixels. Most running tests start from
 * oneRedParticle() and change the fields they are about. Sixty frames count as one second.
 */
#include "engine/particles/ParticleSystem.h"

#include <gmock/gmock.h>

#include "engine/render/PropertyList.h"
#include "tests/engine/draw/PixelTest.h"

using namespace engine;
using namespace pixeltest;

namespace {

const std::string kFixtures = std::string(ANIMALRUN_SOURCE_DIR) + "/tests/engine/particles/fixtures/";

// Wraps the given keys in a complete document, so that a case has to spell out only the part it is
// about.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body + "</dict></plist>";
}

std::optional<ParticleConfig> configFrom(const std::string& text) {
    // The path goes to both steps because either may fail and its message has to name the file. No
    // file of that name is opened: the text comes from the argument.
    return ParticleConfig::fromValue(PropertyList::parse(text, "fx/test.plist"), "fx/test.plist");
}

TEST(ParticleConfig, ReadsEveryKeyOfTheFile) {
    // Goes through create() rather than configFrom(), so the texture named in the file is loaded
    // too and can be checked below.
    auto system = ParticleSystem::create(kFixtures + "star.plist");
    // The reference taken next needs a system, so a failed load must end the test here.
    ASSERT_NE(system, nullptr);
    const ParticleConfig& c = system->getConfig();
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, -1);
    EXPECT_FLOAT_EQ(c.emissionRate, 20);
    EXPECT_FLOAT_EQ(c.life, 1.5f);
    EXPECT_FLOAT_EQ(c.lifeVariance, 0.25f);
    EXPECT_FLOAT_EQ(c.speed, 30);
    EXPECT_FLOAT_EQ(c.speedVariance, 5);
    EXPECT_FLOAT_EQ(c.angle, 180);
    EXPECT_FLOAT_EQ(c.angleVariance, 15);
    EXPECT_EQ(c.gravity, Vec2(0, -20));
    EXPECT_FLOAT_EQ(c.startSize, 12);
    EXPECT_FLOAT_EQ(c.startSizeVariance, 2);
    EXPECT_FLOAT_EQ(c.endSize, 2);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.9f);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_EQ(c.positionVariance, Vec2(4, 4));
    EXPECT_EQ(c.positionType, ParticleConfig::PositionType::Free);
    EXPECT_EQ(c.textureFile, "star.png");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 8);
}

TEST(ParticleConfig, AbsentKeysTakeTheirDefaults) {
    // The start colour gives red alone, so the checks below cover both a missing key and a missing
    // channel.
    auto c =
        configFrom(plist("<key>maxParticles</key><integer>30</integer><key>life</key><real>2</real>"
                         "<key>startColor</key><dict><key>r</key><real>0.5</real></dict>"));
    ASSERT_TRUE(c);
    // 30 particles / 2 seconds = 15 per second.
    EXPECT_FLOAT_EQ(c->emissionRate, 15);  // maxParticles / life keeps the system full
    EXPECT_FLOAT_EQ(c->duration, -1);
    EXPECT_FLOAT_EQ(c->startColor.r, 0.5f);
    // A channel missing from a colour is 1.
    EXPECT_FLOAT_EQ(c->startColor.g, 1);
    EXPECT_FLOAT_EQ(c->endColor.r, 0.5f);  // no end colour: the start colour throughout
    EXPECT_FLOAT_EQ(c->endSize, -1);
    EXPECT_EQ(c->textureFile, "");
}

TEST(ParticleConfig, MalformedFilesGiveNothingAndNameTheFile) {
    struct Case {
        // Shown in the trace only; why is a piece of text that the log must contain, in many cases
        // the key at fault.
        const char* name;
        std::string text;
        const char* why;
    };
    // From "zero life" on, each text has an acceptable maxParticles of 5, so the refusal has to
    // come from the other key. The cases before it fail on the document itself or on maxParticles.
    const Case cases[] = {
        {"not a plist", "<plist", "test.plist"},
        {"an array", "<plist><array/></plist>", "not a dictionary"},
        {"no maxParticles", plist("<key>life</key><real>1</real>"), "maxParticles"},
        {"zero particles", plist("<key>maxParticles</key><integer>0</integer>"), "maxParticles"},
        {"too many particles", plist("<key>maxParticles</key><integer>20000</integer>"), "maxParticles"},
        {"maxParticles as text", plist("<key>maxParticles</key><string>5</string>"), "maxParticles"},
        {"zero life", plist("<key>maxParticles</key><integer>5</integer><key>life</key><real>0</real>"), "life"},
        {"speed as text", plist("<key>maxParticles</key><integer>5</integer><key>speed</key><string>x</string>"),
         "speed"},
        {"infinite gravity", plist("<key>maxParticles</key><integer>5</integer><key>gravityY</key><real>inf</real>"),
         "gravityY"},
        {"negative rate", plist("<key>maxParticles</key><integer>5</integer><key>emissionRate</key><real>-1</real>"),
         "emissionRate"},
        {"colour as number", plist("<key>maxParticles</key><integer>5</integer><key>endColor</key><real>1</real>"),
         "endColor"},
        {"bad colour channel",
         plist("<key>maxParticles</key><integer>5</integer><key>startColor</key><dict><key>r</key><string>red</string>"
               "</dict>"),
         "\"r\""},
        {"unknown position type",
         plist("<key>maxParticles</key><integer>5</integer><key>positionType</key><string>sideways</string>"),
         "positionType"},
        {"texture as number",
         plist("<key>maxParticles</key><integer>5</integer><key>texture</key><integer>3</integer>"), "texture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Everything logged between the two calls is collected, so the capture surrounds the
        // parsing alone. It has to be closed within each round, as only one capture of stderr may
        // be open at a time.
        testing::internal::CaptureStderr();
        auto config = configFrom(c.text);
        const std::string logged = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(config);
        EXPECT_THAT(logged, testing::HasSubstr("fx/test.plist"));
        EXPECT_THAT(logged, testing::HasSubstr(c.why));
    }
}

TEST(ParticleConfig, MissingFilesAndTexturesAreLogged) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(ParticleSystem::create(kFixtures + "absent.plist"), nullptr);
    // Fetching the text also closes the capture, which has to happen before the next one starts.
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("absent.plist"));

    testing::internal::CaptureStderr();
    ParticleSystem* system = ParticleSystem::create(kFixtures + "notexture.plist");
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("absent.png"));
    // A missing texture costs only the picture: the system is still created, with no texture,
    // whereas a missing configuration gives null.
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTexture(), nullptr);
}

// One particle that keeps its colour and can be found by reading a pixel. At 1000 per second it is
// born in the first frame, the capacity of 1 prevents a second, and a life of 10 seconds outlasts
// the frames stepped in these tests. Fields not set here keep their defaults.
ParticleConfig oneRedParticle() {
    ParticleConfig c;
    c.maxParticles = 1;
    c.emissionRate = 1000;
    c.life = 10;
    c.startSize = 6;
    c.startColor = {1, 0, 0, 1};
    c.endColor = c.startColor;
    return c;
}

class ParticleSystemRunning : public PixelTest {
protected:
    // The scene holds the system from here on. The returned pointer is for use until the system is
    // removed from its parent.
    ParticleSystem* add(const ParticleConfig& config, Vec2 position) {
        ParticleSystem* system = ParticleSystem::createWithConfig(config);
        system->setPosition(position);
        scene->addChild(system);
        return system;
    }
};

TEST_F(ParticleSystemRunning, EmitsAtItsRateUpToItsCapacityAndForItsDuration) {
    struct Case {
        const char* name;
        int maxParticles;
        float rate, life, duration;
        int frames;
        // A range, because the particle due right at the end may or may not be counted: 10 per
        // second over 60 frames may give 9 or 10.
        size_t minCount, maxCount;
        bool activeAfter;
    };
    // The long life of 100 seconds keeps deaths out of the first three cases. With 20 per second
    // for half a second, 10 or 11 are born. In the last case births stop at 0.25 s and each
    // particle lives 0.5 s, so all are gone by about 0.75 s, before the count at 1 s.
    const Case cases[] = {
        {"10 per second for one second", 100, 10, 100, -1, 60, 9, 10, true},
        {"capacity caps the count", 5, 1000, 100, -1, 10, 5, 5, true},
        {"duration ends the emission", 100, 20, 100, 0.5f, 60, 10, 11, false},
        {"particles die after their life", 100, 30, 0.5f, 0.25f, 60, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleConfig config = oneRedParticle();
        config.maxParticles = c.maxParticles;
        config.emissionRate = c.rate;
        config.life = c.life;
        config.duration = c.duration;
        ParticleSystem* system = add(config, {50, 50});
        stepFrames(c.frames);
        EXPECT_GE(system->getParticleCount(), c.minCount);
        EXPECT_LE(system->getParticleCount(), c.maxCount);
        // Speaks of the emission, not of the particles: a full system is still active, and one
        // past its duration is not, even with particles left.
        EXPECT_EQ(system->isActive(), c.activeAfter);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemRunning, StopAndResetControlTheEmission) {
    ParticleConfig config = oneRedParticle();
    config.maxParticles = 100;
    // About one particle per frame, so ten frames stay far below the capacity of 100.
    config.emissionRate = 60;
    ParticleSystem* system = add(config, {50, 50});
    stepFrames(10);
    system->stopSystem();
    const size_t stopped = system->getParticleCount();
    stepFrames(10);
    // Equal and not merely no higher: nothing is born after the stop, and with a life of 10
    // seconds nothing dies yet.
    EXPECT_EQ(system->getParticleCount(), stopped);
    system->resetSystem();
    stepFrames(10);
    // Ten frames of emission add about as many as there were before. The total can only be clearly
    // higher if the reset keeps the particles already in flight.
    EXPECT_GT(system->getParticleCount(), stopped);
}

TEST_F(ParticleSystemRunning, ParticlesMoveByVelocityAndGravity) {
    struct Case {
        const char* name;
        float speed, angle;
        Vec2 gravity;
        Vec2 start, after1s;
    };
    // Angles are in degrees, with 0 to the right and 90 up. The first case goes from x 20 to 20 +
    // 60 = 80 in a second. Under gravity the fall is 60 / 2 = 30 points, from 80 to 50.
    const Case cases[] = {
        {"60 points per second to the right", 60, 0, {}, {20, 50}, {80, 50}},
        {"straight up", 30, 90, {}, {50, 20}, {50, 50}},
        {"falling under gravity", 0, 0, {0, -60}, {50, 80}, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleConfig config = oneRedParticle();
        config.speed = c.speed;
        config.angle = c.angle;
        config.gravity = c.gravity;
        ParticleSystem* system = add(config, c.start);
        stepFrames(60);
        EXPECT_TRUE(colorNear(at(c.after1s.x, c.after1s.y), kRed));
        // The particle is 6 points wide and moves at least 30, so its starting point must be black
        // again.
        EXPECT_TRUE(colorNear(at(c.start.x, c.start.y), kBlack));
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemRunning, ColourAndSizeChangeOverTheLife) {
    ParticleConfig config = oneRedParticle();
    // The 60 frames below are half of this life, which puts colour and size midway: (4 + 36) / 2 =
    // 20 points.
    config.life = 2;
    config.endColor = {0, 0, 1, 1};
    config.startSize = 4;
    config.endSize = 36;
    add(config, {50, 50});
    stepFrames(60);
    // Half-way: purple, and 20 points wide.
    EXPECT_TRUE(colorNear(at(50, 50), {128, 0, 128, 255}, 10));
    EXPECT_TRUE(colorNear(at(58, 50), {128, 0, 128, 255}, 10));
    // Half of 20 points reaches from 50 to 60, so 58 is still inside the particle and 63 is
    // outside.
    EXPECT_TRUE(colorNear(at(63, 50), kBlack));
}

TEST_F(ParticleSystemRunning, FreeParticlesStayBehindAMovingEmitterRelativeOnesFollow) {
    struct Case {
        const char* name;
        ParticleConfig::PositionType type;
        Vec2 particleAt;
    };
    const Case cases[] = {
        {"free", ParticleConfig::PositionType::Free, {20, 50}},
        {"relative", ParticleConfig::PositionType::Relative, {70, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParticleConfig config = oneRedParticle();
        config.positionType = c.type;
        ParticleSystem* system = add(config, {20, 50});
        // Lets the one particle be born at x 20 before the emitter moves. The system is then full,
        // so no new particle can appear at x 70.
        stepFrames(2);
        system->setPosition(70, 50);
        // The pixels show the last frame drawn, so the new position needs one more frame to be
        // seen.
        stepFrames(1);
        EXPECT_TRUE(colorNear(at(c.particleAt.x, c.particleAt.y), kRed));
        // The spot where the particle would be under the other position type, which must be empty.
        const Vec2 other = c.particleAt.x < 50 ? Vec2(70, 50) : Vec2(20, 50);
        EXPECT_TRUE(colorNear(at(other.x, other.y), kBlack));
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemRunning, HiddenSystemsKeepRunningButDrawNothing) {
    ParticleConfig config = oneRedParticle();
    config.maxParticles = 50;
    config.emissionRate = 60;
    ParticleSystem* system = add(config, {50, 50});
    system->setVisible(false);
    stepFrames(10);
    // Sixty per second over ten frames makes about ten, so more than 5 shows that the emission
    // went on while hidden.
    EXPECT_GT(system->getParticleCount(), 5u);
    EXPECT_TRUE(colorNear(at(50, 50), kBlack));
    system->setVisible(true);
    // A single frame is enough to bring the picture up to date, as the particles are there
    // already.
    stepFrames(1);
    EXPECT_TRUE(colorNear(at(50, 50), kRed));
}

TEST_F(ParticleSystemRunning, TexturedParticlesAreTintedByTheirColour) {
    ParticleSystem* system = ParticleSystem::create(kFixtures + "star.plist");
    ASSERT_NE(system, nullptr);
    system->setPosition(50, 50);
    scene->addChild(system);
    // At 20 per second the first particle is due after three frames, and it has hardly left the
    // emitter by then.
    stepFrames(3);
    ASSERT_GT(system->getParticleCount(), 0u);
    // Yellow-ish start colour (1, 0.9, 0.2) over the white texture near the emitter.
    const Color4B c = at(50, 50);
    EXPECT_GT(c.r, 200);
    EXPECT_GT(c.g, 150);
    // This limit shows the tint: the white texture by itself would give a blue of 255, while 0.2
    // of it is about 51.
    EXPECT_LT(c.b, 120);
}

}  // namespace
