// One builder for each construction method, grouped by the file that holds its family.
#pragma once

#include "tools/cassette/Build.h"

namespace kelo::cassette {

// Classic.cpp: square corner notches and mitred lips.
void BuildGrid(CassetteBuild& build);
void BuildClassic(CassetteBuild& build);
void BuildClassic3Tools(CassetteBuild& build);

// HoleOnEdge.cpp: at each corner one flange overhangs and folds round the other.
void BuildHoleOnEdge(CassetteBuild& build);
void BuildHoleOnEdgeNonAsymmetric(CassetteBuild& build);
void BuildHoleOnEdgeV2(CassetteBuild& build);

// Angled.cpp: the contour and bend lines of two of those when a side is not bent at a right angle.
void AddAngledClassic(CassetteBuild& build);
void AddAngledHoleOnEdge(CassetteBuild& build);

// FacadePlain.cpp: rectangular flanges.
void BuildFacadeOverlapClassic(CassetteBuild& build);
void BuildFacadeWithMounts2(CassetteBuild& build);
void BuildFacadeTriangle(CassetteBuild& build);

// FacadeTabs.cpp: mitred sides, met by triangular tabs on the top and bottom flanges.
void BuildFacadeOverlapHoleOnEdge(CassetteBuild& build);
void BuildFacadeWithMounts(CassetteBuild& build);
void BuildFacadeOverlap3(CassetteBuild& build);
void BuildFacadeTCorner(CassetteBuild& build);

// FacadeMitred.cpp: mitred top and bottom, met by sides that run on past the corners.
void BuildFacadeOverlap2HoleOnEdge(CassetteBuild& build);
void BuildFacadeOverlapDouble(CassetteBuild& build);

// CustomBuilder.cpp: an outline from the document.
void BuildCustomShape(CassetteBuild& build);

}  // namespace kelo::cassette
