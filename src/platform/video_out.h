// A video file written frame by frame: the pictures of a drawable screen
// and the game's own mix beside them, for sharing a replay. Builds without
// the encoding libraries, and machines without them installed, have the same
// functions, which say so and fail.
//
// The file is MP4: H.264 pictures at 60 frames a second (4:2:0, so colour
// edges soften a little at 1x; at 2x every pixel is a 2 x 2 block and the
// colour stays sharp) and AAC sound, 44100 Hz stereo.
#pragma once

#include <cstdint>

// 1 when this build can write video files on this machine (the libraries
// are installed). When not, why, in a line: the library that is missing and
// the package that has it, or that this build cannot write them.
int VideoOutAvailable();
const char* VideoOutAbsence();

// Starts the file: pictures of width x height scaled by scale (1 or 2,
// nearest neighbour: sharp pixels). 0, or -1 with the reason in error.
int OpenVideoOut(const char* path, int width, int height, int scale, char* error, int errorSize);
// The next picture: the screen's pixels as ReadScreenPixels gives them.
int WriteVideoFrame(int screen);
// The next stretch of sound: frames stereo frames of 16-bit samples.
int WriteVideoSound(const int16_t* pcm, int frames);
// Finishes and closes the file (flushes both encoders, writes the index).
// 0, or -1 when the file could not be completed.
int CloseVideoOut();
