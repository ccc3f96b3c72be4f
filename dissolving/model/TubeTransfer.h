// One 100 ms tick of the test tube: the pour step its mode and partner call for, then dissolving. The tube
// item and the model tests drive the same step; the item turns what happened into the return message,
// the sound and its timer.
#pragma once

#include "TubeContents.h"

#include "core/SourceKind.h"

class TAmountSource;

// The source pouring in, as the contents arithmetic sees it.
struct TTubePartner {
    TSourceKind Kind = TSourceKind::Bottle;
    TAmountSource* Source = nullptr;
};

struct TTubeTick {
    bool Moved = false; // a pour step ran
    bool Ended = false; // the source ran dry or the tube filled: the transfer is over
    // Nothing is left that could dissolve; once no source pours in, the timer has no more work.
    bool DissolvingDone = true;
};

// Whether a tube in this mode takes a step from this kind of source: boxes give dry solid, bottles and
// the 10 ml cylinder liquid, and a mixture takes from either.
bool PoursInMode(TTransferMode mode, TSourceKind kind);

// No partner (null), or one the mode does not pour from, runs no pour step; dissolving runs in Mixing
// either way, after the pour step.
TTubeTick TubeTick(TTubeContents& tube, const TTubePartner* partner);
