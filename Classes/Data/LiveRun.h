#pragma once

/// The run as an offer grant carries it on (GlobalData::liveRun, while a run scene is on
/// the stage): the run scene implements it.
class LiveRun {
public:
    /// What happens after an offer decision in a run.
    enum RelifeKind {
        kReviveNow = 1,      ///< the dead runner gets up at once
        kShowResult = 2,     ///< the result overlay opens after 1 s
        kShowGiftOffer = 3,  ///< "notification_show_gift" is posted after 1 s
    };
    /// The revive at once, or after 1 s the result or the gift notification (main thread).
    virtual void endRelife(int kind) = 0;

protected:
    ~LiveRun() = default;
};
