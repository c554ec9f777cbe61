// The software renderer's blends written out for rows of ARGB8888 pixels, so the painter can draw straight
// onto its target: each gives, to the last bit, what SDL's blit gives for the same source and tint.
#pragma once

#include <cstdint>

namespace app {

/// A solid translucent colour over n pixels: each byte becomes (byte * inverseAlpha >> 8) + add[k], with
/// inverseAlpha = 255 - a and add holding the colour's (channel * a >> 8) in the pixel's byte order
/// ((255 * a) >> 8 for alpha).
void BlendSolidRow(uint8_t* __restrict p, int n, unsigned inverseAlpha, const uint8_t add[4]);
/// n pixels of an image blended by their own alpha, with no tint.
void BlendPixelsRow(uint32_t* __restrict to, const uint32_t* __restrict from, int n);
/// The same with a tint: `tint` holds its blue, green, red and alpha (0..255), in the pixel's byte order.
void TintPixelsRow(uint32_t* __restrict to, const uint32_t* __restrict from, int n, const uint32_t tint[4]);

}  // namespace app
