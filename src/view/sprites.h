// Sprites: the figure, the monsters, the moving platforms, the moving
// blocks, the mine's explosion and the figure's death sequences, each a
// block image chosen from its record alone and drawn at its position.
#pragma once
#include <array>

#include "world/anims.h"
#include "world/figure.h"
#include "world/monsters.h"
#include "world/platforms.h"

// Frame tables of the masky and the wingedeye (block ids).
constexpr std::array<int, 4> blobbas = {9, 10, 11, 10};
constexpr std::array<int, 4> bat = {33, 57, 34, 57};

// Block id showing the monster now; -1 for nothing (free slot, blink off).
int monsterImage(const Monster* m);
// Block id of the moving block, explosion or death picture of the slot;
// -1 for nothing (free slot, a kind that only rewrites the map, a step
// beyond the end of its table).
int animationImage(const Anim* slot);

// Draws block id at world (x, y) onto screen, left of the view by step;
// nothing when it lies wholly outside the view.
void drawSprite(int x, int y, int id);
// The figure's own sprite while it is active and has no death animation.
void drawFigure(const Figure* figure);
// The monster's image at its position; nothing for a free slot.
void drawMonster(const Monster* m);
// Every platform looks the same.
void drawPlatform(const Platform* p);
// The slot's picture; a moving block first redraws the two cells it moves
// between from the underlay, so the working map's placeholder never shows.
void drawAnimation(const Anim* slot);
// drawMonster over the 32 slots of monst, in index order.
void drawMonsters();
// drawPlatform over the first pcount platforms, in index order.
void drawPlatforms();
// drawAnimation over the 16 slots of aos, in index order.
void drawAnimations();
