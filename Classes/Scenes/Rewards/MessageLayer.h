#pragma once

#include "Scenes/Shared/ModalLayer.h"

namespace engine::ui {
class ListView;
}

/// The mailbox: a row for each pending reward of the profile (`pendingBonusIds`), each
/// with its text, its coins and diamonds and a claim button, and buttons to claim all
/// and to close. A claim adds the reward to the wallet, saves the profile at once and
/// posts "notification_update_bonus", on which the screen below refreshes its wallet and
/// badge. A claimed entry stays in the list as -1 while the mailbox is open, so that the
/// other rows' indexes hold; whichever way the mailbox leaves, the claimed entries are
/// erased and the profile is saved. The buttons wait for the entrance.
class MessageLayer : public ModalLayer {
public:
    static constexpr const char* kLayoutFile = "UI/messagePanel2.json";
    static constexpr const char* kRowFile = "UI/messageContent2.json";
    static constexpr const char* kEntrance = "messagep2_donghua";
    static constexpr int kLobbyZ = 0;
    static constexpr int kScreenZ = 255;  ///< over the team screen and the shop

    static MessageLayer* create();
    /// Opens the mailbox on the running scene at `z`.
    static MessageLayer* open(int z);
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// Claims the reward of a row; the sender is the row's claim button.
    void onItemClicked(engine::Ref* sender, engine::ui::TouchEventType type);
    /// Claims every reward not yet claimed.
    void resumeClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void exitClicked(engine::Ref* sender, engine::ui::TouchEventType type);

    bool isTouchEnabled() const { return isReady(); }
    /// Null when there was nothing to claim.
    engine::ui::ListView* getList() const { return list; }

protected:
    MessageLayer() = default;
    template <class T, class... Args>
    friend T* engine::createObject(Args&&... args);

    /// Closes the mailbox as its close button does, once the buttons have come on.
    void onBackKey() override;

private:
    void buildList();
    void fillRow(engine::ui::Widget* item, int index, int id);
    /// Erases the claimed entries; true when there were any.
    static bool eraseClaimed();
    /// The close button's work: erases the claimed entries, saves the profile and closes.
    void leave();

    engine::ui::ListView* list = nullptr;
};
