// The stand-in's automation server: a document behind IDispatch, as strict and as awkward as the real host.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "standin/Document.h"

namespace kelo::standin {

// The message of a call that fails on request.
constexpr char kRefusal[] = "The host refused the call";
constexpr char kHostVersion[] = "1.0 (stand-in)";

// Shared with the objects that have been handed out, which may outlive the host.
struct HostState {
    std::optional<Document> Active = Document();  // Empty: no document is open.
    bool EditingText = false;                     // The selection is then an object, not an array.

    int Calls = 0;  // Every round trip: members, look-ups of names and new objects.
    int Lookups = 0;
    int Connections = 0;  // Application objects made.
    int LiveObjects = 0;

    // Asked at every round trip; true fails it. `member` is the member's name, and empty for the other round trips.
    std::function<bool(std::string_view member)> Refuses;
};

// Offers its classes to this thread's COM apartment for as long as it lives.
class Host {
public:
    Host();
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    HostState* operator->() const { return FState.get(); }
    Document& Drawing() const { return FState->Active.value(); }

    void Offer();
    void Withdraw();  // As on a machine without the host.

    // Each replaces the one before. Calls count from 1, from now on.
    void FailCall(int number);
    void FailFromCall(int number);
    void FailMember(std::string name);

private:
    std::shared_ptr<HostState> FState = std::make_shared<HostState>();
    std::vector<unsigned long> FRegistrations;
};

}  // namespace kelo::standin
