#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
}

/// The three wallet numbers of the menu screens: sweets, coins, diamonds.
class WalletBar : public engine::Node {
public:
    static WalletBar* create();
    bool init() override;

    /// Shows the profile's money, each as "%d".
    void refresh();
    engine::Label* getLabel(int which) const { return labels_[which]; }

    static constexpr int kSweets = 0;
    static constexpr int kCoins = 1;
    static constexpr int kDiamonds = 2;

private:
    engine::Label* labels_[3] = {};
};
