// Integer degrees and the integer trigonometry every moving object steers
// with. 0 degrees points right (+x), 90 down (+y). Exact integer results
// matter: aim, fans and replays depend on every caller getting the same ones.
#pragma once

// Cosines of 0..359 degrees in entries 0..359 and sines in 360..719, rounded
// to the nearest integer at scale 100. Built into the program.
extern const int TrigTable[720];
// The same at scale 800: added to a position in hundredths of a pixel it
// moves a new bullet 8 pixels along its heading.
extern const int BulletOffsetTable[720];

// Any int in, 0..359 out.
int NormalizeAngle(int angle);

// Heading in degrees from (x, y) to the ship, 0..359. Rounds with +0.5 and
// truncation, so headings just above the horizontal come out one higher.
int AngleBetween(int x, int y);

// x = speed * cos / 100, y = speed * sin / 100, truncating. angle must be
// 0..359 already.
void PolarToVector(int speed, int angle, int& x, int& y);

// One turning step of `step` degrees from current toward target by the
// shorter way, snapped to a multiple of step. step > 0; angles 0..359.
int TurnToward(int current, int target, int step);

// The rotation handed to DrawRotaGraph: degrees * 3.1415 / 180.
double DegreesToDrawAngle(int degrees);
