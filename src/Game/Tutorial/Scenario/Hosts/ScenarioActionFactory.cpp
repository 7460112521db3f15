/*
 * Turns step configurations into the steps that a match can play, drawing on linked scene objects
 * and on the running match's context. Each kind is offered to a builder in turn, and a pointer
 * step has its inner step made by a nested call. Kinds for the main screens alone, such as
 * LevelAction, are not offered and end as null.
 */
#include "Game/Tutorial/Scenario/Hosts/ScenarioActionFactory.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Launchers/BonusWindowLauncher.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Actions/BonusRollAction.h"
#include "Game/Tutorial/Scenario/Actions/CardRewardAction.h"
#include "Game/Tutorial/Scenario/Actions/DelayAction.h"
#include "Game/Tutorial/Scenario/Actions/EnemyActions.h"
#include "Game/Tutorial/Scenario/Actions/TimeScaleAction.h"
#include "Game/Tutorial/Scenario/Actions/UIElementHardPointerAction.h"
#include "Game/Tutorial/Scenario/Hosts/ActionBuilder.h"
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"

namespace tutorial {

ENGINE_REGISTER(ScenarioActionFactory)

std::shared_ptr<ScenarioAction> ScenarioActionFactory::CreateAction(const ScenarioActionConfig& config,
                                                                    int index) {
    // Needed before any kind is checked, so the match context has to exist even when the step is a
    // plain delay.
    const boot::CoreGameContext& context = *boot::CoreGameContext::Instance();
    ActionBuilder builder(config, index);
    builder.Offer<DelayAction>(delayActionController);
    builder.Offer<MascotAction>(_forceTimerController, mascotView);
    // Checked first because the inner step must not be built for other kinds; it shares the outer
    // index.
    if (const auto* pointer = dynamic_cast<const UIHardPointerConfig*>(&config)) {
        builder.Offer<UIElementHardPointerAction>(
            uiHardPointer, pointer->innerAction ? CreateAction(*pointer->innerAction, index) : nullptr);
    }
    // The spell is looked up by an id that only this configuration has, so the cast has to come
    // before the offer.
    if (const auto* card = dynamic_cast<const CardRewardActionConfig*>(&config)) {
        builder.Offer<CardRewardAction>(spells->GetSpell(card->spellId), context.AutoCaster(),
                                        context.DeckSpellProvider());
    }
    builder.Offer<TimeScaleAction>();
    builder.Offer<MoveEnemiesAction>(context.EnemyHolder());
    builder.Offer<SpawnEnemyAction>(context.EnemyHolder());
    builder.Offer<BonusRollAction>(this, bonusWindowLauncher);
    return builder.Result(this);
}

}  // namespace tutorial
