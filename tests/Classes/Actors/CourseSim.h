#pragma once

// A headless run over a laid course: the real game layer (its maps, platforms and
// spawned actors) and the real runner, whose own frame step walks the layer's
// monster and block lists with its contact rules (springs, stomps, spikes, ghosts,
// the giant's kicks), stepped frame by frame, with a state that can be saved and
// restored so that a planner can look ahead.
//
// The director does not run: no action plays (a kicked monster stays where it was
// kicked, unlisted), and the sim steps the listed ghosts itself, as their own
// per-frame step would. The runner collects nothing: the prop list is emptied, so
// a chunk must be passable without props. Effects are silenced while a sim lives.

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "Actors/Monster.h"
#include "Data/GlobalData.h"
#include "Services/SoundManager.h"
#include "engine/base/Ref.h"
#include "tests/Classes/Actors/RunnerFixture.h"

enum class Input { Keep, Jump, SlideOn, SlideOff };
enum class Fate { Alive, Fell, PushedOff, Hazard };

inline const char* fateName(Fate fate) {
    switch (fate) {
        case Fate::Alive:
            return "alive";
        case Fate::Fell:
            return "fell below the screen";
        case Fate::PushedOff:
            return "pushed off the left edge";
        case Fate::Hazard:
            return "touched a hazard";
    }
    return "?";
}

class CourseSim {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kScreenWidth = 960;

    /// A listed actor as it was at a save: contacts may unlist it, take it off the
    /// layer or turn its anchor (a kick); a ghost moves.
    struct Listed {
        engine::RefPtr<Monster> actor;
        engine::Vec2 position, anchor;
    };
    struct State {
        RunnerHarness::Motion runner;
        float layerX;
        int runDistance;
        std::vector<Listed> monsters, blocks;
    };

    CourseSim(CourseHarness* layer, RunnerHarness* runner) : layer_(layer), runner_(runner) {
        for (engine::Node* child : layer->getChildren()) {
            courseNodes_.insert(child);
            courseHeld_.emplace_back(child);
        }
        layer->getPropsList().clear();
        SoundManager::sharedSoundManager()->setSoundOn(false);
    }
    ~CourseSim() { SoundManager::sharedSoundManager()->setSoundOn(true); }
    CourseSim(const CourseSim&) = delete;
    CourseSim& operator=(const CourseSim&) = delete;

    State save() const {
        return {runner_->save(), layer_->getPositionX(), GlobalData::getInstance()->runDistance,
                snapshot(layer_->getMonstersList()), snapshot(layer_->getBlocksList())};
    }
    void restore(const State& s) {
        runner_->restore(s.runner);
        layer_->setPositionX(s.layerX);
        GlobalData::getInstance()->runDistance = s.runDistance;
        // What the frames since the save spawned goes (ghosts, arrows, effects, stars, labels).
        std::unordered_set<const engine::Node*> kept;
        for (const Listed& l : s.monsters) kept.insert(l.actor.get());
        for (const Listed& l : s.blocks) kept.insert(l.actor.get());
        const std::vector<engine::Node*> children = layer_->getChildren();
        for (engine::Node* child : children) {
            if (child != runner_ && !courseNodes_.count(child) && !kept.count(child)) child->removeFromParent();
        }
        layer_->getPropsList().clear();
        refile(layer_->getMonstersList(), s.monsters);
        refile(layer_->getBlocksList(), s.blocks);
    }

    /// One frame: the input, the scroll, the runner's step (contacts first), the ghosts and the death tests.
    Fate step(Input input) {
        switch (input) {
            case Input::Keep:
                break;
            case Input::Jump:
                runner_->TouchBegan(false);
                break;
            case Input::SlideOn:
                runner_->TouchBegan(true);
                break;
            case Input::SlideOff:
                runner_->TouchEnd(true);
                break;
        }
        layer_->setPositionX(layer_->getPositionX() - static_cast<float>(runner_->getRoleConstSpeedX()));
        runner_->update(kFrame);
        layer_->getPropsList().clear();  // stars from stomps: the runner takes nothing
        if (runner_->getState() == Role::PState::Dead) return Fate::Hazard;
        for (Monster* m : layer_->getMonstersList()) {
            if (m->getMonsterType() == Monster::Ghost) m->update(kFrame);
        }
        const engine::Vec2& p = runner_->getPosition();
        const engine::Size& s = runner_->getContentSize();
        if (p.x + s.width + layer_->getPositionX() < 0) return Fate::PushedOff;
        if (p.y + s.height < 0) return Fate::Fell;
        return Fate::Alive;
    }

    float runnerScreenX() const { return runner_->getPositionX() + layer_->getPositionX(); }
    RunnerHarness* runner() const { return runner_; }

private:
    static std::vector<Listed> snapshot(const GameLayer::ActorList& list) {
        std::vector<Listed> out;
        out.reserve(list.size());
        for (Monster* m : list) out.push_back({engine::RefPtr<Monster>(m), m->getPosition(), m->getAnchorPoint()});
        return out;
    }

    void refile(GameLayer::ActorList& list, const std::vector<Listed>& saved) {
        std::unordered_set<const Monster*> listedNow(list.begin(), list.end());
        list.clear();
        for (const Listed& l : saved) {
            Monster* m = l.actor.get();
            if (!listedNow.count(m)) m->stopAllActions();  // a kick or a block's flight that never plays
            if (!m->getParent()) layer_->addChild(m, GameLayer::kActorZ);
            m->setAnchorPoint(l.anchor);
            m->setPosition(l.position);
            list.push_back(m);
        }
    }

    CourseHarness* layer_;
    RunnerHarness* runner_;
    std::unordered_set<const engine::Node*> courseNodes_;   ///< the layer's children when the sim began
    std::vector<engine::RefPtr<engine::Node>> courseHeld_;  ///< and kept alive, so their addresses stay theirs
};
