// The stand-in's object model: its kinds of object and the table of their members. Host.cpp serves it through COM.
#pragma once

#include <span>
#include <stdexcept>

#include "platform/Win32.h"
#include "standin/Host.h"

namespace kelo::standin {

enum Kind : unsigned {
    kApplication = 1 << 0,
    kDocument = 1 << 1,
    kPages = 1 << 2,
    kPage = 1 << 3,
    kLayer = 1 << 4,
    kLayerPaths = 1 << 5,
    kLayerCompounds = 1 << 6,
    kPath = 1 << 7,
    kCompound = 1 << 8,
    kGroup = 1 << 9,
    kFrame = 1 << 10,
    kCompoundMembers = 1 << 11,
    kGroupMembers = 1 << 12,
    kPoints = 1 << 13,
    kPoint = 1 << 14,
    kRgbColor = 1 << 15,
    kCmykColor = 1 << 16,
    kOtherColor = 1 << 17,
    kTextRange = 1 << 18,
};

// What one automation object stands for.
struct Target {
    Kind Is;
    std::shared_ptr<HostState> State;
    ItemPtr Subject = nullptr;  // The item, or the one that owns the collection or the point.
    std::size_t Index = 0;      // Of the point.
    Paint Color{};              // A colour is a copy, not a view of its item.
};

// One call. Handlers throw std::runtime_error, which the caller gets as the host's message.
struct Request {
    Target& Self;
    const DISPPARAMS& Parameters;

    const VARIANT& operator[](unsigned position) const { return Parameters.rgvarg[Parameters.cArgs - 1 - position]; }
    Item* operator->() const { return Self.Subject.get(); }
};

enum class Access { Property, Method };

struct Member {
    unsigned Kinds;
    const char* Name;
    const char* Code;  // Four characters, "" for the default member, or null: the id then differs from kind to kind.
    Access Use;
    unsigned Arguments;
    VARIANT (*Read)(const Request&);
    void (*Write)(const Request&) = nullptr;
};

std::span<const Member> Members();

// Between targets and the COM objects that carry them.
VARIANT Publish(Target target);
const Target& TargetOf(const VARIANT& argument);

}  // namespace kelo::standin
