#pragma once
// Pictures of the start-up and doctor screens that other families reuse.
#include "mkdata/canvas.h"

namespace mkdata {

Bitmap toolbarPicture();
// Frame k (0..13) of the guide's entrance, on the entrance key colour.
Bitmap entranceFrame(int k);
// The doctor's room; with the doctor as in frame `frame` (0..29) of his scene.
// The doctor room's banner. The exercises draw their panels over the doctor's room, so
// the banner lies where every panel covers all of it.
inline constexpr Rect kDoctorBanner{204, 22, 240, 110};
// The banner's paper: nothing else in the room has this colour, so the check finds
// the banner by it.
inline constexpr Color kDoctorBannerFill = rgb(255, 250, 232);
Bitmap doctorRoom(int frame, bool withDoctorArea);
void drawDoctorArea(Bitmap& b, int frame);
Bitmap hospitalRabbit();

}  // namespace mkdata
