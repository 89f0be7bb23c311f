// One measured call for the instruction counters. Under callgrind
// (--collect-atstart=no) the call alone is collected and dumped under its
// name. Under qemu with bench/arm/count-plugin.c the calls of bench_mark()
// on either side of it delimit it, and its name goes to standard output,
// one a line, in the order of the plugin's counts.
#pragma once
#include <cstdio>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else   // a cross build: the target has no valgrind
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(what)
#endif

extern "C" __attribute__((noinline, used)) inline void bench_mark() { asm volatile(""); }

template <class Fn>
void probe(const char* what, Fn fn) {
    bench_mark();
    CALLGRIND_TOGGLE_COLLECT;
    fn();
    CALLGRIND_TOGGLE_COLLECT;
    bench_mark();
    CALLGRIND_DUMP_STATS_AT(what);
    puts(what);
}
