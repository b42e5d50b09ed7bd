#pragma once

#include "Data/Price.h"
#include "Scenes/Shared/ModalLayer.h"

namespace engine {
class Label;
}
class SelectScene;

/// The level-up dialog of one owned role: the role running, its name and level, five
/// values with what the next level adds, its fate, and a button that buys the next
/// level for coins (or, when the level has no coin price, diamonds). Each level bought
/// is saved at once and shown on the team screen's card. At the highest level the
/// values read "max" and the button does nothing. A level without any price shows no
/// price, and its button does nothing.
class LevelUpLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "UI/lvupinfo.json";
    static constexpr int kRowCount = 5;  ///< dash, giant and magnet time, coin and score bonus

    /// Null when the dialog cannot be built. The caller adds it to the running scene.
    static LevelUpLayer* create(int roleId);
    using engine::LayerColor::init;
    bool init(int roleId);

    /// The team screen whose card shows each new level; the creator sets it at once.
    void setSelectLayer(SelectScene* screen) { selectLayer = screen; }
    void onLevelUpClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onBackClick(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Raises the role one level (its price is paid) and shows the next one.
    void updateLevel();

    /// The next level's price (an amount of 0: none, or the role is at its highest level).
    const Price& getNextPrice() const { return nextPrice; }
    int getCoinCost() const { return nextPrice.currency == Currency::Coins ? nextPrice.amount : 0; }
    int getDiamondCost() const { return nextPrice.currency == Currency::Diamonds ? nextPrice.amount : 0; }
    /// Per row: the current value, what the next level adds (null at the highest level).
    engine::Label* getValueLabel(int row) const { return rows[row].value; }
    engine::Label* getIncrementLabel(int row) const { return rows[row].increment; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Label* getCostLabel() const { return costLabel; }
    engine::Label* getFateLabel() const { return fateLabel; }

protected:
    LevelUpLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    /// Closes the dialog, as its back button does.
    void onBackKey() override { close(); }

private:
    struct RowLabels {
        engine::Label* value = nullptr;
        engine::Label* unit = nullptr;  ///< time rows only
        engine::Label* plus = nullptr;
        engine::Label* increment = nullptr;
        engine::Label* nextUnit = nullptr;  ///< time rows only
        engine::Label* maxMark = nullptr;
    };

    int storedLevel() const;
    void buildRows(int level);
    /// Puts a row's texts at their columns, each moved right where the one before runs into it.
    void placeRow(int row);
    void showNextLevel(int nextLevel);
    void showMaximum();
    void buildRole();
    void buildLevel(int level);
    void buildFate();
    /// The price line of the next level on the button, or its maximum caption.
    void showPrice();
    engine::Node* rowHolder() const;

    SelectScene* selectLayer = nullptr;  ///< not owned
    int maxLevel = 0;
    int roleId = 0;
    Price nextPrice;
    int tableType = 0;
    RowLabels rows[kRowCount];
    engine::Label* costLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Label* fateLabel = nullptr;
    engine::ui::Widget* levelUpButton = nullptr;
};
