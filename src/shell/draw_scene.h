// Painting one frame of the current scene into the off-screen image.
#pragma once

void DrawScene();
