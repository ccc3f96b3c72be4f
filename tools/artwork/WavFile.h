// Writing a mono 16-bit PCM WAV file from samples between -1 and 1.
#pragma once

#include <QByteArray>

#include <vector>

namespace WavFile {

QByteArray Mono16(const std::vector<double>& samples, int sampleRate);

} // namespace WavFile
