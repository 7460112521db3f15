/*
 * Brings the pages of the tasks window to life and keeps them current. The start waits for the
 * services, builds the pages, lets the manager process the tasks, and only then draws and starts
 * the timer. Each tick hands the pages their time left, and a period that has run out leads to a
 * manager refresh and rebuilt pages.
 */
#include "Game/Quests/View/PlayerTasksController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Game/Quests/PlayerTaskManager.h"
#include "Game/Rewards/RewardProcessor.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/RewardSource.h"

namespace quests {

ENGINE_REGISTER(PlayerTasksController, &PlayerTasksController::Close)

void PlayerTasksController::Close() {
    container->Hide();
}

void PlayerTasksController::WhenCreated() {
    _timer.OnTick.Subscribe(this, &PlayerTasksController::OnTick);
    PlayerTaskManager::Instance()->AddListener(this);
}

void PlayerTasksController::WhenDestroyed() {
    // The manager may already be gone when the scene is torn down, and the pages are then not
    // disposed from here.
    if (PlayerTaskManager::Instance()) {
        for (const auto& page : playerTasksViews) {
            page->Dispose();
        }
    }
}

engine::Routine PlayerTasksController::OnNeedToForceCollect(PlayerTask task) {
    const rewards::RewardList all = rewardService->CreateRewards(task.RewardData());
    // A task without rewards ends the routine at once; otherwise it ends only after the collection
    // has finished.
    if (!all.empty()) {
        co_await rewardService->RewardProcessor()->CollectAndSave(all, rewards::RewardSource::PlayerTasks);
    }
}

engine::Routine PlayerTasksController::Initialize() {
    const engine::Ref<PlayerTaskManager> manager = PlayerTaskManager::Instance();
    // The reward service too, so that the pass sees the level that the last match has earned.
    co_await engine::Until([&] { return !manager->IsRefreshing() && rewardService->IsReady(); });
    // Built before the pass, because a task completed during it can reach the pages through
    // OnTaskComplete and Refresh.
    InitializePages();
    co_await manager->Start(manager->ProcessTasks());
    Refresh();
    _timer.Restart();
}

engine::Routine PlayerTasksController::RefreshSections() {
    // Stopped before the first wait, so that no tick finds the old period still over and starts a
    // second refresh. It restarts once the pages are drawn again.
    _timer.Stop();
    const engine::Ref<PlayerTaskManager> manager = PlayerTaskManager::Instance();
    co_await manager->Start(manager->Refresh());
    InitializePages();
    Refresh();
    _timer.Restart();
}

void PlayerTasksController::InitializePages() {
    for (const auto& page : playerTasksViews) {
        page->Initialize();
    }
}

void PlayerTasksController::Refresh() {
    for (const auto& page : playerTasksViews) {
        page->Refresh();
    }
}

void PlayerTasksController::OnTick() {
    // One flag for all pages: when the daily and weekly periods end together, a single refresh
    // serves both. Exactly 0 milliseconds left already counts as over.
    bool isAnyOver = false;
    for (const auto& page : playerTasksViews) {
        if (const std::optional<int64_t> finish = page->GetFinishDateTime()) {
            const std::chrono::milliseconds left = PlayerTaskManager::GetTimeLeft(*finish);
            page->SetTimeLeft(left);
            isAnyOver |= left.count() <= 0;
        }
    }
    if (isAnyOver) {
        Start(RefreshSections());
    }
}

}  // namespace quests
