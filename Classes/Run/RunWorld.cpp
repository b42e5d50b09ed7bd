#include "Run/RunWorld.h"

#include <algorithm>
#include <vector>

namespace {

// Every world that exists, from its construction to its destruction. Actors ask for
// their world many times a frame: comparing their parent with the few worlds costs
// less than a dynamic_cast. Never destroyed, so that a world may go at exit.
std::vector<RunWorld*>& worlds() {
    static auto* all = new std::vector<RunWorld*>();
    return *all;
}

}  // namespace

RunWorld::RunWorld() {
    worlds().push_back(this);
}

RunWorld::~RunWorld() {
    std::vector<RunWorld*>& all = worlds();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

RunWorld* RunWorld::holding(const engine::Node& node) {
    const engine::Node* parent = node.getParent();
    if (!parent) return nullptr;
    for (RunWorld* world : worlds())
        if (world == parent) return world;
    return nullptr;
}

RunWorld* RunWorld::around(const engine::Node& node) {
    if (RunWorld* world = holding(node)) return world;
    return live();
}
