// The desktop's virtual-key code of a key, which the main window shows in the
// frequency heading when a key reaches the window itself (A = 65, F1 = 112).
#pragma once

namespace vetrana {

// `qtKey` is a Qt::Key value; `keypad` says whether it came from the numeric keypad.
// 0 for a key without a code.
int VirtualKeyCode(int qtKey, bool keypad);

}  // namespace vetrana
