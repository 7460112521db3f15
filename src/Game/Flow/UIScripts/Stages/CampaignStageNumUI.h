#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"

namespace battlefield {
class StageMiniatureCollection;
}  // namespace battlefield
namespace boot {
class StageCollectionConfig;
class StageConfig;
}  // namespace boot
namespace ui {
class Animation;
class Image;
class Slider;
class Text;
}  // namespace ui

namespace flow {

class GameLauncher;
class PlayButtonController;
class StageChestsController;
class StageLabelNumUI;
class StageMobsPreview;

/// The stage panel of the main screen: shows one stage, moves between stages, and starts the match.
class CampaignStageNumUI final : public engine::Component {
public:
    enum class ArrowDirection { Left = -1, Right = 1 };

    void Refresh();

    engine::Ref<boot::StageConfig> GetCurrentStage() const;
    /// These two give an empty link when the campaign has no such stage.
    engine::Ref<boot::StageConfig> TryGetStageByNumber(int stageNumber) const;
    engine::Ref<boot::StageConfig> TryGetNextStage(int shift) const;

    /// The completed stages and the one after them can be played.
    bool IsUnlocked(int stageNumber) const;
    /// Some locked ones can be looked at too.
    bool CanShowStage(int stageNumber) const;
    /// A completed stage on that side with a chest to collect.
    std::optional<int> NeedShowNotification(ArrowDirection direction) const;

    /// These five are for the panel's controls, and do nothing during a move.
    void GoToNextStage() { GoTo(TryGetNextStage(1), ArrowDirection::Right); }
    void GoToPreviousStage() { GoTo(TryGetNextStage(-1), ArrowDirection::Left); }
    void GoToNextNotCollectedStage() { GoToNotCollected(ArrowDirection::Right); }
    void GoToPreviousNotCollectedStage() { GoToNotCollected(ArrowDirection::Left); }
    void PlayTap();

private:
    void FirstUpdate() override { Refresh(); }
    engine::Ref<boot::StageConfig> FirstNotCompleted() const;
    void ShowWavesRecord(const boot::StageConfig& stage);
    void ShowWaysOn();
    void GoToNotCollected(ArrowDirection direction);
    void GoTo(engine::Ref<boot::StageConfig> stage, ArrowDirection direction);
    engine::Routine Move(int stageNumber, ArrowDirection direction);

    engine::Ref<StageLabelNumUI> stageLabelNumUI;
    engine::Ref<ui::Text> stageProgressText;
    engine::Ref<GameLauncher> gameLauncher;
    engine::Ref<ui::Slider> waveProgressSlider;
    engine::Ref<boot::StageCollectionConfig> stagesConfig;
    engine::Ref<engine::SceneObject> leftArrow;
    engine::Ref<engine::SceneObject> rightArrow;
    engine::Ref<PlayButtonController> playButton;
    engine::Ref<StageChestsController> stageChestController;
    engine::Ref<StageMobsPreview> stageMobsPreview;
    engine::Ref<ui::Animation> animator;
    engine::Ref<engine::SceneObject> leftNotification;
    engine::Ref<engine::SceneObject> rightNotification;
    float displayLockedStagesCount = 2;  // counts the next stage to play as one
    engine::Ref<battlefield::StageMiniatureCollection> stageMiniatureCollection;
    engine::Ref<ui::Image> miniatureImage;
    engine::Ref<engine::SceneObject> stageTypeView;
    engine::Ref<ui::Text> stageTypeText;
    std::string chapterProgressFormat = "Max waves: {0}/{1}";
    engine::RoutineHandle _moving;

    ENGINE_FIELDS(CampaignStageNumUI, stageLabelNumUI, stageProgressText, gameLauncher, waveProgressSlider,
                  stagesConfig, leftArrow, rightArrow, playButton, stageChestController, stageMobsPreview,
                  animator, leftNotification, rightNotification, displayLockedStagesCount,
                  stageMiniatureCollection, miniatureImage, stageTypeView, stageTypeText,
                  chapterProgressFormat)
};

}  // namespace flow
