/*
 * Tests the easing curves first as plain functions and then as they drive actions. A table states
 * the expected traits of the curves, and a sampling loop measures them. The action test then
 * compares a moving node with the same curve function, so it relies on the first part for the
 * curve being right and itself checks only the wiring and the exact end.
 */
#include <cmath>
#include <functional>

#include "engine/actions/EaseCurves.h"
#include "tests/engine/actions/ActionTest.h"

using namespace engine;

namespace {

// Where the curve lies against the straight line: In starts below it, Out above it, InOut is below
// in the first half and above in the second. Other is not checked for this.
enum class Shape { In, Out, InOut, Other };

struct Curve {
    const char* name;
    std::function<float(float)> f;
    Shape shape;
    bool monotone;
    bool staysInside;  // never leaves 0..1
};

// The two flags are expectations in both directions. A false one means that the samples must show
// a fall, or a value outside 0..1, so a curve that lost its overshoot fails as well.
const Curve kCurves[] = {
    {"sineIn", ease::sineIn, Shape::In, true, true},
    {"sineOut", ease::sineOut, Shape::Out, true, true},
    {"sineInOut", ease::sineInOut, Shape::InOut, true, true},
    {"rateIn 2", [](float t) { return ease::rateIn(t, 2); }, Shape::In, true, true},
    {"rateOut 3", [](float t) { return ease::rateOut(t, 3); }, Shape::Out, true, true},
    {"rateInOut 2", [](float t) { return ease::rateInOut(t, 2); }, Shape::InOut, true, true},
    {"exponentialIn", ease::exponentialIn, Shape::In, true, true},
    {"exponentialOut", ease::exponentialOut, Shape::Out, true, true},
    {"exponentialInOut", ease::exponentialInOut, Shape::InOut, true, true},
    {"backIn", [](float t) { return ease::backIn(t, ease::kBackOvershoot); }, Shape::In, false, false},
    {"backOut", [](float t) { return ease::backOut(t, ease::kBackOvershoot); }, Shape::Out, false, false},
    {"elasticOut", [](float t) { return ease::elasticOut(t, ease::kElasticPeriod); }, Shape::Out, false, false},
    {"bounceOut", ease::bounceOut, Shape::Other, false, true},
};

}  // namespace

TEST(EaseCurves, MeetTheEndpointsAndKeepTheirShape) {
    constexpr int kSamples = 1000;
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.f(0), 0, 1e-6);
        EXPECT_NEAR(c.f(1), 1, 1e-6);
        bool monotone = true;
        bool inside = true;
        float previous = c.f(0);
        for (int i = 1; i <= kSamples; ++i) {
            float v = c.f(float(i) / kSamples);
            // The small margin keeps float noise on flat stretches from counting as a fall.
            monotone = monotone && v >= previous - 1e-6f;
            inside = inside && v >= -1e-6f && v <= 1 + 1e-6f;
            previous = v;
        }
        EXPECT_EQ(monotone, c.monotone);
        EXPECT_EQ(inside, c.staysInside);
        switch (c.shape) {
            case Shape::In:
                EXPECT_LT(c.f(0.25f), 0.25f);
                break;
            case Shape::Out:
                EXPECT_GT(c.f(0.25f), 0.25f);
                break;
            case Shape::InOut:
                EXPECT_LT(c.f(0.25f), 0.25f);
                EXPECT_NEAR(c.f(0.5f), 0.5f, 1e-5);
                EXPECT_GT(c.f(0.75f), 0.75f);
                break;
            case Shape::Other:
                break;
        }
    }
}

TEST(EaseCurves, BounceOutTouchesOneBetweenBounces) {
    // Points before the end where the curve reaches 1 and turns back down, which is why bounceOut
    // is listed as neither monotone nor leaving 0..1.
    for (float t : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(ease::bounceOut(t), 1, 1e-5);
    }
}

TEST_F(ActionTest, EasedActionsFollowTheCurveAndEndOnTheValue) {
    // The wrapper and the curve must use the same parameters, such as the rate 2.5 in both, or the
    // midway check compares two different curves.
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        std::function<float(float)> curve;
    };
    const Case cases[] = {
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, ease::sineInOut},
        {"rate in", [](ActionInterval* a) { return EaseIn::create(a, 2.5f); },
         [](float t) { return ease::rateIn(t, 2.5f); }},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); },
         [](float t) { return ease::backOut(t, ease::kBackOvershoot); }},
        {"elastic out", [](ActionInterval* a) { return EaseElasticOut::create(a); },
         [](float t) { return ease::elasticOut(t, ease::kElasticPeriod); }},
        {"bounce out", [](ActionInterval* a) { return EaseBounceOut::create(a); }, ease::bounceOut},
    };
    const Vec2 end{333.3f, -77.7f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode({0, 0});
        node->runAction(c.wrap(MoveTo::create(1, end)));
        stepSeconds(0.25f);
        // The move starts at the origin, so the expected point is the end scaled by the curve's
        // value at a quarter of the time. For the back and elastic curves that may lie beyond the
        // end.
        expectNear(node->getPosition(), end * c.curve(0.25f), 1e-2f);
        stepSeconds(0.75f);
        // Compared exactly, although the curves are only known to be within 1e-6 of 1 at their
        // end: the action has to land on the target itself.
        EXPECT_EQ(node->getPosition(), end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}
