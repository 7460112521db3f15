#pragma once

#include "Engine/Scene/Component.h"

namespace boot {
class StageConfig;
}  // namespace boot
namespace common {
class RectTransformSizer;
}  // namespace common
namespace ui {
class Container;
class ScrollView;
}  // namespace ui

namespace flow {

class CampaignStageNumUI;
class EnemyInfoList;
class StageLabelNumUI;
class StageRewardsList;

/// The window that tells what a stage pays and which enemies it brings.
class StageInfoPopUp final : public engine::Component {
public:
    void OpenSetUp(const boot::StageConfig& stageConfig);
    void Close();

private:
    engine::Routine FitContent();

    engine::Ref<EnemyInfoList> enemyInfoList;
    engine::Ref<StageLabelNumUI> stageLabelNumUI;
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<StageRewardsList> stageRewardsList;
    engine::Ref<engine::RectTransform> layoutGroup;
    engine::Ref<common::RectTransformSizer>
        rectTransformSizer;  // gives the enemies the room that the rewards leave
    engine::Ref<ui::ScrollView> scrollView;

    ENGINE_FIELDS(StageInfoPopUp, enemyInfoList, stageLabelNumUI, uiContainer, stageRewardsList, layoutGroup,
                  rectTransformSizer, scrollView)
};

/// Opens the window for the stage that is selected; bind a button to it.
class StageInfoPopUpOpener final : public engine::Component {
public:
    void OpenTap();

private:
    engine::Ref<CampaignStageNumUI> campaignStageNumUI;
    engine::Ref<StageInfoPopUp> stageInfoPopUp;

    ENGINE_FIELDS(StageInfoPopUpOpener, campaignStageNumUI, stageInfoPopUp)
};

}  // namespace flow
