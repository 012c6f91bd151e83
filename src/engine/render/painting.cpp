/*
 * Runs a painter under a guard, then scales the colours of its translucent pixels in place.
 */
#include "engine/render/painting.h"

#include "engine/core/log.h"

Bitmap PaintPremultiplied(const std::function<Bitmap()>& paint) {
    Bitmap bitmap;
    Guarded([&] { bitmap = paint(); });
    if (bitmap.pixels.empty()) return Bitmap::Filled({1, 1}, Colors::White);

    const std::uint8_t* end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        // Adding 127 rounds to the nearest: 101 at alpha 128 gives 51, not 50.
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>((pixel[i] * pixel[3] + 127) / 255);
    }
    return bitmap;
}
