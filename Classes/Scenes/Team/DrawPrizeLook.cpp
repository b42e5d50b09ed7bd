/*
 * Finds how a draw item is shown from a constant table and turns pet ids into profile indexes.
 * find compares ids row by row, so the order of the rows carries no meaning. The pointer it
 * returns leads into the static table: it stays valid while the program runs and must not be
 * freed.
 */
#include "Scenes/Team/DrawPrizeLook.h"

#include <string>

#include "Data/DBManager.h"
#include "Data/ItemGrant.h"
#include "engine/render/Label.h"

namespace {

// The lower end of the pet range; DBManager::kLastPetId is the upper end, and both ends count as
// pets.
constexpr int kFirstPet = 140001;

// Pets by rarity on the reel: green cards for the commonest, then blue and purple; the
// flower keeps the card layout's gold frame and badge.
const DrawPrizeLook kLooks[] = {
    {140001, "pictures/danzai.png", false, "UI/UI/card_4.png", "UI/UI/card_c.png"},
    {140002, "pictures/youlin.png", false, "UI/UI/card_4.png", "UI/UI/card_c.png"},
    {140003, "pictures/poley.png", false, "UI/UI/card_4.png", "UI/UI/card_c.png"},
    {140004, "pictures/paper.png", false, "UI/UI/card_3.png", "UI/UI/card_b.png"},
    {140005, "pictures/sea_dog.png", false, "UI/UI/card_3.png", "UI/UI/card_b.png"},
    {140006, "pictures/pumpkin.png", false, "UI/UI/card_3.png", "UI/UI/card_b.png"},
    {140007, "pictures/renshen.png", false, "UI/UI/card_2.png", "UI/UI/card_a.png"},
    {140008, "pictures/cactus.png", false, "UI/UI/card_2.png", "UI/UI/card_a.png"},
    {140009, "pictures/flower.png", false, nullptr, nullptr},
    {ItemGrant::kCoins, "UI/UI/shop_jinbi1.png", false, "UI/UI/card_5.png", ""},
    {ItemGrant::kDiamonds, "UI/UI/shop_zs6.png", false, "UI/UI/card_5.png", ""},
    {ItemGrant::kRevive, "dj_fx.png", true, "UI/UI/card_5.png", ""},
    {160018, "hd.png", true, "UI/UI/card_5.png", ""},
    {160026, "swfx.png", true, "UI/UI/card_5.png", ""},
    {160027, "swfx2.png", true, "UI/UI/card_5.png", ""},
    {160028, "swcc.png", true, "UI/UI/card_5.png", ""},
    {160029, "swcc2.png", true, "UI/UI/card_5.png", ""},
};

}  // namespace

bool DrawPrizeLook::isPet() const {
    return isPetItem(item);
}

const DrawPrizeLook* DrawPrizeLook::find(int item) {
    for (const DrawPrizeLook& look : kLooks) {
        if (look.item == item) return &look;
    }
    return nullptr;
}

bool DrawPrizeLook::isPetItem(int item) {
    return item >= kFirstPet && item <= DBManager::kLastPetId;
}

int DrawPrizeLook::petIndexOf(int petItem) {
    // Counts down from the last id: 140009 gives 0 and 140001 gives 8. There is no range check
    // here, so an id should pass isPetItem first. Raising kLastPetId would shift the index of
    // every existing pet.
    return DBManager::kLastPetId - petItem;
}

engine::Label* DrawPrizeLook::countLabel(int number) {
    return engine::Label::createWithBMFont("fonts/number7.fnt", "x" + std::to_string(number),
                                           engine::TextHAlignment::Left);
}
