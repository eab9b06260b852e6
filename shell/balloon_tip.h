#pragma once

#include <string>

namespace shell {

// 气球提示框1: shows text (UTF-8) as a tip at a point in screen pixels, in 9-point black text:
// SimSun, else an installed CJK font, else Verdana.
void showBalloon(int screenX, int screenY, const std::string& text);

} // namespace shell
