// Feeds arbitrary bytes to the layout reader, then walks, copies and animates every tree it accepts.
#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/ActionPlayer.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFile = "fuzz/layout.json";
volatile float resultSink;  // keeps the walks from being optimised away

void visitTree(engine::Node* node, float& sum) {
    sum += node->getPositionX() + node->getContentSize().width + static_cast<float>(node->getTag());
    for (engine::Node* child : node->getChildren()) visitTree(child, sum);
}

// Plays each action the file names on the tree just loaded and steps it past its end.
void playActions(const std::string& text, engine::ui::Widget* root) {
    rapidjson::Document doc;
    doc.Parse(text.data(), text.size());
    if (!doc.IsObject() || !doc.HasMember("actions") || !doc["actions"].IsArray()) return;
    auto* player = engine::ui::ActionPlayer::getInstance();
    engine::ActionManager* actions = engine::Director::getInstance()->getActionManager();
    for (const auto& action : doc["actions"].GetArray()) {
        if (!action.IsObject() || !action.HasMember("name") || !action["name"].IsString()) continue;
        const std::string name = action["name"].GetString();
        player->playAction(kFile, name, [player, name] { player->stopAction(kFile, name); });
    }
    actions->resumeTarget(root);
    for (float dt : {0.0f, 1.0f / 60, 0.5f, 3.0f, 100.0f}) actions->update(dt);
    actions->removeAllActionsFromTarget(root);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Picture, sheet and font names in the input resolve against the packaged data.
    engine::FileUtils::getInstance()->setResourceRoot(ANIMALRUN_SOURCE_DIR "/Resources");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    float sum = 0;
    if (engine::ui::Widget* root = engine::ui::LayoutReader::widgetFromText(text, kFile)) {
        playActions(text, root);
        visitTree(root, sum);
        if (engine::ui::Widget* copy = root->clone()) visitTree(copy, sum);
    }
    engine::ui::ActionPlayer::getInstance()->releaseActions(kFile);
    engine::AutoreleasePool::current().drain();
    resultSink = sum;
    return 0;
}
