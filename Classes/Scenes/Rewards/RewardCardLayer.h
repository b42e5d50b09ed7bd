#pragma once

#include "Scenes/Shared/ModalLayer.h"

namespace engine::ui {
class Widget;
}

/// A card that shows a reward its caller has already granted: the prize card's face
/// ("UI/petgetContent.json") in the burst of light of "UI/petget_2.json", with one
/// captioned button that acts at once. Each card says what it shows for an item id and
/// what its button does; the card grants nothing.
class RewardCardLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "UI/petget_2.json";
    static constexpr const char* kContentFile = "UI/petgetContent.json";
    static constexpr int kButtonTag = 0;

    using engine::LayerColor::init;
    /// `id`: an item id (160002 coins, 160003 diamonds, 110002 the squirrel, 160018,
    /// 160027, 160029 props, or any other); `count`: how many were granted.
    bool init(int id, int count);
    /// Releases the layout's actions.
    void onExit() override;

    /// The handler of the card's button: its press plays the choose sound, its release does the card's work.
    void ButtonClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    /// The card's face, or null when the layouts could not be loaded.
    engine::ui::Widget* getContent() const { return content; }

protected:
    /// What the face shows for an item id.
    struct Face {
        const char* picture = nullptr;  ///< null keeps the layout's picture
        bool isFrame = false;           ///< a sprite frame's name, else a file
        float scale = 0;                ///< the picture's scale; 0 keeps the layout's
        const char* nameKey = nullptr;  ///< language key of the name; null shows none
        float standDown = 0;            ///< points the picture's stand ("Image_7") moves down
    };
    virtual const char* captionKey() const = 0;
    virtual Face faceOf(int id) const = 0;
    /// Whether the face shows "x<count>" for this count.
    virtual bool showsCount(int count) const = 0;
    /// The card's work when its button is released. The card may be gone afterwards.
    virtual void buttonReleased() = 0;
    /// A card without its layout still does its button's work, so the player goes on.
    void leaveWithoutLayout() override { buttonReleased(); }

private:
    void buildFace(int id, int count);

    engine::ui::Widget* content = nullptr;  ///< in the layout's holder "petget_cwt"
};
