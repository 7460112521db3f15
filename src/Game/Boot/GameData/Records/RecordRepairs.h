#pragma once

#include <string>
#include <vector>

namespace boot {

class GameDataService;
struct AdvertisingData;
struct CardsProgressionsData;
struct GearProgressionsData;
struct InventoryData;
struct PlayerData;
struct PlayerProgressData;
struct PlayerResourcesData;
struct PlayerStatisticsData;
struct PlayerTasksData;
struct ProductsData;
struct StageProgressData;
struct TowerMetaProgressData;

/// What the values of a loaded record may be. A stored text can read well and still hold what cannot be
/// true: an enum number without a name, an id that no table knows, a number out of its range, a map without
/// an entry that the game needs. Each `Mend` puts such values right in place, narrowly, and returns one note
/// per repair. Every enum member is checked through the field lists; the rules here add the rest.
class RecordRepairs {
public:
    /// The tables must be loaded. The deck spans records: the progress record and the cards are mended
    /// before the player record, whose deck they bound, and the progress record again after it, since its
    /// slots must show the deck.
    explicit RecordRepairs(const GameDataService& service) : _service(service) {}

    std::vector<std::string> Mend(PlayerData& data) const;
    std::vector<std::string> Mend(PlayerProgressData& data) const;
    std::vector<std::string> Mend(PlayerStatisticsData& data) const;
    std::vector<std::string> Mend(PlayerResourcesData& data) const;
    std::vector<std::string> Mend(CardsProgressionsData& data) const;
    std::vector<std::string> Mend(ProductsData& data) const;
    std::vector<std::string> Mend(PlayerTasksData& data) const;
    std::vector<std::string> Mend(AdvertisingData& data) const;
    std::vector<std::string> Mend(GearProgressionsData& data) const;
    std::vector<std::string> Mend(InventoryData& data) const;
    std::vector<std::string> Mend(StageProgressData& data) const;
    std::vector<std::string> Mend(TowerMetaProgressData& data) const;

private:
    const GameDataService& _service;
};

}  // namespace boot
