/*
 * Turns a picture name into a sprite frame, from the frame cache or from a texture file.
 */
#include "engine/ui/PictureLoader.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

SpriteFrame* PictureLoader::load(const std::string& name, bool isFrame) {
    if (name.empty()) return nullptr;
    if (isFrame) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame) log("widget picture: no sprite frame %s", name.c_str());
        return frame;
    }
    Texture* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) {
        log("widget picture: cannot load %s", name.c_str());
        return nullptr;
    }
    Size s = texture->getContentSize();
    // A file has no frame of its own, so one is made over the whole texture: 64 by 32 gives
    // Rect(0, 0, 64, 32).
    return SpriteFrame::create(texture, Rect(0, 0, s.width, s.height));
}

}  // namespace engine::ui
