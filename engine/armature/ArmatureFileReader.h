#pragma once

#include <memory>
#include <string>

#include "engine/armature/ArmatureData.h"

namespace engine {

/// Turns the text of an animation file (our JSON format, see engine/README.md)
/// into armature data. A malformed file gives null and one log line naming the
/// file and the offending field.
class ArmatureFileReader {
public:
    static std::shared_ptr<ArmatureFileData> read(const std::string& text, const std::string& path);
};

}  // namespace engine
