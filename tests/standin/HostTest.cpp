// The automation layer and the stand-in's object model, each against the other.
#include "platform/Automation.h"
#include "standin/HostWindow.h"
#include "support/GuiTest.h"

namespace kelo {
namespace {

class StandInHost : public GuiTest {
protected:
    AutomationObject Active() const { return Application.Get("aiAD"_id).ToObject(); }
    // Fetches the selection again on every call, counting from zero, whereas the collections' Item
    // counts from one.
    AutomationObject Selected(int index) const { return Active().Get("sele"_id).ToArray().at(index).ToObject(); }

    AutomationObject Application =
        AutomationObject::Create("{9A4BA740-BEBF-4409-B787-AC7A610771A6}", "{95CD20AA-AD72-11D3-B086-0010A4F5C335}");
};

std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const AutomationError& error) {
        return error.what();
    }
    return "no error";
}

// Reads the first element as a client that may get the flags wrong.
HRESULT InvokeItem(const AutomationObject& collection, WORD flags) {
    // GetIDsOfNames takes pointers to writable text, so a literal will not do.
    std::wstring name = L"Item";
    LPOLESTR names = name.data();
    DISPID id = 0;
    collection.Dispatch()->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
    VARIANT index{}, result{};
    index.vt = VT_I4;
    index.lVal = 1;
    DISPPARAMS parameters{&index, nullptr, 1, 0};
    const HRESULT outcome =
        collection.Dispatch()->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &parameters, &result, nullptr, nullptr);
    // Releases the object that a successful call returned; after a failure the result is still
    // empty and there is nothing to release.
    VariantClear(&result);
    return outcome;
}

TEST_F(StandInHost, PassesValuesBothWays) {
    // The four characters are packed with the first in the highest byte: 0x61 is 'a', 0x69 'i',
    // 0x41 'A' and 0x44 'D'.
    static_assert("aiAD"_id.Id == 0x61694144);
    Drawing().FileName = "вывеска.svg";
    Drawing().Page = {1, 2, 3, 4};
    EXPECT_EQ(Active().Get("aiFS"_id).ToString(), "вывеска.svg");
    const AutomationObject pages = Active().Get("dIm1"_id).ToObject();
    const AutomationObject page = pages.Get(kDefaultMember, pages.Call("gEo2"_id).ToInt() + 1).ToObject();
    EXPECT_EQ(page.Get("bAl1"_id).ToArray().at(1).ToDouble(), 4);

    const ItemPtr path = Drawing().Add(MakePolyline({{0, 0}}));
    // Written in lower case here and as PathPoints further down: names are matched without regard
    // to case.
    Selected(0).Get("pathpoints").ToObject().Item(1).Put("Anchor", AutomationArray{1.5, -2.0});
    Selected(0).Put("Closed", true);
    EXPECT_EQ(path->Points[0].Anchor, (Point{1.5, -2}));
    EXPECT_TRUE(path->Closed);
}

