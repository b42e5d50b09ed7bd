/*
 * Turns a parsed dictionary into a ParticleConfig, or into nothing when an entry is unusable. The
 * look-ups go through a reader that hands back a fallback and remembers the failure, so the
 * function reads straight through and tests the outcome once at the end. Some fallbacks are values
 * read earlier, so the order of reads matters: life comes before emissionRate, and startColor
 * before endColor.
 */
#include "engine/particles/ParticleConfig.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// More would not draw within a frame's budget; a larger number is a broken file.
constexpr int kMaxParticlesLimit = 10000;

// Typed access to one dictionary with an error state that, once set, stays set. It keeps
// references to the map and the file name, so both must outlive the reader.
class ConfigReader {
public:
    ConfigReader(const ValueMap& map, const std::string& fileName) : map_(map), fileName_(fileName) {}

    /// A number key, `fallback` when absent; a non-number or non-finite value marks the file bad.
    float number(const char* key, float fallback) {
        const Value& value = valueAt(map_, key);
        if (value.isNull()) return fallback;
        // The tests run on the double, before narrowing: 1e300 is finite as a double but does not
        // fit a float. The 1e9 bound rules such values out.
        if (!value.isNumber() || !std::isfinite(value.asDouble()) || std::fabs(value.asDouble()) > 1e9) {
            bad(std::string("\"") + key + "\" is not a usable number");
            return fallback;
        }
        return value.asFloat();
    }

    ParticleColor color(const char* key, const ParticleColor& fallback) {
        const Value& value = valueAt(map_, key);
        if (value.isNull()) return fallback;
        if (value.getType() != Value::Type::Map) {
            bad(std::string("\"") + key + "\" is not a colour dictionary");
            return fallback;
        }
        // The channels get the same checks as plain numbers, and each falls back on its own: a
        // dictionary with only r = 0.5 and a white fallback gives 0.5, 1, 1, 1. Values outside
        // 0..1 are not rejected or clamped here.
        ConfigReader channels(value.asValueMap(), fileName_);
        ParticleColor c{channels.number("r", fallback.r), channels.number("g", fallback.g),
                        channels.number("b", fallback.b), channels.number("a", fallback.a)};
        // The nested reader has its own ok_, so without this step a bad channel would be logged
        // but the file still accepted.
        if (!channels.ok()) bad(std::string("\"") + key + "\" has a bad channel");
        return c;
    }

    std::string text(const char* key) {
        const Value& value = valueAt(map_, key);
        // An absent key and a value of the wrong type both yield "", but only the wrong type marks
        // the file bad.
        if (!value.isNull() && value.getType() != Value::Type::String) bad(std::string("\"") + key + "\" is not text");
        return value.getType() == Value::Type::String ? value.asString() : std::string();
    }

    void bad(const std::string& why) {
        // Only the first problem of a reader is logged; reading goes on, and later problems may
        // just follow from the first.
        if (ok_) log("Particles %s: %s", fileName_.c_str(), why.c_str());
        ok_ = false;
    }
    bool ok() const { return ok_; }

private:
    const ValueMap& map_;
    const std::string& fileName_;
    bool ok_ = true;
};

}  // namespace

std::optional<ParticleConfig> ParticleConfig::fromValue(const Value& dictionary, const std::string& fileName) {
    if (dictionary.getType() != Value::Type::Map) {
        log("Particles %s: not a dictionary", fileName.c_str());
        return std::nullopt;
    }
    const ValueMap& map = dictionary.asValueMap();
    ConfigReader read(map, fileName);
    ParticleConfig c;
    const Value& max = valueAt(map, "maxParticles");
    // Missing and non-numeric both become 0, which the range check below turns down.
    c.maxParticles = max.isNumber() ? max.asInt() : 0;
    if (c.maxParticles <= 0 || c.maxParticles > kMaxParticlesLimit)
        read.bad("\"maxParticles\" missing or out of range");
    c.duration = read.number("duration", c.duration);
    c.life = read.number("life", c.life);
    c.lifeVariance = read.number("lifeVariance", c.lifeVariance);
    if (c.life <= 0) read.bad("\"life\" must be above 0");
    // The default rate emits a full set of particles in one mean lifetime: 100 particles living 2
    // seconds give 50 per second. The condition avoids dividing by a life of 0, which has already
    // marked the file bad.
    c.emissionRate = read.number("emissionRate", c.life > 0 ? float(c.maxParticles) / c.life : 0);
    if (c.emissionRate < 0) read.bad("\"emissionRate\" is negative");
    c.speed = read.number("speed", c.speed);
    c.speedVariance = read.number("speedVariance", c.speedVariance);
    c.angle = read.number("angle", c.angle);
    c.angleVariance = read.number("angleVariance", c.angleVariance);
    c.gravity = Vec2(read.number("gravityX", 0), read.number("gravityY", 0));
    c.radialAccel = read.number("radialAccel", c.radialAccel);
    c.radialAccelVariance = read.number("radialAccelVariance", c.radialAccelVariance);
    c.tangentialAccel = read.number("tangentialAccel", c.tangentialAccel);
    c.tangentialAccelVariance = read.number("tangentialAccelVariance", c.tangentialAccelVariance);
    c.startSize = read.number("startSize", c.startSize);
    c.startSizeVariance = read.number("startSizeVariance", c.startSizeVariance);
    c.endSize = read.number("endSize", c.endSize);
    c.endSizeVariance = read.number("endSizeVariance", c.endSizeVariance);
    c.startColor = read.color("startColor", c.startColor);
    c.startColorVariance = read.color("startColorVariance", c.startColorVariance);
    // Without an endColor the base colour stays the same over the life; channels missing from a
    // given endColor are also taken from startColor.
    c.endColor = read.color("endColor", c.startColor);
    c.endColorVariance = read.color("endColorVariance", c.endColorVariance);
    c.positionVariance = Vec2(read.number("positionVarianceX", 0), read.number("positionVarianceY", 0));
    const std::string positionType = read.text("positionType");
    // Absent or empty text and "free" all leave the default, Free.
    if (positionType == "relative") {
        c.positionType = PositionType::Relative;
    } else if (!positionType.empty() && positionType != "free") {
        read.bad("\"positionType\" is neither \"free\" nor \"relative\"");
    }
    c.textureFile = read.text("texture");
    if (!read.ok()) return std::nullopt;
    return c;
}

}  // namespace engine
