// The sound channel module's entry point: the module is the one part of a program that links the audio
// libraries, loaded at the first sound to play.
#pragma once

#include "platform/Sound.h"

#include <QtGlobal>

// Returns the module's channel, which lives until the program ends. It plays a file path, or an
// embedded copy given as ":/...", looping.
using TOpenSoundChannel = TSoundService* (*)();
inline constexpr const char* SoundChannelEntry = "OpenLabSoundChannel";

extern "C" Q_DECL_EXPORT TSoundService* OpenLabSoundChannel();
