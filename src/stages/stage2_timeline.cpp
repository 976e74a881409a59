// Stage 2: the desert canyon. Ground war along the dry riverbed that winds
// down the middle of the sand, with an air escort; the stage builds to its
// boss. The canyon is some 60 pixels wide and swings out and back once in
// every 448 frames of ground: far left at 650 and 1100, hardly at all from
// 1320 to 2250 and after 4900, right at 2440 and 4240, left again at 2890,
// 3340 and 3790 (x of its middle from 240 to 370). Guns and bunkers stand on
// its rims, tank lines halt on the rims facing each other across it, turning
// tanks come down the bank roads beside it, and columns drive down its bed.
//
// Plan (timeline frames):
//   60-760     Outskirts. Single targets to learn the ground on: hatch guns
//              on the canyon's rims, a tank column down its bed, tanks
//              turning in from the sides onto the bank roads, two bunkers on
//              the rims, a lunger trio. Breather to 900.
//   900-1680   Crossroads. Traffic from every side: tank lines drive up to
//              the canyon from both sides and halt on its rims, bunkers on
//              the rims of the big left bend under a bomber, twin tanks
//              driving down the rims, a swooper fan from the upper left,
//              lungers down the canyon. Breather to 1850.
//   1850-2550  Carrier convoy, the set piece: the stage's two carriers roll
//              down in turn, each behind a tank column driving down its own
//              lane, so that the player breaks the column before the guns:
//              the first left of the canyon under a swooper, the second on
//              the right flank as the first goes down, screened by its column
//              and then by a snake file flying down the right rim of the bend.
//              Between them a tank drives in from the left and halts on the
//              rim, hatch guns on the rims keep the middle busy, and a rear
//              guard (two tanks halting on the left rim, hatch guns, a bomber
//              and a lunger) closes behind the second. It holds for some
//              15 s: one carrier after the other rides along with the player
//              for 200 frames before it climbs, nose and side guns firing
//              down the road, and the escorts fill the stretch between the
//              first going down and the second coming in.
//              Breather to 2780.
//   2800-3415  Gun line. Bunkers and triple hatch guns line both rims of the
//              canyon with one dug into its bed, a sweeper hanging over
//              them; divers, swoopers, lungers down the canyon and three
//              fast tanks halting on the left rim fill in while the player
//              breaks through.
//              Breather to 3580.
//   3580-4350  Armour. Heavy vehicles drive in and take position along the
//              canyon under a bomber: a cross launcher from the left and
//              later one from the right, a tank column down its bed,
//              twin-barrel vehicles halting on either rim one after the
//              other, two tanks halting on the left rim and then two on the
//              right rim behind the second launcher. A step down from the
//              gun line before the climb.
//              Breather to 4520.
//   4520-5900  Last stand, the climb: every kind of the stage but the
//              carriers, the waves closer and closer together, the guns on
//              the rims; its hardest moments are tanks turning in from both
//              sides at once onto the bank roads (5230, 5300), tank lines
//              halting on both rims (5500, 5660) and two burst-turret cars
//              braking on the rims under the last sweeper (5600).
//   5900-6400  Plate field, the set piece that opens the boss fight: rows of
//              armour plates are laid down the road behind the last wave,
//              and as the boss drops in at 6300 they burst in a chain from
//              the top while the ground speeds up and carries the craters
//              away.

#include "stages/timeline_rows.h"

