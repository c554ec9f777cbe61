#include "app/PixelBlend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace app {

namespace {

// One pixel of an image blended by its own alpha as SDL's blit does with no tint: a transparent pixel
// leaves the target, an opaque one replaces it, and otherwise each channel becomes
// (source * a >> 8) + (target * (255 - a) >> 8), the alpha channel taking 255 for its source.
inline uint32_t BlendPixel(uint32_t s, uint32_t d) {
  uint32_t a = s >> 24, ia = 255 - a;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t rb = ((((s & 0xff00ffu) * a) >> 8) & 0xff00ffu) + ((((d & 0xff00ffu) * ia) >> 8) & 0xff00ffu);
  uint32_t ga = ((((s >> 8) & 0xffu) * a) >> 8) + (((a * 255u) >> 8) << 16) + (((((d >> 8) & 0xff00ffu) * ia) >> 8) & 0xff00ffu);
  return rb | (ga << 8);
}

// The same with a tint, as SDL's blit with colour and alpha modulation does it: the source's channels
// and alpha are scaled by the tint's (x * t / 255), the channels premultiplied by that alpha A, and each
// channel becomes c + (255 - A) * target / 255, the alpha channel A + (255 - A) * target / 255.
inline uint32_t TintPixel(uint32_t s, uint32_t d, const uint32_t tint[4]) {
  uint32_t a = (s >> 24) * tint[3] / 255, ia = 255 - a;
  uint32_t out = (a + ia * (d >> 24) / 255) << 24;
  for (int shift = 0; shift < 24; shift += 8) {
    uint32_t c = ((s >> shift) & 0xff) * tint[shift / 8] / 255;
    if (a < 255) c = c * a / 255;
    out |= (c + ia * ((d >> shift) & 0xff) / 255) << shift;
  }
  return out;
}

#if defined(__SSE2__)
// x / 255 in each 16-bit lane, exact for x up to 65535.
inline __m128i Div255(__m128i x) { return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7); }
// Each pixel's alpha in all four of its lanes (two pixels of 16-bit lanes).
inline __m128i SpreadAlpha(__m128i px) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xff), 0xff); }
#endif

}  // namespace

// The sum never passes 255, so bytes do not carry into each other. Written for the compiler to
// vectorise, at -O2 too.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("tree-vectorize", "vect-cost-model=dynamic")))
#endif
void BlendSolidRow(uint8_t* __restrict p, int n, unsigned inverseAlpha, const uint8_t add[4]) {
  const uint8_t a0 = add[0], a1 = add[1], a2 = add[2], a3 = add[3];
  for (int i = 0; i < n; ++i) {
    uint8_t* q = p + 4 * i;
    q[0] = static_cast<uint8_t>(((q[0] * inverseAlpha) >> 8) + a0);
    q[1] = static_cast<uint8_t>(((q[1] * inverseAlpha) >> 8) + a1);
    q[2] = static_cast<uint8_t>(((q[2] * inverseAlpha) >> 8) + a2);
    q[3] = static_cast<uint8_t>(((q[3] * inverseAlpha) >> 8) + a3);
  }
}

void BlendPixelsRow(uint32_t* __restrict to, const uint32_t* __restrict from, int n) {
  int i = 0;
#if defined(__SSE2__)
  // Four pixels at a time in 16-bit lanes.
  const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(0xff);
  const __m128i alphaLanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0), opaque = _mm_set1_epi32(0xff);
  auto half = [&](__m128i s, __m128i d) {
    __m128i a = SpreadAlpha(s);
    __m128i m = _mm_or_si128(a, alphaLanes), ia = _mm_xor_si128(a, ff);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, m), 8), _mm_srli_epi16(_mm_mullo_epi16(d, ia), 8));
  };
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    __m128i a = _mm_srli_epi32(s, 24);
    __m128i isOpaque = _mm_cmpeq_epi32(a, opaque), isClear = _mm_cmpeq_epi32(a, zero);
    // Where all four are opaque or all clear the target need not be read, which is most of a sprite.
    if (_mm_movemask_epi8(isOpaque) == 0xffff) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), s);
      continue;
    }
    if (_mm_movemask_epi8(isClear) == 0xffff) continue;
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    __m128i r = _mm_packus_epi16(lo, hi);
    r = _mm_or_si128(_mm_and_si128(isOpaque, s), _mm_andnot_si128(isOpaque, r));
    r = _mm_or_si128(_mm_and_si128(isClear, d), _mm_andnot_si128(isClear, r));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), r);
  }
#endif
  for (; i < n; ++i) to[i] = BlendPixel(from[i], to[i]);
}

void TintPixelsRow(uint32_t* __restrict to, const uint32_t* __restrict from, int n, const uint32_t tint[4]) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), ff = _mm_set1_epi16(0xff);
  const __m128i colour = _mm_set_epi16(0xff, short(tint[2]), short(tint[1]), short(tint[0]), 0xff, short(tint[2]),
                                       short(tint[1]), short(tint[0]));
  const __m128i alphaTint = _mm_set1_epi16(short(tint[3]));
  const __m128i alphaLanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
  const __m128i colourLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
  auto half = [&](__m128i s, __m128i d) {
    __m128i a = Div255(_mm_mullo_epi16(SpreadAlpha(s), alphaTint));
    __m128i c = _mm_or_si128(_mm_and_si128(Div255(_mm_mullo_epi16(s, colour)), colourLanes), alphaLanes);
    // c * a / 255 leaves c as it is where a is 255, so premultiplying needs no test; the alpha lane gets a.
    c = Div255(_mm_mullo_epi16(c, a));
    return _mm_add_epi16(c, Div255(_mm_mullo_epi16(_mm_xor_si128(a, ff), d)));
  };
  for (; i + 4 <= n; i += 4) {
    __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(s, 24), zero)) == 0xffff) continue;  // all clear
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + i));
    __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i) to[i] = TintPixel(from[i], to[i], tint);
}

}  // namespace app
