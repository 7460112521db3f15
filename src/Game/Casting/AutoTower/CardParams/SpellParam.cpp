/*
 * Makes the values that a card shows, each factory choosing the class whose Write adds the unit.
 * SpellParamValue uses the same Write for a value and for a difference.
 */
#include "Game/Casting/AutoTower/CardParams/SpellParam.h"

#include "Engine/Core/Format.h"

namespace casting {

std::shared_ptr<SpellParam> SpellParam::GetInt(int value, SpellParamId id) {
    return std::make_shared<SpellParamInt>(value, id);
}

// Compares with a plain int, since both hold an int, but a difference needs the exact class.
std::shared_ptr<SpellParam> SpellParam::GetPercentInt(int value, SpellParamId id) {
    return std::make_shared<SpellParamPercentInt>(value, id);
}

std::shared_ptr<SpellParam> SpellParam::GetFloat(float value, SpellParamId id) {
    return std::make_shared<SpellParamFloat>(value, id);
}

std::shared_ptr<SpellParam> SpellParam::GetFloatSeconds(float value, SpellParamId id) {
    return std::make_shared<SpellParamFloatSeconds>(value, id);
}

std::string SpellParamInt::Write(int value) const {
    return std::to_string(value);
}

std::string SpellParamPercentInt::Write(int value) const {
    // 15 reads "15%", and its difference from 10 reads "5%".
    return std::to_string(value) + "%";
}

std::string SpellParamFloat::Write(float value) const {
    // At most two decimals, so 1.50 reads "1.5".
    return engine::ToText(value, "0.##");
}

std::string SpellParamFloatSeconds::Write(float value) const {
    return engine::ToText(value, "0.##") + " sec";
}

}  // namespace casting
