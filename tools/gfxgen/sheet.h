// The block image sheet "blocks": 240 cells of 16x16, id i at
// (16 * (i % 20), 16 * (i / 20)). Cells come from the pixel-art tiles or are
// drawn by the generator; each id has exactly one source.
#pragma once
#include "cells.h"

// Scenery, water and the level's furniture drawn by program (scenery.cpp).
void drawScenery(Sheet& sheet);
// The passable backdrops of the levels' looks, one file each.
void drawHedges(Sheet& sheet);  // hedges.cpp: the hedge garden
void drawTemple(Sheet& sheet);  // temple.cpp: the temple ruins
void drawRoots(Sheet& sheet);   // roots.cpp: the woods
void drawPipes(Sheet& sheet);   // pipes.cpp: the works
// Block frames, deaths and the explosion, made from the cells they animate (effects.cpp).
void drawEffects(Sheet& sheet);

// The whole sheet from the pixel-art tiles; false with every problem in err
// when an id the game needs is missing or an id has two sources.
bool buildBlocks(const ArtSet& art, Image& out, std::string& err);
// The ice caves' walls (icecaves.cpp).
void drawIceCaves(Sheet& sheet);
// The rainbow vaults' walls and windows (vaults.cpp).
void drawVaults(Sheet& sheet);
// The indoor levels' back walls and the lift shafts (halls.cpp).
void drawHalls(Sheet& sheet);
// The deep's sea stone and grotto wall (deep.cpp).
void drawDeep(Sheet& sheet);
// The summit's granite, snow, turf and stepping stones (summit.cpp).
void drawSummit(Sheet& sheet);
