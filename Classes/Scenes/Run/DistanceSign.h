#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// The framed sign the HUD shows ahead of the runner: a photo, a title above it, the
/// metres still to run below it and a dashed line down from its right edge. The
/// next-rank marker and the tutorial's finish flag are such signs.
class DistanceSign : public engine::Node {
public:
    /// Metres at which a sign starts travelling with the course: the runner's distance
    /// from the left edge (0.2 of the width) times 4, in metres. Counted in double
    /// precision from the literal 0.2, not from the float run_rules::kRunnerScreenShare:
    /// a sign's arrival at exactly that distance depends on it.
    static double approachMetres(float windowWidth) { return windowWidth * 0.2 * 4 / 64; }

    engine::Label* getRemainingLabel() const { return remainingLabel; }
    engine::Label* getUnitLabel() const { return unitLabel; }
    engine::Sprite* getDashedLine() const { return dashedLine; }
    float getFrameWidth() const { return frameWidth; }

protected:
    /// Builds the frame, the photo (none for a null frame name), the metres and the line.
    void buildSign(const char* photoFrame, int metres);
    /// The title "No." and the rank number.
    void addRankTitle(int rank);
    /// A title in the caption style.
    void addTextTitle(const std::string& text);
    /// Shows the metres and centres them with their unit under the photo again.
    void showRemaining(int metres);

private:
    engine::Sprite* dashedLine = nullptr;
    engine::Label* remainingLabel = nullptr;
    engine::Label* unitLabel = nullptr;
    float frameWidth = 0;
    float frameHeight = 0;
};
