#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Tutorial/Scenario/ConfiguredAction.h"

namespace hero {
class SpellBookView;
class SpellCardService;
}  // namespace hero

namespace tutorial {

/// Makes sure that the player can afford what the tutorial is about to ask for. It saves nothing: the
/// spending does.
class ForceResourcesActionController final : public engine::Component {
public:
    /// Adds the gold and universal shards that the card's next upgrade lacks.
    void AddResourcesIfNeed(boot::SpellId spellId);
    /// A balance below the target gets the whole target on top.
    void AddResourcesIfNeed(boot::CurrencyType currencyType, int targetRequiredAmount);

private:
    void Earn(boot::CurrencyType currencyType, int amount);

    engine::Ref<hero::SpellCardService> spellCardService;
    engine::Ref<hero::SpellBookView> spellBookView;

    ENGINE_FIELDS(ForceResourcesActionController, spellCardService, spellBookView)
};

class ForceSpellResourcesActionConfig final : public ScenarioActionConfig {
public:
    boot::SpellId spellId{};

    ENGINE_FIELDS(ForceSpellResourcesActionConfig, spellId)
};

/// The step that makes a card's next upgrade affordable.
class ForceSpellResources final : public ConfiguredAction<ForceSpellResourcesActionConfig> {
public:
    ForceSpellResources(const ForceSpellResourcesActionConfig& config, int index,
                        engine::Ref<ForceResourcesActionController> controller)
        : ConfiguredAction(config, index), _controller(controller) {}

    void Launch() override;

private:
    engine::Ref<ForceResourcesActionController> _controller;
};

struct RequiredCurrencyResourceData {
    boot::CurrencyType currencyType{};
    int targetRequiredAmount = 0;

    ENGINE_FIELDS(RequiredCurrencyResourceData, currencyType, targetRequiredAmount)
};

class ForceResourcesActionConfig final : public ScenarioActionConfig {
public:
    std::vector<RequiredCurrencyResourceData> requiredCurrency;

    ENGINE_FIELDS(ForceResourcesActionConfig, requiredCurrency)
};

/// The step that tops up currencies.
class ForceCurrencyResources final : public ConfiguredAction<ForceResourcesActionConfig> {
public:
    ForceCurrencyResources(const ForceResourcesActionConfig& config, int index,
                           engine::Ref<ForceResourcesActionController> controller)
        : ConfiguredAction(config, index), _controller(controller) {}

    void Launch() override;

private:
    engine::Ref<ForceResourcesActionController> _controller;
};

}  // namespace tutorial
