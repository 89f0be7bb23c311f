// Speed of the three doubling scalers at 2 and 3 bytes a pixel, on every
// path this processor runs, as a ratio to a copy of the 614400
// destination bytes. Copy and scalers are timed the same way, one call
// per sample, taking turns round after round; the median of each counts.
//   bench_scalers                     the ratios, one line per scaler, size and path
//   bench_scalers --once NAME BYTES   one call of one scaler (for callgrind;
//                                     G3_SIMD picks the path)
//   bench_scalers --paths             the names of the paths
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "picture.h"

namespace {

constexpr int DST_BYTES = 614400;
constexpr int ROUNDS = 41;
const char* const SCALERS[] = {"zoom2", "scale2x", "smooth"};

void runScaler(Frame& f, const std::string& name) {
    if (name == "zoom2")
        zoom2Pixels(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
    else if (name == "scale2x")
        scale2xPixels(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes);
    else
        antiAlias2Pixels(f.src.data(), f.srcPitch, f.dst.data(), f.dstPitch, f.bytes, f.mask(), f.work.data());
}

struct Item {
    std::string scaler;   // empty for the copy
    int bytes, path;
    std::vector<double> ns;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "--once") == 0) {
        Frame f(atoi(argv[3]));
        runScaler(f, argv[2]);
        return 0;
    }
    if (argc == 2 && strcmp(argv[1], "--paths") == 0) {
        for (int path = 0; path < scalerPathCount(); path++) printf("%s\n", scalerPathName(path));
        return 0;
    }
    Frame frames[2] = {Frame(2), Frame(3)};
    std::vector<uint8_t> from(DST_BYTES, 1), to(DST_BYTES);
    std::vector<Item> items = {{"", 0, 0, {}}};
    for (int bytes = 2; bytes <= 3; bytes++)
        for (const char* s : SCALERS)
            for (int path = 0; path < scalerPathCount(); path++) items.push_back({s, bytes, path, {}});
    int was = scalerPath();
    for (int round = 0; round < ROUNDS; round++)
        for (Item& it : items) {
            if (!it.scaler.empty()) useScalerPath(it.path);
            auto t0 = std::chrono::steady_clock::now();
            if (it.scaler.empty())
                memcpy(to.data(), from.data(), DST_BYTES);
            else
                runScaler(frames[it.bytes - 2], it.scaler);
            auto t1 = std::chrono::steady_clock::now();
            it.ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
            if (to[DST_BYTES / 2] != 1) return 1;
        }
    useScalerPath(was);
    double copy = median(items[0].ns);
    printf("%-8s %-5s %-9s %9s %s\n", "scaler", "bytes", "path", "time/copy", "(copy of 614400 bytes: median us)");
    printf("%-8s %-5s %-9s %9s %.1f\n", "copy", "-", "-", "1.00", copy / 1000);
    for (size_t i = 1; i < items.size(); i++)
        printf("%-8s %-5d %-9s %9.2f\n", items[i].scaler.c_str(), items[i].bytes, scalerPathName(items[i].path),
               median(items[i].ns) / copy);
    return 0;
}
