// Pictures from the graphics archive in the format of screen, and the few
// drawing primitives everything else is drawn with.
#pragma once
#include <SDL.h>

// The image "name" (entry name.bmp) converted to screen's format, keyed with
// (r, g, b) when useKey is set. Never null: a missing entry stops the game
// with "Error loading gfx file", an undecodable one is dumped to fuu.xxx and
// stops it with "Unable to load bitmap".
SDL_Surface* loadGFX(const char* name, int useKey, int r, int g, int b);
// The BMP picture in size bytes at data converted as loadGFX converts it,
// or null when it does not decode.
SDL_Surface* decodeGFX(const unsigned char* data, long size, int useKey, int r, int g, int b);
// Makes (r, g, b) the transparent colour; a 2-byte image without any pixel
// of that colour loses its key instead. The key's spans are taken from the
// pixels now: draw into an image before keying it, and release a keyed
// image with freeSurface.
void setColorKey(SDL_Surface* image, int r, int g, int b);
// Draws all of image onto dst with its top-left corner at (x, y).
void blitImage(SDL_Surface* image, int x, int y, SDL_Surface* dst);
// SDL_UpperBlit: the same pixels and the same rectangle written back.
int blitSurface(SDL_Surface* src, SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect);
// Fills a rectangle of dst with a pixel value.
void fillRect(SDL_Surface* dst, int x, int y, int w, int h, Uint32 colour);
// A new all-black w x h image in screen's format, colour-keyed if asked.
SDL_Surface* createImage(int w, int h, bool keyed);
// Halves the brightness of the game area (rows 0 to 191) of screen: the
// same pixels as blitting black over it at alpha 128 gives; a screen that
// cannot be locked is left as it is.
void darken();

// Releases an image and what setColorKey kept of it; null is allowed.
void freeSurface(SDL_Surface* image);
