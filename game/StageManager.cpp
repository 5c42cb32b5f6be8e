/*
 * Holds the current stage id in memory, loaded from FilePrefs by Initialize and written back on
 * every SetStageId.
 */
#include "game/StageManager.h"

#include <limits>

#include "framework/qel/FilePrefs.h"

std::vector<OrvFramework::Fw::ManagerType> StageManager::GetInstanceTypes() {
    return {OrvFramework::Fw::ManagerType::Of<StageManager>()};
}

void StageManager::Initialize(OrvFramework::Fw::Context& /*context*/) {
    _stageId = OrvFramework::Qel::FilePrefs::GetInt(CurrentStageIdKey);
}

void StageManager::SetStageId(int stageId) {
    _stageId = stageId;
    OrvFramework::Qel::FilePrefs::SetInt(CurrentStageIdKey, _stageId);
}

void StageManager::SetNextStageId() {
    const int current = stageId();
    // At the largest int the id stays put, since adding 1 would overflow; otherwise 7 becomes 8.
    SetStageId(current == std::numeric_limits<int>::max() ? current : current + 1);
    ++stagesCleared_;
}
