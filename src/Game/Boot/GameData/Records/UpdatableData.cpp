/*
 * Turns records into JSON text and passes them to their persister, either as a copy for a routine
 * or directly. Both ways of saving need SetDataPersister to have been called first. The JSON code
 * is a template that is compiled here for each listed record.
 */
#include "Game/Boot/GameData/Records/UpdatableData.h"

#include "Engine/Core/Checked.h"
#include "Game/Boot/GameData/Records/AdvertisingData.h"
#include "Game/Boot/GameData/Records/CardsProgressionsData.h"
#include "Game/Boot/GameData/Records/GearProgressionsData.h"
#include "Game/Boot/GameData/Records/InventoryData.h"
#include "Game/Boot/GameData/Records/PlayerData.h"
#include "Game/Boot/GameData/Records/PlayerProgressData.h"
#include "Game/Boot/GameData/Records/PlayerResourcesData.h"
#include "Game/Boot/GameData/Records/PlayerStatisticsData.h"
#include "Game/Boot/GameData/Records/PlayerTasksData.h"
#include "Game/Boot/GameData/Records/ProductsData.h"
#include "Game/Boot/GameData/Records/StageProgressData.h"
#include "Game/Boot/GameData/Records/TowerMetaProgressData.h"
#include "Game/Boot/GameData/Storage/DataPersister.h"

namespace boot {

engine::Routine UpdatableData::SaveRoutine() const {
    // This is a plain function and not a coroutine, so the snapshot is taken during the call;
    // later changes to the record miss this save.
    return engine::Require(_persister, "dataPersister").SaveToPrefsRoutine(Snapshot());
}

void UpdatableData::SaveSync() const {
    engine::Require(_persister, "dataPersister").SaveToPrefs(*this);
}

template <class T>
std::string SavedRecord<T>::ToJsonText() const {
    // The cast is valid because T itself derives from SavedRecord<T>, and it lets ToJson see T's
    // field list.
    return engine::ToJson(static_cast<const T&>(*this)).Dump();
}

// The body of ToJsonText is visible only here, so a record missing from this list would fail to
// link.
template class SavedRecord<AdvertisingData>;
template class SavedRecord<CardsProgressionsData>;
template class SavedRecord<GearProgressionsData>;
template class SavedRecord<InventoryData>;
template class SavedRecord<PlayerData>;
template class SavedRecord<PlayerProgressData>;
template class SavedRecord<PlayerResourcesData>;
template class SavedRecord<PlayerStatisticsData>;
template class SavedRecord<PlayerTasksData>;
template class SavedRecord<ProductsData>;
template class SavedRecord<StageProgressData>;
template class SavedRecord<TowerMetaProgressData>;

}  // namespace boot
