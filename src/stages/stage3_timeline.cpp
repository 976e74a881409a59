// Stage 3: the open sea. An air stage over water and small islands; nothing
// on the ground, everything flies. It builds to its boss, which comes in
// from the right.
//
// Plan (timeline frames). The stage is the first real step up from the
// desert: its fliers come in low from the sides, across the player's own
// height, not only down from the top.
//   60-840     Open sea. Reading the fliers: a V of plungers, two snake
//              trains from the left (one of them low), pouncers, circlers
//              on the left, gunners on the right, a bobbing gunship between
//              two plunger walls, lungers, curlers beside twin fighters.
//              Breather to 960.
//   960-1815   Columns. Column gunships slide in from the sides and take
//              the middle columns; a gunner stream comes down the middle
//              lane, a spreader joins the second pair, curlers sweep in low
//              from the left twice, plunger curtains sweep right and back
//              left, dive bombers. Breather to 1960.
//   1960-2840  Spreaders. A spreader pair with circlers and twin fighters,
//              gunner streams, pouncers,
//              curlers low from the right and snakes low from the left,
//              dive gunners, twin fighters and swervers from the right.
//              Breather to 2960.
//   2960-3660  Flagship, the set piece: a four-gun gunship sinks through
//              the middle while two column gunships hold the columns beside
//              it, boxing the player in below it; swervers sweep in from the
//              left under it, homing drones come from the flanks, and a
//              second flagship follows off centre before the first is gone;
//              then a twin gunship, and the third and fourth flagships come
//              in on either side of the middle one after the other. It holds
//              for 15 s and more: all four flagships of the stage come in
//              turn, so one stands over the player from 3000 to past 3900;
//              each (700) sinks at 1.5 to 0.5 pixels a frame and its four
//              guns fire the whole way down, and the column gunships stop
//              the player from going round.
//              Breather to 3800.
//   3800-4840  Hunters. Homing gunners, bobbing gunships, lunger fans from
//              the left and then the right, dive bombers, dive gunners from
//              the right, a spreader, curlers low from the right, snakes
//              low from both sides.
//              Breather to 4940.
//   4980-5935  Pincer. Column gunships cross to the far columns, pouncers
//              close from both sides, twin fighters, swervers low
//              from the left, spreaders, a snake train low from the right,
//              homing missiles.
//   6000-7050  Storm, the climb: a pouncer stream, two gunboats, every flier
//              of the stage and the waves closest together; the densest
//              stretch runs up to the last spawns, and the boss enters at
//              7450 while the last of it is still on the field.
#include "stages/timeline_rows.h"

