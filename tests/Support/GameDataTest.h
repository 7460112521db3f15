#pragma once

#include <initializer_list>
#include <string>

#include "Game/Boot/GameData/GameDataService.h"
#include "Support/EngineTest.h"
#include "Support/MemoryStore.h"

namespace support {

/// The fixture of tests that need the player data and the tables, but not the loader or the whole game.
///
///     TEST_F(Store, APurchaseIsSaved) {
///         Plant("player_resources_data", R"({"Currency": {"Soft": 500, "Hard": 0}})");
///         SetTable("gems", "[]");
///         LoadData().PlayerResources().SpendCurrency(CurrencyType::Soft, 100);
///         Finish(Data().PlayerResources().ApplyChanges());
///         EXPECT_THAT(Stored("player_resources_data"), HasSubstr(R"("Soft":400)"));
///     }
///
/// `WithGameData<UiTest>` adds the same to another fixture.
template <class Fixture>
class WithGameData : public Fixture {
protected:
    WithGameData() { engine::Provide<engine::IKeyValueStore>(store); }

    /// Before `LoadData`: stores a record's text. Records without one are those of a new player.
    void Plant(const std::string& recordKey, std::string text) {
        store->SetString(StoredKey(recordKey), std::move(text));
    }
    /// Before `LoadData`: replaces a shipped table.
    void SetTable(const std::string& name, std::string rows) {
        this->AddFile("tables/" + name + ".json", std::move(rows));
    }

    boot::GameDataService& LoadData() {
        EXPECT_TRUE(this->Finish(Data().Initialize()));
        return Data();
    }

    static boot::GameDataService& Data() { return boot::GameDataService::Instance(); }
    /// The record's text in the store, or "".
    std::string Stored(const std::string& recordKey) const { return store->GetString(StoredKey(recordKey)); }

    static std::string StoredKey(const std::string& recordKey) {
        return recordKey + "_" + boot::GameDataService::DataBaseVersion;
    }

    const std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
};

using GameDataTest = WithGameData<EngineTest>;

/// The stored texts of pieces of gear as a first run has them, by their gear type numbers, with commas
/// between.
inline std::string NewGearPieces(std::initializer_list<int> gearTypes) {
    std::string text;
    for (int gearType : gearTypes) {
        text += (text.empty() ? "" : ",") + std::string(R"({"Level":1,"GearType":)") +
                std::to_string(gearType) +
                R"(,"GemSlots":{},"MaxGemCount":5,"UnlockedGemSlots":2,"GearKitType":0})";
    }
    return text;
}

}  // namespace support
