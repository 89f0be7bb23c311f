// The table of physical keys: letters, digits and the keypad are filled in
// by rule, everything else is listed.
#include "keys.h"

#include <SDL_keysym.h>

#include <cstring>

namespace {

// One listed key: the browser's exact code string and the symbol returned for it.
struct Key {
    const char* code;
    SDLKey sym;
};

// Holds the codes that follow no numbered or lettered run. Order does not matter, since each code
// appears once and is compared whole.
constexpr Key NAMED[] = {
    {"ArrowUp", SDLK_UP},         {"ArrowDown", SDLK_DOWN},          {"ArrowLeft", SDLK_LEFT},
    {"ArrowRight", SDLK_RIGHT},   {"Enter", SDLK_RETURN},            {"NumpadEnter", SDLK_KP_ENTER},
    {"Escape", SDLK_ESCAPE},      {"Space", SDLK_SPACE},             {"Tab", SDLK_TAB},
    {"Backspace", SDLK_BACKSPACE}, {"ShiftLeft", SDLK_LSHIFT},       {"ShiftRight", SDLK_RSHIFT},
    {"ControlLeft", SDLK_LCTRL},  {"ControlRight", SDLK_RCTRL},      {"AltLeft", SDLK_LALT},
    {"AltRight", SDLK_RALT},      {"MetaLeft", SDLK_LSUPER},         {"MetaRight", SDLK_RSUPER},
    {"CapsLock", SDLK_CAPSLOCK},  {"Insert", SDLK_INSERT},           {"Delete", SDLK_DELETE},
    {"Home", SDLK_HOME},          {"End", SDLK_END},                 {"PageUp", SDLK_PAGEUP},
    {"PageDown", SDLK_PAGEDOWN},  {"Minus", SDLK_MINUS},             {"Equal", SDLK_EQUALS},
    {"BracketLeft", SDLK_LEFTBRACKET}, {"BracketRight", SDLK_RIGHTBRACKET}, {"Backslash", SDLK_BACKSLASH},
    {"Semicolon", SDLK_SEMICOLON}, {"Quote", SDLK_QUOTE},            {"Backquote", SDLK_BACKQUOTE},
    {"Comma", SDLK_COMMA},        {"Period", SDLK_PERIOD},           {"Slash", SDLK_SLASH},
    {"NumpadAdd", SDLK_KP_PLUS},  {"NumpadSubtract", SDLK_KP_MINUS}, {"NumpadMultiply", SDLK_KP_MULTIPLY},
    {"NumpadDivide", SDLK_KP_DIVIDE}, {"NumpadDecimal", SDLK_KP_PERIOD}, {"NumLock", SDLK_NUMLOCK},
    {"ScrollLock", SDLK_SCROLLOCK}, {"Pause", SDLK_PAUSE},           {"PrintScreen", SDLK_PRINT},
    {"ContextMenu", SDLK_MENU},
};

// "PREFIXc" with c one character from first to last: the symbol base + c - first.
int byRule(const char* code, const char* prefix, char first, char last, int base) {
    size_t n = strlen(prefix);
    // A matching prefix means code has at least n characters, so code[n] is at worst the
    // terminator, which lies below first and ends the test before code[n + 1] is read. That last
    // check refuses longer names such as "KeyAB".
    if (strncmp(code, prefix, n) != 0 || code[n] < first || code[n] > last || code[n + 1]) return 0;
    // Needs the symbols of the run to be consecutive: "Numpad7" gives SDLK_KP0 + 7.
    return base + code[n] - first;
}

// "F1" to "F15".
int functionKey(const char* code) {
    // A first digit of 1 to 9 refuses "F", "F0" and "F05".
    if (code[0] != 'F' || code[1] < '1' || code[1] > '9') return 0;
    int n = code[1] - '0';
    if (code[2]) {
        if (code[2] < '0' || code[2] > '9' || code[3]) return 0;
        // For "F12", n goes from 1 to 10 * 1 + 2 = 12.
        n = 10 * n + code[2] - '0';
    }
    // "F16" to "F99" parse as numbers but have no symbol here, so they end as 0.
    return n <= 15 ? SDLK_F1 + n - 1 : 0;
}

}   // namespace

int webKeySym(const char* code) {
    if (!code) return SDLK_UNKNOWN;
    for (const Key& k : NAMED)
        if (strcmp(code, k.code) == 0) return k.sym;
    // 0 means no match, so each failed rule falls through to the next; this works because no base
    // symbol is 0.
    if (int sym = byRule(code, "Key", 'A', 'Z', SDLK_a)) return sym;
    if (int sym = byRule(code, "Digit", '0', '9', SDLK_0)) return sym;
    if (int sym = byRule(code, "Numpad", '0', '9', SDLK_KP0)) return sym;
    if (int sym = functionKey(code)) return sym;
    return SDLK_UNKNOWN;
}
