/*
 * Drives small board-game helpers directly, without playing a match. Objects are spawned from
 * inline JSON or loaded from assets, and failures that are logged instead of thrown are collected
 * with TakeErrors. The last test pins the calls that answer with NotImplementedError, so giving
 * one of them a body means changing that test too.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Legacy/BoardMatch/Bots.h"
#include "Game/Legacy/BoardMatch/MatchBookkeeping.h"
#include "Game/Legacy/BoardMatch/QuestsEditorConstants.h"
#include "Game/Legacy/Cameras/CameraBehaviour.h"
#include "Game/Legacy/Cameras/TwoStatesCamera.h"
#include "Game/Legacy/Commands/FigureCommandsExecutor.h"
#include "Game/Legacy/Figures/FigureAnimationConfigs.h"
#include "Game/Legacy/Figures/FigureTeamExtensions.h"
#include "Game/Legacy/Spells/Mana/TeamSpellsConfig.h"
#include "Support/EngineTest.h"

using namespace engine;
using namespace legacy;
using boot::FigureTeam;

namespace {

using BoardTemplate = support::EngineTest;

// Execute only counts, and the command stays in progress until the test calls Finish, so the test
// decides when the queue may move on.
struct Move : IFigureCommand {
    void Execute() override { ++runs; }
    void Finish() { OnExecuted.Raise(this); }

    int runs = 0;
};

TEST_F(BoardTemplate, CommandsRunOnceEachAndInTurnEvenWhenGivenByAListener) {
    FigureCommandsExecutor executor;
    const std::shared_ptr<Move> moves[] = {std::make_shared<Move>(), std::make_shared<Move>(),
                                           std::make_shared<Move>()};
    int finished = 0;
    int emptied = 0;
    executor.OnAllExecuted.Subscribe(&log, [&] { ++emptied; });
    executor.OnExecuted.Subscribe(&log, [&] {
        if (++finished == 2) {
            // Adds a command while the second one is still reporting its end, when nothing else is
            // waiting. The executor must notice it before it announces that everything has been
            // executed.
            executor.Execute(moves[2]);
        }
    });
    executor.Execute(moves[0]);
    executor.Execute(moves[1]);
    EXPECT_EQ(moves[1]->runs, 0);
    for (const auto& move : moves) {
        // At each turn the command has been started once by its predecessor's Finish, and emptied
        // is still 0. It becomes 1 only after the third Finish.
        EXPECT_EQ(std::pair(move->runs, emptied), std::pair(1, 0));
        move->Finish();
    }
    EXPECT_EQ(std::pair(finished, emptied), std::pair(3, 1));
}

TEST_F(BoardTemplate, TheCameraTakesATeamsPlaceAndCentresTheBoard) {
    const auto camera =
        Spawn<TwoStatesCamera>(R"({"position": [2, 0, 0], "engine::Camera": {}, "legacy::TwoStatesCamera":
        {"_camera": ".", "_white": {"cameraPosition": [9, 10, -10], "cameraRotation": [45, 0, 0]}}})");
    Spawn(R"({"rect": {}, "ui::Canvas": {}, "legacy::ScreenUICenter": {"rectTransform": "."}})");
    camera->SaveCurrentForBlack();
    camera->SetCameraForWhite();
    // The x of 2 is kept from the camera's own position, while y and z come from the configured
    // (9, 10, -10).
    EXPECT_EQ(camera->GetTransform().Position(), Vec3(2, 10, -10));
    camera->MoveCameraToMiddlePoint({0, 0, 3});
    EXPECT_EQ(TakeErrors("MoveCameraToMiddlePoint : No hits"), 1);

    // The box is 1 high and centred at -0.5, so its top lies at height 0 and gives the camera's
    // ray something to hit.
    Spawn(
        R"({"position": [0, -0.5, 0], "engine::BoxCollider": {"size": [20, 1, 20]}, "legacy::BoardClickCatcher": {}})");
    camera->MoveCameraToMiddlePoint({0, 0, 3});
    // Pitched 45 degrees at height 10, the view meets the ground 10 units ahead, at z 0. Bringing
    // z 3 there takes a shift of 3, from -10 to -7.
    EXPECT_NEAR(camera->GetTransform().Position().z, -7, 0.01);
    camera->SetCameraForBlack();
    EXPECT_EQ(camera->GetTransform().Position(), Vec3(2, 0, 0));
}

TEST_F(BoardTemplate, TeamsSpeedsAndQuestIds) {
    EXPECT_EQ(FigureTeamExtensions::GetTeamDirection(FigureTeamExtensions::Next(FigureTeam::White)), -1);
    EXPECT_THROW(FigureTeamExtensions::Next(FigureTeam{7}), ArgumentOutOfRangeError);

    AddFile(
        "pawn.json",
        R"({"type": "legacy::PawnDogAnimationConfig", "minMoveSpeed": 2, "maxMoveSpeed": 6, "maxCellCount": 2})");
    // A distance of 2 gives 4, halfway between the two speeds, while -1 and 9 are held to the
    // minimum of 2 and the maximum of 6.
    for (const auto& [distance, speed] : {std::pair(-1.f, 2.f), {2.f, 4.f}, {9.f, 6.f}}) {
        EXPECT_EQ(LoadAsset<PawnDogAnimationConfig>("pawn.json")->GetSpeed(distance, 2), speed);
    }

    const std::string id = QuestsEditorConstants::GenerateQuestConfigId(PrefixName::dm_, 15, 4);
    EXPECT_EQ(id, "dm_4.15");
    // The text puts the third field before the dot and the second after it. An unknown prefix
    // parses as none and a trailing letter is ignored, but a missing number or one too large for
    // 32 bits gives no id.
    const std::pair<std::string, std::optional<QuestId>> ids[] = {
        {id, QuestId{PrefixName::dm_, 15, 4}},
        {"odd1.2x", QuestId{PrefixName::none, 2, 1}},
        {"x.15", {}},
        {"", {}},
        {"9999999999.1", {}}};
    for (const auto& [text, parsed] : ids) {
        EXPECT_EQ(QuestsEditorConstants::TryParseQuestId(text), parsed) << text;
    }
    EXPECT_THROW(QuestsEditorConstants::TryParsePrefix("odd"), ArgumentError);
}

TEST_F(BoardTemplate, EachSideHasSpellsThatCanBeCastByHand) {
    const auto catalogue = LoadAsset<casting::SpellCollectionConfig>("dev/prototype/Spells.json");
    for (const FigureTeam team : EnumValues<FigureTeam>()) {
        // The file name is built from the enumerator's name, so a further team needs an asset of
        // its own.
        const auto side = LoadAsset<TeamSpellsConfig>("dev/two-player/" + EnumName(team) + "Spells.json");
        EXPECT_EQ(side->team, team);
        EXPECT_FALSE(side->spells.empty());
        for (const Ref<casting::SpellConfig>& spell : side->spells) {
            EXPECT_TRUE(catalogue->GetSpell(spell->id) == spell) << spell->displayName;
        }
    }
}

TEST_F(BoardTemplate, WhatWasNeverWrittenSaysSo) {
    const Ref<SceneObject> match =
        Spawn(R"({"legacy::CameraBehaviour": {}, "legacy::MatchStatisticsHandler": {},
        "legacy::MatchProgression": {"globalConfigs": "configs/boot/GlobalConfigs.json"}})");
    match->Get<CameraBehaviour>()->SetLocomotion(
        std::make_shared<LocalPlayerCameraLocomotion>(match->GetTransform()));
    // The locomotion runs inside the frame, so its exception arrives as a logged error. The calls
    // below are made by the test itself and throw straight to it.
    Step();
    EXPECT_EQ(TakeErrors("NotImplementedError"), 1);
    EXPECT_THROW(match->Get<MatchProgression>()->CalculateMatchProgress({}, 1), NotImplementedError);
    EXPECT_THROW(RandomPlayerDeckGenerator().GenerateDeck({}, 1, 1, 1), NotImplementedError);
    Start(match->Get<MatchStatisticsHandler>()->FinishMatch({}, {}));
    EXPECT_EQ(TakeErrors("Match is not started."), 1);
}

}  // namespace
