// Cost of one action-manager update with many animated nodes. Goal: 10,000
// nodes, each running a looping move-and-turn, in under 1 ms per update.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

void BM_ActionManagerUpdate(benchmark::State& state) {
    const auto nodeCount = static_cast<size_t>(state.range(0));
    std::vector<engine::RefPtr<engine::Node>> nodes;
    nodes.reserve(nodeCount);
    {
        engine::ActionManager manager;
        for (size_t i = 0; i < nodeCount; ++i) {
            engine::Node* node = engine::Node::create();
            nodes.emplace_back(node);
            // Different lengths, so rounds end on different frames as in a real scene.
            float seconds = 0.5f + float(i % 7) * 0.1f;
            manager.addAction(engine::RepeatForever::create(engine::Sequence::create(
                                  engine::MoveBy::create(seconds, {30, 10}), engine::RotateBy::create(seconds, 90))),
                              node, false);
        }
        engine::AutoreleasePool::current().drain();
        for (auto _ : state) manager.update(kFrameSeconds);
        state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * nodeCount));
    }
    engine::AutoreleasePool::current().drain();
}

}  // namespace

BENCHMARK(BM_ActionManagerUpdate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
