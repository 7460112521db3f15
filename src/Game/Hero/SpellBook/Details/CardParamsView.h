#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Records/CardsProgressionsData.h"

namespace battlefield {
class DamageTypeUIInfoCollection;
}  // namespace battlefield

namespace casting {
class SpellConfig;
class SpellParam;
class SpellParamsViewCollection;
struct SpellParamViewData;
}  // namespace casting

namespace hero {

class UpgradablePropertyView;

/// The table of a spell's parameters, each with the change that the next level brings.
class CardParamsView : public engine::Component {
public:
    void Setup(const casting::SpellConfig& config, const boot::CardProgressData& currentProgress);
    /// Makes a row if that is the first position without one.
    engine::Ref<UpgradablePropertyView> GetNewPropertyView(int nextPropertyToFillId);
    /// `next` may be null.
    static void SetSpellProperty(UpgradablePropertyView& view, const casting::SpellParam& current,
                                 const casting::SpellParam* next,
                                 const casting::SpellParamViewData& viewData);
    static void SetSpellPropertyText(UpgradablePropertyView& view, const engine::Sprite& sprite,
                                     const std::string& title, const std::string& value);
    void SetUpDamageTypeProperty(const casting::SpellConfig& config,
                                 UpgradablePropertyView& propertyForDamageType) const;

protected:
    virtual void ReportMissingParam(const std::string& message) const;

private:
    void UpdateLayout();

    engine::Ref<battlefield::DamageTypeUIInfoCollection> damageTypeConfig;
    engine::Ref<casting::SpellParamsViewCollection> spellParamsViewCollection;
    engine::Template<UpgradablePropertyView> propertyViewPrefab;
    std::vector<engine::Ref<engine::RectTransform>> refreshLayoutGroup;
    engine::Ref<engine::SceneObject> propertyParent;
    engine::Ref<UpgradablePropertyView> shortDescriptionPropertyView;
    engine::Sprite individualIcon;
    std::vector<engine::Ref<UpgradablePropertyView>>
        preSpawnedProperties;  // the first is authored, and kept for the element

    ENGINE_FIELDS(CardParamsView, damageTypeConfig, spellParamsViewCollection, propertyViewPrefab,
                  refreshLayoutGroup, propertyParent, shortDescriptionPropertyView, individualIcon,
                  preSpawnedProperties)
};

}  // namespace hero
