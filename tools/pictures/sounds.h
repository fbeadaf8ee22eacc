#pragma once
// Short sounds synthesized from tones and filtered noise, written as 16-bit mono PCM WAVE files.
#include <QByteArray>
#include <QString>
#include <vector>

namespace tools::pictures {

inline constexpr int kSampleRate = 22050;

// RIFF/WAVE bytes of mono samples in [-1, 1].
QByteArray waveBytes(const std::vector<double>& samples);
// The 22 sounds by name ("New", "Won", ... "Splash").
std::vector<std::pair<QString, std::vector<double>>> synthesizeSounds();

}  // namespace tools::pictures