namespace {

constexpr StageEvent kEvents[] = {
    START_STAGE(0, 0, 100, 0, 1, 0, 16, 0),
    // Outskirts.
    Squadron(60, 320, kTop32, 90, Kind::Tank, 4, 40, 100),
    Spawn(60, 275, kTop32, 90, Kind::HatchEmplacement),
    Spawn(100, 358, kTop32, 90, Kind::HatchEmplacement),
    Spawn(160, 232, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(160, 404, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(240, 230, kTop32, 90, Kind::HatchEmplacement),
    Spawn(240, 398, kTop32, 90, Kind::HatchEmplacement),
    Squadron(300, 440, kTop32, 90, Kind::DiveAndRetreatGunner, 3, 20),
    Spawn(380, 258, kTop42, 90, Kind::Bunker),
    Spawn(430, kLeft32, 120, 0, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 100, .P3 = 140}),
    Spawn(470, kRight32, 90, 180, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 100, .P3 = 144, .P4 = 1}),
    Spawn(540, 330, kTop42, 90, Kind::Bunker),
    Spawn(600, 200, kTop42, 70, Kind::Swooper, {.P1 = 25}),
    Spawn(630, 260, kTop42, 75, Kind::Swooper, {.P1 = 25}),
    Spawn(700, 320, kTop32, 90, Kind::Lunger),
    Spawn(740, 260, kTop32, 90, Kind::Lunger),
    Spawn(740, 380, kTop32, 90, Kind::Lunger),
    // Crossroads.
    Spawn(900, kLeft32, 80, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 107}),
    Spawn(900, kLeft32, 150, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 82}),
    Spawn(900, kLeft32, 220, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 63}),
    Spawn(900, 274, kTop32, 90, Kind::HatchEmplacement),
    Squadron(960, 460, kTop32, 90, Kind::Weaver, 6, 12),
    Spawn(1020, kRight32, 60, 180, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 127}),
    Spawn(1020, kRight32, 130, 180, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 115}),
    Spawn(1020, kRight32, 200, 180, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 124}),
    Spawn(1080, 195, kTop42, 90, Kind::Bunker),
    Spawn(1120, 320, kTop42, 90, Kind::HatchBomber),
    Spawn(1160, 338, kTop42, 90, Kind::Bunker),
    Squadron(1220, 180, kTop32, 90, Kind::StopAndGoGunner, 3, 25),
    Squadron(1260, 460, kTop32, 90, Kind::StopAndGoGunner, 3, 25),
    Spawn(1320, 276, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(1320, 364, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(1400, 140, kTop42, 55, Kind::Swooper, {.P1 = 20}),
    Spawn(1410, 140, kTop42, 70, Kind::Swooper, {.P1 = 30}),
    Spawn(1420, 140, kTop42, 85, Kind::Swooper, {.P1 = 40}),
    Spawn(1500, 278, kTop32, 90, Kind::DoubleShotTank, {.P1 = 3, .P2 = 150, .P3 = 110}),
    Spawn(1500, 364, kTop32, 90, Kind::DoubleShotTank, {.P1 = 3, .P2 = 150, .P3 = 70}),
    Spawn(1600, 210, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(1620, 300, kTop32, 90, Kind::DiveAndRetreatGunner),
    Squadron(1680, 320, kTop32, 90, Kind::Lunger, 3, 12),
    // Carrier convoy, first set piece.
    Spawn(1850, 220, kTop82, 90, Kind::GunCarrier),
    Squadron(1850, 220, kTop32, 90, Kind::Tank, 4, 50, 50),
    Spawn(1880, 180, kTop42, 80, Kind::Swooper, {.P1 = 20}),
    Spawn(2000, 293, kTop32, 90, Kind::HatchEmplacement),
    Spawn(2000, 381, kTop32, 90, Kind::HatchEmplacement),
    Spawn(2100, kLeft32, 200, 0, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 100, .P3 = 184}),
    Squadron(2200, 460, kTop32, 90, Kind::Tank, 4, 50, 50),
    Spawn(2230, 440, kTop42, 100, Kind::Swooper, {.P1 = 20}),
    Spawn(2300, 460, kTop82, 90, Kind::GunCarrier),
    Spawn(2300, kLeft32, 260, 0, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 100, .P3 = 190}),
    Spawn(2300, kLeft32, 320, 0, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 100, .P3 = 191}),
    Squadron(2420, 400, kTop32, 90, Kind::Snake, 4, 30),
    Spawn(2480, 321, kTop32, 90, Kind::HatchEmplacement),
    Spawn(2480, 409, kTop32, 90, Kind::HatchEmplacement),
    Spawn(2550, 200, kTop42, 90, Kind::HatchBomber),
    Spawn(2550, 460, kTop32, 90, Kind::Lunger),
    // Gun line.
    Spawn(2800, 249, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(2800, 337, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(2880, kRight42, 80, 180, Kind::Sweeper),
    Squadron(2960, 180, kTop32, 90, Kind::DiveAndRetreatGunner, 3, 20),
    Spawn(3000, 244, kTop42, 90, Kind::Bunker),
    Spawn(3000, 368, kTop42, 90, Kind::Bunker),
    Spawn(3000, 304, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(3120, 240, kTop42, 90, Kind::Swooper, {.P1 = 15}),
    Spawn(3120, 420, kTop42, 90, Kind::Swooper, {.P1 = 15}),
    Squadron(3200, 290, kTop32, 90, Kind::Lunger, 3, 15),
    Spawn(3260, kLeft32, 100, 0, Kind::Tank, {.P1 = 3, .P2 = 200, .P3 = 81}),
    Spawn(3260, kLeft32, 160, 0, Kind::Tank, {.P1 = 3, .P2 = 200, .P3 = 84}),
    Spawn(3260, kLeft32, 220, 0, Kind::Tank, {.P1 = 3, .P2 = 200, .P3 = 79}),
    Spawn(3300, 294, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(3400, 300, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(3415, 340, kTop32, 90, Kind::StopAndGoGunner),
    // Armour.
    Spawn(3580, kLeft42, 60, 0, Kind::LauncherVehicle),
    Squadron(3600, 320, kTop32, 90, Kind::ThreeBeatTank, 5, 40, 100),
    Spawn(3680, 270, kTop42, 90, Kind::TwinBarrelVehicle, {.P1 = 2, .P2 = 100, .P3 = 100}),
    Spawn(3730, 358, kTop42, 90, Kind::TwinBarrelVehicle, {.P1 = 2, .P2 = 100, .P3 = 100}),
    Spawn(3780, 320, kTop42, 90, Kind::HatchBomber),
    Spawn(3850, kLeft32, 150, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 99}),
    Spawn(3850, kLeft32, 210, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 110}),
    Spawn(3950, kRight42, 80, 180, Kind::LauncherVehicle),
    Spawn(3950, kRight32, 170, 180, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 100, .P3 = 215}),
    Spawn(3950, kRight32, 230, 180, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 100, .P3 = 206}),
    Squadron(4000, 260, kTop32, 90, Kind::DiveAndRetreatGunner, 3, 20),
    Spawn(4280, 318, kTop32, 90, Kind::HatchEmplacement),
    Spawn(4280, 406, kTop32, 90, Kind::HatchEmplacement),
    Spawn(4350, 200, kTop32, 90, Kind::Lunger),
    Spawn(4350, 320, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(4350, 440, kTop32, 90, Kind::Lunger),
    // Last stand, the climb.
    Spawn(4520, 260, kTop32, 90, Kind::DiveAndRetreatGunner),
    Squadron(4520, 420, kTop32, 90, Kind::Tank, 3, 40, 100),
    Spawn(4560, 266, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(4560, 380, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(4700, kLeft32, 140, 0, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 120, .P3 = 106}),
    Spawn(4700, kLeft32, 200, 0, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 120, .P3 = 144}),
    Spawn(4700, kLeft32, 260, 0, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 120, .P3 = 110}),
    Spawn(4700, kLeft32, 320, 0, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 120, .P3 = 158}),
    Squadron(4760, 200, kTop32, 90, Kind::StopAndGoGunner, 3, 25),
    Spawn(4800, 268, kTop32, 90, Kind::HatchEmplacement),
    Spawn(4800, 352, kTop32, 90, Kind::HatchEmplacement),
    Spawn(4860, 160, kTop42, 80, Kind::Swooper, {.P1 = 30}),
    Spawn(4860, 220, kTop42, 85, Kind::Swooper, {.P1 = 30}),
    Spawn(4950, 320, kTop32, 90, Kind::DoubleShotTank, {.P1 = 3, .P2 = 120, .P3 = 100}),
    Squadron(5000, 200, kTop32, 90, Kind::ThreeBeatTank, 3, 35, 80),
    Squadron(5020, 324, kTop32, 90, Kind::Lunger, 4, 15),
    Spawn(5100, 371, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(5150, 300, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(5150, 380, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(5200, kRight32, 150, 180, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 120, .P3 = 110, .P4 = 1}),
    Spawn(5200, kRight32, 210, 180, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 120, .P3 = 110, .P4 = 1}),
    Spawn(5230, kLeft32, 120, 0, Kind::Tank, {.P1 = 2, .P2 = 120, .P3 = 118}),
    Spawn(5230, kLeft32, 180, 0, Kind::Tank, {.P1 = 2, .P2 = 120, .P3 = 118}),
    Spawn(5230, kLeft32, 240, 0, Kind::Tank, {.P1 = 2, .P2 = 120, .P3 = 118}),
    Spawn(5280, 140, kTop42, 50, Kind::Swooper, {.P1 = 20}),
    Spawn(5300, kRight32, 120, 180, Kind::Tank, {.P1 = 2, .P2 = 150, .P3 = 81, .P4 = 1}),
    Spawn(5300, kRight32, 180, 180, Kind::Tank, {.P1 = 2, .P2 = 150, .P3 = 81, .P4 = 1}),
    Spawn(5300, kRight32, 240, 180, Kind::Tank, {.P1 = 2, .P2 = 150, .P3 = 81, .P4 = 1}),
    Spawn(5300, 500, kTop42, 130, Kind::Swooper, {.P1 = 20}),
    Spawn(5300, 160, kTop42, 65, Kind::Swooper, {.P1 = 35}),
    Squadron(5340, 440, kTop32, 90, Kind::Curler, 4, 20),
    Spawn(5400, 277, kTop32, 90, Kind::HatchEmplacement),
    Spawn(5400, 365, kTop32, 90, Kind::HatchEmplacement),
    Spawn(5440, 300, kTop32, 90, Kind::DoubleShotTank, {.P1 = 3, .P2 = 150, .P3 = 60}),
    Spawn(5460, kLeft42, 100, 0, Kind::Sweeper),
    Squadron(5480, 320, kTop32, 90, Kind::Tank, 5, 30, 120),
    Spawn(5500, kLeft32, 80, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 116}),
    Spawn(5500, kLeft32, 140, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 116}),
    Spawn(5500, kLeft32, 200, 0, Kind::Tank, {.P1 = 3, .P2 = 150, .P3 = 116}),
    Spawn(5520, 371, kTop32, 90, Kind::TripleHatchEmplacement),
    Spawn(5560, 196, kTop32, 90, Kind::Lunger),
    Spawn(5560, 428, kTop32, 90, Kind::Lunger),
    Spawn(5580, 320, kTop42, 90, Kind::HatchBomber),
    Spawn(5600, 276, kTop62, 90, Kind::AimedBurstVehicle, {.P1 = 2, .P2 = 150, .P3 = 80}),
    Spawn(5600, 376, kTop62, 90, Kind::AimedBurstVehicle, {.P1 = 2, .P2 = 150, .P3 = 80}),
    Spawn(5600, 260, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(5615, 320, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(5630, 380, kTop32, 90, Kind::DiveAndRetreatGunner),
    Spawn(5660, kRight32, 100, 180, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 150, .P3 = 110}),
    Spawn(5660, kRight32, 160, 180, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 150, .P3 = 81, .P4 = 1}),
    Spawn(5660, kRight32, 220, 180, Kind::ThreeBeatTank, {.P1 = 3, .P2 = 150, .P3 = 114}),
    Spawn(5660, kRight32, 280, 180, Kind::ThreeBeatTank, {.P1 = 2, .P2 = 150, .P3 = 81, .P4 = 1}),
    Squadron(5700, 200, kTop32, 90, Kind::Curler, 4, 20),
    Squadron(5720, 420, kTop32, 90, Kind::ThreeBeatTank, 3, 30, 120),
    Spawn(5740, 320, kTop42, 70, Kind::Swooper, {.P1 = 20}),
    Spawn(5750, 320, kTop42, 110, Kind::Swooper, {.P1 = 20}),
    Spawn(5760, 320, kTop32, 90, Kind::HatchEmplacement),
    Spawn(5800, 200, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(5815, 440, kTop32, 90, Kind::StopAndGoGunner),
    Squadron(5850, 320, kTop32, 90, Kind::Lunger, 3, 15),
    Spawn(5880, 275, kTop32, 90, Kind::HatchEmplacement),
    Spawn(5880, 359, kTop32, 90, Kind::HatchEmplacement),
    Spawn(5900, 256, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(5900, 372, kTop32, 90, Kind::StopAndGoGunner),
    Spawn(5900, 320, kTop32, 0, Kind::RowLayer),
    PLAY_BGM(6300, 6),
    Spawn(6300, 320, -100, 0, Kind::StageTwoFirstForm),
    SET_BOSS_PRESENT(6300),
    ADD_SCROLL(6400, SCROLL_B, 100),
    ADD_SCROLL(6415, SCROLL_B, 100),
    ADD_SCROLL(6425, SCROLL_B, 100),
    HOLD_WHILE_BOSS(6500),
};

}  // namespace

TIMELINE(Stage2Timeline, kEvents, 6600);
