/* The joystick of the browser build: always one, the first pad the
   browser's Gamepad interface reports (browsers show a pad only after one
   of its buttons is pressed, long after the game opened its joystick).
   Without a pad it rests centred. Only changes become events. */
#include <emscripten.h>

#include "SDL_config.h"
#include "SDL_events.h"
#include "SDL_joystick.h"
#include "SDL_sysjoystick.h"
#include "SDL_joystick_c.h"
#include "pad.h"

/* The first pad's buttons (pressed 0/1) and axes; 0 when no pad is there. */
EM_JS(int, webReadPad, (int *buttons, int nbuttons, double *axes, int naxes), {
    return Module.g3web.readPad(buttons >> 2, nbuttons, axes >> 3, naxes);
});

int SDL_SYS_JoystickInit(void) { return 1; }

const char *SDL_SYS_JoystickName(int index) { return index == 0 ? "Browser gamepad" : NULL; }

int SDL_SYS_JoystickOpen(SDL_Joystick *joystick)
{
    joystick->nbuttons = WEB_JOY_BUTTONS;
    joystick->naxes = WEB_PAD_AXES;
    joystick->nhats = 1;
    return 0;
}

void SDL_SYS_JoystickUpdate(SDL_Joystick *joystick)
{
    int pressed[WEB_PAD_BUTTONS] = {0};
    double axes[WEB_PAD_AXES] = {0};
    int i, hat;
    webReadPad(pressed, WEB_PAD_BUTTONS, axes, WEB_PAD_AXES);
    for (i = 0; i < WEB_PAD_BUTTONS; i++) {
        int button = webPadButton(i);
        Uint8 state = pressed[i] ? SDL_PRESSED : SDL_RELEASED;
        if (button >= 0 && joystick->buttons[button] != state) SDL_PrivateJoystickButton(joystick, button, state);
    }
    hat = webPadHat(pressed[12], pressed[13], pressed[14], pressed[15]);
    if (joystick->hats[0] != hat) SDL_PrivateJoystickHat(joystick, 0, hat);
    for (i = 0; i < WEB_PAD_AXES; i++) {
        Sint16 value = webPadAxis(axes[i]);
        if (joystick->axes[i] != value) SDL_PrivateJoystickAxis(joystick, i, value);
    }
}

void SDL_SYS_JoystickClose(SDL_Joystick *joystick) {}

void SDL_SYS_JoystickQuit(void) {}
