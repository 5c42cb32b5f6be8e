#pragma once

// Registers every component of the game with the engine, so that scene and template files can
// name them.
void RegisterGameComponents();
