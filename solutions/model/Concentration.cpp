// The concentration rule, by the components of the composition code.
#include "Concentration.h"

#include "BeakerConstants.h"
#include "Composition.h"

std::optional<long double> ConcentrationOf(TMatterCode code, long double liquid, long double ethanol,
                                           long double solid) {
    const unsigned parts = ComponentsOf(code);
    // Ethanol is tested before the solids, so ethanol over salt gets the ethanol share. The
    // equality test also keeps 0 / 0 from being computed; 30 ml in 40 gives 75.
    if (parts & Component::Ethanol) return ethanol == liquid ? 100.0L : ethanol / liquid * 100;
    if (parts & Component::Solids) {
        const bool salt = parts & Component::Salt;
        const long double K = salt ? Beaker::SaltSaturation : Beaker::SugarSaturation;
        const long double d = salt ? Beaker::SaltDensity : Beaker::SugarDensity;
        // Without liquid the left side is 0, so the cap returns here and the division below is not
        // reached.
        if (K * liquid / 100 <= d * solid) return K;
        return d * solid * 100 / liquid;
    }
    return std::nullopt;
}
