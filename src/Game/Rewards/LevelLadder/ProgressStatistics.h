#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"

namespace hero {
class SpellCardService;
}
namespace ui {
class Text;
}

namespace rewards {

class RewardService;

/// The head of the level ladder: the player's level, the way to the next spell, and the cards owned.
class ProgressStatistics final : public engine::Component {
public:
    void RefreshStatistics();

private:
    void FirstUpdate() override { RefreshStatistics(); }
    std::optional<int> LevelsToNewSpell(int level) const;
    void ShowCardCounts();

    engine::Ref<RewardService> rewardService;
    engine::Ref<hero::SpellCardService> spellCardService;
    engine::Ref<ui::Text> commonCardsLabel;
    engine::Ref<ui::Text> epicCardsLabel;       // counts the Rare cards
    engine::Ref<ui::Text> legendaryCardsLabel;  // counts the Epic cards
    engine::Ref<ui::Text> newSpellLabel;
    engine::Ref<ui::Text> levelLabel;
    std::string commonCardsFormat = "Common: {0}";
    std::string epicCardsFormat = "Epic: {0}";
    std::string legendaryCardsFormat = "Legendary: {0}";
    std::string newSpellFormat = "New spell in {0} Levels";
    std::string levelFormat = "Level {0}";
    int maxLevelSearch = 15;

    ENGINE_FIELDS(ProgressStatistics, rewardService, spellCardService, commonCardsLabel, epicCardsLabel,
                  legendaryCardsLabel, newSpellLabel, levelLabel, commonCardsFormat, epicCardsFormat,
                  legendaryCardsFormat, newSpellFormat, levelFormat, maxLevelSearch)
};

}  // namespace rewards
