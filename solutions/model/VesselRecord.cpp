// The rules a vessel's record read from a file must keep: the same the vessel keeps at every step.
#include "VesselRecord.h"

#include "BeakerConstants.h"
#include "Composition.h"

#include "core/RecordCheck.h"

using namespace RecordCheck;

namespace {

bool IsState(TMatterState state) {
    switch (state) {
    case TMatterState::None:
    case TMatterState::Liquid:
    case TMatterState::Solid:
    case TMatterState::LiquidWithSolid:
        return true;
    }
    return false;
}

// An emptied vessel keeps the hint of what it last held, so any composition's hint may come with any
// code, and the ethanol-on-salt text too.
bool IsHint(const std::string& hint) {
    if (hint == EthanolOnSaltHint) return true;
    for (unsigned components = 0; components <= (Component::Liquids | Component::Solids); ++components)
        if (const TComposition* c = CompositionOf(components); c && hint == c->Hint) return true;
    return false;
}

} // namespace

bool IsVesselMode(TTransferMode mode) {
    switch (mode) {
    case TTransferMode::Idle:
    case TTransferMode::SolidIn:
    case TTransferMode::LiquidIn:
    case TTransferMode::SolidOut:
    case TTransferMode::LiquidOut:
    case TTransferMode::Mixing:
    case TTransferMode::MixtureOut:
        return true;
    }
    return false;
}

const char* VesselRecordProblem(const TVesselRecord& r, long double capacity, long double emptyMass) {
    if (!CompositionWithCode(r.Code)) return UnknownCode;
    if (!IsState(r.State)) return UnknownState;
    if (r.Color > 0xFFFFFFu) return UnknownCode;
    if (!IsHint(r.Hint)) return UnknownHint;
    if (r.Total > capacity + VolumeTolerance) return OverCapacity;
    if (!Near(r.Total, r.Liquid + r.Undissolved, VolumeTolerance)) return TotalNotParts;
    if (r.Ethanol > r.Liquid + VolumeTolerance) return EthanolOverLiquid;
    if (r.Undissolved > r.Solid + VolumeTolerance) return UndissolvedOverSolid;
    const unsigned parts = ComponentsOf(r.Code);
    long double held =
        emptyMass + (r.Liquid - r.Ethanol) * Beaker::WaterDensity + r.Ethanol * Beaker::EthanolDensity;
    if (parts & Component::Salt) held += r.Solid * Beaker::SaltDensity;
    if (parts & Component::Sugar) held += r.Solid * Beaker::SugarDensity;
    if (!Near(r.Mass, held, GramTolerance)) return MassNotParts;
    return nullptr;
}
