#pragma once

// Registers the play's components (pickup, player, areas, ride effects, container, water
// cleaning, play screen) with the engine, and the operations of theirs that event lists call.
void RegisterPlayComponents();
