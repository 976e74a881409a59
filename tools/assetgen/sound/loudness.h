// Level figures of a sound as a listener meets them: K-weighted loudness
// (ITU-R BS.1770: the two-stage K filter, 400 ms blocks every 100 ms, the
// -70 LUFS and -10 LU gates), sample peak, plain RMS and DC offset. The
// generator levels its files by these figures and the report prints them.
#pragma once

#include <cstdint>

struct LoudnessFigures {
  double Integrated;    // LUFS, gated; -99 for silence
  double MomentaryMax;  // LUFS, loudest 400 ms block (short sounds padded with silence)
  double PeakDb;        // dBFS of the largest sample
  double RmsDb;         // dBFS, plain RMS over the whole sound
  double Dc;            // mean sample value, full scale = 1
};

// frames: interleaved float samples (full scale 1.0), channels 1 or 2, at
// rate. A mono sound is measured as the game plays it: on both channels.
LoudnessFigures MeasureLoudness(const float* frames, int64_t count, int channels, int rate);
