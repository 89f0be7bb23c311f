// One measured call for the instruction counters. Under callgrind
// (--collect-atstart=no) the call alone is collected and dumped under its
// name. Under qemu with bench/arm/count-plugin.c the calls of bench_mark()
// on either side of it delimit it, and its name goes to standard output,
// one a line, in the order of the plugin's counts. With G3_BENCH_SHORT set
// (a run that only shows the commands work) each name is counted once and
// its later calls are skipped.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else   // a cross build: the target has no valgrind
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(what)
#endif

extern "C" __attribute__((noinline, used)) inline void bench_mark() { asm volatile(""); }

inline bool probeSkips(const char* what) {
    static const bool once = getenv("G3_BENCH_SHORT") != nullptr;
    static std::set<std::string> counted;
    return once && !counted.insert(what).second;
}

template <class Fn>
void probe(const char* what, Fn fn) {
    if (probeSkips(what)) return;
    bench_mark();
    CALLGRIND_TOGGLE_COLLECT;
    fn();
    CALLGRIND_TOGGLE_COLLECT;
    bench_mark();
    CALLGRIND_DUMP_STATS_AT(what);
    puts(what);
}
