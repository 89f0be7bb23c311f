// The browser's keys as SDL 1.2 key symbols. A key event of the page names
// the physical key (KeyboardEvent.code, "KeyA", "ArrowLeft", "ControlLeft"),
// which maps to the symbol the desktop game sees for that key on a US
// layout, so the default controls and the remapping work as on the desktop.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The SDL key symbol of a KeyboardEvent.code; 0 (SDLK_UNKNOWN) for a key
// the table does not hold or a null code.
int webKeySym(const char* code);

#ifdef __cplusplus
}
#endif
