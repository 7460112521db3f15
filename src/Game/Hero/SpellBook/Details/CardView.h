/*
 * Declares the card picture of the details window, which keeps no spell of its own: whatever it
 * shows is passed to Setup. Call Setup again after a change of level, state or balance, as nothing
 * here listens for one.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Hero/SpellCards/Views/CardBalance.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

class CardProgressHandler;

/// The card in the details window, with its level and shard bar.
class CardView final : public engine::Component {
public:
    void Setup(const casting::SpellConfig& config, boot::CardState cardState, int cardLevel,
               const CardBalance& balance);

private:
    engine::Ref<ui::Text> levelFiled;
    engine::Ref<ui::Text> nameFiled;
    engine::Ref<ui::Image> cardBackgroundImage;
    engine::Ref<ui::Image> cardImage;
    engine::Ref<ui::Image> cardFrameImage;
    engine::Ref<ui::Image> universalShardsFillImage;
    engine::Ref<ui::Image> progressBarBgImage;
    // Also selects the rarity's frame without a text area, so name and frame change together.
    bool hideText = false;  // leaves out the name
    engine::Ref<CardProgressHandler> progressHandler;

    ENGINE_FIELDS(CardView, levelFiled, nameFiled, cardBackgroundImage, cardImage, cardFrameImage,
                  universalShardsFillImage, progressBarBgImage, hideText, progressHandler)
};

}  // namespace hero
