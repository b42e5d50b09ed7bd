/*
 * Simulates an emitter's particles and draws them as one batch of triangles. Each update first
 * emits new particles from a store of unspent time, then ages and moves all live ones; draw turns
 * whatever is left into two triangles per particle. Both work on one dense array whose order is
 * not kept. The create functions run initWithConfig, which sets the capacity, seeds the generator
 * and schedules the updates, before they hand a system out.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/PropertyList.h"
#include "engine/render/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace engine {

namespace {

constexpr unsigned kRandomSeed = 20240601;
constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

/// 0..1 to 0..255; anything else (also NaN) is clamped.
uint8_t channelByte(float v) {
    // Written as a negated test because comparisons with NaN are false, so NaN ends up as 0 here.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128.
    return static_cast<uint8_t>(v * 255 + 0.5f);
}

float clamp01(float v) {
    return v > 1 ? 1 : (v > 0 ? v : 0);
}

/// A texture named in a particle file: next to the file first, else as a packaged name.
std::string texturePathFor(const std::string& plistFile, const std::string& texture) {
    // For "fx/fire.plist" and "spark.png" this tries "fx/spark.png" first and otherwise returns
    // "spark.png".
    const auto slash = plistFile.find_last_of('/');
    if (slash != std::string::npos) {
        const std::string sibling = plistFile.substr(0, slash + 1) + texture;
        if (FileUtils::getInstance()->isFileExist(sibling)) return sibling;
    }
    return texture;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto config = ParticleConfig::fromValue(PropertyList::readFile(plistFile), plistFile);
    if (!config) return nullptr;
    Texture* texture = nullptr;
    if (!config->textureFile.empty()) {
        texture = TextureCache::getInstance()->addImage(texturePathFor(plistFile, config->textureFile));
        if (!texture) log("Particles %s: texture %s missing", plistFile.c_str(), config->textureFile.c_str());
    }
    auto* system = new ParticleSystem();
    if (!system->initWithConfig(*config, texture)) {
        // The system has not been autoreleased yet, so it is deleted directly; after autorelease
        // the pool would release it a second time.
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    auto* system = new ParticleSystem();
    if (!system->initWithConfig(config, nullptr)) {
        delete system;
        return nullptr;
    }
    system->autorelease();
    return system;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture* texture) {
    // A config built in code has not been through ParticleConfig::fromValue, so the count is
    // tested again; a negative one would turn into a huge size in the reserve below.
    if (!Node::init() || config.maxParticles <= 0) return false;
    config_ = config;
    texture_ = RefPtr<Texture>(texture);
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
    random_.seed(kRandomSeed);
    scheduleUpdate();
    return true;
}

// The generator is not seeded again, so a restarted effect continues the random sequence instead
// of repeating its first run.
void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

float ParticleSystem::randomMinus1To1() {
    return std::uniform_real_distribution<float>(-1.0f, 1.0f)(random_);
}

// Appends one particle without checking for room; update tests the capacity before each call. The
// random draws come from one sequence, so adding or reordering them changes the look of every
// later particle.
void ParticleSystem::emit(const Vec2& worldOrigin) {
    const ParticleConfig& c = config_;
    Particle p;
    // A variance larger than the life can give a negative time, which is cut to 0. Such a particle
    // is removed later in the same update and never drawn.
    p.timeToLive = std::max(0.0f, c.life + c.lifeVariance * randomMinus1To1());
    p.position = Vec2(c.positionVariance.x * randomMinus1To1(), c.positionVariance.y * randomMinus1To1());
    p.origin = worldOrigin;
    const float angle = (c.angle + c.angleVariance * randomMinus1To1()) * kDegreesToRadians;
    const float speed = c.speed + c.speedVariance * randomMinus1To1();
    p.velocity = Vec2(std::cos(angle), std::sin(angle)) * speed;
    p.radialAccel = c.radialAccel + c.radialAccelVariance * randomMinus1To1();
    p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * randomMinus1To1();

    auto vary = [this](const ParticleColor& base, const ParticleColor& variance) {
        return ParticleColor{
            clamp01(base.r + variance.r * randomMinus1To1()), clamp01(base.g + variance.g * randomMinus1To1()),
            clamp01(base.b + variance.b * randomMinus1To1()), clamp01(base.a + variance.a * randomMinus1To1())};
    };
    // Both ends are clamped before the deltas are taken, so the straight line between them also
    // stays within 0..1, apart from rounding.
    const ParticleColor start = vary(c.startColor, c.startColorVariance);
    const ParticleColor end = vary(c.endColor, c.endColorVariance);
    const float startSize = std::max(0.0f, c.startSize + c.startSizeVariance * randomMinus1To1());
    // A negative endSize keeps this particle's own start size, variance included, and makes no
    // random draw.
    const float endSize = c.endSize < 0 ? startSize : std::max(0.0f, c.endSize + c.endSizeVariance * randomMinus1To1());
    p.color = start;
    p.size = startSize;
    if (p.timeToLive > 0) {
        // The deltas spread the whole change over the drawn lifetime: from size 8 to 2 in 2
        // seconds is -3 per second.
        const float perSecond = 1 / p.timeToLive;
        p.colorDelta = {(end.r - start.r) * perSecond, (end.g - start.g) * perSecond, (end.b - start.b) * perSecond,
                        (end.a - start.a) * perSecond};
        p.sizeDelta = (endSize - startSize) * perSecond;
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Rejects zero and negative steps and also NaN, which would otherwise spread into every
    // position.
    if (!(dt > 0)) return;
    const size_t capacity = static_cast<size_t>(config_.maxParticles);
    if (active_ && config_.emissionRate > 0) {
        const Vec2 worldOrigin = config_.positionType == ParticleConfig::PositionType::Free
                                     ? getNodeToWorldTransform().apply(Vec2())
                                     : Vec2();
        // The counter holds time not yet spent on emissions. At 50 per second the interval is
        // 0.02, so a step of 0.05 emits two particles and carries 0.01 over to the next update.
        const float interval = 1 / config_.emissionRate;
        if (particles_.size() < capacity) emitCounter_ += dt;
        while (particles_.size() < capacity && emitCounter_ > interval) {
            emit(worldOrigin);
            emitCounter_ -= interval;
        }
        // A full system does not bank emissions for later.
        if (particles_.size() >= capacity) emitCounter_ = std::min(emitCounter_, interval);
        elapsed_ += dt;
        // A negative duration never stops the system. The test follows the emission, so a duration
        // of 0 still lets one update emit.
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    }

    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, so a removal costs the same at any index. The index
            // is not advanced, because the particle moved here has not been aged in this update
            // yet.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        const float distance = p.position.length();
        // A particle exactly on its emission point has no outward direction; the zero vector
        // avoids a division by 0 and leaves gravity as the only acceleration.
        const Vec2 radial = distance > 0 ? p.position / distance : Vec2();
        // The outward direction turned by 90 degrees counter-clockwise: (1, 0) becomes (0, 1).
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 acceleration = config_.gravity + radial * p.radialAccel + tangential * p.tangentialAccel;
        // The velocity changes first and the position then uses the new velocity; swapping the two
        // steps would alter the paths.
        p.velocity += acceleration * dt;
        p.position += p.velocity * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   p.color.a + p.colorDelta.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        ++i;
    }
}

void ParticleSystem::draw(Renderer& renderer, const Affine& nodeToWorld) {
    if (particles_.empty()) return;
    const bool free = config_.positionType == ParticleConfig::PositionType::Free;
    // The length of the transformed x axis, which rotation does not affect: a = 0, b = 2 gives 2.
    // The squares grow with the node but stay upright when it turns.
    const float scale = std::sqrt(nodeToWorld.a * nodeToWorld.a + nodeToWorld.b * nodeToWorld.b);
    const Color4B tint = vertexColor(getDisplayedColor(), getDisplayedOpacity());
    // Clearing keeps the allocated memory, so the buffers are reused from frame to frame.
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        // Free particles start from the world position stored at emission and take only the scale
        // from the present transform; relative ones go through the whole transform and so follow
        // the node.
        const Vec2 center = free ? p.origin + p.position * scale : nodeToWorld.apply(p.position);
        const float half = p.size * scale / 2;
        const Color4B color = vertexColor(
            Color3B{tint.r, tint.g, tint.b}, tint.a,
            {channelByte(p.color.r), channelByte(p.color.g), channelByte(p.color.b), channelByte(p.color.a)});
        // Indices count from the particle's own first vertex: the third particle starts at 8 and
        // adds 8, 9, 10, 8, 10, 11.
        const int base = static_cast<int>(vertices_.size());
        vertices_.push_back({{center.x - half, center.y - half}, color, {0, 1}});
        vertices_.push_back({{center.x + half, center.y - half}, color, {1, 1}});
        vertices_.push_back({{center.x + half, center.y + half}, color, {1, 0}});
        vertices_.push_back({{center.x - half, center.y + half}, color, {0, 0}});
        for (int k : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + k);
    }
    renderer.drawTriangles(texture_.get(), vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
}

}  // namespace engine
