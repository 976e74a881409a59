// What the replay theatre and the practice aids draw over the finished
// picture, in the places and colours of field/theatre_draw.h.
#pragma once

// The overlay, the speed marks and the hit boxes, as far as they are on and
// apply to the scene shown.
void DrawTheatre();
