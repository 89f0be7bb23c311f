// Speed of the three doubling scalers at 2 and 3 bytes a pixel on a
// game-like 320x240 picture, each beside a memcpy of the 614400
// destination bytes measured in the same run.
//   bench_scalers                     Google Benchmark, with ratios to memcpy
//   bench_scalers --once NAME BYTES   one call of one scaler (for callgrind)
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "gfx/scalers.h"
#include "gfx/video.h"

namespace {

constexpr int DST_BYTES = 614400;

// Sky in bands, a background of hills, a ground of 16x16 tiles, a few
// sprites and a status line of text: the mix of flat areas and edges that
// a frame of play has.
struct Frame {
    int bytes, srcPitch, dstPitch;
    std::vector<uint8_t> src, dst, work;
    explicit Frame(int b) : bytes(b), srcPitch(SRC_W * b), dstPitch(640 * b) {
        src.resize((size_t)srcPitch * SRC_H);
        dst.resize((size_t)dstPitch * 480);
        work.resize(AABUF_SIZE);
        for (int y = 0; y < SRC_H; y++)
            for (int x = 0; x < SRC_W; x++) put(x, y, colourAt(x, y));
    }
    uint32_t rgb(int r, int g, int b) const {
        return bytes == 2 ? (uint32_t)((r >> 3) << 11 | (g >> 2) << 5 | (b >> 3)) : (uint32_t)(r << 16 | g << 8 | b);
    }
    uint32_t colourAt(int x, int y) const {
        if (y >= 192) {   // status bar: black with text
            bool ink = y >= 200 && y < 208 && x % 8 < 6 && ((x / 8 * 7 + y) % 5 < 3);
            return ink ? rgb(255, 255, 255) : rgb(0, 0, 0);
        }
        int tileX = x % 16, tileY = y % 16;
        if (y >= 160 || (y >= 112 && x >= 96 && x < 160)) {   // ground and a ledge of tiles
            if (tileY == 0) return rgb(60, 200, 60);
            if (tileX == 0 || tileY == 15) return rgb(40, 24, 8);
            return ((tileX * 3 + tileY * 5) % 11 == 0) ? rgb(150, 100, 50) : rgb(120, 80, 40);
        }
        int sx = x - 200, sy = y - 144;   // a sprite
        if (sx >= 0 && sx < 16 && sy >= 0 && sy < 16 && (sx - 8) * (sx - 8) + (sy - 8) * (sy - 8) < 50)
            return (sx + sy) % 4 ? rgb(250, 220, 40) : rgb(20, 20, 20);
        int hill = 120 + (x * 7 % 64 < 32 ? x * 7 % 32 : 32 - x * 7 % 32);
        if (y > hill) return rgb(40, 90, 60);
        return rgb(80, 120, 200 + y / 8 % 2 * 20);   // banded sky
    }
    void put(int x, int y, uint32_t v) {
        uint8_t* p = &src[(size_t)y * srcPitch + x * bytes];
        for (int i = 0; i < bytes; i++) p[i] = (uint8_t)(v >> (8 * i));
    }
    uint32_t mask() const { return bytes == 2 ? channelLowBitMask(11, 5, 0, 2) : channelLowBitMask(16, 8, 0, 3); }
};

void runScaler(Frame& f, const std::string& name) {
    if (name == "zoom2")
        zoom2Pixels(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
    else if (name == "scale2x")
        scale2xPixels(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
    else
        antiAlias2Pixels(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes, f.mask(), f.work.data());
}

void BM_memcpy(benchmark::State& state) {
    std::vector<uint8_t> a(DST_BYTES, 1), b(DST_BYTES);
    for (auto _ : state) {
        memcpy(b.data(), a.data(), DST_BYTES);
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}

void BM_scaler(benchmark::State& state, const char* name, int bytes) {
    Frame f(bytes);
    for (auto _ : state) {
        runScaler(f, name);
        benchmark::DoNotOptimize(f.dst.data());
        benchmark::ClobberMemory();
    }
}

// Prints each scaler's median time as a ratio to the memcpy of the same run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.aggregate_name == "median" || (r.aggregate_name.empty() && !r.run_type)) times[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double base = times["BM_memcpy"];
        if (base <= 0) return;
        printf("\nratio to memcpy of 614400 bytes (median of the runs):\n");
        for (auto& [name, t] : times)
            if (name != "BM_memcpy") printf("  %-22s %5.2fx\n", name.c_str(), t / base);
    }

private:
    std::map<std::string, double> times;
};

}  // namespace

BENCHMARK(BM_memcpy)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_scaler, zoom2_16, "zoom2", 2)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_scaler, scale2x_16, "scale2x", 2)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_scaler, smooth_16, "smooth", 2)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_scaler, zoom2_24, "zoom2", 3)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_scaler, scale2x_24, "scale2x", 3)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_scaler, smooth_24, "smooth", 3)->Repetitions(9)->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "--once") == 0) {
        Frame f(atoi(argv[3]));
        runScaler(f, argv[2]);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
