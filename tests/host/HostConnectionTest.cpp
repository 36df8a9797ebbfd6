#include "host/HostConnection.h"

#include "support/GuiTest.h"

namespace kelo {
namespace {

using HostConnection = GuiTest;

auto State() {
    const THostState state = GetHostState();
    // The braces would refuse a narrowing conversion; the count becomes an int so that the tuples
    // compare alike.
    return std::tuple(state.Connected, state.HasDocument, state.HasSelection, int{state.SelectionCount});
}

TEST_F(HostConnection, ReportsDocumentAndSelectionThroughOneConnection) {
    EXPECT_EQ(State(), std::tuple(true, true, false, 0));
    Drawing().Add(MakeGroup({}));
    Drawing().Add(MakeGroup({}));
    EXPECT_EQ(State(), std::tuple(true, true, true, 2));
    // Two groups are there already, so the loop ends with 65,536 of them, one more than the 65,535
    // at which the count stops.
    for (int count = 2; count < 65'536; ++count) Drawing().Add(MakeGroup({}));
    EXPECT_EQ(State(), std::tuple(true, true, true, 65'535));
    StandIn->EditingText = true;
    EXPECT_EQ(State(), std::tuple(true, true, false, 0));
    StandIn->Active.reset();
    EXPECT_EQ(State(), std::tuple(true, false, false, 0));
    EXPECT_EQ(StandIn->Connections, 1);
    EXPECT_EQ(HostVersion(), kHostVersion);
}

TEST_F(HostConnection, WithoutAHostSaysSoOncePerCallAndTriesAgain) {
    StandIn.Withdraw();
    for (int call = 0; call < 2; ++call) {
        const auto messages = MessagesOf([] { EXPECT_EQ(State(), std::tuple(false, false, false, 0)); });
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].starts_with("Error place shapes: ")) << messages[0];
    }
    EXPECT_EQ(HostVersion(), "");
    StandIn.Offer();
    EXPECT_TRUE(GetHostState().Connected);
}

}  // namespace
}  // namespace kelo
