#include "game/WaterCrossFade.h"

#include "engine/assets/AssetRef.h"
#include "engine/core/Fields.h"

void WaterCrossFade::SetRate(float value) {
    _rate = value;
    ApplyRate();
}

void WaterCrossFade::ApplyRate() {
    if (_MaterialA != nullptr && _MaterialA->HasProperty(kBlendPropertyA)) {
        _MaterialA->SetFloat(kBlendPropertyA, _rate);
    }
    if (_MaterialB != nullptr && _MaterialB->HasProperty(kBlendPropertyB)) {
        _MaterialB->SetFloat(kBlendPropertyB, 1.0f - _rate);
    }
}

void WaterCrossFade::Fields(engine::FieldVisitor& v) {
    v("_MaterialA", _MaterialA);
    v("_MaterialB", _MaterialB);
    v("_rate", _rate);
}
