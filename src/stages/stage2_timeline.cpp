// Stage 2: the desert road. Ground war along the road that winds down the
// middle of the sand, with an air escort; the stage builds to its boss.
//
// Plan (timeline frames):
//   60-760     Outskirts. Single targets to learn the ground on: hatch guns
//              beside the road, a tank column down it, tanks turning in from
//              the sides, two bunkers, a lunger trio. Breather to 900.
//   900-1680   Crossroads. Traffic from every side: tank lines cross the
//              field both ways, bunkers open on the flanks under a bomber,
//              a swooper fan from the upper left, lungers. Breather to 1850.
//   1850-2620  Carrier convoy, first set piece: a carrier rolls down the
//              road between two tank columns and climbs against the scroll
//              twice; hatch guns and crossing tanks keep the sides busy, the
//              player picks a lane between them. Breather to 2780.
//   2800-3415  Gun line. A rank of bunkers and triple hatch guns across the
//              road with a sweeper hanging over it; divers, swoopers and a
//              fast tank pair fill in while the player breaks through.
//              Breather to 3580.
//   3580-4365  Armour. Heavy vehicles drive in and take position along the
//              road under a bomber: cross launchers from both sides, twin and
//              burst turrets, tanks turning into the road. Breather to 4520.
//   4520-5900  Last stand, the climb: the second carrier and every kind of
//              the stage, the waves closer and closer together; the densest
//              stretch is the last 600 frames of spawns.
//   5900-6400  Plate field, the set piece that opens the boss fight: rows of
//              armour plates are laid down the road behind the last wave,
//              and as the boss drops in at 6300 they burst in a chain from
//              the top while the ground speeds up and carries the craters
//              away.

#include "stages/timeline_rows.h"

