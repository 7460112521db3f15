/*
 * Fills the parameter table of one spell by comparing the progression row of its current level
 * with the row of the next level. Each configured parameter gets a row view from a pool that grows
 * on demand and is reused from one setup to the next. The comparison yields a state and a signed
 * change text, and the row view turns these into colours and images. Layout groups are rebuilt
 * last, once the rows have their final texts and visibility.
 */
#include "Game/Hero/SpellBook/Details/CardParamsView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Layout.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Casting/AutoTower/CardParams/SpellParam.h"
#include "Game/Casting/AutoTower/CardParams/SpellParamsViewCollection.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/SpellBook/Details/UpgradablePropertyView.h"

namespace hero {

ENGINE_REGISTER(CardParamsView)

void CardParamsView::Setup(const casting::SpellConfig& config,
                           const boot::CardProgressData& currentProgress) {
    engine::Guarded([&] {
        const engine::Ref<casting::SpellProgression> row = config.GetProgression(currentProgress.Level);
        // The saturating add keeps a level at the top of the integer range from wrapping round to
        // a negative one.
        const engine::Ref<casting::SpellProgression> nextRow =
            config.GetProgression(engine::SaturatingAdd(currentProgress.Level, 1));
        // Rows outlive a setup, so they are hidden first. Otherwise a spell with three parameters,
        // shown after one with five, would keep two rows of the earlier spell.
        for (const engine::Ref<UpgradablePropertyView>& property : preSpawnedProperties) {
            property->Hide();
        }
        // Filling starts at 1, because index 0 is kept for the element row. The first parameter
        // therefore lands in the second view.
        int position = 1;
        for (const casting::SpellParamId id : config.detailedViewParams) {
            const auto current = row->GetSpellParamValue(id, config.id);
            if (!current) {
                ReportMissingParam(
                    engine::Format("Current param is null for {0} for spell {1}", id, config.id));
                // Skips before the position advances, so a missing parameter leaves no gap: if the
                // second of three is missing, the other two take positions 1 and 2.
                continue;
            }
            const engine::Ref<UpgradablePropertyView> property = GetNewPropertyView(position++);
            // The pointer to the next value comes from a temporary that lives until this call
            // ends, so SetSpellProperty must not store it.
            SetSpellProperty(*property, *current, nextRow->GetSpellParamValue(id, config.id).get(),
                             spellParamsViewCollection->GetView(id));
            property->Show();
        }
        SetSpellPropertyText(*shortDescriptionPropertyView, individualIcon, "Tips", config.shortDescription);
        UpdateLayout();
    });
}

// Adds at most one row per call, so positions must be asked for without gaps and the list must
// already hold its first row. With one row present, position 1 creates the second row and returns
// it.
engine::Ref<UpgradablePropertyView> CardParamsView::GetNewPropertyView(int nextPropertyToFillId) {
    if (nextPropertyToFillId >= engine::Count(preSpawnedProperties)) {
        preSpawnedProperties.push_back(propertyViewPrefab.Instantiate(propertyParent));
    }
    return engine::At(preSpawnedProperties, nextPropertyToFillId);
}

void CardParamsView::SetSpellProperty(UpgradablePropertyView& view, const casting::SpellParam& current,
                                      const casting::SpellParam* next,
                                      const casting::SpellParamViewData& viewData) {
    // Without a next value there is nothing to compare, which differs from Neutral, where a next
    // value exists but equals the current one. In both cases the change text stays empty.
    UpgradeStateType state = next ? UpgradeStateType::Neutral : UpgradeStateType::OnlyCurrentValue;
    std::string change;
    if (next && !next->IsEqual(&current)) {
        const bool grows = next->IsGreater(&current);
        // The direction counts as good when it matches growIsGood. For a parameter where growth is
        // bad, a fall from 5 to 4 gives grows = false, which equals growIsGood = false, so it is
        // an Improvement and its text still starts with "- ".
        state = grows == viewData.growIsGood ? UpgradeStateType::Improvement : UpgradeStateType::Degradation;
        change = (grows ? "+ " : "- ") + current.GetDifferenceValueText(&current, *next);
    }
    view.Setup(viewData.icon, viewData.title, current.GetParamValueText(), change, state, false);
}

void CardParamsView::SetSpellPropertyText(UpgradablePropertyView& view, const engine::Sprite& sprite,
                                          const std::string& title, const std::string& value) {
    view.Setup(sprite, title, value, false);
}

// Works on a row given by the caller. If that row is one of the pooled ones, call this after
// Setup, which hides them.
void CardParamsView::SetUpDamageTypeProperty(const casting::SpellConfig& config,
                                             UpgradablePropertyView& propertyForDamageType) const {
    const battlefield::DamageInfoPair& element =
        damageTypeConfig->GetDamageTypeInfo(config.detailedViewDamageType);
    propertyForDamageType.Setup(element.sprite, "Damage Type", element.title, true);
    propertyForDamageType.Show();
}

void CardParamsView::ReportMissingParam(const std::string& message) const {
    common::Logger::LogError(this, message);
}

void CardParamsView::UpdateLayout() {
    for (const engine::Ref<engine::RectTransform>& group : refreshLayoutGroup) {
        ui::RebuildLayout(*group);
    }
}

}  // namespace hero
