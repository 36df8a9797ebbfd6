// The host's page items as everything that reads or writes the document sees them: kinds, boxes, colours and points.
// The objects handed out here know their kind, so a name costs one look-up in all. Failures throw AutomationError, and
// a coordinate or size that is not a finite number throws NotFiniteError.
#pragma once

#include <stdexcept>

#include "geometry/Geometry.h"
#include "platform/Automation.h"
#include "platform/Color.h"

namespace kelo {

// Other: text, images and whatever else the host knows that has no path points.
enum class ItemKind { Unknown, CompoundPath, Group, Path, Other };

struct PageItem {
    AutomationObject Object;
    ItemKind Kind;
};

// A coordinate or size from the host that is not a finite number. Not an AutomationError: the readers that make do
// without what an item does not tell must let it through, since no tool can work on such a selection.
class NotFiniteError : public std::runtime_error {
public:
    NotFiniteError() : std::runtime_error("A coordinate is not a finite number") {}
};

// Asks the item for its type. Use the object that comes back for all further calls.
PageItem Identify(const AutomationObject& item);

// The paths of a compound path or the members of a group. Positions count from 1.
AutomationObject PathItemsOf(const AutomationObject& compoundPath);
AutomationObject PathItemAt(const AutomationObject& pathItems, int position);
AutomationObject PageItemsOf(const AutomationObject& group);

// In millimetres. The position is the top left corner of the box.
TNodeSimple ReadItemPosition(const AutomationObject& item);
TRectDbl ReadItemBounds(const AutomationObject& item);

// The fill if it is CMYK or RGB, else such a stroke, else black. Never throws.
TColor GetItemColor(const AutomationObject& item);

// An anchor with its two handles, in the host's points.
struct HostPoint {
    TNodeSimple Anchor, Left, Right;
};

AutomationObject PathPointsOf(const AutomationObject& path);
AutomationObject PathPointAt(const AutomationObject& pathPoints, int position);
AutomationObject AddPathPoint(const AutomationObject& pathPoints);
HostPoint ReadPoint(const AutomationObject& point);
void WritePoint(const AutomationObject& point, const HostPoint& value);

TNodeSimple ToPoint(const AutomationValue& pair);
AutomationValue ToPair(TNodeSimple point);

AutomationObject CurrentLayer();
AutomationObject AddPathItem(const AutomationObject& layer);
AutomationObject AddCompoundPath(const AutomationObject& layer);
AutomationObject AddCompoundMember(const AutomationObject& pathItems);

// Strokes the path in this colour and takes its fill away.
void SetOutlineOnly(const AutomationObject& path, TColor color);

}  // namespace kelo
