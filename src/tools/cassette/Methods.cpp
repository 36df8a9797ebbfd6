/*
 * Maps a method number to its name and builder through one table, and runs the chosen builder on a
 * fresh CassetteBuild. The builder leaves its outcome in that object, either a result or the
 * Refused flag, which is read once it returns.
 */
#include "tools/cassette/Methods.h"

#include <array>

#include "tools/cassette/Builders.h"

namespace kelo::cassette {
namespace {

struct Method {
    std::string_view Name;
    void (*Build)(CassetteBuild&);
};

// In the order of TMethod.
constexpr std::array<Method, kMethodCount> kMethods{{
    {"Grid", BuildGrid},
    {"Classic", BuildClassic},
    {"Hole on edge", BuildHoleOnEdge},
    {"Hole on edge (non asymmetric by X)", BuildHoleOnEdgeNonAsymmetric},
    {"Hole on edge V2", BuildHoleOnEdgeV2},
    {"Classic (3 tools)", BuildClassic3Tools},
    {"Facade with overlap (classic)", BuildFacadeOverlapClassic},
    {"Facade with overlap (hole on edge)", BuildFacadeOverlapHoleOnEdge},
    {"Facade with mounts", BuildFacadeWithMounts},
    {"Facade with mounts 2", BuildFacadeWithMounts2},
    {"Facade triangle", BuildFacadeTriangle},
    {"Facade with overlap 2 (hole on edge)", BuildFacadeOverlap2HoleOnEdge},
    {"Facade with overlap double (hole on edge)", BuildFacadeOverlapDouble},
    {"Facade with overlap 3", BuildFacadeOverlap3},
    {"Facade T-corner", BuildFacadeTCorner},
    {"Custom shape from document", BuildCustomShape},
}};

}  // namespace

// at() throws for a number outside the table, negative ones included.
std::string_view MethodName(int method) {
    return kMethods.at(method).Name;
}

std::optional<TKeloShapes> BuildCassette(const CassetteParams& params, TCustomShape& custom, const TReport& report) {
    // This is an empty result, not a refusal: the optional holds a value and nothing is reported.
    if (params.Method < 0 || params.Method >= kMethodCount) return TKeloShapes{};
    CassetteBuild build{params, report, custom};
    kMethods[params.Method].Build(build);
    if (build.Refused) {
        report({"Cannot create with this parameters."});
        return std::nullopt;
    }
    // A member of a local is not moved on return by itself, so without std::move the shapes would
    // be copied.
    return std::move(build.CassetteResult);
}

}  // namespace kelo::cassette