namespace {

const StageEvent kEvents[] = {
    START_STAGE(0, 0, 100, 0, 1, 0, 16, 0),
    // Outskirts.
    SPAWN(60, 320, kTop32, 90, 11, 101, 0, 40, 3, 100, 100),
    SPAWN(60, 200, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(100, 440, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(160, 232, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    SPAWN(160, 404, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    SPAWN(240, 176, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(240, 452, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(300, 440, kTop32, 90, 11, 101, 0, 20, 2, 2, 0),
    SPAWN(380, 220, kTop42, 90, 3, 4, 0, 0, 0, 0, 0),
    SPAWN(430, kLeft32, 120, 0, 5, 1, 0, 2, 100, 90, 0),
    SPAWN(470, kRight32, 90, 180, 5, 1, 0, 2, 100, 110, 1),
    SPAWN(540, 420, kTop42, 90, 3, 4, 0, 0, 0, 0, 0),
    SPAWN(600, 200, kTop42, 70, 9, 3, 0, 25, 0, 0, 0),
    SPAWN(600, 452, kTop42, 110, 9, 3, 0, 25, 0, 0, 0),
    SPAWN(700, 320, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    SPAWN(740, 260, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    SPAWN(740, 380, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    // Crossroads.
    SPAWN(900, kLeft32, 80, 0, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(900, kLeft32, 150, 0, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(900, kLeft32, 220, 0, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(900, 160, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(960, 460, kTop32, 90, 11, 101, 0, 12, 5, 0, 0),
    SPAWN(1020, kRight32, 60, 180, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(1020, kRight32, 130, 180, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(1020, kRight32, 200, 180, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(1080, 170, kTop42, 90, 3, 4, 0, 0, 0, 0, 0),
    SPAWN(1120, 320, kTop42, 90, 9, 0, 0, 0, 0, 0, 0),
    SPAWN(1160, 470, kTop42, 90, 3, 4, 0, 0, 0, 0, 0),
    SPAWN(1220, 180, kTop32, 90, 11, 101, 0, 25, 2, 1, 0),
    SPAWN(1260, 460, kTop32, 90, 11, 101, 0, 25, 2, 1, 0),
    SPAWN(1320, 236, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(1320, 408, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(1400, 140, kTop42, 55, 9, 3, 0, 20, 0, 0, 0),
    SPAWN(1410, 140, kTop42, 70, 9, 3, 0, 30, 0, 0, 0),
    SPAWN(1420, 140, kTop42, 85, 9, 3, 0, 40, 0, 0, 0),
    SPAWN(1500, 300, kTop32, 90, 5, 2, 0, 3, 150, 110, 0),
    SPAWN(1500, 340, kTop32, 90, 5, 2, 0, 3, 150, 70, 0),
    SPAWN(1600, 210, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(1600, 446, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(1680, 320, kTop32, 90, 11, 101, 0, 12, 2, 13, 0),
    // Carrier convoy, first set piece.
    SPAWN(1850, 320, kTop82, 90, 1, 0, 0, 0, 0, 0, 0),
    SPAWN(1850, 200, kTop32, 90, 11, 101, 0, 50, 3, 100, 50),
    SPAWN(1880, 440, kTop32, 90, 11, 101, 0, 50, 3, 100, 50),
    SPAWN(2000, 150, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(2000, 466, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(2100, 268, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(2100, 380, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(2200, 180, kTop42, 80, 9, 3, 0, 20, 0, 0, 0),
    SPAWN(2200, 440, kTop42, 100, 9, 3, 0, 20, 0, 0, 0),
    SPAWN(2300, kLeft32, 200, 0, 5, 1, 0, 1, 100, 0, 0),
    SPAWN(2300, kLeft32, 260, 0, 5, 1, 0, 1, 100, 0, 0),
    SPAWN(2300, kLeft32, 320, 0, 5, 1, 0, 1, 100, 0, 0),
    SPAWN(2300, kRight32, 170, 180, 5, 1, 0, 1, 100, 0, 0),
    SPAWN(2300, kRight32, 230, 180, 5, 1, 0, 1, 100, 0, 0),
    SPAWN(2420, 320, kTop32, 90, 11, 101, 0, 30, 3, 3, 0),
    SPAWN(2480, 214, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(2480, 430, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(2550, 200, kTop42, 90, 9, 0, 0, 0, 0, 0, 0),
    SPAWN(2620, 460, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    // Gun line.
    SPAWN(2800, 156, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(2800, 484, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(2880, kRight42, 80, 180, 9, 2, 0, 0, 0, 0, 0),
    SPAWN(2960, 180, kTop32, 90, 11, 101, 0, 20, 2, 2, 0),
    SPAWN(3000, 200, kTop42, 90, 3, 4, 0, 0, 0, 0, 0),
    SPAWN(3000, 440, kTop42, 90, 3, 4, 0, 0, 0, 0, 0),
    SPAWN(3000, 320, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(3120, 240, kTop42, 90, 9, 3, 0, 15, 0, 0, 0),
    SPAWN(3120, 420, kTop42, 90, 9, 3, 0, 15, 0, 0, 0),
    SPAWN(3200, 460, kTop32, 90, 11, 101, 0, 15, 2, 13, 0),
    SPAWN(3260, kLeft32, 100, 0, 5, 0, 0, 1, 200, 0, 0),
    SPAWN(3260, kLeft32, 160, 0, 5, 0, 0, 1, 200, 0, 0),
    SPAWN(3260, kLeft32, 220, 0, 5, 0, 0, 1, 200, 0, 0),
    SPAWN(3300, 460, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(3400, 300, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    SPAWN(3415, 340, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    // Armour.
    SPAWN(3580, kLeft42, 60, 0, 3, 1, 0, 0, 0, 0, 0),
    SPAWN(3600, 320, kTop32, 90, 11, 101, 0, 40, 4, 101, 100),
    SPAWN(3680, 200, kTop42, 90, 3, 2, 0, 2, 100, 100, 0),
    SPAWN(3680, 440, kTop42, 90, 3, 2, 0, 2, 100, 100, 0),
    SPAWN(3780, 320, kTop42, 90, 9, 0, 0, 0, 0, 0, 0),
    SPAWN(3850, kLeft32, 150, 0, 5, 0, 0, 2, 150, 60, 0),
    SPAWN(3850, kLeft32, 210, 0, 5, 0, 0, 2, 150, 60, 0),
    SPAWN(3850, kRight32, 120, 180, 5, 0, 0, 2, 150, 60, 1),
    SPAWN(3850, kRight32, 180, 180, 5, 0, 0, 2, 150, 60, 1),
    SPAWN(3850, kRight32, 240, 180, 5, 0, 0, 2, 150, 60, 1),
    SPAWN(3950, kRight42, 80, 180, 3, 1, 0, 0, 0, 0, 0),
    SPAWN(4000, 260, kTop32, 90, 11, 101, 0, 20, 2, 2, 0),
    SPAWN(4100, 160, kTop62, 90, 3, 3, 0, 2, 150, 80, 0),
    SPAWN(4100, 480, kTop62, 90, 3, 3, 0, 2, 150, 80, 0),
    SPAWN(4280, 244, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(4280, 404, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(4350, 200, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    SPAWN(4350, 320, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(4365, 440, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    // Last stand, the climb.
    SPAWN(4520, 260, kTop82, 90, 1, 0, 0, 0, 0, 0, 0),
    SPAWN(4520, 420, kTop32, 90, 11, 101, 0, 40, 2, 100, 100),
    SPAWN(4560, 160, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(4700, kLeft32, 140, 0, 5, 1, 0, 1, 120, 0, 0),
    SPAWN(4700, kLeft32, 200, 0, 5, 1, 0, 1, 120, 0, 0),
    SPAWN(4700, kLeft32, 260, 0, 5, 1, 0, 1, 120, 0, 0),
    SPAWN(4700, kLeft32, 320, 0, 5, 1, 0, 1, 120, 0, 0),
    SPAWN(4760, 200, kTop32, 90, 11, 101, 0, 25, 2, 1, 0),
    SPAWN(4800, 208, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(4800, 436, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(4860, 160, kTop42, 80, 9, 3, 0, 30, 0, 0, 0),
    SPAWN(4870, 480, kTop42, 100, 9, 3, 0, 30, 0, 0, 0),
    SPAWN(4950, 320, kTop32, 90, 5, 2, 0, 3, 120, 100, 0),
    SPAWN(5000, 200, kTop32, 90, 11, 101, 0, 35, 2, 101, 80),
    SPAWN(5020, 460, kTop32, 90, 11, 101, 0, 15, 3, 13, 0),
    SPAWN(5100, 440, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(5150, 300, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(5150, 380, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(5200, kRight32, 150, 180, 5, 1, 0, 2, 120, 70, 1),
    SPAWN(5200, kRight32, 210, 180, 5, 1, 0, 2, 120, 70, 1),
    SPAWN(5230, kLeft32, 120, 0, 5, 0, 0, 2, 120, 70, 0),
    SPAWN(5230, kLeft32, 180, 0, 5, 0, 0, 2, 120, 70, 0),
    SPAWN(5230, kLeft32, 240, 0, 5, 0, 0, 2, 120, 70, 0),
    SPAWN(5280, 140, kTop42, 50, 9, 3, 0, 20, 0, 0, 0),
    SPAWN(5300, 500, kTop42, 130, 9, 3, 0, 20, 0, 0, 0),
    SPAWN(5300, 160, kTop42, 65, 9, 3, 0, 35, 0, 0, 0),
    SPAWN(5340, 440, kTop32, 90, 11, 101, 0, 20, 3, 10, 0),
    SPAWN(5400, 188, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(5400, 470, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(5440, 300, kTop32, 90, 5, 2, 0, 3, 150, 60, 0),
    SPAWN(5460, kLeft42, 100, 0, 9, 2, 0, 0, 0, 0, 0),
    SPAWN(5480, 320, kTop32, 90, 11, 101, 0, 30, 4, 100, 120),
    SPAWN(5500, kLeft32, 80, 0, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(5500, kLeft32, 140, 0, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(5500, kLeft32, 200, 0, 5, 0, 0, 1, 150, 0, 0),
    SPAWN(5520, 400, kTop32, 90, 5, 6, 0, 0, 0, 0, 0),
    SPAWN(5560, 196, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    SPAWN(5560, 428, kTop32, 90, 11, 13, 0, 0, 0, 0, 0),
    SPAWN(5580, 320, kTop42, 90, 9, 0, 0, 0, 0, 0, 0),
    SPAWN(5600, 260, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(5615, 320, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(5630, 380, kTop32, 90, 11, 2, 0, 0, 0, 0, 0),
    SPAWN(5660, kRight32, 100, 180, 5, 1, 0, 1, 150, 0, 0),
    SPAWN(5660, kRight32, 160, 180, 5, 1, 0, 1, 150, 0, 0),
    SPAWN(5660, kRight32, 220, 180, 5, 1, 0, 1, 150, 0, 0),
    SPAWN(5660, kRight32, 280, 180, 5, 1, 0, 1, 150, 0, 0),
    SPAWN(5700, 200, kTop32, 90, 11, 101, 0, 20, 3, 10, 0),
    SPAWN(5720, 420, kTop32, 90, 11, 101, 0, 30, 2, 101, 120),
    SPAWN(5740, 320, kTop42, 70, 9, 3, 0, 20, 0, 0, 0),
    SPAWN(5750, 320, kTop42, 110, 9, 3, 0, 20, 0, 0, 0),
    SPAWN(5760, 320, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(5800, 200, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    SPAWN(5815, 440, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    SPAWN(5850, 320, kTop32, 90, 11, 101, 0, 15, 2, 13, 0),
    SPAWN(5880, 166, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(5880, 448, kTop32, 90, 5, 5, 0, 0, 0, 0, 0),
    SPAWN(5900, 256, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    SPAWN(5900, 372, kTop32, 90, 11, 1, 0, 0, 0, 0, 0),
    SPAWN(5900, 320, kTop32, 0, 11, 106, 0, 0, 0, 0, 0),
    PLAY_BGM(6300, 6),
    SPAWN(6300, 320, -100, 0, 7, 201, 0, 0, 0, 0, 0),
    SET_BOSS_PRESENT(6300),
    ADD_SCROLL(6400, SCROLL_B, 100),
    ADD_SCROLL(6415, SCROLL_B, 100),
    ADD_SCROLL(6425, SCROLL_B, 100),
    HOLD_WHILE_BOSS(6500),
};

}  // namespace

TIMELINE(Stage2Timeline, kEvents, 6600);
