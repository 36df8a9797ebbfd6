// The finger-joint box tool: a box made from the numbers in its dialog alone.
#pragma once

namespace kelo::finger_box {

void RunFingerJointTool();

}  // namespace kelo::finger_box
