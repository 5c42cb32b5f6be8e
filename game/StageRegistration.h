#pragma once

// Registers the stage's components (progress, movement, spawning, camera areas, converter)
// with the engine, so that scene and template files can name them.
void RegisterStageComponents();
