// The parameter set as tables: for every number, switch and list, the name of its control and what it may hold.
#pragma once

#include <span>
#include <string_view>

#include "tools/cassette/Parameters.h"

namespace kelo::cassette {

enum class TNumberKind {
    Length,       // millimetres, shown in the chosen unit
    GrooveAngle,  // degrees
    PassAngle,    // entered in degrees, held in radians
    ToolAngle,    // entered in whole degrees, held in radians
};

struct TNumberField {
    std::string_view Name;
    double CassetteParams::*Member;
    double Default, Min, Max;  // as entered: millimetres or degrees
    TNumberKind Kind = TNumberKind::Length;

    void Set(CassetteParams& params, double entered) const;
};

// Every switch starts off.
struct TSwitchField {
    std::string_view Name;
    bool CassetteParams::*Member;
};

// Every list starts at its first item. The method list is in Methods.h.
struct TListField {
    std::string_view Name;
    int CassetteParams::*Member;
    std::span<const std::string_view> Items;
};

std::span<const TNumberField> NumberFields();
std::span<const TSwitchField> SwitchFields();
std::span<const TListField> ListFields();

}  // namespace kelo::cassette
