// The RIFF layout of a plain PCM WAV file.
#include "WavFile.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace WavFile {
namespace {

// Appends the value low byte first, as RIFF requires, whatever the byte order of the host.
void Put32(QByteArray& out, std::uint32_t v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    out.append(bytes, 4);
}

void Put16(QByteArray& out, std::uint16_t v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray Mono16(const std::vector<double>& samples, int sampleRate) {
    const std::uint32_t dataBytes = std::uint32_t(samples.size() * 2);
    QByteArray out;
    out.append("RIFF", 4);
    // This size leaves out the first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
    // data header make 36. For 44100 samples it is 88236.
    Put32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, std::uint32_t(sampleRate));
    // Bytes per second, at two bytes a sample.
    Put32(out, std::uint32_t(sampleRate * 2));
    Put16(out, 2);  // bytes per frame
    Put16(out, 16); // bits per sample
    out.append("data", 4);
    Put32(out, dataBytes);
    for (double s : samples) {
        // Clamping first makes loud samples saturate instead of wrapping round in 16 bits; 1.0
        // gives 32767 and -1.0 gives -32767.
        const long v = std::lround(std::clamp(s, -1.0, 1.0) * 32767.0);
        Put16(out, std::uint16_t(std::int16_t(v)));
    }
    return out;
}

} // namespace WavFile
