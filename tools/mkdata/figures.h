#pragma once
// The characters and props of the pictures, each designed once in its own units.
// Animals, children and props stand in a box of 100 x 100 units (feet on y = 100,
// centred on x = 50); the rabbit guide and the doctor in 100 x 200.
#include "mkdata/canvas.h"
#include "mkdata/tables.h"

namespace mkdata {

// Colours shared by the pictures.
namespace pal {
inline constexpr Color sky = rgb(160, 214, 246);
inline constexpr Color skyLow = rgb(214, 238, 250);
inline constexpr Color grass = rgb(128, 196, 96);
inline constexpr Color grassDark = rgb(98, 166, 74);
inline constexpr Color path = rgb(236, 214, 164);
inline constexpr Color water = rgb(96, 170, 226);
inline constexpr Color waterDark = rgb(70, 140, 204);
inline constexpr Color wood = rgb(176, 122, 70);
inline constexpr Color woodDark = rgb(136, 90, 50);
inline constexpr Color cream = rgb(255, 246, 222);
inline constexpr Color paper = rgb(252, 250, 238);
inline constexpr Color leaf = rgb(76, 160, 70);
inline constexpr Color trunk = rgb(130, 90, 56);
inline constexpr Color red = rgb(222, 56, 52);
inline constexpr Color blue = rgb(60, 110, 210);
inline constexpr Color yellow = rgb(250, 212, 60);
inline constexpr Color orange = rgb(246, 150, 50);
inline constexpr Color pink = rgb(246, 170, 186);
inline constexpr Color wall = rgb(238, 232, 214);
inline constexpr Color floor = rgb(206, 180, 142);
inline constexpr Color title = rgb(34, 60, 130);
}  // namespace pal

// An animal; phase 0..1 moves it a little (tail, head, legs) for animations.
void drawAnimal(Canvas& c, Animal a, double phase = 0);
// The animal lying on a bed pillow, for the wards (its box: 100 x 60 units).
void drawAnimalResting(Canvas& c, Animal a, bool happy);

struct RabbitLook {
    double mouth = 0;       // 0 closed .. 1 wide open
    double mouthWide = 0;   // 0 round .. 1 a wide smile
    double wave = -1;       // < 0: arms down; 0..1 waving
    double earTilt = 0;     // -1 .. 1
    bool nurse = false;     // nurse's cap
    bool coat = false;      // pharmacist's white coat
    bool blink = false;
    bool holdsBottle = false;
};
// The guide: a rabbit in a blue waistcoat with a red bow, 100 x 200 units; the
// mouth's centre is at (50, 100).
void drawRabbit(Canvas& c, const RabbitLook& look = {});
inline constexpr double kRabbitMouthX = 50, kRabbitMouthY = 100;

// The zoo's vet in a white coat, 100 x 200 units; step 0..1 moves the arm with
// the stethoscope.
void drawDoctor(Canvas& c, double step, bool thumbsUp = false);

// One of the twelve figures of the player list (0..5 boys, 6..11 girls).
void drawChild(Canvas& c, int figure, bool lit);
// A canvas that fits a child (designed 64 units wide) into r.
Canvas childCanvas(Bitmap& b, const Rect& r);

// A bird with wings in one of three positions (credits).
void drawFlyingBird(Canvas& c, int wing, Color body);

// Props.
void drawTree(Canvas& c, double sway = 0);
void drawBush(Canvas& c, Color col = pal::leaf);
void drawCloud(Canvas& c);
void drawSun(Canvas& c);
void drawFlower(Canvas& c, Color petals);
void drawStar(Canvas& c, double cx, double cy, double r, Color fill, Color outline);
void drawHeart(Canvas& c, double cx, double cy, double r, Color fill);
void drawBall(Canvas& c, double cx, double cy, double r);
void drawFence(Canvas& c, double x0, double x1, double top, double bottom, Color col = pal::wood);
void drawMedicine(Canvas& c, int k);  // 1 injection, 2 pills, 3 ointment; 100 x 66 units
void drawSpeaker(Canvas& c, bool lit);  // 30 x 35 units
void drawBed(Canvas& c);             // 100 x 60 units
void drawPen(Canvas& c, Color tip, bool lit);     // 35 x 65 units
void drawEraser(Canvas& c, bool lit);             // 45 x 55 units
void drawHospitalBuilding(Canvas& c, bool lightOn);  // 100 x 100 units

}  // namespace mkdata
