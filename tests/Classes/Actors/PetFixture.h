#pragma once

// A pet on a game layer beside a standing runner, with pet tables written by the
// test; every other table and packaged file stays the packaged one.

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Actors/Monster.h"
#include "Actors/Pet.h"
#include "tests/Classes/Actors/RunnerFixture.h"

class PetFixture : public RunnerFixture {
protected:
    static constexpr int kFirstPet = 140001;

    void SetUp() override {
        RunnerFixture::SetUp();
        standingRunner();
        runner->state = Role::PState::Running;
        layer->unscheduleUpdate();
    }

    /// A pet skill row; kind 0 gives the pet no skill.
    struct Skill {
        int kind = 0;
        int param1 = 0;
        int param2 = 0;
        float cooldown = 0;  // seconds
        float duration = 0;  // seconds
    };

    /// From now on pet 140001 + i has `skills[i]` (pets beyond the list have none)
    /// and, when `propsItems` is given, the item table is that text (read again at once).
    void usePetSkills(const std::vector<Skill>& skills, const std::string& propsItems = "") {
        std::ostringstream rows, pets;
        pets << "{";
        for (int i = 0; i < 9; ++i) {
            const int skillId = 139001 + i;
            const Skill s = i < static_cast<int>(skills.size()) ? skills[i] : Skill{};
            if (s.kind > 0) {
                rows << "\"" << skillId << "\": {\"skillenum\": " << s.kind << ", \"param1\": " << s.param1
                     << ", \"param2\": " << s.param2 << ", \"cooldown\": " << s.cooldown
                     << ", \"duration\": " << s.duration << "},\n";
            }
            pets << (i ? "," : "") << "\"" << kFirstPet + i
                 << "\": {\"name_key\": \"\", \"description_key\": \"\", \"quality\": 1, \"add_coin\": 0, "
                    "\"add_score\": 0, \"flystar_score\": 0, \"monster_score\": 0, \"skill1\": "
                 << (s.kind > 0 ? skillId : -1) << "}";
        }
        pets << "}";
        std::string skillTable = TempFolder::read(ANIMALRUN_SOURCE_DIR "/Resources/Configs/skillTable.json");
        skillTable.insert(skillTable.find('{') + 1, "\n" + rows.str());
        std::map<std::string, std::string> tables{{"skillTable.json", skillTable}, {"PetNatureTable.json", pets.str()}};
        if (!propsItems.empty()) tables["propsItems.json"] = propsItems;
        usePackagedDataWith(tables);
        if (!propsItems.empty()) db()->init();  // the item table is read once, at the start
    }

    /// The pet of `petId` on the layer.
    Pet* addPet(int petId = kFirstPet) { return layer->loadPet(petId); }

    /// Listed props of `kind`.
    int propsOfKind(int kind) const {
        int count = 0;
        for (const Monster* prop : layer->getPropsList()) count += prop->getMonsterType() == kind;
        return count;
    }

    static std::string movementOf(const Pet* pet) { return pet->getBodyAnimation()->getCurrentMovementName(); }
};