namespace {

constexpr StageEvent kEvents[] = {
    START_STAGE(0, 0, 100, 2, 2, 5, 21, 0),
    // Open sea.
    Spawn(60, 288, kTop32, 90, Kind::Plunger),
    Spawn(60, 352, kTop32, 90, Kind::Plunger),
    Spawn(66, 256, kTop32, 90, Kind::Plunger),
    Spawn(66, 384, kTop32, 90, Kind::Plunger),
    Spawn(72, 224, kTop32, 90, Kind::Plunger),
    Spawn(72, 416, kTop32, 90, Kind::Plunger),
    Squadron(130, kLeft32, 60, 25, Kind::Snake, 8, 10),
    Squadron(130, kLeft32, 240, 5, Kind::Snake, 7, 12),
    Spawn(220, 240, kTop32, 90, Kind::Pouncer),
    Spawn(230, 400, kTop32, 90, Kind::Pouncer),
    Spawn(240, 280, kTop32, 90, Kind::Pouncer),
    Spawn(250, 360, kTop32, 90, Kind::Pouncer),
    Spawn(320, 200, kTop32, 90, Kind::Circler),
    Spawn(330, 260, kTop32, 90, Kind::Circler),
    Spawn(400, 380, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(410, 440, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(460, 320, kTop42, 90, Kind::BobbingGunship),
    Spawn(520, 160, kTop32, 90, Kind::Plunger),
    Spawn(525, 208, kTop32, 90, Kind::Plunger),
    Spawn(530, 256, kTop32, 90, Kind::Plunger),
    Spawn(535, 480, kTop32, 90, Kind::Plunger),
    Spawn(540, 432, kTop32, 90, Kind::Plunger),
    Spawn(545, 384, kTop32, 90, Kind::Plunger),
    Squadron(600, 320, kTop32, 90, Kind::Lunger, 5, 20),
    Spawn(680, 220, kTop32, 90, Kind::Lunger),
    Spawn(690, 320, kTop32, 90, Kind::Lunger),
    Spawn(700, 420, kTop32, 90, Kind::Lunger),
    Squadron(760, 180, kTop32, 90, Kind::Curler, 6, 20),
    Squadron(760, 260, kTop32, 90, Kind::TwinGunFighter, 5, 30),
    // Columns.
    Spawn(960, kLeft42, 60, 0, Kind::ColumnGunship, {.P1 = 260}),
    Spawn(980, kRight42, 90, 180, Kind::ColumnGunship, {.P1 = 380}),
    Squadron(1040, 320, kTop32, 90, Kind::StopAndGoGunner, 5, 20),
    Spawn(1100, 180, kTop32, 90, Kind::Pouncer),
    Spawn(1110, 220, kTop32, 90, Kind::Pouncer),
    Spawn(1120, 260, kTop32, 90, Kind::Pouncer),
    Spawn(1130, 380, kTop32, 90, Kind::Pouncer),
    Spawn(1200, 320, kTop42, 90, Kind::BobbingGunship),
    Spawn(1260, 200, kTop32, 90, Kind::Lunger),
    Spawn(1270, 440, kTop32, 90, Kind::Lunger),
    Spawn(1280, 320, kTop32, 90, Kind::Lunger),
    Spawn(1340, kLeft42, 100, 0, Kind::ColumnGunship, {.P1 = 300}),
    Spawn(1360, kRight42, 120, 180, Kind::ColumnGunship, {.P1 = 340}),
    Spawn(1360, 320, kTop42, 90, Kind::Spreader),
    Squadron(1420, kLeft32, 200, 10, Kind::Curler, 6, 14),
    Spawn(1480, 176, kTop32, 90, Kind::Plunger),
    Spawn(1485, 240, kTop32, 90, Kind::Plunger),
    Spawn(1490, 304, kTop32, 90, Kind::Plunger),
    Spawn(1495, 368, kTop32, 90, Kind::Plunger),
    Spawn(1500, 432, kTop32, 90, Kind::Plunger),
    Spawn(1505, 496, kTop32, 90, Kind::Plunger),
    Squadron(1600, kLeft32, 60, 20, Kind::Snake, 7, 12),
    Squadron(1620, kLeft32, 260, 0, Kind::Curler, 6, 16),
    Spawn(1700, 276, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(1715, 352, kTop32, 90, Kind::StopAndGoGunner),
    Squadron(1760, 320, kTop32, 90, Kind::DiveBomber, 4, 25),
    Spawn(1790, 480, kTop32, 90, Kind::Plunger),
    Spawn(1795, 416, kTop32, 90, Kind::Plunger),
    Spawn(1800, 352, kTop32, 90, Kind::Plunger),
    Spawn(1805, 288, kTop32, 90, Kind::Plunger),
    Spawn(1810, 224, kTop32, 90, Kind::Plunger),
    Spawn(1815, 160, kTop32, 90, Kind::Plunger),
    // Spreaders.
    Spawn(1960, 220, kTop42, 90, Kind::Spreader),
    Spawn(1980, 420, kTop42, 90, Kind::Spreader),
    Spawn(2060, 180, kTop32, 90, Kind::Circler),
    Spawn(2070, 240, kTop32, 90, Kind::Circler),
    Spawn(2140, 240, kTop32, 90, Kind::TwinGunFighter),
    Spawn(2150, 400, kTop32, 90, Kind::TwinGunFighter),
    Spawn(2160, 320, kTop32, 90, Kind::TwinGunFighter),
    Squadron(2220, 260, kTop32, 90, Kind::StopAndGoGunner, 4, 25),
    Spawn(2280, 200, kTop32, 90, Kind::Pouncer),
    Spawn(2290, 440, kTop32, 90, Kind::Pouncer),
    Spawn(2300, 280, kTop32, 90, Kind::Pouncer),
    Squadron(2300, 400, kTop32, 90, Kind::HomingGunner, 4, 25),
    Spawn(2310, 360, kTop32, 90, Kind::Pouncer),
    Spawn(2380, 260, kTop32, 90, Kind::Lunger),
    Spawn(2390, 380, kTop32, 90, Kind::Lunger),
    Spawn(2400, 320, kTop32, 90, Kind::Lunger),
    Spawn(2460, 260, kTop32, 90, Kind::Circler),
    Spawn(2470, 380, kTop32, 90, Kind::Circler),
    Spawn(2520, 200, kTop32, 90, Kind::DiveBomber),
    Spawn(2540, 440, kTop32, 90, Kind::DiveBomber),
    Squadron(2600, kRight32, 220, 180, Kind::Curler, 6, 15),
    Squadron(2620, kLeft32, 280, 0, Kind::Snake, 8, 10),
    Squadron(2700, 360, kTop32, 90, Kind::DiveAndRetreatGunner, 4, 25),
    Squadron(2760, 460, kTop32, 90, Kind::TwinGunFighter, 6, 25),
    Squadron(2780, kRight32, 60, 160, Kind::Swerver, 6, 15),
    // Flagship, the set piece.
    Spawn(2960, 320, kTop62, 90, Kind::FourGunGunship),
    Spawn(3000, kLeft42, 60, 0, Kind::ColumnGunship, {.P1 = 250}),
    Spawn(3000, kRight42, 60, 180, Kind::ColumnGunship, {.P1 = 390}),
    Spawn(3080, 172, kTop32, 90, Kind::HomingDrone),
    Spawn(3080, 452, kTop32, 90, Kind::HomingDrone),
    Squadron(3160, kLeft32, 60, 20, Kind::Swerver, 5, 15),
    Spawn(3220, 240, kTop62, 90, Kind::FourGunGunship),
    Spawn(3220, 380, kTop32, 90, Kind::TwinGunFighter),
    Spawn(3230, 440, kTop32, 90, Kind::TwinGunFighter),
    Spawn(3300, 460, kTop32, 90, Kind::HomingDrone),
    Spawn(3310, 400, kTop32, 90, Kind::HomingDrone),
    Spawn(3380, 240, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(3390, 300, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(3440, 320, kTop42, 90, Kind::TwinGunship),
    Spawn(3500, 400, kTop62, 90, Kind::FourGunGunship),
    Squadron(3520, 250, kTop32, 90, Kind::Pouncer, 4, 20),
    Spawn(3600, 260, kTop62, 90, Kind::FourGunGunship),
    // Hunters.
    Spawn(3800, 190, kTop32, 90, Kind::HomingGunner),
    Spawn(3820, 430, kTop32, 90, Kind::HomingGunner),
    Spawn(3880, 232, kTop42, 90, Kind::BobbingGunship),
    Spawn(3880, 416, kTop42, 90, Kind::BobbingGunship),
    Spawn(3960, 200, kTop32, 90, Kind::Lunger),
    Spawn(3970, 260, kTop32, 90, Kind::Lunger),
    Spawn(3980, 320, kTop32, 90, Kind::Lunger),
    Squadron(4040, 420, kTop32, 90, Kind::DiveAndRetreatGunner, 5, 20),
    Spawn(4100, 180, kTop32, 90, Kind::DiveBomber),
    Spawn(4110, 320, kTop32, 90, Kind::DiveBomber),
    Spawn(4120, 460, kTop32, 90, Kind::DiveBomber),
    Spawn(4200, 304, kTop32, 90, Kind::Plunger),
    Spawn(4200, 336, kTop32, 90, Kind::Plunger),
    Spawn(4206, 256, kTop32, 90, Kind::Plunger),
    Spawn(4206, 384, kTop32, 90, Kind::Plunger),
    Spawn(4212, 208, kTop32, 90, Kind::Plunger),
    Spawn(4212, 432, kTop32, 90, Kind::Plunger),
    Spawn(4280, 470, kTop32, 90, Kind::HomingGunner),
    Spawn(4300, 200, kTop32, 90, Kind::HomingGunner),
    Spawn(4340, 320, kTop42, 90, Kind::Spreader),
    Spawn(4400, 420, kTop32, 90, Kind::Circler),
    Spawn(4410, 360, kTop32, 90, Kind::Circler),
    Spawn(4460, 440, kTop32, 90, Kind::Lunger),
    Spawn(4470, 380, kTop32, 90, Kind::Lunger),
    Spawn(4480, 320, kTop32, 90, Kind::Lunger),
    Spawn(4540, 320, kTop42, 90, Kind::BobbingGunship),
    Squadron(4600, kRight32, 200, 175, Kind::Curler, 7, 15),
    Squadron(4610, kRight32, 250, 180, Kind::Curler, 6, 20),
    Spawn(4680, 300, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(4690, 340, kTop32, 90, Kind::StopAndGoGunner),
    Squadron(4720, 320, kTop32, 90, Kind::Circler, 5, 20),
    Squadron(4760, kLeft32, 200, 10, Kind::Snake, 7, 10),
    Squadron(4780, kRight32, 260, 170, Kind::Snake, 7, 10),
    // Pincer.
    Spawn(4980, kLeft42, 80, 0, Kind::ColumnGunship, {.P1 = 340}),
    Spawn(4980, kRight42, 100, 180, Kind::ColumnGunship, {.P1 = 300}),
    Spawn(5060, 180, kTop32, 90, Kind::Pouncer),
    Spawn(5060, 460, kTop32, 90, Kind::Pouncer),
    Spawn(5068, 240, kTop32, 90, Kind::Pouncer),
    Spawn(5068, 400, kTop32, 90, Kind::Pouncer),
    Spawn(5076, 300, kTop32, 90, Kind::Pouncer),
    Spawn(5076, 340, kTop32, 90, Kind::Pouncer),
    Spawn(5160, 200, kTop32, 90, Kind::TwinGunFighter),
    Spawn(5170, 260, kTop32, 90, Kind::TwinGunFighter),
    Squadron(5220, kLeft32, 200, 5, Kind::Swerver, 6, 15),
    Squadron(5240, kLeft32, 260, 0, Kind::Swerver, 6, 15),
    Spawn(5300, 420, kTop42, 90, Kind::Spreader),
    Spawn(5320, 220, kTop42, 90, Kind::Spreader),
    Spawn(5400, 180, kTop32, 90, Kind::Circler),
    Spawn(5410, 460, kTop32, 90, Kind::Circler),
    Spawn(5420, 320, kTop32, 90, Kind::Circler),
    Spawn(5480, kLeft42, 60, 0, Kind::ColumnGunship, {.P1 = 280}),
    Spawn(5480, kRight42, 60, 180, Kind::ColumnGunship, {.P1 = 360}),
    Spawn(5540, 240, kTop32, 90, Kind::Lunger),
    Spawn(5550, 400, kTop32, 90, Kind::Lunger),
    Spawn(5560, 320, kTop32, 90, Kind::Lunger),
    Squadron(5620, kRight32, 230, 180, Kind::Snake, 6, 10),
    Squadron(5620, 440, kTop32, 90, Kind::Plunger, 5, 10),
    Spawn(5700, 260, kTop32, 90, Kind::TwinGunFighter),
    Spawn(5710, 380, kTop32, 90, Kind::TwinGunFighter),
    Spawn(5760, 320, kTop42, 90, Kind::BobbingGunship),
    Squadron(5800, 320, kTop32, 90, Kind::StopAndGoGunner, 5, 18),
    Squadron(5860, 320, kTop32, 90, Kind::HomingMissile, 3, 25),
    // Storm, the climb to the boss.
    Squadron(6000, 200, kTop32, 90, Kind::Pouncer, 4, 20),
    Spawn(6040, 480, kTop32, 90, Kind::Plunger),
    Spawn(6045, 432, kTop32, 90, Kind::Plunger),
    Spawn(6050, 384, kTop32, 90, Kind::Plunger),
    Spawn(6055, 336, kTop32, 90, Kind::Plunger),
    Spawn(6060, 288, kTop32, 90, Kind::Plunger),
    Spawn(6065, 240, kTop32, 90, Kind::Plunger),
    Spawn(6100, 320, kTop42, 90, Kind::PodGunboat),
    Squadron(6140, 180, kTop32, 90, Kind::Pouncer, 5, 15),
    Spawn(6180, 300, kTop32, 90, Kind::TwinGunFighter),
    Spawn(6190, 340, kTop32, 90, Kind::TwinGunFighter),
    Spawn(6200, 380, kTop32, 90, Kind::TwinGunFighter),
    Spawn(6280, kLeft42, 60, 0, Kind::ColumnGunship, {.P1 = 160}),
    Spawn(6280, kRight42, 80, 180, Kind::ColumnGunship, {.P1 = 480}),
    Spawn(6320, 240, kTop32, 90, Kind::DiveBomber),
    Spawn(6330, 400, kTop32, 90, Kind::DiveBomber),
    Spawn(6340, 320, kTop32, 90, Kind::DiveBomber),
    Spawn(6380, 320, kTop42, 90, Kind::Spreader),
    Spawn(6420, 280, kTop32, 90, Kind::Pouncer),
    Spawn(6420, 360, kTop32, 90, Kind::Pouncer),
    Spawn(6426, 220, kTop32, 90, Kind::Pouncer),
    Spawn(6426, 420, kTop32, 90, Kind::Pouncer),
    Spawn(6432, 160, kTop32, 90, Kind::Pouncer),
    Spawn(6432, 480, kTop32, 90, Kind::Pouncer),
    Squadron(6480, kLeft32, 120, 10, Kind::Snake, 6, 8),
    Squadron(6500, kRight32, 120, 170, Kind::Snake, 6, 8),
    Spawn(6540, 220, kTop42, 90, Kind::BobbingGunship),
    Spawn(6560, 420, kTop42, 90, Kind::BobbingGunship),
    Spawn(6600, 180, kTop32, 90, Kind::Lunger),
    Spawn(6600, 460, kTop32, 90, Kind::Lunger),
    Spawn(6610, 240, kTop32, 90, Kind::Lunger),
    Spawn(6610, 400, kTop32, 90, Kind::Lunger),
    Spawn(6620, 300, kTop32, 90, Kind::Lunger),
    Spawn(6620, 340, kTop32, 90, Kind::Lunger),
    Spawn(6620, 320, kTop42, 90, Kind::TwinGunship),
    Spawn(6680, 240, kTop42, 90, Kind::PodGunboat),
    Spawn(6700, 160, kTop32, 90, Kind::Plunger),
    Spawn(6700, 480, kTop32, 90, Kind::Plunger),
    Spawn(6705, 208, kTop32, 90, Kind::Plunger),
    Spawn(6705, 432, kTop32, 90, Kind::Plunger),
    Spawn(6710, 256, kTop32, 90, Kind::Plunger),
    Spawn(6710, 384, kTop32, 90, Kind::Plunger),
    Spawn(6760, 200, kTop32, 90, Kind::Circler),
    Spawn(6770, 440, kTop32, 90, Kind::Circler),
    Spawn(6780, 320, kTop32, 90, Kind::Circler),
    Squadron(6800, 260, kTop32, 90, Kind::Weaver, 6, 10),
    Squadron(6810, 380, kTop32, 90, Kind::UTurner, 4, 15),
    Spawn(6860, 200, kTop42, 90, Kind::Spreader),
    Spawn(6900, 288, kTop32, 90, Kind::Plunger),
    Spawn(6900, 352, kTop32, 90, Kind::Plunger),
    Spawn(6905, 240, kTop32, 90, Kind::Plunger),
    Spawn(6905, 400, kTop32, 90, Kind::Plunger),
    Spawn(6910, 192, kTop32, 90, Kind::Plunger),
    Spawn(6910, 448, kTop32, 90, Kind::Plunger),
    Spawn(6940, 200, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(6950, 440, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(6960, 440, kTop42, 90, Kind::Spreader),
    Spawn(6980, kLeft42, 100, 0, Kind::ColumnGunship, {.P1 = 280}),
    Spawn(6980, kRight42, 100, 180, Kind::ColumnGunship, {.P1 = 360}),
    Spawn(7000, 220, kTop32, 90, Kind::TwinGunFighter),
    Spawn(7010, 420, kTop32, 90, Kind::TwinGunFighter),
    Spawn(7020, 320, kTop32, 90, Kind::TwinGunFighter),
    Squadron(7030, 200, kTop32, 90, Kind::HomingMissile, 3, 20),
    Squadron(7030, 440, kTop32, 90, Kind::HomingMissile, 3, 20),
    Spawn(7050, 320, kTop42, 90, Kind::BobbingGunship),
    PLAY_BGM(7450, 6),
    Spawn(7450, 700, 300, 0, Kind::StageThreeEntry),
    SET_BOSS_PRESENT(7450),
    ADD_SCROLL(7600, SCROLL_B, 100),
    ADD_SCROLL(7615, SCROLL_B, 100),
    ADD_SCROLL(7625, SCROLL_B, 100),
    SET_SCROLL(7660, SCROLL_A, 650),
    HOLD_WHILE_BOSS(7700),
};

}  // namespace

TIMELINE(Stage3Timeline, kEvents, 7800);
