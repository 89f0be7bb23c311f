// A fake millisecond clock for the clock seam: ticks advance only when a
// test or a delay says so, and every delay is recorded.
#pragma once
#include <vector>

#include "sys/clock.h"

namespace fakeclock {
inline unsigned now = 0;
inline std::vector<unsigned> delays;       // every clockDelay request

inline unsigned ticks() { return now; }
// A delay of 0 is a yield; on a real clock time passes meanwhile.
inline void delay(unsigned ms) {
    delays.push_back(ms);
    now += ms ? ms : 1;
}
inline void install(unsigned start = 1000) {
    now = start;
    delays.clear();
    clockTicks = ticks;
    clockDelay = delay;
}
}  // namespace fakeclock
