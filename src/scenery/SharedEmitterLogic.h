#pragma once
// The two particle pictures of the bursts and celebrations, made once per process.

#include <QImage>

namespace SharedEmitterLogic {

// A 20 x 20 disc in spark gold (1, 0.85, 0.3).
QImage sparkImage();
// A 40 x 40 radial glow from cyan (0.2, 0.9, 1) at 0.8 opacity in the centre to clear at the rim.
QImage glowImage();

}  // namespace SharedEmitterLogic
