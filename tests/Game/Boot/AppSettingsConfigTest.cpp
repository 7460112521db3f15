/*
 * Tests how typed settings are read from remote texts and which defaults are handed to the remote
 * configuration. Each test first puts its own remote configuration in place with Provide() and
 * then reads through the static getters.
 */
#include "Game/Common/Helpers/LocalSettingsHelper.h"
#include "Support/FixedRemoteConfig.h"
#include "Support/GameDataTest.h"

namespace {

using namespace boot;
using namespace testing;
using enum AppSettingsKey;
using support::FixedRemoteConfig;

using AppSettings = support::GameDataTest;

TEST_F(AppSettings, AreTheDefaultsUntilAConfigurationIsInForce) {
    // Leaves no configuration at all, which is a different case from one that lacks a key.
    FixedRemoteConfig::Provide({}).current.reset();

    EXPECT_EQ(AppSettingsConfig::GetInt(StagesVariant), 0);
    EXPECT_EQ(AppSettingsConfig::GetFloat(MobsSpeed), 1);
    EXPECT_TRUE(AppSettingsConfig::GetBool(EnableInterstitial));
    EXPECT_FALSE(AppSettingsConfig::GetBool(UseKamikazeWeapon));
}

TEST_F(AppSettings, ReadRemoteTextsLoosely) {
    // A comma serves as the decimal point, and case and outer spaces do not matter for a flag.
    FixedRemoteConfig::Provide(
        {{"StagesVariant", "2"}, {"MobsSize", "1,5"}, {"UseKamikazeWeapon", " TRUE "}});

    EXPECT_EQ(AppSettingsConfig::GetInt(StagesVariant), 2);
    EXPECT_EQ(AppSettingsConfig::GetFloat(MobsSize), 1.5f);
    EXPECT_TRUE(AppSettingsConfig::GetBool(UseKamikazeWeapon));
}

TEST_F(AppSettings, ReadABadTextAsZeroAndAMissingKeyAsItsDefault) {
    // A bad text does not fall back to the default: "fast" gives 0 where the default speed is 1,
    // and "Yes" gives false where the default is true.
    FixedRemoteConfig::Provide(
        {{"StagesVariant", "two"}, {"MobsSpeed", "fast"}, {"EnableInterstitial", "Yes"}})
        .current->erase("MobsSize");

    EXPECT_EQ(AppSettingsConfig::GetInt(StagesVariant), 0);
    EXPECT_EQ(AppSettingsConfig::GetFloat(MobsSpeed), 0);
    EXPECT_FALSE(AppSettingsConfig::GetBool(EnableInterstitial));
    EXPECT_EQ(AppSettingsConfig::GetFloat(MobsSize), 1);

    EXPECT_EQ(TakeErrors("Failed to parse Int value 'two' for key: 'StagesVariant'"), 1);
    EXPECT_EQ(TakeErrors("Failed to parse Float value 'fast' for key: 'MobsSpeed'"), 1);
    // The message quotes 'yes' for "Yes", because the text is lowercased before it is parsed.
    EXPECT_EQ(TakeErrors("Failed to parse Bool value 'yes' for key: 'EnableInterstitial'"), 1);
    EXPECT_EQ(TakeErrors("Key MobsSize is not present in the remote configs."), 1);
}

TEST_F(AppSettings, InstallTheBuiltInOrTheLocalBalanceAsDefaults) {
    // Held by reference, so the results of both installs are read through it.
    const FixedRemoteConfig& remote = FixedRemoteConfig::Provide({});
    AppSettingsConfig::LoadDefaults();
    EXPECT_EQ(remote.defaults.size(), engine::EnumValues<AppSettingsKey>().size());

    common::LocalSettingsHelper::SetBalanceVariant(3);
    common::LocalSettingsHelper::SetMobsSize(1.25f);
    AppSettingsConfig::LoadCustom(AppSettingsConfig::GetCustomSettings());
    EXPECT_THAT(remote.defaults,
                AllOf(SizeIs(6), Contains(Pair("EnemiesVariant", "3")), Contains(Pair("MobsSize", "1.25"))));
}

}  // namespace
