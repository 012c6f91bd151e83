/*
 * Turns a JSON table into the `RemoteDefaults` that apply until other values replace them. Lists
 * of levels become comma-separated text, while thresholds and the interval stay numbers.
 * `ReadRemoteDefaults` does the conversion on a table it is given, and `LoadRemoteDefaults` adds
 * the file and the cache.
 */
#include "content/services/remote_defaults.h"

#include <set>
#include <string>

#include "engine/core/data_node.h"
#include "engine/scene/resources.h"
#include "services/remote/remote_controller.h"

namespace {

/// Reads lists of levels, of which no two may name the same level, into the form that remote values have.
class ExclusiveLevelLists {
public:
    // The levels 3 and 7 become "3,7", and a list without items becomes empty text. The order of
    // the list is kept.
    std::string Read(const DataNode& list) {
        std::string text;
        for (const DataNode& item : list.Items()) {
            const int level = item.Int(1);
            // `insert` reports false for a level that is already in the set, whether it came from
            // this list or from an earlier one.
            item.Require(_taken.insert(level).second, "names a level that already has such an offer");
            text += (text.empty() ? "" : ",") + std::to_string(level);
        }
        return text;
    }

private:
    // Outlives a single `Read`, which is what makes the lists exclude one another.
    std::set<int> _taken;
};

}  // namespace

RemoteDefaults ReadRemoteDefaults(const DataNode& table) {
    const DataNode before = table["popupsBeforeLevel"];
    const DataNode after = table["popupsAfterLevel"];
    // One reader for each moment at which offers appear. Level 5 may stand in a list of `before`
    // and in one of `after`, but not in two lists of `before`.
    ExclusiveLevelLists atCar, atStart, atEnd;
    // The initialisers run in the order written, so a clash is reported on the later of the two
    // lists.
    return {
        .leftBallUpgradeLevelListKey = atCar.Read(table["ballCarButtonLevels"]),
        .rightBallUpgradeActiveFromLevel = table["sideBallButtonFromLevel"].Int(1),
        .canShowGateCapacityRewardPopupAtStart = atStart.Read(before["gateCapacity"]),
        .canShowFloorRewardPopupAtStart = atStart.Read(before["floor"]),
        .canShowHoopBoostRewardPopupAtStart = atStart.Read(before["hoopBoost"]),
        .canShowCollectibleBallCapacityRewardPopupAtStart = atStart.Read(before["collectibleBallCapacity"]),
        .canShowEvolveRewardPopupAtStart = atStart.Read(before["evolve"]),
        .canShowDoubleShooterRewardPopupAtStart = atStart.Read(before["doubleShooter"]),
        .canShowArmSleeveRewardPopupAtStart = atStart.Read(before["armSleeve"]),
        .canShowSneakerRewardPopupAtStart = atStart.Read(before["sneaker"]),
        .canShowGateCapacityRewardPopupAtEnd = atEnd.Read(after["gateCapacity"]),
        .canShowFloorRewardPopupAtEnd = atEnd.Read(after["floor"]),
        .canShowHoopBoostRewardPopupAtEnd = atEnd.Read(after["hoopBoost"]),
        .canShowCollectibleBallCapacityRewardPopupAtEnd = atEnd.Read(after["collectibleBallCapacity"]),
        .canShowEvolveRewardPopupAtEnd = atEnd.Read(after["evolve"]),
        .firstLevelToShowCharacterCountRewardButton = table["shooterButtonFromLevel"].Int(1),
        .interstitialInterval = table["interstitials"]["intervalSeconds"].Float(0),
        .levelToStartInterstitial = table["interstitials"]["fromLevel"].Int(1),
    };
}

std::shared_ptr<const RemoteDefaults> LoadRemoteDefaults() {
    constexpr std::string_view Path = "tables/remote_defaults.json";
    // The path is both the file's name and the key in the cache.
    return Resources::Cached(Path, [&] { return ReadRemoteDefaults(DataNode::Load(Path)); });
}
