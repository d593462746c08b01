// Reduction of a huge extended argument by pi/4 (Payne-Hanek).
//
// 4x/pi is summed from products of the argument's two 32-bit halves with 31-bit chunks of 4/pi, each product
// exact in a 64-bit significand. The chunk index follows from the exponent alone: the products that only
// contribute multiples of 8 to 4x/pi are left out, so the sums stay within the significand and only q mod 8
// and the fraction survive. The fraction times pi/4 (two pieces) is the remainder.
#include "scalar/extended.h"

namespace zeq {

constinit const ld __4onpi_31l[544] = {
#include "scalar/tables/four_over_pi_31.inc"
};

namespace {

constexpr double _SCALE = f64(0x3260000000000000);  // 2^-217
constexpr double _TWO_12H = 0x1.8p12;               // 6144
constexpr double zero_none[2] = {0.0, -1.0};
constexpr double _pi04_2d[2] = {
    f64(0x3FE921FB54400000),  // pi/4, 31-bit head
    f64(0x3DC0B4611A626331),  // pi/4 - head, to 2^-89
};

}  // namespace

// The callers pass x >= 2^30 (finite): only the table branch is built.
std::int32_t own_zeqs_reduce_pi04l(ld x, std::int32_t k, double* r) {
    const ld* T = __4onpi_31l;
    const ld xs = x * _SCALE;
    const ld H = cleared(xs, 32);
    const ld L = xs - H;
    const int e = exponent_field(x);
    int j = (e - 16417) / 31;
    const int m = e - 16417 - 31 * j;
    ld s0 = 0, e0 = 0;
    if (m >= 17) {  // the leading terms would pass 2^52: take their part above 8 away
        const ld a = T[j] * L;
        const ld b = T[j + 1] * H;
        const ld s = b + a;
        e0 = (a - s) + b;
        const ld v = e0 + s;
        s0 = s - cleared(v, 24);
        j += 1;
    }
    const ld a1 = s0 + T[j] * L;
    const ld b1 = H * T[j + 1];
    const ld S1 = a1 + b1;
    const ld a2 = T[j + 1] * L;
    const ld err = ((a1 + e0) - S1) + b1;
    const ld b2 = H * T[j + 2];
    const ld w = ((S1 + err) + a2) + b2;  // 1 <= w < 2^53

    const int ew = exponent_field(w) - 16383;
    const ld F = ew < 63 ? cleared(w, 63 - ew) : w;
    const std::uint32_t q = ew < 63 ? std::uint32_t(significand(F) >> (63 - ew)) : std::uint32_t(significand(F));
    const std::uint32_t qk = q + std::uint32_t(k);

    const ld A[10] = {0,
                      a2,
                      b2,
                      T[j + 2] * L,
                      H * T[j + 3],
                      T[j + 3] * L,
                      H * T[j + 4],
                      T[j + 4] * L + H * T[j + 5],
                      T[j + 5] * L + H * T[j + 6],
                      T[j + 6] * L + H * T[j + 7]};
    ld u = ((S1 - F) + err) + zero_none[qk & 1];
    ld un = u + A[1];
    ld c = (u + A[1]) - un;
    u = un;
    for (int i = 2; i <= 8; ++i) {
        un = u + A[i];
        c = ((A[i] + c) + u) - un;
        u = un;
    }
    un = u + A[9];
    c = ((u + c) - un) + A[9];
    u = un;  // 4x/pi - n = u + c

    const ld hi = u * _pi04_2d[0];
    const ld lo = c * _pi04_2d[0] + (c + u) * _pi04_2d[1];
    const ld s = hi + lo;
    const ld sh = (s + _TWO_12H * s) - _TWO_12H * s;  // about 51 bits
    r[0] = double(sh);
    r[1] = double(s - sh);
    return std::int32_t(qk);
}

}  // namespace zeq
