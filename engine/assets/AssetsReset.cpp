/*
 * Clears the database's index first, then the cache of shared assets.
 */
#include "engine/assets/AssetsReset.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetRef.h"

namespace engine {

void ResetAssetsState() {
    AssetDatabase::Reset();
    Assets::Reset();
}

}  // namespace engine
