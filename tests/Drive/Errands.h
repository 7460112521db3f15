#pragma once

#include <functional>
#include <string>

namespace drive {

/// The plain player's round of the main screen between two matches. He knows what he can afford, as the
/// badges tell anyone, but changes things only by touches. He buys nothing in the shop, and leaves his deck
/// as it fills.
class Errands {
public:
    /// Taps the object at a path and sees through whatever that opens. False if it is out of reach.
    using Press = std::function<bool(const std::string& path)>;

    explicit Errands(Press press) : _press(std::move(press)) {}

    /// Stage chests, level rewards, the shop's gifts and finished tasks.
    void Collect();
    /// Gear, gems, spell cards and then the tower, which gets the gold that is left.
    void Upgrade();
    /// Turns the battle page to the first stage that is not won.
    void ChooseStage();

private:
    void OpenStageChests();
    void CollectLevelRewards();
    void TakeShopGifts();
    void CollectTasks();
    void UpgradeGear();
    void MergeGems();
    void SocketGems();
    void UpgradeCards();
    void UpgradeTower();

    void PressAll(const std::string& path);

    Press _press;
};

}  // namespace drive
