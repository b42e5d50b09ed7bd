#pragma once

// A standing runner (and, when a test asks, a pet) on a still game layer, with
// helpers that file course objects where they meet the runner.

#include <string>
#include <vector>

#include "Actors/DynamicMonster.h"
#include "Actors/StaticMonster.h"
#include "Data/GlobalData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioLog.h"
#include "engine/base/Ref.h"
#include "engine/storage/UserSettings.h"
#include "tests/Classes/Actors/PetFixture.h"

/// A floating score label as the tests compare it.
struct ScoreImage {
    int value, font;
    engine::Vec2 at;
    int tag;
    bool operator==(const ScoreImage&) const = default;
};

inline void PrintTo(const ScoreImage& image, std::ostream* out) {
    *out << "+" << image.value << " font " << image.font << " at (" << image.at.x << ", " << image.at.y << ") tag "
         << image.tag;
}

class ContactFixture : public PetFixture {
protected:
    static constexpr int kBulletSaveSkill = 11;
    static constexpr int kFlyStarSkill = 10;
    static constexpr int kFlyStarItem = 160007;
    /// Base scores of ours: 10 for what the score rule tests, 0 for the rest.
    static constexpr const char* kTenPointItems =
        R"({"160005": {"integral": 10}, "160006": {"integral": 10}, "160007": {"integral": 10},
            "160008": {"integral": 10}, "160010": {"integral": 10}, "160023": {"integral": 10},
            "160030": {"integral": 10}, "160031": {"integral": 10}})";

    void SetUp() override {
        PetFixture::SetUp();
        // No shield unless a test raises one.
        runner->info.hasAutoShield = false;
        runner->shielded = false;
        runner->shieldArmature->setVisible(false);
        engine::UserSettings::getInstance()->setBoolForKey("ADD_SCORE_GUIDE", false);
        GlobalData* s = GlobalData::getInstance();
        s->scoreBonusTotal = s->roleScoreBonus = s->petScoreBonus = 0;
        s->runScore = 0;
        s->bonusProgress = 0;
        s->runSweets = 0;
    }

    static GlobalData* global() { return GlobalData::getInstance(); }

    /// Files `actor` in `list` at the runner's position moved by (dx, dy), held by the
    /// test as well so that a removed actor can still be looked at.
    Monster* put(GameLayer::ActorList& list, Monster* actor, float dx = 0, float dy = 0) {
        actor->setPosition(runner->getPosition() + engine::Vec2(dx, dy));
        layer->addChild(actor, GameLayer::kActorZ);
        list.push_back(actor);
        held.emplace_back(actor);
        return actor;
    }
    Monster* putMonster(int kind, float dx = 0, float dy = 0) {
        const auto type = static_cast<Monster::M_Type>(kind);
        Monster* actor =
            kind == Monster::Ghost ? static_cast<Monster*>(DynamicMonster::create(type)) : StaticMonster::create(type);
        return put(layer->getMonstersList(), actor, dx, dy);
    }
    Monster* putProp(int kind, float dx = 0, float dy = 0) {
        const auto type = static_cast<Monster::M_Type>(kind);
        Monster* actor = kind == Monster::FlyStar || kind == Monster::TeamPickup || kind == Monster::BounceGold
                             ? static_cast<Monster*>(DynamicMonster::create(type))
                             : StaticMonster::create(type);
        return put(layer->getPropsList(), actor, dx, dy);
    }

    static bool listed(const GameLayer::ActorList& list, const Monster* actor) {
        for (const Monster* entry : list) {
            if (entry == actor) return true;
        }
        return false;
    }

    /// Score tables in which every kind pays 10, with or without a pet, and no score label left.
    void scoreWithTenPointItems(bool withPet) {
        if (withPet) {
            petWithBulletSaves(0, kTenPointItems);
        } else {
            usePetSkills({}, kTenPointItems);
            layer->loadPet(-1);
        }
        for (Monster* label : childrenOfKind(Monster::ScoreLabel)) label->removeFromParent();
    }

    /// Direct children of the layer that are actors of `kind`.
    std::vector<Monster*> childrenOfKind(int kind) const { return actorsOfKind(layer, kind); }

    using Image = ScoreImage;
    /// The floating score labels, in the order they were made.
    std::vector<Image> scoreImages() const {
        std::vector<Image> images;
        for (Monster* label : childrenOfKind(Monster::ScoreLabel)) {
            images.push_back({label->getScore(), static_cast<DynamicMonster*>(label)->getFontKind(),
                              label->getPosition(), label->getTag()});
        }
        return images;
    }

    /// A pet (pet 140001) holding `bulletSaves` bullet-save charges, with the item table
    /// `items` when given.
    Pet* petWithBulletSaves(int bulletSaves, const std::string& items = "") {
        usePetSkills({{kBulletSaveSkill, bulletSaves, 0, 0, 0}}, items);
        return addPet();
    }

    static engine::SilentAudioLog* audio() { return engine::AudioEngine::getInstance()->getSilentLog(); }

    std::vector<engine::RefPtr<Monster>> held;
};
