#pragma once

#include <functional>

namespace engine {
class Label;
class Node;
class Ref;
namespace ui {
class Widget;
enum class TouchEventType;
}  // namespace ui
}  // namespace engine

/// The wallet bar of the lobby, the team screen and the shop: the background layout
/// "UI/rankingScene.json" (z -100) and the bar "UI/readyScene1.json" (z 1) with the
/// mailbox envelope and its badge, the sweets, coins and diamonds with their
/// buttons, and the sweet timer. Its nodes belong to the screen it is built on.
class TopBar {
public:
    static constexpr int kNoButton = -1;  ///< a button left without tag and handler
    static constexpr const char* kBackgroundFile = "UI/rankingScene.json";
    static constexpr const char* kBarFile = "UI/readyScene1.json";

    /// Tags of the bar's four buttons on one screen.
    struct Tags {
        int envelope = kNoButton;
        int sweets = kNoButton;
        int coins = kNoButton;
        int diamonds = kNoButton;
    };
    using Handler = std::function<void(engine::Ref* sender, engine::ui::TouchEventType type)>;

    /// Adds both layouts to `screen` at the places their files give and shows the
    /// balances and the badge; buttons with a tag report to `onClick`. False when a
    /// layout is missing (logged): the screen then has no bar, and its refreshes do nothing.
    bool build(engine::Node* screen, const Tags& tags, Handler onClick);

    /// The three balances from the profile, each as "%d".
    void updateNum() const;
    /// The number of pending mailbox rewards (claimed entries, -1, do not count);
    /// at 0 the badge hides and stays hidden while this bar lives.
    void updateBadge() const;

    engine::Label* getSweetLabel() const { return sweetLabel; }
    engine::Label* getCoinLabel() const { return coinLabel; }
    engine::Label* getDiamondLabel() const { return diamondLabel; }
    engine::Label* getMailBadgeLabel() const { return mailBadgeLabel; }
    /// Hidden "00:00" beside the sweets; the energy counter shows and fills it.
    engine::Label* getEnergyTimerLabel() const { return energyTimerLabel; }
    /// The bar's layout root, null before a successful build.
    engine::ui::Widget* getBar() const { return bar; }

private:
    engine::ui::Widget* bar = nullptr;
    engine::Label* mailBadgeLabel = nullptr;
    engine::Label* energyTimerLabel = nullptr;
    engine::Label* sweetLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* diamondLabel = nullptr;
};
