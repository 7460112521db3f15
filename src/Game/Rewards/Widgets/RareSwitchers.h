// Switchers with a look for each rarity.
#pragma once

#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace rewards {

/// Changes the look of a view by rarity, without the view knowing how.
class AbstractRareSwitcher : public engine::Component {
public:
    virtual void SetState(boot::RareType rarity) = 0;

    void SetCommon() { SetState(boot::RareType::Common); }
    void SetRare() { SetState(boot::RareType::Rare); }
    void SetEpic() { SetState(boot::RareType::Epic); }
};

/// Applies every pair of the rarity, in order; a rarity without one changes nothing.
template <class T>
class AbstractSelectRareSwitcher : public AbstractRareSwitcher {
public:
    struct StatePair {
        T Object;
        boot::RareType State{};

        ENGINE_FIELDS(StatePair, Object, State)
    };

    void SetState(boot::RareType rarity) override {
        if (!engine::FindIf(pairs, [&](const StatePair& pair) { return pair.State == rarity; })) {
            NotFound(rarity);
        }
        for (const StatePair& pair : pairs) {
            if (pair.State == rarity) {
                SetStateAction(pair);
            }
        }
    }

protected:
    virtual void SetStateAction(const StatePair& pair) = 0;
    virtual void NotFound(boot::RareType /*rarity*/) {}

    std::vector<StatePair> pairs;

    ENGINE_FIELDS(AbstractSelectRareSwitcher, pairs)
};

class ColorRareSwitcher final : public AbstractSelectRareSwitcher<engine::Color> {
    void SetStateAction(const StatePair& pair) override { graphic->SetColor(pair.Object); }

    engine::Ref<ui::Element> graphic;

    ENGINE_FIELDS(ColorRareSwitcher, graphic)
};

class ImageRareSwitcher final : public AbstractSelectRareSwitcher<engine::Sprite> {
    void SetStateAction(const StatePair& pair) override { image->SetSprite(pair.Object); }

    engine::Ref<ui::Image> image;

    ENGINE_FIELDS(ImageRareSwitcher, image)
};

class TextRareSwitcher final : public AbstractSelectRareSwitcher<std::string> {
    void SetStateAction(const StatePair& pair) override { text->SetText(pair.Object); }

    engine::Ref<ui::Text> text;

    ENGINE_FIELDS(TextRareSwitcher, text)
};

/// Shows the rarity's object alone.
class ObjectRareSwitcher final : public AbstractSelectRareSwitcher<engine::Ref<engine::SceneObject>> {
    void SetStateAction(const StatePair& selected) override;
};

/// Shows one rarity's object, or none. Unlike `ObjectRareSwitcher`, it insists on having one for the rarity.
class RareObjectSwitcher final : public engine::Component {
public:
    struct RareObjectPair {
        boot::RareType RareType{};
        engine::Ref<engine::SceneObject> RareObject;

        ENGINE_FIELDS(RareObjectPair, RareType, RareObject)
    };

    void Switch(boot::RareType rarity);
    void HideAll();

private:
    void WhenCreated() override;

    bool hideAllOnAwake = true;
    std::vector<RareObjectPair> rareObjectPairs;

    ENGINE_FIELDS(RareObjectSwitcher, hideAllOnAwake, rareObjectPairs)
};

}  // namespace rewards
