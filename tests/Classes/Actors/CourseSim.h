#pragma once

// A headless run over a laid course: the real game layer (its maps, platforms and
// spawned actors) and the real runner physics, stepped frame by frame, with a
// state that can be saved and restored so that a planner can look ahead.
//
// The runner's contact walk over the monster list joins with the course objects;
// until then this file applies the contact rules to the hazards the layer spawned:
// springs throw the runner up, monsters touched in the air are stomped, spikes,
// ghosts and monsters touched on the ground kill, and a giant kicks everything.
// Ghost spawners fire their ghost 1.3 screen widths ahead, and the ghost flies to
// meet the runner at the spawner's place, as the ghost's own step has it.

#include <algorithm>
#include <string>
#include <vector>

#include "Actors/Monster.h"
#include "Data/GlobalData.h"
#include "tests/Classes/Actors/RunnerFixture.h"

enum class Input { Keep, Jump, SlideOn, SlideOff };
enum class Fate { Alive, Fell, PushedOff, Hazard };

inline const char* fateName(Fate fate) {
    switch (fate) {
        case Fate::Alive: return "alive";
        case Fate::Fell: return "fell below the screen";
        case Fate::PushedOff: return "pushed off the left edge";
        case Fate::Hazard: return "touched a hazard";
    }
    return "?";
}

class CourseSim {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kScreenWidth = 960;
    static constexpr float kGhostReach = 1.3f * kScreenWidth;  // points ahead at which a spawner fires
    static constexpr float kGhostLead = 600;                   // points a ghost starts beyond its aim
    static constexpr float kGhostWidth = 40, kGhostHeight = 28;  // half and 0.35 of its 80 x 80 animation
    static constexpr float kGhostSlowSpeed = 5;                 // points per frame once past its aim

    struct Hazard {
        int type;
        engine::Rect box;
    };
    struct Ghost {
        float x, y, aimX;
    };
    struct State {
        RunnerHarness::Motion runner;
        float layerX;
        int runDistance;
        std::vector<char> gone;  // by hazard: stomped, kicked or fired
        std::vector<Ghost> ghosts;
    };

    CourseSim(CourseHarness* layer, RunnerHarness* runner) : layer_(layer), runner_(runner) {
        for (Monster* m : layer->getMonstersList()) hazards_.push_back({m->getMonsterType(), m->getBoundingBox()});
        gone_.assign(hazards_.size(), 0);
    }

    State save() const {
        return {runner_->save(), layer_->getPositionX(), GlobalData::getInstance()->runDistance, gone_, ghosts_};
    }
    void restore(const State& s) {
        runner_->restore(s.runner);
        layer_->setPositionX(s.layerX);
        GlobalData::getInstance()->runDistance = s.runDistance;
        gone_ = s.gone;
        ghosts_ = s.ghosts;
    }

    /// One frame: the input, the scroll, the contacts, the runner's step, the ghosts and the death tests.
    Fate step(Input input) {
        switch (input) {
            case Input::Keep: break;
            case Input::Jump: runner_->TouchBegan(false); break;
            case Input::SlideOn: runner_->TouchBegan(true); break;
            case Input::SlideOff: runner_->TouchEnd(true); break;
        }
        layer_->setPositionX(layer_->getPositionX() - static_cast<float>(runner_->getRoleConstSpeedX()));
        if (!touchHazards()) return Fate::Hazard;
        runner_->update(kFrame);
        moveGhosts();
        const engine::Vec2& p = runner_->getPosition();
        const engine::Size& s = runner_->getContentSize();
        if (p.x + s.width + layer_->getPositionX() < 0) return Fate::PushedOff;
        if (p.y + s.height < 0) return Fate::Fell;
        return Fate::Alive;
    }

    float runnerScreenX() const { return runner_->getPositionX() + layer_->getPositionX(); }
    RunnerHarness* runner() const { return runner_; }

private:
    static bool meets(const engine::Rect& a, const engine::Rect& b) { return a.intersectsRect(b); }

    void throwUp(float share) {
        runner_->setRoleState(Role::PState::Pop, -1);
        runner_->speedY = share * runner_->info.jumpSpeed;
        runner_->setPosition(runner_->getPositionX() + runner_->stepX, runner_->getPositionY() + runner_->speedY);
    }

    bool inTheAir() const {
        const Role::PState s = runner_->getState();
        return s != Role::PState::Running && s != Role::PState::Slip;
    }

    /// False when a contact kills the runner.
    bool touchHazards() {
        constexpr float kSpringThrow = 1.2f, kStompThrow = 0.6f;
        for (size_t i = 0; i < hazards_.size(); ++i) {
            if (gone_[i]) continue;
            const Hazard& h = hazards_[i];
            if (h.type == Monster::GhostSpawner) {
                if (h.box.origin.x - runner_->getPositionX() <= kGhostReach) {
                    ghosts_.push_back({h.box.origin.x + kGhostLead, h.box.origin.y, h.box.origin.x});
                    gone_[i] = 1;
                }
                continue;
            }
            const engine::Rect box = runner_->boundingBox();
            if (!meets(h.box, box)) continue;
            if (h.type == Monster::Spring) {
                throwUp(kSpringThrow);
            } else if (runner_->roleIsInbInvincible()) {
                gone_[i] = 1;  // kicked away
            } else if (inTheAir() && h.type != Monster::Stab) {
                runner_->jumpCount = 1;
                throwUp(kStompThrow);
                gone_[i] = 1;
            } else {
                return false;
            }
        }
        for (size_t i = 0; i < ghosts_.size(); ++i) {
            const Ghost& g = ghosts_[i];
            if (!meets(engine::Rect(g.x, g.y, kGhostWidth, kGhostHeight), runner_->boundingBox())) continue;
            if (runner_->roleIsInbInvincible()) {
                ghosts_.erase(ghosts_.begin() + static_cast<long>(i));
                --i;
                continue;
            }
            return false;
        }
        return true;
    }

    void moveGhosts() {
        const float speed = static_cast<float>(runner_->getRoleConstSpeedX());
        for (Ghost& g : ghosts_) {
            float ghostSpeed = kGhostSlowSpeed;
            const float toAim = g.aimX - runner_->getPositionX();
            const float beyondAim = g.x - g.aimX;
            if (toAim > 0 && beyondAim > 0) ghostSpeed = beyondAim / (toAim / speed);
            g.x -= ghostSpeed;
        }
    }

    CourseHarness* layer_;
    RunnerHarness* runner_;
    std::vector<Hazard> hazards_;
    std::vector<char> gone_;
    std::vector<Ghost> ghosts_;
};
