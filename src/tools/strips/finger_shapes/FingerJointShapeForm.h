// The tool that cuts finger joints along the selected outlines.
#pragma once

namespace kelo::finger_shapes {

void RunFingerJointShapeTool();

}  // namespace kelo::finger_shapes
