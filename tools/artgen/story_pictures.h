#pragma once

#include "tools/artgen/canvas.h"

namespace artgen {

// The pictures that carry the game's name or explain it: the title screen's picture, the two
// title logos, the ending's picture and the three help pages. They letter with the bundled
// font (openLetteringFont first).
Canvas drawTitlePicture();                    // 160 x 120
Canvas drawTitleLogo(int width, int height);  // transparent around the lettering
Canvas drawEndingPicture();                   // 240 x 160
Canvas drawHelpPage(int page);                // 1, 2: 280 x 300; 3: 600 x 300

}  // namespace artgen
