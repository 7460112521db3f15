#include "Game/Hero/GemsSystem/Gem.h"

namespace hero {

bool Gem::IsSameTypeGem(const hero::GemRow& a, const hero::GemRow& b) {
    return a.id == b.id || (a.gearType == b.gearType && a.gemType == b.gemType && a.spellId == b.spellId &&
                            a.damageType == b.damageType);
}

}  // namespace hero
