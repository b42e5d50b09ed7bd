/*
 * Holds the fixed table of runner looks and finds a row in it by role id. The rows are filled by
 * position, and all nine anchors have the same type, so reordering the fields of Anchors would
 * shift the values without a compile error. In the bear's row, for instance, the sixth pair, {0,
 * 0.07}, is the sliding anchor.
 */
#include "Actors/RoleLook.h"

namespace {

using engine::Vec2;

// Columns: running, first jump, extra jump, falling, floating, sliding, popped, dead, dashing.
constexpr RoleLook kLooks[] = {
    {110001, "Armature/bear.ExportJson", "bear",
     {{0.16f, 0.07f}, {0.16f, 0.07f}, {0.2f, 0.07f}, {0.16f, 0.07f}, {0.16f, 0.07f}, {0, 0.07f}, {0.16f, 0.07f},
      {0.16f, 0.07f}, {0.16f, 0.07f}}},
    {110002, "Armature/squirrel.ExportJson", "squirrel",
     {{0.4f, 0.07f}, {0.4f, 0.07f}, {0.4f, 0.07f}, {0.4f, 0.07f}, {0.4f, 0.07f}, {0.4f, 0.07f}, {0.4f, 0.07f},
      {0.4f, 0.07f}, {0.4f, 0.07f}}},
    {110003, "Armature/monkey.ExportJson", "monkey",
     {{0.1f, 0.07f}, {0.1f, 0.07f}, {0, 0.07f}, {0.1f, 0.07f}, {0.1f, 0.07f}, {0.1f, 0.07f}, {0.1f, 0.07f},
      {0.1f, 0.07f}, {0.1f, 0.07f}}},
    {110004, "Armature/rabbit.ExportJson", "rabbit",
     {{0.25f, 0.01f}, {0.25f, 0.01f}, {0.45f, 0.01f}, {0.25f, 0.01f}, {0.25f, 0.01f}, {0.2f, 0.01f}, {0.25f, 0.01f},
      {0.25f, 0.01f}, {0.25f, 0.01f}}},
    {110005, "Armature/Tortoise.ExportJson", "Tortoise",
     {{0.21f, 0.04f}, {0.21f, 0.04f}, {0.26f, 0.04f}, {0.21f, 0.04f}, {0.21f, 0.04f}, {0.1f, 0.04f}, {0.21f, 0.04f},
      {0.21f, 0.04f}, {0.21f, 0.04f}}},
    {110006, "Armature/Halle.ExportJson", "Halle",
     {{0.4f, 0.07f}, {0.38f, 0}, {0.38f, 0.07f}, {0.4f, 0.07f}, {0.4f, 0}, {0.3f, 0}, {0.4f, 0.07f}, {0.4f, 0.07f},
      {0.4f, 0.07f}}},
    {110007, "Armature/unicorn.ExportJson", "unicorn",
     {{0.26f, 0.15f}, {0.26f, 0.15f}, {0.26f, 0.15f}, {0.26f, 0.15f}, {0.21f, 0.04f}, {0.21f, 0.04f}, {0.26f, 0.15f},
      {0.26f, 0.15f}, {0.23f, 0.2f}}},
    {110008, "Armature/gingerbrea_man.ExportJson", "gingerbrea_man",
     {{0.21f, 0.04f}, {0.21f, 0.04f}, {0.21f, 0.06f}, {0.21f, 0.04f}, {0.21f, 0.04f}, {0, 0.04f}, {0.21f, 0.04f},
      {0.21f, 0.04f}, {0.21f, 0.04f}}},
    {110009, "Armature/reindeer.ExportJson", "reindeer",
     {{0.3f, 0.04f}, {0.3f, 0.1f}, {0.45f, 0.1f}, {0.3f, 0.1f}, {0.3f, 0.1f}, {0.36f, 0}, {0.3f, 0.1f},
      {0.3f, 0.04f}, {0.3f, 0.04f}}},
};

}  // namespace

// Compares ids one by one, so the rows may stand in any order and the ids need not be consecutive.
// The result points into the constant table: it stays valid for the whole program and must not be
// deleted.
const RoleLook* RoleLook::find(int roleId) {
    for (const RoleLook& look : kLooks) {
        if (look.roleId == roleId) return &look;
    }
    // Callers have to test for null before reading an anchor or a file name.
    return nullptr;
}
