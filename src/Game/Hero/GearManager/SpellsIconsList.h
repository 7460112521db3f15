/*
 * Declares a spell icon and the row that spawns and reuses such icons. Show and Hide act on the
 * row's whole content, while Refresh decides which icons in it are active.
 */
#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace casting {
class SpellCollectionConfig;
}

namespace common {
class AbstractSwitcher;
}

namespace rewards {
class SpellSmallFrameView;
}

namespace hero {

/// The small picture of one spell.
class SpellIconElement final : public engine::Component {
public:
    void SetUp(boot::SpellId spellId);

private:
    engine::Ref<rewards::SpellSmallFrameView> frameView;
    // SetUp looks the spell up here by its ID.
    engine::Ref<casting::SpellCollectionConfig> config;

    ENGINE_FIELDS(SpellIconElement, frameView, config)
};

/// A row of such pictures: the spells that a gem acts on.
class SpellsIconsList final : public engine::Component {
public:
    void Show() { hideShowContent->SetActive(true); }
    void Hide() { hideShowContent->SetActive(false); }
    void Refresh(const std::vector<boot::SpellId>& spells);

private:
    engine::Ref<engine::SceneObject> hideShowContent;
    engine::Ref<engine::SceneObject> iconsContainer;
    engine::Template<SpellIconElement> iconTemplate;
    // Switched on when the list has at least one spell, and off when it is empty.
    std::vector<engine::Ref<common::AbstractSwitcher>> hasSpellsSwitchers;
    // Grows to the longest list shown so far and never shrinks; the index matches the spell's
    // place in the list.
    std::vector<engine::Ref<SpellIconElement>> _spawnedIcons;

    ENGINE_FIELDS(SpellsIconsList, hideShowContent, iconsContainer, iconTemplate, hasSpellsSwitchers)
};

}  // namespace hero
