#pragma once

#include <string>

#include "Engine/Core/OrderedMap.h"

namespace battlefield {

/// The damage that is already on its way to a unit, so that targeting can skip those as good as dead.
class IDamagePredictor {
public:
    virtual ~IDamagePredictor() = default;

    /// The id is a GUID. A repeated one keeps its first damage.
    virtual void AddPossibleDamage(const std::string& damageId, float damage) = 0;
    virtual void RemovePossibleDamage(const std::string& damageId) = 0;
    virtual float GetPredictedDamage() const = 0;
    virtual void Reset() = 0;
};

class DamagePredictor final : public IDamagePredictor {
public:
    void AddPossibleDamage(const std::string& damageId, float damage) override {
        _damages.TryAdd(damageId, damage);
    }
    void RemovePossibleDamage(const std::string& damageId) override { _damages.Remove(damageId); }
    void Reset() override { _damages.Clear(); }

    float GetPredictedDamage() const override {
        float sum = 0;
        for (const auto& [id, damage] : _damages) {
            sum += damage;
        }
        return sum;
    }

private:
    engine::OrderedMap<std::string, float> _damages;
};

}  // namespace battlefield
