// Spectra of sound for the music and effect figures: a radix-2 FFT and the
// power of a frame of samples bin by bin (header only, shared by the music
// renderer's figures and the loudness test).
#pragma once
#include <cmath>
#include <complex>
#include <utility>
#include <vector>

// In place; the size must be a power of two.
inline void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; i++) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> step = std::polar(1.0, -2.0 * M_PI / (double)len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; k++, w *= step) {
                std::complex<double> u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

// Power of bins 0..n/2 of n samples (n a power of two), under a Hann
// window when hann is set; a full-scale sine of bin k gives about n*n/16
// in its bin with the window, n*n/4 without.
inline std::vector<double> powerSpectrum(const float* x, size_t n, bool hann = true) {
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < n; i++) a[i] = x[i] * (hann ? 0.5 - 0.5 * std::cos(2.0 * M_PI * (double)i / (double)n) : 1.0);
    fft(a);
    std::vector<double> p(n / 2 + 1);
    for (size_t k = 0; k <= n / 2; k++) p[k] = std::norm(a[k]);
    return p;
}

// The bin of frequency hz in an n-point spectrum at rate samples a second.
inline size_t binOf(double hz, size_t n, int rate) { return (size_t)std::lround(hz * (double)n / rate); }
