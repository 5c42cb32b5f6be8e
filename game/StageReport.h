#pragma once

#include <nlohmann/json.hpp>

// The run report's `stage` section: the stage being played and where its play stands.
// {stageId, template, stagesCleared, money, grade, carried, litterLeft, cleanRate, resultShown}
nlohmann::json StageReport();
