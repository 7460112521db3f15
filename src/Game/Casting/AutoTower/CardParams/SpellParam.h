#pragma once

#include <cmath>
#include <memory>
#include <string>

#include "Game/Casting/AutoTower/CardParams/SpellParamId.h"

namespace casting {

/// One value of a spell as its card shows it, and compares it with another level's.
class SpellParam {
public:
    explicit SpellParam(SpellParamId id) : _id(id) {}
    virtual ~SpellParam() = default;

    static std::shared_ptr<SpellParam> GetInt(int value, SpellParamId id);
    static std::shared_ptr<SpellParam> GetPercentInt(int value, SpellParamId id);
    static std::shared_ptr<SpellParam> GetFloat(float value, SpellParamId id);
    static std::shared_ptr<SpellParam> GetFloatSeconds(float value, SpellParamId id);

    SpellParamId Id() const { return _id; }

    virtual std::string GetParamValueText() const = 0;
    /// How far apart the two are, without a sign. The text of `to` unless both are of this one's class.
    virtual std::string GetDifferenceValueText(const SpellParam* from, const SpellParam& to) const = 0;

    /// Both are false for null and for another type of number.
    virtual bool IsGreater(const SpellParam* other) const = 0;
    virtual bool IsEqual(const SpellParam* other) const = 0;

private:
    SpellParamId _id;
};

/// A parameter that is a number; the classes below say how it is written.
template <class T>
class SpellParamValue : public SpellParam {
public:
    SpellParamValue(T value, SpellParamId id) : SpellParam(id), Value(value) {}

    std::string GetParamValueText() const final { return Write(Value); }

    std::string GetDifferenceValueText(const SpellParam* from, const SpellParam& to) const final {
        if (!from || typeid(*from) != typeid(*this) || typeid(to) != typeid(*this)) {
            return to.GetParamValueText();
        }
        return Write(std::abs(Same(&to)->Value - Same(from)->Value));
    }

    bool IsGreater(const SpellParam* other) const final { return Same(other) && Value > Same(other)->Value; }
    bool IsEqual(const SpellParam* other) const final { return Same(other) && Value == Same(other)->Value; }

    const T Value;

private:
    static const SpellParamValue* Same(const SpellParam* other) {
        return dynamic_cast<const SpellParamValue*>(other);
    }

    virtual std::string Write(T value) const = 0;
};

class SpellParamInt final : public SpellParamValue<int> {
    using SpellParamValue::SpellParamValue;
    std::string Write(int value) const override;
};

class SpellParamPercentInt final : public SpellParamValue<int> {
    using SpellParamValue::SpellParamValue;
    std::string Write(int value) const override;
};

class SpellParamFloat final : public SpellParamValue<float> {
    using SpellParamValue::SpellParamValue;
    std::string Write(float value) const override;
};

class SpellParamFloatSeconds final : public SpellParamValue<float> {
    using SpellParamValue::SpellParamValue;
    std::string Write(float value) const override;
};

}  // namespace casting
