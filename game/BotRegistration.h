#pragma once

// Registers the stage bot with the engine, so that a file or a clone may name it. The shipped
// scenes do not use it; a run with the bot adds it to the player from code.
void RegisterBotComponents();
