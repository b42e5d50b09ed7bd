#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/actions/EaseCurves.h"

namespace engine {

/// Runs an action with its progress bent by an easing curve (same duration).
/// The last update always passes exactly 1, so "To" actions end on their value.
class ActionEase : public ActionInterval {
public:
    bool init(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

    ActionInterval* getInnerAction() const { return inner_.get(); }

protected:
    virtual float ease(float progress) const = 0;

    RefPtr<ActionInterval> inner_;
};

/// An ease with a fixed curve; `Self` is the concrete class.
template <class Self, float (*Curve)(float)>
class CurveEase : public ActionEase {
public:
    /// Null (logged) when `action` is null.
    static Self* create(ActionInterval* action) { return createObject<Self>(action); }
    // Not Self*: Self is still incomplete here, so the return cannot be covariant.
    ActionEase* clone() const override { return create(inner_->clone()); }

protected:
    float ease(float progress) const override { return Curve(progress); }
};

/// An ease whose curve takes a parameter (a rate, overshoot or period).
template <class Self, float (*Curve)(float, float)>
class ParamEase : public ActionEase {
public:
    /// Null (logged) when `action` is null.
    static Self* create(ActionInterval* action, float param) { return createObject<Self>(action, param); }
    bool init(ActionInterval* action, float param) {
        param_ = param;
        return ActionEase::init(action);
    }
    ActionEase* clone() const override { return create(inner_->clone(), param_); }

protected:
    float ease(float progress) const override { return Curve(progress, param_); }

private:
    float param_ = 0;
};

class EaseSineIn : public CurveEase<EaseSineIn, ease::sineIn> {};
class EaseSineOut : public CurveEase<EaseSineOut, ease::sineOut> {};
class EaseSineInOut : public CurveEase<EaseSineInOut, ease::sineInOut> {};

/// Progress to the power `rate`.
class EaseIn : public ParamEase<EaseIn, ease::rateIn> {};
class EaseOut : public ParamEase<EaseOut, ease::rateOut> {};
class EaseInOut : public ParamEase<EaseInOut, ease::rateInOut> {};

class EaseExponentialIn : public CurveEase<EaseExponentialIn, ease::exponentialIn> {};
class EaseExponentialOut : public CurveEase<EaseExponentialOut, ease::exponentialOut> {};
class EaseExponentialInOut : public CurveEase<EaseExponentialInOut, ease::exponentialInOut> {};

/// Pulls back a little before it goes.
class EaseBackIn : public ParamEase<EaseBackIn, ease::backIn> {
public:
    using ParamEase::create;
    static EaseBackIn* create(ActionInterval* action) { return create(action, ease::kBackOvershoot); }
};

/// Goes a little past the end and comes back.
class EaseBackOut : public ParamEase<EaseBackOut, ease::backOut> {
public:
    using ParamEase::create;
    static EaseBackOut* create(ActionInterval* action) { return create(action, ease::kBackOvershoot); }
};

/// Swings around the end and settles; the parameter is the period (fraction of the duration).
class EaseElasticOut : public ParamEase<EaseElasticOut, ease::elasticOut> {
public:
    using ParamEase::create;
    static EaseElasticOut* create(ActionInterval* action) { return create(action, ease::kElasticPeriod); }
};

class EaseBounceOut : public CurveEase<EaseBounceOut, ease::bounceOut> {};

}  // namespace engine
