#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs actions at the same time, all starting together. Its duration is the
/// longest of theirs; each item ends (and is stopped) at its own duration.
class Spawn : public ActionInterval {
public:
    /// Spawn::create(FadeOut::create(1), MoveTo::create(1, p)); null (logged)
    /// when an item is null.
    template <class... Items>
    static Spawn* create(Items*... items) {
        return createWithList({static_cast<ActionInterval*>(items)...});
    }
    static Spawn* createWithList(const std::vector<ActionInterval*>& items);
    bool init(const std::vector<ActionInterval*>& items);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<RefPtr<ActionInterval>> items_;
    std::vector<bool> running_;
};

}  // namespace engine
