#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Runs actions one after another. Its duration is the sum of theirs, and time
/// is split across them: a 0.5 s move followed by a 0.5 s move ends after 1.0 s
/// of steps, and the time by which a step passes the end of one item already
/// counts for the next. An item starts (takes its start values) when the
/// sequence reaches it; zero-duration items (call-backs, show, hide...) run in
/// their order as soon as they are reached, several in one step if need be.
class Sequence : public ActionInterval {
public:
    /// Sequence::create(MoveBy::create(...), CallFunc::create(...), ...); null
    /// (logged) when an item is null.
    template <class... Items>
    static Sequence* create(Items*... items) {
        return createWithList({static_cast<ActionInterval*>(items)...});
    }
    static Sequence* createWithList(const std::vector<ActionInterval*>& items);
    bool init(const std::vector<ActionInterval*>& items);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

private:
    std::vector<RefPtr<ActionInterval>> items_;
    std::vector<double> ends_;  ///< seconds from the start at which each item ends
    size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
