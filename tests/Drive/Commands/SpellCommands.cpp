// Commands that cast by hand, and check what came of it.

#include <algorithm>
#include <cmath>

#include "Drive/Command.h"
#include "Drive/Sight.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Input.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Spells/HitInfo.h"
#include "Game/Casting/AutoTower/Spells/SpellBase.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Legacy/Spells/Mana/PlayerMana.h"

namespace drive {
namespace {

// Press, slide and lift share this one pointer, so a slide moves, and a lift ends, the touch that
// a press began.
constexpr int Finger = 0;
const engine::Vec3 Midfield{0, 0, 10};

// Goes through the match's context without asking whether there is one, so a match must be
// running.
std::vector<engine::Ref<battlefield::Enemy>> Enemies() {
    return boot::CoreGameContext::Instance()->EnemyHolder()->Enemies();
}

/// On the engine's screen: "X Y", or "enemy" for the feet of the one nearest to the middle of the field.
engine::Vec2 Aim(Arguments& words) {
    // A braced list is evaluated from left to right, so X is read before Y.
    if (words.NextIsNumber()) {
        return FlipY({words.Number(), words.Number()});
    }
    const auto enemies = Enemies();
    // The word is read before the field is looked at, so it is used up either way. The check for
    // an empty field must stay ahead of the search below, as the minimum of an empty range is
    // undefined.
    if (words.Text() != "enemy" || enemies.empty()) {
        throw Failure("There is nothing to aim at.");
    }
    const auto nearest = std::ranges::min(enemies, {}, [](const auto& enemy) {
        return glm::distance(enemy->GetTransform().Position(), Midfield);
    });
    // No FlipY here, unlike for the numbers: the camera already answers on the engine's screen.
    return engine::Camera::Main()->WorldToScreenPoint(nearest->GetTransform().Position());
}

// Leaves the finger down after its frame, so that slides can follow until a lift.
const Command Press("press", [](Driver& driver, Arguments& words) {
    engine::Single<ui::Input>().PointerDown(Finger, Aim(words));
    driver.Step();
});

const Command Slide("slide", [](Driver& driver, Arguments& words) {
    engine::Single<ui::Input>().PointerMove(Finger, Aim(words));
    driver.Step();
});

// Takes no frame, so that the next command sees all that the release does.
const Command Lift("lift", [](Driver&, Arguments&) {
    ui::Input& input = engine::Single<ui::Input>();
    input.PointerUp(Finger, input.PointerPosition());
});

// Notes the health of the enemies present now and waits until one falls below its own mark. Later
// arrivals are not watched, and healing does not raise a mark: an enemy noted at 50 that heals to
// 60 and drops to 55 is not hurt yet. With an empty field the wait can only run out.
const Command UntilHurt("until-hurt", [](Driver& driver, Arguments& words) {
    std::vector<std::pair<engine::Ref<battlefield::Health>, int>> before;
    for (const auto& enemy : Enemies()) {
        before.emplace_back(enemy->Health(), enemy->Health()->CurrentHealth());
    }
    const auto isHurt = [](const auto& enemy) { return enemy.first->CurrentHealth() < enemy.second; };
    driver.Until([&] { return std::ranges::any_of(before, isHurt); }, "an enemy to be hurt", words.Number());
});

// The damage of a hit as the spell deals it, before an enemy's weaknesses and resistances.
const Command ExpectHit("expect-hit", [](Driver& driver, Arguments& words) {
    const std::string name = words.Text();
    const auto spell = engine::ParseEnum<boot::SpellId>(name);
    if (!spell) {
        throw Failure("There is no spell " + name + ".");
    }
    const int expected = words.Count();
    engine::Object listener;
    std::optional<float> dealt;
    bool isListening = false;
    driver.Until(
        [&] {
            // Looked up afresh on each check, because the match or the tower may appear only while
            // the command waits. The flag keeps the handler from being added again each frame.
            const auto match = boot::CoreGameContext::IsExist() ? boot::CoreGameContext::Instance() : nullptr;
            const auto tower = match ? match->AutoCaster()->GetSpellTower(*spell) : nullptr;
            if (tower && !isListening) {
                // Only the first hit counts: after 12, a later 15 leaves 12 in place.
                tower->Spell().OnHit.Subscribe(
                    &listener, [&](const casting::HitInfo& hit) { dealt = dealt.value_or(hit.Damage); });
                isListening = true;
            }
            return dealt.has_value();
        },
        "a hit of " + name, words.NumberOr(Driver::Patience));
    // Rounded to the nearest whole number before comparing, so 24.6 passes for 25.
    if (std::lround(*dealt) != expected) {
        throw Failure(name + " hit for " + std::to_string(*dealt) + ".");
    }
});

const Command ExpectMana("expect-mana", [](Driver&, Arguments& words) {
    const int mana = engine::FindInScene<bonuses::ManaService>()->PlayerMana()->CurrentMana();
    if (mana != words.Count()) {
        throw Failure("The pool holds " + std::to_string(mana) + " mana.");
    }
});

}  // namespace
}  // namespace drive
