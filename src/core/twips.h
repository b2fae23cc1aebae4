#pragma once

// Twips to logical pixels, 15 to a pixel, rounded to the nearest.
[[nodiscard]] constexpr int tw(int twips)
{
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}
