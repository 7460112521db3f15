/*
 * Sets up a battle with fixed dice, builds a single tower and records what its casts do to
 * standing enemies. A test arms the tower, adds modules, stands enemies up, casts and then waits.
 * The waiting also gathers the slowest speed and the farthest shift, so these mean nothing before
 * it, while losses of health are noted as they happen.
 */
#include "Game/Casting/SpellRangeTest.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileProvider.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerFactory.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"

namespace support {

using namespace casting;

void SpellRangeTest::SetUp() {
    // Written before the base set-up, so that the battle starts with this file in place.
    AddFile("configs/battle/DistanceDamage.json",
            R"({"type": "battlefield::DistanceDamageConfig", "strengthA": 0, "verticalOffsetC": 0})");
    BattleTest::SetUp();
    engine::Provide<engine::Random>(dice);
    // Both ends are moved, so it does not matter which of them a log uses.
    Context().LevelViewLinks()->SpikyLogLeftPosition()->SetLocalX(0);
    Context().LevelViewLinks()->SpikyLogRightPosition()->SetLocalX(0);
}

void SpellRangeTest::Arm(boot::SpellId spell) {
    tower = engine::FindInScene<SpellTowerFactory>()->Create(
        {.Level = 1, .SpellId = spell, .BaseDamage = SpellDamage, .SecondDamage = SecondDamage});
}

void SpellRangeTest::AddModule(const std::string& description) {
    // The first space parts the class name from the fields: `Stun "stunChance": 50` gives the type
    // casting::StunModuleConfig with that one field as its data. A description without a space
    // makes `substr` throw.
    const size_t nameEnd = description.find(' ');
    // The counter gives every module a path of its own, so several can be added in one test.
    const std::string path = fmt::format("configs/modules/Test{}.json", ++_modulesRead);
    AddFile(path, fmt::format(R"({{"type": "casting::{}ModuleConfig", "data": {{{}}}}})",
                              description.substr(0, nameEnd), description.substr(nameEnd)));
    const std::shared_ptr<ModuleData> data = engine::LoadAsset<ModuleConfig>(path)->GetData();
    // `Arm` must have run before this, as the module is made for the tower's present spell.
    ModuleProcessor& modules = tower->ModuleProcessor();
    modules.PlaceModule(
        engine::FindInScene<ModuleFactory>()->Create(*data, tower->Spell().Config()->ID(), modules), *data);
}

Ordeal& SpellRangeTest::Stand(engine::Vec2 place, int health) {
    // The list holds pointers, so this reference and the one in the handler stay valid when the
    // list grows.
    Ordeal& ordeal = *ordeals.emplace_back(std::make_shared<Ordeal>());
    ordeal.place = {place.x, 0, place.y};
    ordeal.enemy = Dummy(ordeal.place, health);
    ordeal.enemy->Health()->HealthChangedAction.Subscribe(
        &ordeal, [&ordeal](int now, int before) { ordeal.losses.push_back(before - now); });
    return ordeal;
}

void SpellRangeTest::Cast() {
    // The handle is kept because `WaitUntilCalm` also waits for the cast itself to end.
    _cast = Start(tower->Cast());
}

void SpellRangeTest::WaitUntilCalm() {
    const auto spellViews = engine::FindInScene<SpellViewProvider>();
    // The condition has a second task: it takes the samples each time it is asked, and does so
    // before it answers, so the last moment is counted too.
    const bool isCalm = StepUntil(
        [&] {
            for (const std::shared_ptr<Ordeal>& ordeal : ordeals) {
                ordeal->slowest =
                    std::min(ordeal->slowest, ordeal->enemy->SpeedModifiersController()->GetModificator());
                ordeal->farthest =
                    std::max(ordeal->farthest, glm::distance(ordeal->enemy->GetPosition(), ordeal->place));
            }
            return !_cast.IsRunning() && spellViews->TakenCount() == 0 &&
                   Context().ProjectileProvider()->TakenCount() == 0 &&
                   Context().EffectProvider()->TakenCount() == 0;
        },
        20);
    EXPECT_TRUE(isCalm) << "A view is still out of its pool.";
    for (const std::shared_ptr<Ordeal>& ordeal : ordeals) {
        // Damage that was announced but never withdrawn would make target searches skip a healthy
        // enemy.
        EXPECT_EQ(ordeal->enemy->DamagePredictor().GetPredictedDamage(), 0);
    }
}

}  // namespace support
