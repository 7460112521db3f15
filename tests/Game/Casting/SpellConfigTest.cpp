/*
 * Checks spell balance data on its way from a file to a card: which row a lookup answers, what an
 * import changes, and how values are worded and compared. The fixture writes a small asset, opens
 * a scene and loads the asset through the library, so the first tests run on what the reader
 * really produced. The last two turn to the spell files in the configs folder, so a mistake in
 * that data fails here as well.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Ui/Image.h"
#include "Game/Casting/AutoTower/CardParams/SpellParamsViewCollection.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"
#include "Support/GameTest.h"

namespace {

using namespace casting;
using boot::SpellId;
using engine::LoadAsset;

class SpellConfigs : public support::GameTest {
protected:
    /// An ice block with two levels in one balance of that version.
    SpellConfig& Load(int version) {
        // The raw string is split so that the version can be put between its halves. The two
        // levels differ in cooldown and radius, which gives the comparisons below something to
        // show.
        AddFile("Block.json", R"({"type": "casting::SpellConfig", "id": "IceBlock",
            "rarityConfig": "configs/spells/rarities/Rare.json",
            "progressionCollection": {"progressionVariants": [{"version": )" +
                                  std::to_string(version) + R"(, "progressions": [
              {"type": "casting::IceBlockProgression", "level": 1, "cooldownTime": 2, "fallDamageRadius": 1.5},
              {"type": "casting::IceBlockProgression", "level": 2, "cooldownTime": 1.5, "fallDamageRadius": 2.25,
               "slowPercent01": 0.65, "goldCost": 1}]}]}})");
        Open("SpellRange");
        return *LoadAsset<SpellConfig>("Block.json");
    }
};

TEST_F(SpellConfigs, LookupsFallBackToTheFirstBalanceAndTheLastLevel) {
    // The file holds version 7 only, while the logged message asks for id 0. Each lookup therefore
    // logs once and uses the first balance, hence two errors for two calls. Level 12 is past the
    // last row and gets level 2.
    const SpellConfig& config = Load(7);
    EXPECT_EQ(config.GetProgression(1)->level, 1);
    EXPECT_EQ(config.GetProgression(12)->level, 2);
    EXPECT_EQ(TakeErrors("Failed to get SpellsVariant with id: 0. Enable default."), 2);
}

TEST_F(SpellConfigs, AnImportReplacesTheBalanceOfItsVersionAndRefusesAnotherSpell) {
    SpellConfig& config = Load(0);
    SpellProgressionVariantConfig imported;
    // Only the level 2 row goes in, so a successful import shows as two rows becoming one. The
    // version equals the loaded one, 0, so the count of variants stays at 1.
    imported.Editor_Setup(0, {config.GetProgression(2)});
    SpellUpdateData update{.Id = SpellId::Wind, .Name = "Glacier", .ProgressionVariant = imported};
    // The refusal has to come before the name is written, which is why the name must still be
    // empty after the throw.
    EXPECT_THROW(config.Editor_UpdateData(update), engine::ArgumentOutOfRangeError);
    EXPECT_EQ(config.displayName, "");

    update.Id = SpellId::IceBlock;
    config.Editor_UpdateData(update);
    EXPECT_EQ(config.displayName, "Glacier");
    EXPECT_EQ(config.progressionCollection->progressionVariants.size(), 1);
    EXPECT_EQ(config.GetProgressions().size(), 1);
}

TEST_F(SpellConfigs, CardValuesAreWrittenAndComparedByTheirKind) {
    using enum SpellParamId;
    const SpellConfig& config = Load(0);
    const auto value = [&](int level, SpellParamId id) {
        return config.GetProgression(level)->GetSpellParamValue(id, config.id);
    };
    const auto difference = [&](SpellParamId from, SpellParamId to) {
        // The temporaries live until the end of the full expression, so the raw pointer stays
        // valid during the call.
        return value(2, to)->GetDifferenceValueText(value(1, from).get(), *value(2, to));
    };
    // The field holds the share of speed that is left: 1 - 0.65 = 0.35 is written as 35%.
    EXPECT_EQ(value(2, IceBlock_slowPercent01)->GetParamValueText(), "35%");
    EXPECT_EQ(difference(IceBlock_fallDamageRadius, IceBlock_fallDamageRadius), "0.75");
    // The cooldown falls from 2 to 1.5, and the difference is written without a sign.
    EXPECT_EQ(difference(Cooldown, Cooldown), "0.5 sec");
    // A radius and a cooldown are of different kinds, so nothing is subtracted and the whole new
    // value is written.
    EXPECT_EQ(difference(IceBlock_fallDamageRadius, Cooldown), "1.5 sec");
    EXPECT_TRUE(value(1, Cooldown)->IsGreater(value(2, Cooldown).get()));
    // As bare numbers 2 is more than 1, but a cooldown is not compared with a cost.
    EXPECT_FALSE(value(1, Cooldown)->IsGreater(value(2, GoldCost).get()));
    EXPECT_FALSE(value(1, Cooldown)->IsEqual(nullptr));
    EXPECT_EQ(value(1, Beam_duration), nullptr);
}

TEST_F(SpellConfigs, EveryShippedSpellHasAViewAndCanShowItsCardAtEveryLevel) {
    Open("SpellRange");
    const auto catalogue = LoadAsset<SpellCollectionConfig>("configs/spells/Spells.json");
    const auto titles = LoadAsset<SpellParamsViewCollection>("configs/spells/ParamViews.json");
    for (const SpellId id : engine::EnumValues<SpellId>()) {
        SCOPED_TRACE(engine::EnumName(id));
        const engine::Ref<SpellConfig> config = catalogue->GetSpell(id);
        // An assertion, not an expectation: a missing config must end the test before it is
        // dereferenced below.
        ASSERT_EQ(static_cast<bool>(config), id != SpellId::Undefined);
        if (!config) {
            continue;
        }
        EXPECT_FALSE(config->views.empty());
        int level = 0;
        for (const engine::Ref<SpellProgression>& row : config->GetProgressions()) {
            // Rows must start at level 1 and go up without gaps, in the order of the list.
            EXPECT_EQ(row->level, ++level);
            EXPECT_GT(row->baseDamage, 0);
            for (const SpellParamId param : config->detailedViewParams) {
                EXPECT_NE(row->GetSpellParamValue(param, id), nullptr) << engine::EnumName(param);
                // Comparing the id with the one asked for catches a lookup that answers with some
                // other view.
                EXPECT_EQ(titles->GetView(param).paramId, param);
            }
        }
    }
}

TEST_F(SpellConfigs, ASmallFrameShowsTheSpellsIconAndAFullCardItsScene) {
    AddFile("Card.json", R"({"template": "templates/rewards/SpellFrame.json",
                             "casting::SpellSmallFrameBgArt": {"spellSmallFrameView": "."}})");
    Open("SpellRange");
    const auto config = LoadAsset<SpellConfig>("configs/spells/Wind.json");
    const auto card = engine::Template<CardUIBgArt>("Card.json").Instantiate();
    card->Initialize(*config);
    EXPECT_EQ(card->Owner().Find("Art")->Get<ui::Image>()->GetSprite(), config->cardSpriteForSmallShards);

    AddFile("Full.json", R"({"template": "templates/rewards/SpellFrame.json", "casting::FullCardUIBgArt":
                             {"cardArt": "Art", "outerBackgroundImage": ".", "frameImage": "Border"}})");
    const auto full = engine::Template<CardUIBgArt>("Full.json").Instantiate();
    full->Initialize(*config);
    EXPECT_EQ(full->Owner().Find("Art")->Get<ui::Image>()->GetSprite(), config->cardSprite);
}

}  // namespace