TEST_F(StandInHost, IsAwkwardAndSaysWhy) {
    // With nothing selected the answer is an empty value, not an array of length zero, so a client
    // must test for it before calling ToArray.
    EXPECT_TRUE(Active().Get("sele"_id).IsEmpty());
    Drawing().Add(Painted(MakeRectangle(0, 0, 1, 1), CmykPaint(1, 2, 3, 4), {}));
    const AutomationObject path = Selected(0), points = path.Get("PathPoints").ToObject();
    EXPECT_EQ(ErrorOf([&] { path.Get("FillColor").ToObject().Get("Red"); }), "The object has no member Red");
    EXPECT_EQ(ErrorOf([&] { points.Item(0); }), "No such element");
    EXPECT_EQ(ErrorOf([&] { points.Item(1).Put("Anchor", 1.0); }), "A point is an array of two variants");
    EXPECT_THROW(points.Call("Item", {1}), AutomationError);
    // Item answers when the method and property-get flags come together, but not to property-get
    // alone.
    EXPECT_EQ(InvokeItem(points, DISPATCH_PROPERTYGET), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(InvokeItem(points, DISPATCH_METHOD | DISPATCH_PROPERTYGET), S_OK);
    EXPECT_THROW(points.Get("Add"), AutomationError);
    path.Call("Delete");
    // The client still holds the points of a deleted path, and using them has to end in an error
    // instead of stale data.
    EXPECT_EQ(ErrorOf([&] { points.Count(); }), "The item has been deleted");
    StandIn->Active.reset();
    EXPECT_EQ(ErrorOf([&] { Active(); }), "There is no document");
}

TEST_F(StandInHost, MovesPathsBetweenContainers) {
    const ItemPtr outer = MakeRectangle(0, 0, 9, 9), inner = MakeCircle({4, 4}, 1);
    Drawing().Add(MakeCompound({outer, inner}));
    Drawing().AddLayer();
    const AutomationObject members = Selected(0).Get("PathItems").ToObject(),
                           layer = Active().Get("aiCL"_id).ToObject();
    // The second member leaves first, so that the other keeps index 1. The inner circle goes into
    // a new compound on the current layer, the outer square onto the layer itself, and the emptied
    // compound disappears from the first layer.
    members.Item(2).Call("Move", {layer.Get("caCP"_id).ToObject().Call("caCc"_id), 2});
    members.Item(1).Call("Move", {layer, 2});
    EXPECT_TRUE(Drawing().Layers[0]->Children.empty());
    EXPECT_EQ(Drawing().NewItems().at(0)->Children, std::vector{inner});
    EXPECT_EQ(Drawing().CurrentLayer->Children.at(1), outer);
}

TEST_F(StandInHost, CountsAndFailsCallsAndLooksNamesUpOncePerKind) {
    Drawing().Add(MakeRectangle(0, 0, 1, 1));
    Drawing().Add(MakeGroup({}));
    const AutomationObject path = Selected(0), group = Selected(1);
    path.As("first kind").Get("Width");
    StandIn->Calls = 0;
    // The name was looked up for this kind above, so one call is left. Without a kind, the read
    // below costs two, lookup and access, which brings the count to 3.
    path.As("first kind").Get("Width");
    EXPECT_EQ(StandIn->Calls, 1);
    path.Get("Width");
    EXPECT_EQ(StandIn->Calls, 3);
    // The identifier remembered for a path does not fit a group, so a kind must not be shared
    // between different sorts of object.
    EXPECT_THROW(group.As("first kind").Get("Width"), AutomationError);

    // The second call is the access that follows the lookup. The failure happens once, and the
    // next read succeeds.
    StandIn.FailCall(2);
    EXPECT_EQ(ErrorOf([&] { path.Get("Width"); }), kRefusal);
    EXPECT_NO_THROW(path.Get("Width"));
}

TEST_F(StandInHost, WindowSelectsByClickAndCtrlA) {
    Drawing().Add(MakeRectangle(10, 10, 150, 150));
    const ItemPtr disc = Drawing().Add(Painted(MakeCircle({60, 60}, 20), {}, RgbPaint(255, 0, 0)));
    const HostWindow host(Drawing(), [] {});
    Drive([] {},
          [&] {
              const Window window(host.Handle());
              const POINT centre = host.ToClient(FromMm({60, 60}));
              // Both items lie under this point and both were selected when added; the click
              // leaves just the disc, which was added last. Plain A changes nothing, Ctrl+A takes
              // both.
              window.Click(centre.x, centre.y);
              EXPECT_EQ(Drawing().Selection(), std::vector{disc});
              window.Key('A');
              EXPECT_EQ(Drawing().Selection().size(), 1u);
              window.Key('A', kCtrl);
              EXPECT_EQ(Drawing().Selection().size(), 2u);
              EXPECT_GT(window.Capture().Count(kRed), 100);
          });
}

}  // namespace
}  // namespace kelo
