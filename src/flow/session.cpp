#include "flow/session.h"

int workflow = 0;
int paused = 0;
int escape = 0;
int hsRank = -1;
int saved = 0;
const char* scroller = nullptr;
int scrollidx = 0;
int scrolldx = 0;
int scrollmax = 0;
