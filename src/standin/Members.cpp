#include "standin/Members.h"

#include <cmath>
#include <utility>

// The variants are handled here without platform/Automation, so that a fault in that layer cannot cancel itself out.
namespace kelo::standin {
namespace {

// The kinds are single bits, so one row of the table can serve several of them.
constexpr unsigned kPageItem = kPath | kCompound | kGroup | kFrame;
constexpr int kPlaceAtEnd = 2;
constexpr int kPointUnselected = 1;

void Require(bool condition, const char* message) {
    if (!condition) throw std::runtime_error(message);
}

VARIANT Typed(VARTYPE type) {
    VARIANT value{};
    value.vt = type;
    return value;
}

VARIANT Flag(bool flag) {
    VARIANT value = Typed(VT_BOOL);
    value.boolVal = flag ? VARIANT_TRUE : VARIANT_FALSE;
    return value;
}

VARIANT Integer(long integer) {
    VARIANT value = Typed(VT_I4);
    value.lVal = integer;
    return value;
}

VARIANT Number(double number) {
    VARIANT value = Typed(VT_R8);
    value.dblVal = number;
    return value;
}

VARIANT Text(std::string_view text) {
    VARIANT value = Typed(VT_BSTR);
    // The string is a new allocation that passes to whoever receives the variant.
    value.bstrVal = SysAllocString(Widen(text).c_str());
    return value;
}

// Copies the elements bit by bit, so the array takes over the strings and object references in
// them. The caller must not clear its own copies afterwards.
VARIANT Array(const std::vector<VARIANT>& elements) {
    VARIANT value = Typed(VT_ARRAY | VT_VARIANT);
    value.parray = SafeArrayCreateVector(VT_VARIANT, 0, static_cast<ULONG>(elements.size()));
    std::copy(elements.begin(), elements.end(), static_cast<VARIANT*>(value.parray->pvData));
    return value;
}

VARIANT Pair(Point point) {
    return Array({Number(point.X), Number(point.Y)});
}

bool FlagOf(const VARIANT& value) {
    Require(value.vt == VT_BOOL, "A Boolean is expected");
    return value.boolVal != VARIANT_FALSE;
}

// Nothing is converted: a VT_I2 or a VT_R8 is refused even if it holds a whole number.
long IntegerOf(const VARIANT& value) {
    Require(value.vt == VT_I4, "An integer is expected");
    return value.lVal;
}

double NumberOf(const VARIANT& value) {
    if (value.vt == VT_I4) return value.lVal;
    Require(value.vt == VT_R8 && std::isfinite(value.dblVal), "A finite number is expected");
    return value.dblVal;
}

Point PairOf(const VARIANT& value) {
    // The order matters: parray may be read only once the type is known to be an array, and the
    // first bound gives the whole size only for a single dimension.
    Require(
        value.vt == (VT_ARRAY | VT_VARIANT) && value.parray->cDims == 1 && value.parray->rgsabound[0].cElements == 2,
        "A point is an array of two variants");
    const auto* elements = static_cast<const VARIANT*>(value.parray->pvData);
    return {NumberOf(elements[0]), NumberOf(elements[1])};
}

// Positions count from 1. With 3 elements, 1 to 3 give 0 to 2, and 4 gives 3, which is refused.
// The subtraction is unsigned, so 0 and negative positions wrap to huge values and fail the same
// test.
std::size_t IndexOf(const VARIANT& position, std::size_t count) {
    const std::size_t index = IntegerOf(position) - std::size_t{1};
    Require(index < count, "No such element");
    return index;
}

// Asked anew at each call, because objects handed out earlier can be used after the document has
// been closed.
Document& DocumentOf(const Request& call) {
    Require(call.Self.State->Active.has_value(), "There is no document");
    return *call.Self.State->Active;
}

// Another view of the same item.
template <Kind kind>
VARIANT View(const Request& call) {
    // Called for its check alone: without an open document, no view is handed out.
    DocumentOf(call);
    return Publish({kind, call.Self.State, call.Self.Subject});
}

VARIANT PageItem(const Request& call, const ItemPtr& item) {
    const Kind kind = item->Type == ItemType::Path       ? kPath
                      : item->Type == ItemType::Compound ? kCompound
                      : item->Type == ItemType::Group    ? kGroup
                                                         : kFrame;
    return Publish({kind, call.Self.State, item});
}

// Has three shapes: a text range while text is edited, VT_EMPTY when nothing is selected, and
// otherwise an array. An empty array is not returned.
VARIANT Selection(const Request& call) {
    if (call.Self.State->EditingText) return View<kTextRange>(call);
    std::vector<VARIANT> items;
    for (const ItemPtr& item : DocumentOf(call).Selection()) items.push_back(PageItem(call, item));
    return items.empty() ? Typed(VT_EMPTY) : Array(items);
}

VARIANT PageRectangle(const Request& call) {
    const Box page = DocumentOf(call).Page;
    return Array({Number(page.Left), Number(page.Top), Number(page.Right), Number(page.Bottom)});
}

// The new item goes under the item behind the collection, which View has passed on: a layer, or a
// compound path for its members. It starts with a white fill and a black stroke.
template <ItemType type>
VARIANT AddItem(const Request& call) {
    auto item = std::make_shared<Item>();
    item->Type = type;
    item->IsNew = true;
    Append(call.Self.Subject, Painted(item, RgbPaint(255, 255, 255), RgbPaint(0, 0, 0)));
    return PageItem(call, item);
}

VARIANT MoveItem(const Request& call) {
    const Target& place = TargetOf(call[0]);
    // A layer or group takes any page item, a compound path takes only paths.
    const bool holds = place.Is & (kLayer | kGroup) || (place.Is == kCompound && call.Self.Is == kPath);
    Require(holds && IntegerOf(call[1]) == kPlaceAtEnd, "The item cannot be moved there");
    // Climbs from the destination to the root. Meeting the item itself means that it would end up
    // inside itself: with group B in group A, moving A into B finds B, then A, and is refused. A
    // deleted item on the way is refused as well.
    for (ItemPtr outer = place.Subject; outer; outer = outer->Parent.lock()) {
        Require(!outer->Deleted && outer != call.Self.Subject, "The item cannot be moved there");
    }
    // Noted before Append gives the item its new parent, since the clean-up below starts from the
    // old one. It climbs, because deleting an empty group may empty the one round it.
    ItemPtr left = call->Parent.lock();
    Append(place.Subject, call.Self.Subject);
    // The host keeps no group or compound path that has lost its last member.
    while (left && left->Type != ItemType::Layer && left->Children.empty())
        Delete(std::exchange(left, left->Parent.lock()));
    return Typed(VT_EMPTY);
}

// A point is handed out as its path and an index, not as an address, which would be lost when
// Points grows and moves its elements.
VARIANT PointAt(const Request& call, std::size_t index) {
    return Publish({kPoint, call.Self.State, call.Self.Subject, index});
}

VARIANT AddPoint(const Request& call) {
    call->Points.emplace_back().Type = kSmoothPoint;
    return PointAt(call, call->Points.size() - 1);
}

PathPoint& PointOf(const Request& call) {
    Require(call.Self.Index < call->Points.size(), "No such element");
    return call->Points[call.Self.Index];
}

// The field is a template argument, so the two functions need no capture and the row can be built
// at compile time.
template <Point PathPoint::*field>
constexpr Member PointProperty(const char* name) {
    return {kPoint,
            name,
            nullptr,
            Access::Property,
            0,
            [](const Request& call) { return Pair(PointOf(call).*field); },
            [](const Request& call) { PointOf(call).*field = PairOf(call[0]); }};
}

template <bool Item::*field>
constexpr Member FlagProperty(Kind kind, const char* name) {
    return {kind,
            name,
            nullptr,
            Access::Property,
            0,
            [](const Request& call) { return Flag(*call.Self.Subject.*field); },
            [](const Request& call) { *call.Self.Subject.*field = FlagOf(call[0]); }};
}

// Setting true keeps a paint that is there and otherwise makes a default one; false drops it. Thus
// false and then true does not bring the old colour back.
template <std::optional<Paint> Item::*field>
constexpr Member PaintedProperty(const char* name) {
    return {kPath,
            name,
            nullptr,
            Access::Property,
            0,
            [](const Request& call) { return Flag((*call.Self.Subject.*field).has_value()); },
            [](const Request& call) {
                std::optional<Paint>& paint = *call.Self.Subject.*field;
                paint = FlagOf(call[0]) ? std::optional(paint.value_or(Paint{})) : std::nullopt;
            }};
}

// Reading gives an object with a copy of the paint: a change to its channels reaches the path only
// when the object is assigned back. A path without the paint reads as a spot colour, and so as
// kOtherColor, which has no channel members. Assigning a colour also makes the path filled or
// stroked, since the flag and the colour are one optional.
template <std::optional<Paint> Item::*field>
constexpr Member ColorProperty(const char* name) {
    return {kPath,
            name,
            nullptr,
            Access::Property,
            0,
            [](const Request& call) {
                const Paint paint = (*call.Self.Subject.*field).value_or(Paint{Paint::Model::Spot});
                const Kind kind = paint.Kind == Paint::Model::Rgb    ? kRgbColor
                                  : paint.Kind == Paint::Model::Cmyk ? kCmykColor
                                                                     : kOtherColor;
                return Publish({kind, call.Self.State, nullptr, 0, paint});
            },
            [](const Request& call) {
                const Target& color = TargetOf(call[0]);
                Require(color.Is & (kRgbColor | kCmykColor), "A colour is expected");
                *call.Self.Subject.*field = color.Color;
            }};
}

template <int channel>
constexpr Member ChannelProperty(Kind kind, const char* name, const char* code = nullptr) {
    return {kind,
            name,
            code,
            Access::Property,
            0,
            [](const Request& call) { return Number(call.Self.Color.Channels[channel]); },
            [](const Request& call) {
                const double value = NumberOf(call[0]);
                // 0 to 255 for kRgbColor and 0 to 100 for kCmykColor, both ends included.
                Require(value >= 0 && value <= (call.Self.Is == kRgbColor ? 255 : 100), "The value is out of range");
                call.Self.Color.Channels[channel] = value;
            }};
}

using enum Access;
using Call = const Request&;

// clang-format off
const Member kMembers[] = {
    {kApplication, "ActiveDocument", "aiAD", Property, 0, View<kDocument>},
    {kApplication, "Version", "vers", Property, 0, [](Call) { return Text(kHostVersion); }},

    {kDocument, "Activate", "actv", Method, 0, [](Call) { return Typed(VT_EMPTY); }},
    {kDocument, "Selection", "sele", Property, 0, Selection},
    {kDocument, "FullName", "aiFS", Property, 0, [](Call call) { return Text(DocumentOf(call).FileName); }},
    {kDocument, "PageOrigin", "xxPO", Property, 0, [](Call) { return Pair({}); }},
    {kDocument, "Pages", "dIm1", Property, 0, View<kPages>},
    {kDocument, "CurrentLayer", "aiCL", Property, 0,
     [](Call call) { return Publish({kLayer, call.Self.State, DocumentOf(call).CurrentLayer}); }},

    {kPages, "CurrentIndex", "gEo2", Method, 0, [](Call) { return Integer(0); }},
    {kPages, "Item", "", Property, 1, [](Call call) { IndexOf(call[0], 1); return View<kPage>(call); }},
    {kPage, "Rectangle", "bAl1", Property, 0, PageRectangle},

    {kLayer, "PathItems", "caPA", Property, 0, View<kLayerPaths>},
    {kLayer, "CompoundPathItems", "caCP", Property, 0, View<kLayerCompounds>},
    {kLayerPaths | kCompoundMembers, "Add", "caPc", Method, 0, AddItem<ItemType::Path>},
    {kLayerCompounds, "Add", "caCc", Method, 0, AddItem<ItemType::Compound>},

    {kPageItem, "PageItemType", nullptr, Property, 0, [](Call call) { return Integer(static_cast<int>(call->Type)); }},
    {kPageItem, "Name", nullptr, Property, 0, [](Call call) { return Text(call->Name); }},
    {kPageItem, "Position", nullptr, Property, 0,
     [](Call call) { const Box box = call->Bounds(); return Pair({box.Left, box.Top}); }},
    {kPageItem, "Width", nullptr, Property, 0, [](Call call) { return Number(call->Bounds().Width()); }},
    {kPageItem, "Height", nullptr, Property, 0, [](Call call) { return Number(call->Bounds().Height()); }},
    {kPageItem, "Move", nullptr, Method, 2, MoveItem},
    {kPageItem, "Delete", nullptr, Method, 0, [](Call call) { Delete(call.Self.Subject); return Typed(VT_EMPTY); }},

    {kCompound, "PathItems", nullptr, Property, 0, View<kCompoundMembers>},
    {kGroup, "PageItems", nullptr, Property, 0, View<kGroupMembers>},
    FlagProperty<&Item::Clipped>(kGroup, "Clipped"),
    {kCompoundMembers | kGroupMembers, "Count", nullptr, Property, 0,
     [](Call call) { return Integer(call->Children.size()); }},
    {kCompoundMembers | kGroupMembers, "Item", "", Property, 1,
     [](Call call) { return PageItem(call, call->Children[IndexOf(call[0], call->Children.size())]); }},

    {kPath, "Length", nullptr, Property, 0, [](Call call) { return Number(call->Length()); }},
    {kPath, "PathPoints", nullptr, Property, 0, View<kPoints>},
    FlagProperty<&Item::Closed>(kPath, "Closed"),
    FlagProperty<&Item::Evenodd>(kPath, "Evenodd"),
    PaintedProperty<&Item::Fill>("Filled"),
    PaintedProperty<&Item::Stroke>("Stroked"),
    ColorProperty<&Item::Fill>("FillColor"),
    ColorProperty<&Item::Stroke>("StrokeColor"),

    {kPoints, "Count", nullptr, Property, 0, [](Call call) { return Integer(call->Points.size()); }},
    {kPoints, "Item", "", Property, 1, [](Call call) { return PointAt(call, IndexOf(call[0], call->Points.size())); }},
    {kPoints, "Add", nullptr, Method, 0, AddPoint},
    PointProperty<&PathPoint::Anchor>("Anchor"),
    PointProperty<&PathPoint::Left>("LeftDirection"),
    PointProperty<&PathPoint::Right>("RightDirection"),
    {kPoint, "PointType", nullptr, Property, 0, [](Call call) { return Integer(PointOf(call).Type); },
     [](Call call) { PointOf(call).Type = IntegerOf(call[0]); }},
    {kPoint, "Selected", nullptr, Property, 0, [](Call) { return Integer(kPointUnselected); }},

    ChannelProperty<0>(kRgbColor, "Red", "RED "),
    ChannelProperty<1>(kRgbColor, "Green", "GREN"),
    ChannelProperty<2>(kRgbColor, "Blue", "BLUE"),
    ChannelProperty<0>(kCmykColor, "Cyan"),
    ChannelProperty<1>(kCmykColor, "Magenta"),
    ChannelProperty<2>(kCmykColor, "Yellow"),
    ChannelProperty<3>(kCmykColor, "Black"),
};
// clang-format on

}  // namespace

// The table has static storage, so the span stays valid throughout the run.
std::span<const Member> Members() {
    return kMembers;
}

}  // namespace kelo::standin
