#include "flow/session.h"

int workflow = 0;
int paused = 0;
int escape = 0;
int hsRank = -1;
int saved = 0;
